#include "calc/app_error.h"
#include "calc/file_access.h"
#include "calc/recap_csv.h"
#include "calc/recap_lines.h"
#include "calc/yearly_recap.h"
#include "tests/locale_formats.h"
#include "tests/recap_fixture.h"

#include "recap_folder.h"
#include "temp_folder.h"

#include <gtest/gtest.h>
#include <map>

#include <sys/stat.h>

using namespace norvat;
using testing_support::englishFormat;
using testing_support::indonesianFormat;
using testing_support::recapYear;

namespace {

class YearlyRecapTest : public RecapFolderTest {};

struct ExpectedRow {
    const char* month;
    const char* fileName;
    const char* obligation;
    const char* zakatAmount;
};

TEST_F(YearlyRecapTest, RowsAreOrderedByMonthThenFileWithTheResultPageTexts) {
    const YearlyRecap recap = buildYearlyRecap(folder, recapYear, englishFormat());
    const ExpectedRow expected[] = {
        {"Januari", "januari.nvt", "Ya", "$300,000.00"},
        {"Februari", "februari.nvt", "Tidak", "$125,000.00"},
        {"maret", "maret, \"bonus\".nvt", "Ya", "$200,000.00"},
        {"Maret", "maret.nvt", "Ya", "$300,000.00"},
        {"April", "april.nvt", "Ya", "$225,000.00"},
        {"Mei", "mei.nvt", "Ya", "$300,000.00"},
        {"Juni", "juni.nvt", "Ya", "$300,000.00"},
        {"JULI", "juli.nvt", "Ya", "$300,000.00"},
        {"Augustus", "augustus.nvt", "Ya", "$300,000.00"},
        {"September", "september.nvt", "Ya", "$300,000.00"},
        {"Oktober", "oktober.nvt", "Ya", "$300,000.00"},
        {"Nopember", "nopember.nvt", "Ya", "$300,000.00"},
        {"Desember", "desember.nvt", "Ya", "$300,000.00"},
        {"Ramadhan, 1446", "ramadhan.nvt", "Ya", "$500,000.00"},
    };
    ASSERT_EQ(recap.rows.size(), std::size(expected));
    for (std::size_t i = 0; i < recap.rows.size(); ++i) {
        SCOPED_TRACE(i);
        const RecapRow& row = recap.rows[i];
        EXPECT_EQ(row.month, expected[i].month);
        EXPECT_EQ(row.fileName, expected[i].fileName);
        EXPECT_EQ(row.path, folder + "/" + expected[i].fileName);
        EXPECT_EQ(row.texts.obligation, expected[i].obligation);
        EXPECT_EQ(row.texts.zakatAmount, expected[i].zakatAmount);
    }
    EXPECT_EQ(recap.rows.back().monthIndex, 12);
}

TEST_F(YearlyRecapTest, RowTextsMatchTheResultPage) {
    const YearlyRecap recap = buildYearlyRecap(folder, recapYear, indonesianFormat());
    const RecapRow& april = recap.rows.at(4);
    ASSERT_EQ(april.fileName, "april.nvt");
    EXPECT_EQ(april.texts.monthYear, "April 2025");
    EXPECT_EQ(april.texts.netIncome, "Rp11.000.000,00");
    EXPECT_EQ(april.texts.expenses, "(Rp1.500.000,00)");
    EXPECT_EQ(april.texts.liabilities, "(Rp500.000,00)");
    EXPECT_EQ(april.texts.remainingIncome, "Rp9.000.000,00");
    // 85,000,000 / 12 as a single-precision working value.
    EXPECT_EQ(april.texts.nisabMonth, "Rp7.083.333,50");
    EXPECT_EQ(april.texts.zakatRate, "2,50%");
    EXPECT_EQ(april.remainingIncome, 9000000.0f);
    EXPECT_EQ(april.zakatAmount, 225000.0f);

    // Keys missing from the file take a fresh calculation's values: 94 grams, 2.5 %.
    const RecapRow& october = recap.rows.at(10);
    ASSERT_EQ(october.fileName, "oktober.nvt");
    EXPECT_EQ(october.texts.nisabMonth, "Rp7.833.333,50");
    EXPECT_EQ(october.texts.zakatRate, "2,50%");
}

TEST_F(YearlyRecapTest, TotalCountsOnlyTheMonthsWhereZakatIsDue) {
    const YearlyRecap recap = buildYearlyRecap(folder, recapYear, englishFormat());
    // Every row but February ("Tidak", 125,000), the doubled March and the unknown month
    // included.
    EXPECT_EQ(recap.total, 3925000.0L);
    EXPECT_EQ(recap.totalText, "$3,925,000.00");
}

TEST_F(YearlyRecapTest, MonthsWithoutAndWithMoreThanOneFile) {
    const YearlyRecap full = buildYearlyRecap(folder, recapYear, englishFormat());
    EXPECT_EQ(full.monthsWithFile, 12);
    EXPECT_TRUE(full.missingMonths.empty());
    // "maret" and "Maret" are one month; the overflowing June file gives no row.
    EXPECT_EQ(full.doubledMonths, std::vector<std::string>{"Maret"});

    const YearlyRecap other = buildYearlyRecap(folder, recapYear - 1, englishFormat());
    ASSERT_EQ(other.rows.size(), 1u);
    EXPECT_EQ(other.rows[0].fileName, "mei-2024.nvt");
    EXPECT_EQ(other.monthsWithFile, 1);
    EXPECT_EQ(
        other.missingMonths,
        (std::vector<std::string>{"Januari", "Februari", "Maret", "April", "Juni", "Juli",
                                  "Augustus", "September", "Oktober", "Nopember", "Desember"}));
    EXPECT_TRUE(other.doubledMonths.empty());
}

TEST_F(YearlyRecapTest, UnusableFilesAreListedWithTheirReason) {
    const YearlyRecap recap = buildYearlyRecap(folder, recapYear, englishFormat());
    ASSERT_EQ(recap.unusable.size(), 3u);
    EXPECT_EQ(recap.unusable[0].fileName, "folder.nvt");
    EXPECT_EQ(recap.unusable[0].reason, reasonFolder);
    EXPECT_EQ(recap.unusable[1].fileName, "overflow.nvt");
    EXPECT_EQ(recap.unusable[1].reason, "Floating point overflow");
    EXPECT_EQ(recap.unusable[2].fileName, "tanpa-tahun.nvt");
    EXPECT_EQ(recap.unusable[2].reason, reasonNoYear);

    // An overflow of another year's file is not this year's concern.
    const YearlyRecap other = buildYearlyRecap(folder, recapYear - 1, englishFormat());
    ASSERT_EQ(other.unusable.size(), 2u);
    EXPECT_EQ(other.unusable[0].fileName, "folder.nvt");
    EXPECT_EQ(other.unusable[1].fileName, "tanpa-tahun.nvt");
}

TEST_F(YearlyRecapTest, PipesAndUnreadableFilesAreNeverWaitedOnOrDropped) {
    const std::string pipe = folder + "/pipa.nvt";
    ASSERT_EQ(mkfifo(pipe.c_str(), 0600), 0);
    const std::string locked = folder + "/terkunci.nvt";
    std::ofstream(locked) << "[Norvat]\r\nYear=2025\r\n";
    std::filesystem::permissions(locked, std::filesystem::perms::none);
    const bool lockedIsReadable = static_cast<bool>(std::ifstream(locked));

    const YearlyRecap recap = buildYearlyRecap(folder, recapYear, englishFormat());
    std::map<std::string, std::string> reasons;
    for (const UnusableFile& file : recap.unusable)
        reasons[file.fileName] = file.reason;
    EXPECT_EQ(reasons["pipa.nvt"], reasonNotAFile);
    if (!lockedIsReadable) { // root reads any file
        EXPECT_EQ(reasons["terkunci.nvt"], reasonUnreadable);
    }
}

// A file the reader refuses (one nobody may read, even root, or one far larger than any
// calculation) is unreadable, not a file without a year.
TEST_F(YearlyRecapTest, FilesTheReaderRefusesAreUnreadable) {
    const std::string locked = folder + "/terkunci.nvt";
    std::ofstream(locked) << "[Norvat]\r\nYear=2025\r\n";
    std::filesystem::permissions(locked, std::filesystem::perms::none);
    std::ofstream huge(folder + "/besar.nvt", std::ios::binary);
    huge << std::string(maxReadableFileSize, '\n') << "[Norvat]\r\nYear=2025\r\n";
    huge.close();

    const YearlyRecap recap = buildYearlyRecap(folder, recapYear, englishFormat());
    std::map<std::string, std::string> reasons;
    for (const UnusableFile& file : recap.unusable)
        reasons[file.fileName] = file.reason;
    EXPECT_EQ(reasons["terkunci.nvt"], reasonUnreadable);
    EXPECT_EQ(reasons["besar.nvt"], reasonUnreadable);
}

TEST_F(YearlyRecapTest, AMonthInLatin1IsGivenAsTheWindowShowsIt) {
    const std::string latin = temp.path("latin");
    std::filesystem::create_directory(latin);
    std::ofstream(latin + "/aout.nvt", std::ios::binary)
        << "[Norvat]\r\nMonth=Ao\xfbt\r\nYear=2025\r\nNetSalary=1000\r\n";
    const YearlyRecap recap = buildYearlyRecap(latin, recapYear, englishFormat());
    ASSERT_EQ(recap.rows.size(), 1u);
    EXPECT_EQ(recap.rows[0].month, "Ao\u00fbt");
}

TEST_F(YearlyRecapTest, AFolderThatCannotBeReadFails) {
    for (const std::string& path : {folder + "/missing", folder + "/januari.nvt"}) {
        SCOPED_TRACE(path);
        EXPECT_THROW(buildYearlyRecap(path, recapYear, englishFormat()), AppError);
    }
}

TEST_F(YearlyRecapTest, AnEmptyFolderGivesAnEmptyYear) {
    const std::string empty = temp.path("empty");
    std::filesystem::create_directory(empty);
    const YearlyRecap recap = buildYearlyRecap(empty, recapYear, englishFormat());
    EXPECT_TRUE(recap.rows.empty());
    EXPECT_EQ(recap.totalText, "$0.00");
    EXPECT_EQ(recap.missingMonths.size(), 12u);
}

} // namespace
