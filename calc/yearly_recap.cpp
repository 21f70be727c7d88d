/*
 * Turns a folder of calculation files into one year's recap, with a row per usable file, the
 * months covered, doubled or missing, and the total due. buildYearlyRecap lists the files, sets
 * aside those that cannot be read or give no year, skips other years, and recalculates the rest
 * through makeRow. summarise then sorts the rows and adds the total and month lists to the recap,
 * so it must run once, after the last row is in.
 */
#include "calc/yearly_recap.h"

#include "calc/app_error.h"
#include "calc/calculation_file.h"
#include "calc/input_field_values.h"
#include "calc/month_names.h"
#include "calc/number_text.h"
#include "calc/profile_file.h"
#include "calc/saved_calculation.h"

#include <algorithm>
#include <array>
#include <filesystem>
#include <system_error>

namespace norvat {

namespace {

namespace fs = std::filesystem;

// One past the month indices 0 to 11, so rows whose month is not recognised sort last.
constexpr int unknownMonth = 12;

AppError unreadableFolder(const std::string& folder) {
    return AppError("Folder tidak dapat dibaca: " + folder);
}

// The ".nvt" names directly in the folder, sorted; the same extension rule as saving.
std::vector<fs::path> calculationFiles(const std::string& folder) {
    // With an error code, a missing or forbidden folder ends in the AppError below rather than in
    // a filesystem exception.
    std::error_code error;
    if (!fs::is_directory(folder, error))
        throw unreadableFolder(folder);
    fs::directory_iterator entries(folder, error);
    if (error)
        throw unreadableFolder(folder);
    std::vector<fs::path> found;
    for (const fs::directory_entry& entry : entries) {
        if (hasCalculationExtension(entry.path().filename().string()))
            found.push_back(entry.path());
    }
    // A directory iterator promises no order; sorting keeps the list of unusable files the same
    // from run to run.
    std::sort(found.begin(), found.end(),
              [](const fs::path& a, const fs::path& b) { return a.filename() < b.filename(); });
    return found;
}

// Why a file that the reader could not read is of no use.
const char* unreadableReason(const FileRead& read) {
    switch (read.problem) {
    case ReadProblem::Folder:
        return reasonFolder;
    case ReadProblem::NotAFile:
        return reasonNotAFile;
    default:
        return reasonUnreadable;
    }
}

// Whether the file gives its own year: read over two different years, it gives one.
bool namesItsYear(const ProfileFile& file, const LocaleFormat& format) {
    CalculationRecord first;
    CalculationRecord second;
    // A file without a year leaves both records as they were, one year apart; a file giving 2020
    // sets both to 2020.
    second.year = first.year + 1;
    readCalculation(file, first, format);
    readCalculation(file, second, format);
    return first.year == second.year;
}

RecapRow makeRow(const fs::path& path, const CalculationRecord& record,
                 const LocaleFormat& format) {
    // Calculated from what the window's fields would hold, so the texts agree with its own.
    const CalculatedRecord outcome = calculateRecord(asInputFieldsHold(record, format), format);
    RecapRow row;
    row.month = outcome.record.month;
    row.monthIndex = monthIndex(row.month).value_or(unknownMonth);
    row.fileName = path.filename().string();
    row.path = path.string();
    row.texts = outcome.result;
    row.netIncome = outcome.working.NetIncomeValue;
    row.totalExpenses = outcome.working.TotalExpensesValue;
    row.liabilities = outcome.working.LiabilitiesValue;
    row.remainingIncome = outcome.working.RemainingNetIncomeValue;
    row.nisabMonth = outcome.working.NisabMonthValue;
    row.zakatAmount = outcome.working.ZakatAmountValue;
    return row;
}

void summarise(YearlyRecap& recap, const LocaleFormat& format) {
    std::stable_sort(recap.rows.begin(), recap.rows.end(),
                     [](const RecapRow& a, const RecapRow& b) {
                         if (a.monthIndex != b.monthIndex)
                             return a.monthIndex < b.monthIndex;
                         return a.fileName < b.fileName;
                     });
    std::array<int, 12> filesPerMonth{};
    for (const RecapRow& row : recap.rows) {
        // unknownMonth would index past the twelve counters; such a row still adds to the total
        // when due.
        if (row.monthIndex != unknownMonth)
            ++filesPerMonth[static_cast<std::size_t>(row.monthIndex)];
        if (row.due())
            recap.total += row.zakatAmount;
    }
    recap.totalText = moneyText(recap.total, format);
    for (std::size_t month = 0; month < filesPerMonth.size(); ++month) {
        const std::string name(monthNames()[month]);
        if (filesPerMonth[month] == 0)
            recap.missingMonths.push_back(name);
        else
            ++recap.monthsWithFile;
        // Two January files count once in monthsWithFile and also put January here.
        if (filesPerMonth[month] > 1)
            recap.doubledMonths.push_back(name);
    }
}

} // namespace

YearlyRecap buildYearlyRecap(const std::string& folder, int year, const LocaleFormat& format) {
    YearlyRecap recap;
    recap.folder = folder;
    recap.year = year;
    for (const fs::path& path : calculationFiles(folder)) {
        const std::string name = path.filename().string();
        // Only plain files are opened: a pipe would wait for a writer forever.
        const ProfileFile file(path.string());
        if (file.howRead().status != ReadStatus::Read) {
            recap.unusable.push_back({name, unreadableReason(file.howRead())});
            continue;
        }
        // Checked before the year is compared, since a record whose year the file leaves alone
        // could match the wanted year by its starting value.
        if (!namesItsYear(file, format)) {
            recap.unusable.push_back({name, reasonNoYear});
            continue;
        }
        // A new record per file, so values one file leaves out are not taken over from the file
        // before.
        CalculationRecord record;
        readCalculation(file, record, format);
        if (record.year != year)
            continue;
        try {
            recap.rows.push_back(makeRow(path, record, format));
        } catch (const AppError& error) {
            // One failed calculation becomes an entry in this list and the loop goes on; the
            // file's month then counts as missing unless another file covers it.
            recap.unusable.push_back({name, error.what()});
        }
    }
    summarise(recap, format);
    return recap;
}

} // namespace norvat
