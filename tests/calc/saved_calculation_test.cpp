/*
 * Follows a calculation from a saved file to the values of its report. saveRecord writes a record
 * through ProfileFile, calculateSavedFile reads it back and computes the texts, and reportValuesOf
 * turns the outcome into the ReportValues a report is made from. Other tests feed hand-written
 * files with missing keys or Latin-1 text. The failures, unreadable files and refused inputs
 * alike, are compared by the message of the AppError thrown.
 */
#include "calc/zakat/saved_calculation.h"
#include "tests/locale_formats.h"

#include "calc/files/calculation_file.h"
#include "calc/files/profile_file.h"
#include "calc/report/yearly_recap.h"
#include "calc/text/app_error.h"
#include "temp_folder.h"

#include <gtest/gtest.h>

#include <cerrno>
#include <cstring>
#include <filesystem>
#include <sys/stat.h>
#include <unistd.h>

namespace {

using namespace norvat;
using testing_support::englishFormat;

// The base for the worked numbers in the first test; changing a field here changes the texts
// expected there.
CalculationRecord sample() {
    CalculationRecord record;
    record.month = "Ramadhan";
    record.year = 2024;
    record.goldPrice = 500000LL * currencyScale;
    record.goldWeight = 94;
    record.foods = 1000000;
    record.liabilities = 250000;
    record.netSalary = 10000000;
    record.otherIncomes = 500000;
    record.zakatRate = 2.5L;
    return record;
}

// Writes in the English format, so callers read the file back with the same one. Nothing is on
// disk until save, which must come before the path is used.
std::string saveRecord(const TempFolder& folder, const CalculationRecord& record) {
    ProfileFile file(folder.path("sample.nvt"));
    writeCalculation(file, record, englishFormat());
    file.save();
    return file.path();
}

// Returns the message of an AppError, or a marker when nothing was thrown, so that a missing error
// shows up as a text difference. Other exception types pass through and fail the test.
std::string errorOf(const std::function<void()>& action) {
    try {
        action();
    } catch (const AppError& error) {
        return error.what();
    }
    return "<no error>";
}

TEST(SavedCalculation, GivesTheTextsOfBothPages) {
    const TempFolder folder;
    const std::string path = saveRecord(folder, sample());
    const CalculatedRecord calculated = calculateSavedFile(path, englishFormat());
    EXPECT_EQ(calculated.record, sample());
    // 500,000 per gram times 94 grams.
    EXPECT_EQ(calculated.nisab.year, "$47,000,000.00");
    // A twelfth of 47,000,000 is 3,916,666.67, but floats of this size are 0.25 apart, so the
    // nearest one is 3,916,666.75.
    EXPECT_EQ(calculated.nisab.month, "$3,916,666.75"); // the single-precision twelfth
    EXPECT_EQ(calculated.totalExpenses, "$1,000,000.00");
    EXPECT_EQ(calculated.totalIncomes, "$10,500,000.00");
    EXPECT_EQ(calculated.result.obligation, "Ya");
    EXPECT_EQ(calculated.result.monthYear, "Ramadhan 2024");
    // 10,500,000 income less 1,000,000 expenses and 250,000 liabilities; 2.5 % of it is the zakat
    // below.
    EXPECT_EQ(calculated.result.remainingIncome, "$9,250,000.00");
    EXPECT_EQ(calculated.result.zakatAmount, "$231,250.00");

    const ReportValues values = reportValuesOf(calculated);
    EXPECT_EQ(values.inputs, sample());
    EXPECT_EQ(values.monthYear, "Ramadhan 2024");
    EXPECT_EQ(values.nisabYear, "$47,000,000.00");
    EXPECT_EQ(values.nisabMonth, "$3,916,666.75");
    EXPECT_EQ(values.totalExpenses, "$1,000,000.00");
    EXPECT_EQ(values.zakatObligation, "Ya");
    EXPECT_EQ(values.remainingNetSalary, "$9,250,000.00");
    EXPECT_EQ(values.zakatPortionResult, "$231,250.00");
    EXPECT_EQ(values.totalIncomesValue, 10500000.0f);
}

TEST(SavedCalculation, MissingKeysKeepTheStartingValues) {
    const TempFolder folder;
    const std::string path =
        folder.write("partial.nvt", "[Norvat]\r\nNetSalary=1000\r\nZakatPercentage=abc\r\n");
    CalculationRecord start;
    // Differs from the usual 2.5 so that the test can tell the caller's starting value from a
    // built-in one. "abc" counts as missing and leaves the 3 in place.
    start.zakatRate = 3;
    const CalculationRecord record = readCalculationFile(path, englishFormat(), start);
    EXPECT_EQ(record.netSalary, 1000);
    EXPECT_EQ(record.zakatRate, 3);
    EXPECT_EQ(record.goldWeight, 94);
}

// The window shows a month saved in Latin-1 by another tool as Latin-1 and exports it as
// UTF-8; the report of the saved file says the same.
TEST(SavedCalculation, AMonthInLatin1IsReportedAsTheWindowShowsIt) {
    const TempFolder folder;
    const std::string path =
        folder.write("aout.nvt", "[Norvat]\r\nMonth=Ao\xfbt\r\nYear=2024\r\nNetSalary=1000\r\n");
    const CalculatedRecord calculated = calculateSavedFile(path, englishFormat());
    EXPECT_EQ(calculated.result.monthYear, "Ao\u00fbt 2024");
    EXPECT_EQ(reportValuesOf(calculated).inputs.month, "Ao\u00fbt");
}

TEST(SavedCalculation, FilesThatCannotBeReadAreErrors) {
    const TempFolder folder;
    const std::string fifo = folder.path("fifo.nvt");
    // A pipe without a writer would make an ordinary open for reading wait for ever, so it has to
    // be refused and not opened like a file.
    ASSERT_EQ(mkfifo(fifo.c_str(), 0600), 0);
    const std::string locked = saveRecord(folder, sample());
    // Only after saving, since the file must be written before its permissions are taken away.
    chmod(locked.c_str(), 0);
    const std::string missing = folder.path("missing.nvt");
    const std::string huge = folder.write("huge.nvt", "[Norvat]\r\nNetSalary=1\r\n");
    // Grows the file to 17 MiB behind valid contents, so its size is the only reason to refuse it.
    std::filesystem::resize_file(huge, 17 * 1024 * 1024);

    EXPECT_EQ(errorOf([&] { calculateSavedFile(missing, englishFormat()); }),
              "Unable to read " + missing + ": " + std::strerror(ENOENT));
    // An empty name gives the folder itself, hence EISDIR.
    EXPECT_EQ(errorOf([&] { calculateSavedFile(folder.path(""), englishFormat()); }),
              "Unable to read " + folder.path("") + ": " + std::strerror(EISDIR));
    EXPECT_EQ(errorOf([&] { calculateSavedFile(fifo, englishFormat()); }),
              "Unable to read " + fifo + ": " + norvat::reasonNotAFile);
    // The reasons the system has no words for are in the program's language, as the
    // system's own follow the user's.
    EXPECT_EQ(errorOf([&] { calculateSavedFile(huge, englishFormat()); }),
              "Unable to read " + huge + ": Terlalu besar untuk file kalkulasi");
    // Nobody may read it, root included: the reader refuses it, so it is no empty calculation.
    EXPECT_EQ(errorOf([&] { calculateSavedFile(locked, englishFormat()); }),
              "Unable to read " + locked + ": " + std::strerror(EACCES));
}

// Calls calculateRecord directly, without a file. Net salary must be above zero, so -5 gets the
// same message as 0. The amount 1e39 fits a long double but exceeds the largest float, about
// 3.4e38, and must end in an error, not in an infinite amount.
TEST(SavedCalculation, RefusesWhatTheCalculateCommandRefuses) {
    struct Case {
        long double netSalary;
        long double zakatRate;
        const char* error;
    };
    const Case cases[] = {
        {0, 2.5L, "Gaji bersih tidak boleh kosong atau mempunyai nilai nol."},
        {-5, 2.5L, "Gaji bersih tidak boleh kosong atau mempunyai nilai nol."},
        {1000, 0, "Persentase zakat tidak boleh kosong atau mempunyai nilai nol."},
        {1e39L, 2.5L, "Floating point overflow"},
    };
    for (const Case& c : cases) {
        CalculationRecord record = sample();
        record.netSalary = c.netSalary;
        record.zakatRate = c.zakatRate;
        EXPECT_EQ(errorOf([&] { calculateRecord(record, englishFormat()); }), c.error)
            << static_cast<double>(c.netSalary);
    }
}

} // namespace
