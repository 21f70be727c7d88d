#include "calc/report/yearly_recap.h"

#include "calc/files/calculation_file.h"
#include "calc/text/app_error.h"
#include "calc/text/month_names.h"
#include "calc/text/number_text.h"
#include "calc/text/translated_text.h"
#include "calc/zakat/calculation_fields.h"
#include "calc/zakat/opened_calculation.h"
#include "calc/zakat/saved_calculation.h"

#include <QCoreApplication>
#include <QString>
#include <algorithm>
#include <array>
#include <filesystem>
#include <map>
#include <optional>
#include <system_error>
#include <utility>

#include <sys/stat.h>

namespace norvat {

namespace {

namespace fs = std::filesystem;

constexpr int unknownMonth = 12;

AppError unreadableFolder(const std::string& folder) {
    return AppError(filledIn(
        QCoreApplication::translate("YearlyRecap", "Folder tidak dapat dibaca: %1").toStdString(),
        {folder}));
}

// The file behind a name, when the system can say: two names of one file give the same.
std::optional<std::pair<dev_t, ino_t>> fileIdentity(const fs::path& path) {
    struct stat status {};
    if (::stat(path.c_str(), &status) != 0)
        return std::nullopt;
    return std::pair{status.st_dev, status.st_ino};
}

bool isLink(const fs::path& path) {
    std::error_code error;
    return fs::is_symlink(path, error);
}

// Of the names that reach one file, the file's own (not a link) is kept, else the first.
std::vector<fs::path> withoutSecondNames(const std::vector<fs::path>& sorted) {
    std::map<std::pair<dev_t, ino_t>, std::size_t> kept; // identity -> index in `found`
    std::vector<fs::path> found;
    for (const fs::path& path : sorted) {
        const auto identity = fileIdentity(path);
        if (!identity) {
            found.push_back(path);
            continue;
        }
        const auto [place, added] = kept.try_emplace(*identity, found.size());
        if (added)
            found.push_back(path);
        else if (isLink(found[place->second]) && !isLink(path))
            found[place->second] = path;
    }
    return found;
}

// The ".nvt" names directly in the folder, sorted; the same extension rule as saving.
std::vector<fs::path> calculationFiles(const std::string& folder) {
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
    std::sort(found.begin(), found.end(),
              [](const fs::path& a, const fs::path& b) { return a.filename() < b.filename(); });
    return withoutSecondNames(found);
}

// A name as the window shows it: bytes that are not UTF-8 become replacement characters.
std::string shownName(const fs::path& path) {
    return QString::fromUtf8(path.filename().string()).toStdString();
}

std::string shownReason(const char* reason) {
    return translatedText("YearlyRecap", reason);
}

// Why a file that could not be opened is of no use.
std::string unusableReason(const OpenedCalculation& opened) {
    if (opened.howRead.status == ReadStatus::Read)
        return shownReason(reasonNoCalculationFile);
    switch (opened.howRead.problem) {
    case ReadProblem::Folder:
        return shownReason(reasonFolder);
    case ReadProblem::NotAFile:
        return shownReason(reasonNotAFile);
    default:
        return shownReason(reasonUnreadable);
    }
}

RecapRow makeRow(const fs::path& path, const OpenedCalculation& opened,
                 const LocaleFormat& format) {
    // Calculated from what the window's fields would hold, so the texts agree with its own.
    const CalculatedRecord outcome = calculateOpened(opened, format);
    RecapRow row;
    row.month = outcome.record.month;
    row.monthIndex = monthIndex(row.month).value_or(unknownMonth);
    row.fileName = shownName(path);
    row.path = path.string();
    row.keysNotRead = opened.keysNotRead();
    row.texts = outcome.result;
    row.obligation =
        obligationText(outcome.working.RemainingNetIncomeValue, outcome.working.NisabMonthValue);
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
        if (row.monthIndex != unknownMonth)
            ++filesPerMonth[static_cast<std::size_t>(row.monthIndex)];
        if (row.due())
            recap.total += row.zakatAmount;
    }
    recap.totalText = moneyText(recap.total, format);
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

YearlyRecap buildYearlyRecap(const std::string& folder, int year, const LocaleFormat& format,
                             const CalculationRecord& start) {
    YearlyRecap recap;
    recap.folder = folder;
    recap.year = year;
    for (const fs::path& path : calculationFiles(folder)) {
        const std::string name = shownName(path);
        // Only plain files are opened: a pipe would wait for a writer forever.
        const OpenedCalculation opened = openCalculation(path.string(), start, format);
        if (opened.failure != OpenFailure::None) {
            recap.unusable.push_back({name, unusableReason(opened)});
            continue;
        }
        const std::vector<std::string> notRead = opened.keysNotRead();
        if (std::find(notRead.begin(), notRead.end(), fieldOfKind(FieldKind::Year).key) !=
            notRead.end()) {
            recap.unusable.push_back({name, shownReason(reasonNoYear)});
            continue;
        }
        if (opened.record.year != year)
            continue;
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
