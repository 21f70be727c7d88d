/*
 * Builds a year's statement of zakat payments from the calculation files of a folder and renders
 * it as text lines or CSV. buildYearStatement collects the payments dated in the year, sets aside
 * copies held by several files of one month, sorts the rows and sums them per group.
 * yearStatementLines and yearStatementCsv only read the finished YearStatement, so both show the
 * same rows and totals. Copies must go before the sums are made, or a payment in a saved copy
 * would count twice.
 */
#include "calc/report/year_statement.h"

#include "calc/files/payment_section.h"
#include "calc/files/utf8_path.h"
#include "calc/report/calculation_folder.h"
#include "calc/report/csv_text.h"
#include "calc/report/recap_lines.h"
#include "calc/report/text_table.h"
#include "calc/text/month_names.h"
#include "calc/text/number_text.h"
#include "calc/text/printable_text.h"
#include "calc/text/translated_text.h"
#include "calc/zakat/opened_calculation.h"

#include <QCoreApplication>

#include <algorithm>
#include <map>
#include <tuple>

namespace norvat {

namespace {

namespace fs = std::filesystem;

// The QT_TRANSLATE_NOOP calls below repeat this name as a literal, because Qt's extraction tool
// reads the source text and does not evaluate constants. The two must stay the same.
constexpr const char* context = "YearStatement";

// Indexed by groupIndex, so the titles must stand in the order of the StatementGroup values.
// groupMark numbers the groups from the same index.
constexpr std::array<const char*, 3> groupTitles{
    QT_TRANSLATE_NOOP("YearStatement", "Zakat langsung ke badan zakat resmi (untuk SPT Tahunan)"),
    QT_TRANSLATE_NOOP("YearStatement",
                      "Zakat melalui gaji (sudah termasuk bukti potong pemberi kerja)"),
    QT_TRANSLATE_NOOP("YearStatement", "Lain-lain (tidak dapat dikurangkan)"),
};

constexpr const char* noReceiptFlag = QT_TRANSLATE_NOOP("YearStatement", "tanpa bukti setor");

std::size_t groupIndex(StatementGroup group) {
    return static_cast<std::size_t>(group);
}

// A payment as found in a file, before copies are set aside.
struct Found {
    // The row as the statement will hold it; the two fields after it serve only to recognise
    // copies and are dropped with Found.
    StatementRow row;
    // Tells files apart in withoutCopies; the row's fileName is only the name to show.
    std::string path;
    // The calculation's month: its year and month, or its month text where that names none.
    std::string month;
};

// The key under which files count as files of the same month. Year 2024 with month index 3 gives
// "2024/3"; a month text "abc" that names no month gives "2024/?abc". The "?" keeps a month text
// such as "3" from matching the index 3.
std::string calculationMonthKey(const OpenedCalculation& opened) {
    const std::optional<int> index = monthIndex(opened.record.month);
    return std::to_string(opened.record.year) + "/" +
           (index ? std::to_string(*index) : "?" + opened.record.month);
}

// What makes two payments of one month's files the same payment: a copy of the file.
auto copyKey(const Found& found) {
    // Payments are the same only when all five values agree. make_tuple copies them, so a key
    // stays valid when the row it came from is moved away.
    const Payment& payment = found.row.payment;
    return std::make_tuple(found.month, payment.date.toJulianDay(), payment.amount, payment.body,
                           payment.receiptNumber);
}

// Of a payment held by several files of its month, the rows of the newest file stay and name
// the others; the rest go.
std::vector<StatementRow> withoutCopies(std::vector<Found> found) {
    // The payments are grouped by key, as indices into found. The front() stands inside decltype
    // and is not evaluated, so an empty list is fine here.
    std::map<decltype(copyKey(found.front())), std::vector<std::size_t>> same;
    for (std::size_t i = 0; i < found.size(); ++i)
        same[copyKey(found[i])].push_back(i);
    // Rows are only marked here and left out at the end, since erasing them at once would shift
    // the indices held in the map.
    std::vector<bool> dropped(found.size(), false);
    for (const auto& [key, indices] : same) {
        // The files in name order (the order they were read in), each once.
        std::vector<std::string> paths;
        for (const std::size_t i : indices)
            if (std::find(paths.begin(), paths.end(), found[i].path) == paths.end())
                paths.push_back(found[i].path);
        // Equal payments within a single file are separate payments, not copies, so they all stay.
        if (paths.size() < 2)
            continue;
        // newestFile gives an index into paths. The whole file wins, not a single row: if the
        // payment stands twice in each of two files, both rows of the newest stay and both of the
        // other go.
        const std::string& kept = paths[newestFile(paths)];
        std::vector<std::string> others;
        for (const std::size_t i : indices) {
            if (found[i].path == kept)
                continue;
            dropped[i] = true;
            // Each other file is named once, even when it holds the payment several times.
            if (std::find(others.begin(), others.end(), found[i].row.fileName) == others.end())
                others.push_back(found[i].row.fileName);
        }
        for (const std::size_t i : indices)
            if (found[i].path == kept)
                found[i].row.alsoIn = others;
    }
    // The surviving rows keep the order in which they were found, which the later stable sort
    // relies on for ties.
    std::vector<StatementRow> rows;
    for (std::size_t i = 0; i < found.size(); ++i)
        if (!dropped[i])
            rows.push_back(std::move(found[i].row));
    return rows;
}

// The same form whatever the locale, for the text and the CSV alike, as in "2024-01-05".
std::string dateText(QDate date) {
    return date.toString(QStringLiteral("yyyy-MM-dd")).toStdString();
}

std::string routeText(PaymentRoute route) {
    return route == PaymentRoute::Payroll
               ? QCoreApplication::translate("YearStatement", "Melalui gaji").toStdString()
               : QCoreApplication::translate("YearStatement", "Langsung").toStdString();
}

// The group as the rows name it: its number before the totals' titles.
std::string groupMark(StatementGroup group) {
    // Counts from one: group index 0 is shown as "(1)".
    return "(" + std::to_string(groupIndex(group) + 1) + ")";
}

// A missing receipt number is spelled out in the column rather than left blank.
std::string receiptText(const StatementRow& row) {
    return row.noReceipt() ? translatedText(context, noReceiptFlag) : row.payment.receiptNumber;
}

// Empty for a payment found in one file only, which leaves the note's cell blank.
std::string alsoInText(const StatementRow& row) {
    if (row.alsoIn.empty())
        return {};
    std::string names;
    for (const std::string& name : row.alsoIn)
        names += (names.empty() ? "" : ", ") + name;
    //: %1 names the other files of the month that hold the same payment (a saved copy).
    return filledIn(
        QCoreApplication::translate("YearStatement", "dihitung sekali; juga di: %1").toStdString(),
        {names});
}

struct Column {
    const char* title;
    Align align;
};

constexpr std::size_t columnCount = 8;

// Both the text table and the CSV take their titles from here, so cellsOf and the records of
// yearStatementCsv must list their cells in this order. The note must stay last, because
// tableLines leaves it out by cutting the end off.
constexpr std::array<Column, columnCount> columns{{
    {QT_TRANSLATE_NOOP("YearStatement", "Tanggal"), Align::Left},
    {QT_TRANSLATE_NOOP("YearStatement", "Dibayar kepada"), Align::Left},
    {QT_TRANSLATE_NOOP("YearStatement", "Cara bayar"), Align::Left},
    {QT_TRANSLATE_NOOP("YearStatement", "Nomor bukti setor"), Align::Left},
    {QT_TRANSLATE_NOOP("YearStatement", "Jumlah"), Align::Right},
    {QT_TRANSLATE_NOOP("YearStatement", "Kelompok"), Align::Left},
    {QT_TRANSLATE_NOOP("YearStatement", "File"), Align::Left},
    {QT_TRANSLATE_NOOP("YearStatement", "Catatan"), Align::Left},
}};

using Cells = std::array<std::string, columnCount>;

// A body, receipt number or file name may be long: the text form shows its start.
constexpr std::size_t widestTextCell = 40;

// printable comes before shortened, so the width is measured on the text that is really printed.
// Date, route, amount and group are never cut.
Cells cellsOf(const StatementRow& row) {
    return {dateText(row.payment.date),
            shortened(printable(row.payment.body), widestTextCell),
            routeText(row.payment.route),
            shortened(printable(receiptText(row)), widestTextCell),
            row.amountText,
            groupMark(row.group),
            shortened(printable(row.fileName), widestTextCell),
            printable(alsoInText(row))};
}

std::vector<std::string> tableLines(const YearStatement& statement) {
    // The note's column only where a payment is in more than one file.
    const bool notes = std::any_of(statement.rows.begin(), statement.rows.end(),
                                   [](const StatementRow& row) { return !row.alsoIn.empty(); });
    // Either all 8 columns or the first 7; titles and cells are cut to the same count so that they
    // stay aligned.
    const std::size_t shownColumns = notes ? columnCount : columnCount - 1;
    std::vector<TextColumn> shown;
    for (std::size_t i = 0; i < shownColumns; ++i)
        shown.push_back({translatedText(context, columns[i].title), columns[i].align});
    std::vector<std::vector<std::string>> cells;
    for (const StatementRow& row : statement.rows) {
        const Cells rowCells = cellsOf(row);
        cells.emplace_back(rowCells.begin(), rowCells.begin() + std::ptrdiff_t(shownColumns));
    }
    return textTable(shown, cells);
}

std::string disclaimer() {
    return QCoreApplication::translate("YearStatement",
                                       "Laporan ini adalah ringkasan catatan Anda sendiri, "
                                       "bukan nasihat pajak.")
        .toStdString();
}

} // namespace

// Reads the folder's files one by one; a file that cannot be opened is listed with its reason and
// does not stop the others. The `start` record is handed unchanged to openCalculation for every
// file, so nothing carries over from one file to the next.
YearStatement buildYearStatement(const std::string& folder, int year, const LocaleFormat& format,
                                 const CalculationRecord& start) {
    YearStatement statement;
    statement.folder = folder;
    statement.year = year;
    std::vector<Found> found;
    for (const fs::path& path : calculationFiles(folder)) {
        const std::string name = shownFileName(path);
        // Only plain files are opened: a pipe would wait for a writer forever.
        const OpenedCalculation opened = openCalculation(utf8FromPath(path), start, format);
        if (opened.failure != OpenFailure::None) {
            statement.unusable.push_back({name, unusableReason(opened)});
            continue;
        }
        // Taken before the year is checked, so unreadable payments of every opened file are
        // listed, whatever year the statement is for.
        for (const std::string& unreadable : opened.payments.unreadable)
            statement.unreadablePayments.emplace_back(name, unreadable);
        // Whatever year the calculation is of: a December one is often paid in January.
        for (const Payment& payment : opened.payments.payments) {
            // The year of the payment's own date decides: one dated 2025-01-03 in a calculation
            // for December 2024 belongs to the statement of 2025.
            if (payment.date.year() != year)
                continue;
            StatementRow row;
            row.payment = payment;
            row.group = statementGroupOf(payment);
            row.fileName = name;
            row.calculationMonth = opened.record.month;
            row.amountText = moneyText(currencyToValue(payment.amount), format);
            // The month key comes from the calculation, not from the payment's date, since copies
            // are looked for among files of one month.
            found.push_back({std::move(row), utf8FromPath(path), calculationMonthKey(opened)});
        }
    }
    statement.rows = withoutCopies(std::move(found));
    // By date, then by file name. Being stable, the sort leaves payments of the same date and file
    // in the order they were read.
    std::stable_sort(statement.rows.begin(), statement.rows.end(),
                     [](const StatementRow& a, const StatementRow& b) {
                         if (a.payment.date != b.payment.date)
                             return a.payment.date < b.payment.date;
                         return a.fileName < b.fileName;
                     });
    for (const StatementRow& row : statement.rows) {
        // The amount as its text shows it, so that each total is the sum of its rows.
        statement.totals[groupIndex(row.group)] +=
            shownMoney(currencyToValue(row.payment.amount), format);
        // Counted over all groups, after copies are gone, so the number matches the rows shown.
        if (row.noReceipt())
            ++statement.rowsWithoutReceipt;
    }
    // Formatted only now that the sums are complete; a group without payments gets the text of a
    // zero amount.
    for (std::size_t i = 0; i < statement.totals.size(); ++i)
        statement.totalTexts[i] = moneyText(statement.totals[i], format);
    return statement;
}

std::string statementGroupTitle(StatementGroup group) {
    return translatedText(context, groupTitles[groupIndex(group)]);
}

// Amounts are taken from amountText and totalTexts, which buildYearStatement has already
// formatted, so no number is formatted here. Texts that come from files or paths pass through
// printable before they are printed.
std::vector<std::string> yearStatementLines(const YearStatement& statement,
                                            const LocaleFormat& /*format*/) {
    const std::string year = std::to_string(statement.year);
    std::vector<std::string> lines{
        filledIn(QCoreApplication::translate("YearStatement", "Laporan Pembayaran Zakat Tahun %1")
                     .toStdString(),
                 {year}),
        filledIn(QCoreApplication::translate("RecapLines", "Folder: %1").toStdString(),
                 {printable(statement.folder)}),
        ""};
    // Without rows a sentence replaces the whole table, titles included; the totals below are
    // still printed.
    if (statement.rows.empty()) {
        lines.push_back(filledIn(QCoreApplication::translate(
                                     "YearStatement", "(tidak ada pembayaran bertanggal tahun %1)")
                                     .toStdString(),
                                 {year}));
    } else {
        for (std::string& line : tableLines(statement))
            lines.push_back(std::move(line));
    }
    lines.push_back("");
    lines.push_back(
        QCoreApplication::translate("YearStatement", "Jumlah per kelompok:").toStdString());
    // Every group gets its line, also one without payments. The marks are those in the table's
    // group column, so this list serves as its legend.
    for (const StatementGroup group :
         {StatementGroup::OfficialDirect, StatementGroup::Payroll, StatementGroup::NotDeductible})
        lines.push_back("  " + groupMark(group) + " " + statementGroupTitle(group) + ": " +
                        statement.totalTexts[groupIndex(group)]);
    //: %1 is how many payments of the year have no receipt number.
    lines.push_back(
        filledIn(QCoreApplication::translate("YearStatement", "Pembayaran tanpa bukti setor: %1")
                     .toStdString(),
                 {std::to_string(statement.rowsWithoutReceipt)}));
    // This section and the next appear only when there is something to list.
    if (!statement.unreadablePayments.empty()) {
        lines.push_back("");
        lines.push_back(translatedText("PaymentSection", unreadablePaymentsTitle) + ":");
        for (const auto& [file, what] : statement.unreadablePayments)
            lines.push_back("  " + printable(file) + ": " + printable(what));
    }
    if (!statement.unusable.empty()) {
        lines.push_back("");
        lines.push_back(QCoreApplication::translate("RecapLines", "File yang tidak dapat dipakai:")
                            .toStdString());
        for (const UnusableFile& file : statement.unusable)
            lines.push_back("  " + printable(file.fileName) + ": " + file.reason);
    }
    lines.push_back("");
    lines.push_back(disclaimer());
    return lines;
}

// Unlike the text form, the CSV always has all eight columns and gives bodies, receipt numbers and
// file names whole, neither cut nor passed through printable. Unreadable payments and unusable
// files are not part of it.
std::string yearStatementCsv(const YearStatement& statement, const LocaleFormat& format) {
    const std::string separator = csvSeparator(format);
    std::vector<CsvCell> header;
    for (const Column& column : columns)
        header.push_back({translatedText(context, column.title)});
    std::string csv = csvRecord(header, separator);
    // Amounts as plain numbers of the shown amount, so the total rows add up in a sheet.
    const auto amount = [&format](long double value) {
        return CsvCell{fixedText(shownMoney(value, format), format), true};
    };
    for (const StatementRow& row : statement.rows)
        csv += csvRecord({{dateText(row.payment.date)},
                          {row.payment.body},
                          {routeText(row.payment.route)},
                          {receiptText(row)},
                          amount(currencyToValue(row.payment.amount)),
                          {groupMark(row.group)},
                          {row.fileName},
                          {alsoInText(row)}},
                         separator);
    // A total record has as many cells as a payment record: the group's title stands under the
    // payee, its sum under the amounts and its mark under the group, so a sheet can filter the
    // marks together with the rows.
    for (const StatementGroup group :
         {StatementGroup::OfficialDirect, StatementGroup::Payroll, StatementGroup::NotDeductible})
        csv += csvRecord({{},
                          {statementGroupTitle(group)},
                          {},
                          {},
                          amount(statement.totals[groupIndex(group)]),
                          {groupMark(group)},
                          {},
                          {}},
                         separator);
    return csv;
}

} // namespace norvat
