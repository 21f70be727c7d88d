#include "calc/report/recap_csv.h"

#include "calc/files/file_access.h"
#include "calc/text/month_names.h"
#include "calc/text/number_text.h"
#include "calc/text/printable_text.h"
#include "calc/text/translated_text.h"

#include <QtGlobal>

#include <string_view>
#include <vector>

namespace norvat {

namespace {

std::string separatorFor(const LocaleFormat& format) {
    return format.decimalSeparator == "," ? ";" : ",";
}

struct Cell {
    std::string text;
    bool number = false;
};

// A spreadsheet takes a text that begins like a formula for one (and runs it), also after
// blanks it trims on import: such a text is written with a leading apostrophe, which the
// spreadsheet reads as "this is text". Numbers stay numbers, a negative amount too. Control
// characters show as "?", as in the text recap; line breaks and tabs stay, quoted.
std::string guarded(const Cell& cell) {
    if (cell.number)
        return cell.text;
    const std::string text = printable(cell.text, LineBreaks::Kept);
    constexpr std::string_view formulaStarts = "=+-@\t\r";
    const std::size_t first = text.find_first_not_of(' ');
    if (first != std::string::npos && formulaStarts.find(text[first]) != std::string_view::npos)
        return "'" + text;
    return text;
}

std::string field(const Cell& cell, const std::string& separator) {
    const std::string text = guarded(cell);
    if (text.find_first_of(separator + "\"\r\n") == std::string::npos)
        return text;
    std::string quoted = "\"";
    for (char c : text) {
        if (c == '"')
            quoted += '"';
        quoted += c;
    }
    return quoted + '"';
}

std::string record(const std::vector<Cell>& cells, const std::string& separator) {
    std::string line;
    for (std::size_t i = 0; i < cells.size(); ++i) {
        if (i > 0)
            line += separator;
        line += field(cells[i], separator);
    }
    return line + "\r\n";
}

std::string joined(const std::vector<std::string>& keys) {
    std::string text;
    for (const std::string& key : keys)
        text += (text.empty() ? "" : ", ") + key;
    return text;
}

} // namespace

std::string recapCsv(const YearlyRecap& recap, const LocaleFormat& format) {
    const std::string separator = separatorFor(format);
    const auto amount = [&format](long double value) {
        return Cell{fixedText(value, format), true};
    };
    const auto title = [](const char* source) {
        return Cell{translatedText("RecapCsv", source)};
    };
    // The header, the result words, the notes and the total's caption are in the interface's
    // language, and so is a month as the window shows it; other month texts, file names and
    // keys stay as the files have them.
    std::string csv =
        record({title(QT_TRANSLATE_NOOP("RecapCsv", "Bulan")),
                title(QT_TRANSLATE_NOOP("RecapCsv", "File")),
                title(QT_TRANSLATE_NOOP("RecapCsv", "Gaji bersih dan pendapatan bersih lainnya")),
                title(QT_TRANSLATE_NOOP("RecapCsv", "Pengeluaran kebutuhan dasar")),
                title(QT_TRANSLATE_NOOP("RecapCsv", "Hutang")),
                title(QT_TRANSLATE_NOOP("RecapCsv", "Sisa pendapatan bersih")),
                title(QT_TRANSLATE_NOOP("RecapCsv", "Nisab 1 bulan")),
                title(QT_TRANSLATE_NOOP("RecapCsv", "Kewajiban zakat")),
                title(QT_TRANSLATE_NOOP("RecapCsv", "Besarnya zakat")),
                {translatedText("YearlyRecap", recapKeysNotReadTitle)},
                title(QT_TRANSLATE_NOOP("RecapCsv", "Catatan"))},
               separator);
    for (const RecapRow& row : recap.rows) {
        // An unknown nisab has no amount, as the result page shows none.
        const Cell nisab = row.nisabMonth > 0 ? amount(row.nisabMonth) : Cell{};
        // The zakat amount as shown, so that the rows add up to the total.
        csv += record({{shownMonthText(row.month)},
                       {row.fileName},
                       amount(row.netIncome),
                       amount(row.totalExpenses),
                       amount(row.liabilities),
                       amount(row.remainingIncome),
                       nisab,
                       {row.texts.obligation},
                       amount(shownMoney(row.zakatAmount, format)),
                       {joined(row.keysNotRead)},
                       {recapRowNote(row)}},
                      separator);
    }
    csv += record({title(QT_TRANSLATE_NOOP("RecapCsv", "Jumlah")),
                   {},
                   {},
                   {},
                   {},
                   {},
                   {},
                   {},
                   amount(recap.total),
                   {},
                   {}},
                  separator);
    return csv;
}

void writeRecapCsv(const std::string& path, const YearlyRecap& recap, const LocaleFormat& format) {
    writeFileAtomically(path, recapCsv(recap, format));
}

} // namespace norvat
