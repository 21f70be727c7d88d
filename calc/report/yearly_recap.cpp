/*
 * Builds a year's recap in two stages. buildYearlyRecap opens each listed file and either notes
 * why it is of no use, skips it silently because it is of another year, or has makeRow calculate a
 * row from it. summarise runs once all rows are in, since the file that counts for a month, the
 * total and the missing months depend on the whole set. Its steps build on each other: rows
 * without a month leave, the rest are sorted, the counted rows are chosen, then the sums are
 * taken.
 */
#include "calc/report/yearly_recap.h"

#include "calc/files/calculation_file.h"
#include "calc/files/utf8_path.h"
#include "calc/report/calculation_folder.h"
#include "calc/text/app_error.h"
#include "calc/text/month_names.h"
#include "calc/text/number_text.h"
#include "calc/text/translated_text.h"
#include "calc/zakat/calculation_fields.h"
#include "calc/zakat/opened_calculation.h"
#include "calc/zakat/saved_calculation.h"

#include <QCoreApplication>
#include <algorithm>
#include <array>
#include <filesystem>
#include <optional>
#include <system_error>
#include <utility>

namespace norvat {

namespace {

namespace fs = std::filesystem;

// One past December's 11, so no real month has it. It is also one past the last index of
// filesPerMonth in summarise, so no row may still carry it there.
constexpr int unknownMonth = 12;

std::string shownReason(const char* reason) {
    return translatedText("YearlyRecap", reason);
}

RecapRow makeRow(const fs::path& path, const OpenedCalculation& opened,
                 const LocaleFormat& format) {
    // Calculated from what the window's fields would hold, so the texts agree with its own.
    const CalculatedRecord outcome = calculateOpened(opened, format);
    RecapRow row;
    row.month = outcome.record.month;
    // An unrecognised month text does not fail here: the row is kept with the marker until
    // setAsideUnknownMonths moves it to the unusable files.
    row.monthIndex = monthIndex(row.month).value_or(unknownMonth);
    row.fileName = shownFileName(path);
    row.path = utf8FromPath(path);
    row.keysNotRead = opened.keysNotRead();
    row.texts = outcome.result;
    // Worked out from the numbers and kept apart from the result texts, because due() compares it
    // with textYes whatever the interface's language.
    row.obligation =
        obligationText(outcome.working.RemainingNetIncomeValue, outcome.working.NisabMonthValue);
    row.netIncome = outcome.working.NetIncomeValue;
    row.totalExpenses = outcome.working.TotalExpensesValue;
    row.liabilities = outcome.working.LiabilitiesValue;
    row.remainingIncome = outcome.working.RemainingNetIncomeValue;
    row.nisabMonth = outcome.working.NisabMonthValue;
    row.zakatAmount = outcome.working.ZakatAmountValue;
    row.payments = opened.payments.payments;
    return row;
}

// A row whose month text names no month belongs to no month of the year: it goes to the
// files that cannot be used, which stay in file name order.
void setAsideUnknownMonths(YearlyRecap& recap) {
    const auto unknown =
        std::stable_partition(recap.rows.begin(), recap.rows.end(),
                              [](const RecapRow& row) { return row.monthIndex != unknownMonth; });
    // The names must be copied before the erase below destroys these rows.
    for (auto row = unknown; row != recap.rows.end(); ++row)
        recap.unusable.push_back({row->fileName, shownReason(reasonNoMonth)});
    recap.rows.erase(unknown, recap.rows.end());
    // Sorts the whole list, as the entries buildYearlyRecap added while reading are already in it.
    std::stable_sort(
        recap.unusable.begin(), recap.unusable.end(),
        [](const UnusableFile& a, const UnusableFile& b) { return a.fileName < b.fileName; });
}

// Of the rows of one month (in file name order) the newest file counts.
void chooseCountedRows(std::vector<RecapRow>& rows) {
    // Needs rows sorted by month, since a month is taken as a run of neighbours. With month
    // indexes 0, 0, 3 the first pass takes two rows and the second one. A row alone in its month
    // keeps its defaults: counted, with an empty countedFileName.
    for (auto first = rows.begin(); first != rows.end();) {
        const auto last = std::find_if(first, rows.end(), [&](const RecapRow& row) {
            return row.monthIndex != first->monthIndex;
        });
        if (last - first > 1) {
            std::vector<std::string> paths;
            for (auto row = first; row != last; ++row)
                paths.push_back(row->path);
            // The position newestFile gives is one in paths, which was filled in row order, so it
            // is also the offset from first.
            const auto newest = first + static_cast<std::ptrdiff_t>(newestFile(paths));
            for (auto row = first; row != last; ++row) {
                row->countedFileName = newest->fileName;
                row->counted = row == newest;
            }
        }
        first = last;
    }
}

void summarise(YearlyRecap& recap, const LocaleFormat& format) {
    setAsideUnknownMonths(recap);
    std::stable_sort(recap.rows.begin(), recap.rows.end(),
                     [](const RecapRow& a, const RecapRow& b) {
                         if (a.monthIndex != b.monthIndex)
                             return a.monthIndex < b.monthIndex;
                         return a.fileName < b.fileName;
                     });
    chooseCountedRows(recap.rows);
    std::array<int, 12> filesPerMonth{};
    for (const RecapRow& row : recap.rows) {
        ++filesPerMonth[static_cast<std::size_t>(row.monthIndex)];
        // Rounds each amount before adding. With no currency decimals, two amounts of 10.4 show as
        // 10 and 10 and add 20, while the unrounded sum 20.8 would show as 21.
        if (row.counted && row.due())
            recap.total += shownMoney(row.zakatAmount, format);
    }
    recap.totalText = moneyText(recap.total, format);
    // Duplicates are included in these counts, so a month with two files adds one to
    // monthsWithFile and is also listed as doubled.
    for (std::size_t month = 0; month < filesPerMonth.size(); ++month) {
        const std::string name = shownMonthName(int(month));
        if (filesPerMonth[month] == 0)
            recap.missingMonths.push_back(name);
        else
            ++recap.monthsWithFile;
        if (filesPerMonth[month] > 1)
            recap.doubledMonths.push_back(name);
    }
}

} // namespace

std::string recapRowNote(const RecapRow& row) {
    // Tested before counted, which is also true for a file alone in its month.
    if (row.countedFileName.empty())
        return {};
    if (row.counted)
        return QCoreApplication::translate("YearlyRecap", "Dihitung: file terbaru bulan ini")
            .toStdString();
    //: %1 is the name of the newest file of the same month, the one the total counts.
    return filledIn(QCoreApplication::translate("YearlyRecap", "Duplikat, tidak dihitung; "
                                                               "yang dihitung: %1")
                        .toStdString(),
                    {row.countedFileName});
}

YearlyRecap buildYearlyRecap(const std::string& folder, int year, const LocaleFormat& format,
                             const CalculationRecord& start) {
    YearlyRecap recap;
    recap.folder = folder;
    recap.year = year;
    for (const fs::path& path : calculationFiles(folder)) {
        const std::string name = shownFileName(path);
        // Only plain files are opened: a pipe would wait for a writer forever.
        const OpenedCalculation opened = openCalculation(utf8FromPath(path), start, format);
        if (opened.failure != OpenFailure::None) {
            recap.unusable.push_back({name, unusableReason(opened)});
            continue;
        }
        // Must come before the year is compared: a year the file does not give is the one from
        // start, so the file could otherwise pass as one of the wanted year.
        const std::vector<std::string> notRead = opened.keysNotRead();
        if (std::find(notRead.begin(), notRead.end(), fieldOfKind(FieldKind::Year).key) !=
            notRead.end()) {
            recap.unusable.push_back({name, shownReason(reasonNoYear)});
            continue;
        }
        if (opened.record.year != year)
            continue;
        // A failed calculation costs only its own file, as makeRow throws before anything is added
        // to rows. Exceptions other than AppError still end the recap.
        try {
            recap.rows.push_back(makeRow(path, opened, format));
        } catch (const AppError& error) {
            recap.unusable.push_back({name, error.what()});
        }
    }
    summarise(recap, format);
    return recap;
}

} // namespace norvat
