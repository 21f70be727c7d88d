#include "calc/files/file_access.h"
#include "calc/report/recap_csv.h"
#include "calc/report/recap_lines.h"
#include "calc/report/yearly_recap.h"
#include "calc/text/app_error.h"
#include "calc/text/month_names.h"
#include "calc/zakat/new_calculation.h"
#include "tests/locale_formats.h"
#include "tests/recap_fixture.h"

#include "recap_folder.h"
#include "temp_folder.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <map>

#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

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
    bool counted = true;
    const char* countedFileName = "";
};

TEST_F(YearlyRecapTest, RowsAreOrderedByMonthThenFileWithTheResultPageTexts) {
    const YearlyRecap recap = buildYearlyRecap(folder, recapYear, englishFormat());
    const ExpectedRow expected[] = {
        {"Januari", "januari.nvt", "Ya", "$300,000.00"},
        {"Februari", "februari.nvt", "Tidak", "$125,000.00"},
        {"maret", "maret, \"bonus\".nvt", "Ya", "$200,000.00", true, "maret, \"bonus\".nvt"},
        {"Maret", "maret.nvt", "Ya", "$300,000.00", false, "maret, \"bonus\".nvt"},
        {"April", "april.nvt", "Ya", "$225,000.00"},
        {"Mei", "mei.nvt", "Ya", "$300,000.00"},
        {"Juni", "juni.nvt", "Ya", "$300,000.00"},
        {"JULI", "juli.nvt", "Ya", "$300,000.00"},
        {"Augustus", "augustus.nvt", "Ya", "$300,000.00"},
        {"September", "september.nvt", "Ya", "$300,000.00"},
        {"Oktober", "oktober.nvt", "Ya", "$300,000.00"},
        {"Nopember", "nopember.nvt", "Ya", "$300,000.00"},
        {"Desember", "desember.nvt", "Ya", "$300,000.00"},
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
        EXPECT_EQ(row.counted, expected[i].counted);
        EXPECT_EQ(row.countedFileName, expected[i].countedFileName);
    }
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

TEST_F(YearlyRecapTest, TotalCountsOnlyTheMonthsWhereZakatIsDueOnce) {
    const YearlyRecap recap = buildYearlyRecap(folder, recapYear, englishFormat());
    // Every row but February ("Tidak", 125,000) and the older March file (300,000); the
    // file whose month is no month name (500,000) is not a row.
    EXPECT_EQ(recap.total, 3125000.0L);
    EXPECT_EQ(recap.totalText, "$3,125,000.00");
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
    ASSERT_EQ(recap.unusable.size(), 4u);
    EXPECT_EQ(recap.unusable[0].fileName, "folder.nvt");
    EXPECT_EQ(recap.unusable[0].reason, reasonFolder);
    EXPECT_EQ(recap.unusable[1].fileName, "overflow.nvt");
    EXPECT_EQ(recap.unusable[1].reason, "Floating point overflow");
    EXPECT_EQ(recap.unusable[2].fileName, "ramadhan.nvt");
    EXPECT_EQ(recap.unusable[2].reason, reasonNoMonth);
    EXPECT_EQ(recap.unusable[3].fileName, "tanpa-tahun.nvt");
    EXPECT_EQ(recap.unusable[3].reason, reasonNoYear);

    // An overflow of another year's file is not this year's concern.
    const YearlyRecap other = buildYearlyRecap(folder, recapYear - 1, englishFormat());
    ASSERT_EQ(other.unusable.size(), 2u);
    EXPECT_EQ(other.unusable[0].fileName, "folder.nvt");
    EXPECT_EQ(other.unusable[1].fileName, "tanpa-tahun.nvt");
}

// The reasons the recap gives for the pipe and the locked file, built in a child process
// by a user who may not read the locked file: root reads any file, so a child of root
// becomes nobody first. Reported as "pipe reason|locked reason".
std::string reasonsForAnotherUser(const std::string& folder, const std::string& locked) {
    const bool root = geteuid() == 0;
    // Root's file that only root may read; anyone else's file that nobody may read.
    std::filesystem::permissions(locked, root ? std::filesystem::perms::owner_read |
                                                    std::filesystem::perms::owner_write
                                              : std::filesystem::perms::none);
    int channel[2];
    if (pipe(channel) != 0)
        return "no pipe";
    const pid_t child = fork();
    if (child == 0) {
        close(channel[0]);
        if (root && (setgid(65534) != 0 || setuid(65534) != 0))
            _exit(1);
        std::string reasons;
        try {
            const YearlyRecap recap = buildYearlyRecap(folder, recapYear, englishFormat());
            std::map<std::string, std::string> byName;
            for (const UnusableFile& file : recap.unusable)
                byName[file.fileName] = file.reason;
            reasons = byName["pipa.nvt"] + "|" + byName["terkunci.nvt"];
        } catch (const std::exception& error) {
            reasons = error.what();
        }
        const bool sent =
            write(channel[1], reasons.data(), reasons.size()) == ssize_t(reasons.size());
        _exit(sent ? 0 : 1);
    }
    close(channel[1]);
    std::string reasons;
    char buffer[512];
    for (ssize_t count; (count = read(channel[0], buffer, sizeof buffer)) > 0;)
        reasons.append(buffer, std::size_t(count));
    close(channel[0]);
    int status = 0;
    waitpid(child, &status, 0);
    return reasons;
}

TEST_F(YearlyRecapTest, PipesAndUnreadableFilesAreNeverWaitedOnOrDropped) {
    const std::string pipe = folder + "/pipa.nvt";
    ASSERT_EQ(mkfifo(pipe.c_str(), 0600), 0);
    const std::string locked = folder + "/terkunci.nvt";
    std::ofstream(locked) << "[Norvat]\r\nYear=2025\r\n";
    // The other user must reach the folder itself.
    for (const std::string& path : {temp.path(""), folder})
        std::filesystem::permissions(
            path, std::filesystem::perms::owner_all | std::filesystem::perms::group_read |
                      std::filesystem::perms::group_exec | std::filesystem::perms::others_read |
                      std::filesystem::perms::others_exec);
    EXPECT_EQ(reasonsForAnotherUser(folder, locked),
              std::string(reasonNotAFile) + "|" + reasonUnreadable);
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

// A month typed in Latin-1 by another tool ("Août") names no month the recap knows.
TEST_F(YearlyRecapTest, AMonthInLatin1IsNoMonthName) {
    const std::string latin = temp.path("latin");
    std::filesystem::create_directory(latin);
    std::ofstream(latin + "/aout.nvt", std::ios::binary)
        << "[Norvat]\r\nMonth=Ao\xfbt\r\nYear=2025\r\nNetSalary=1000\r\n";
    const YearlyRecap recap = buildYearlyRecap(latin, recapYear, englishFormat());
    EXPECT_TRUE(recap.rows.empty());
    ASSERT_EQ(recap.unusable.size(), 1u);
    EXPECT_EQ(recap.unusable[0].fileName, "aout.nvt");
    EXPECT_EQ(recap.unusable[0].reason, reasonNoMonth);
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

// A folder of its own, with files written byte for byte.
class SmallFolderTest : public ::testing::Test {
protected:
    // A calculation of 2025 with the nisab at 7,083,333.50 a month.
    static std::string calculation(const std::string& month, const char* netSalary) {
        return "Month=" + month +
               "\r\nYear=2025\r\nPureGoldPrice=1000000\r\n"
               "MinimumGoldWeight=85\r\nNetSalary=" +
               netSalary + "\r\n";
    }
    std::string write(const std::string& name, const std::string& keys) {
        return temp.write("small/" + name, "[Norvat]\r\n" + keys);
    }
    void SetUp() override { std::filesystem::create_directory(folder); }

    TempFolder temp;
    std::string folder = temp.path("small");
};

TEST(MonthNames, BothSpellingsInAnyCaseAndBetweenBlanks) {
    const struct {
        const char* text;
        std::optional<int> month;
    } cases[] = {
        {"Augustus", 7},
        {"Agustus", 7},
        {"AGUSTUS", 7},
        {" agustus\t", 7},
        {"Nopember", 10},
        {"November", 10},
        {"  november  ", 10},
        {"desember", 11},
        {"Agust", std::nullopt},
        {"Agustus 2025", std::nullopt},
        {"", std::nullopt},
        {"   ", std::nullopt},
        {"Ramadhan", std::nullopt},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.text);
        EXPECT_EQ(monthIndex(c.text), c.month);
    }
}

TEST_F(SmallFolderTest, MonthsInTheirOtherSpellingAreThoseMonths) {
    write("08.nvt", "Month=Agustus\r\nYear=2025\r\nNetSalary=1000\r\n");
    write("11.nvt", "Month= november \r\nYear=2025\r\nNetSalary=1000\r\n");
    write("12.nvt", "Month=Desember\r\nYear=2025\r\nNetSalary=1000\r\n");
    const YearlyRecap recap = buildYearlyRecap(folder, 2025, englishFormat());
    ASSERT_EQ(recap.rows.size(), 3u);
    EXPECT_EQ(recap.rows[0].monthIndex, 7);
    EXPECT_EQ(recap.rows[1].monthIndex, 10);
    EXPECT_EQ(recap.monthsWithFile, 3);
    EXPECT_EQ(recap.missingMonths.size(), 9u);
}

// A link beside its file, or a second hard name of it, is the same month once.
TEST_F(SmallFolderTest, AFileReachedByTwoNamesCountsOnce) {
    const std::string july = write("juli.nvt", "Month=Juli\r\nYear=2025\r\nNetSalary=1000\r\n");
    const std::string may = write("mei.nvt", "Month=Mei\r\nYear=2025\r\nNetSalary=1000\r\n");
    std::filesystem::create_symlink(july, folder + "/a-link.nvt");
    std::filesystem::create_symlink("juli.nvt", folder + "/z-link.nvt");
    std::filesystem::create_hard_link(may, folder + "/mei-juga.nvt");
    // A link to a file outside the folder is that file's only name here.
    const std::string outside = temp.write("juni.nvt", "[Norvat]\r\nMonth=Juni\r\nYear=2025\r\n"
                                                       "NetSalary=1000\r\n");
    std::filesystem::create_symlink(outside, folder + "/juni.nvt");

    const YearlyRecap recap = buildYearlyRecap(folder, 2025, englishFormat());
    std::vector<std::string> names;
    for (const RecapRow& row : recap.rows)
        names.push_back(row.fileName);
    EXPECT_EQ(names, (std::vector<std::string>{"mei-juga.nvt", "juni.nvt", "juli.nvt"}));
    EXPECT_TRUE(recap.doubledMonths.empty());
}

// A key the file lacks takes the value New starts with, so the row shows what opening the
// file after New shows; the row says which keys those are.
TEST_F(SmallFolderTest, KeysTheFileLacksComeFromANewCalculation) {
    StoredSettings settings;
    settings.goldPrice = 12000000000; // 1,200,000 per gram
    settings.goldWeight = 90;
    const CalculationRecord start = newCalculationRecord(settings, 2026, 3);
    EXPECT_EQ(start.month, "Maret");
    EXPECT_EQ(start.year, 2026);

    write("juli.nvt", "Month=Juli\r\nYear=2025\r\nNetSalary=12000000\r\nZakatRate=abc\r\n");
    write("tanpa-bulan.nvt", "Year=2025\r\nNetSalary=12000000\r\nPureGoldPrice=1\r\n"
                             "MinimumGoldWeight=1\r\nZakatRate=2,5\r\nFoods=0\r\nClothings=0\r\n"
                             "Housing=0\r\nSupports=0\r\nEducations=0\r\nTransportations=0\r\n"
                             "Medications=0\r\nTelephone=0\r\nWater=0\r\nGas=0\r\n"
                             "Electricity=0\r\nCommunityServices=0\r\nOthers=0\r\n"
                             "Liabilities=0\r\nOtherIncomes=0\r\n");
    const YearlyRecap recap = buildYearlyRecap(folder, 2025, indonesianFormat(), start);
    ASSERT_EQ(recap.rows.size(), 2u);

    const RecapRow& noMonth = recap.rows[0];
    EXPECT_EQ(noMonth.fileName, "tanpa-bulan.nvt");
    EXPECT_EQ(noMonth.month, "Maret");
    EXPECT_EQ(noMonth.keysNotRead, std::vector<std::string>{"Month"});

    const RecapRow& july = recap.rows[1];
    // 1,200,000 × 90 / 12 from the settings, and the reset rate of 2.5 for the bad one.
    EXPECT_EQ(july.texts.nisabMonth, "Rp9.000.000,00");
    EXPECT_EQ(july.texts.zakatRate, "2,50%");
    EXPECT_EQ(july.texts.expenses, "(Rp0,00)");
    EXPECT_EQ(july.keysNotRead,
              (std::vector<std::string>{"PureGoldPrice", "MinimumGoldWeight", "Foods", "Clothings",
                                        "Housing", "Supports", "Educations", "Transportations",
                                        "Medications", "Telephone", "Water", "Gas", "Electricity",
                                        "CommunityServices", "Others", "Liabilities",
                                        "OtherIncomes", "ZakatRate"}));
}

// Two files of one month (a saved copy): both are rows, the newest by modification time
// counts, whatever its name, and every row of the month says which file that is.
TEST_F(SmallFolderTest, OfTwoFilesOfOneMonthTheNewestCountsOnce) {
    const std::string march = write("maret.nvt", calculation("Maret", "12000000"));
    const std::string copy = write("maret-revisi.nvt", calculation("maret", "8000000"));
    write("april.nvt", calculation("April", "10000000"));
    const auto now = std::filesystem::file_time_type::clock::now();
    const struct {
        const char* newest;
        std::filesystem::file_time_type marchTime, copyTime;
        const char* total;
    } cases[] = {
        // 2.5 % of 12,000,000 or of 8,000,000, and April's 250,000.
        {"maret.nvt", now, now - std::chrono::hours(1), "$550,000.00"},
        {"maret-revisi.nvt", now - std::chrono::hours(1), now, "$450,000.00"},
        // Saved in the same instant: the last by name, whatever order the folder lists.
        {"maret.nvt", now, now, "$550,000.00"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.newest);
        std::filesystem::last_write_time(march, c.marchTime);
        std::filesystem::last_write_time(copy, c.copyTime);
        const YearlyRecap recap = buildYearlyRecap(folder, 2025, englishFormat());
        ASSERT_EQ(recap.rows.size(), 3u);
        for (const RecapRow& row : recap.rows) {
            SCOPED_TRACE(row.fileName);
            const bool march = row.monthIndex == 2;
            EXPECT_EQ(row.counted, !march || row.fileName == c.newest);
            EXPECT_EQ(row.countedFileName, march ? c.newest : "");
        }
        EXPECT_EQ(recap.totalText, c.total);
        EXPECT_EQ(recap.monthsWithFile, 2);
        EXPECT_EQ(recap.doubledMonths, std::vector<std::string>{"Maret"});
    }
    const YearlyRecap recap = buildYearlyRecap(folder, 2025, englishFormat());
    EXPECT_EQ(recapRowNote(recap.rows[0]), "Duplikat, tidak dihitung; yang dihitung: maret.nvt");
    EXPECT_EQ(recapRowNote(recap.rows[1]), "Dihitung: file terbaru bulan ini");
    EXPECT_EQ(recapRowNote(recap.rows[2]), "");
}

// A month text that names no month belongs to no month: the file cannot be used, and its
// amount stays out of the total.
TEST_F(SmallFolderTest, AFileWhoseMonthIsNoMonthNameCannotBeUsed) {
    write("a-rumus.nvt", calculation("=1+1", "12000000"));
    write("b-kendali.nvt", calculation("Mar\x1b[2Jet", "12000000"));
    write("c-kosong.nvt", calculation("", "12000000"));
    write("d-ramadan.nvt", calculation("Ramadan", "12000000"));
    write("juli.nvt", calculation("Juli", "10000000"));
    write("zz-lain.nvt", "Month=Abc\r\nYear=2024\r\nNetSalary=12000000\r\n");
    const YearlyRecap recap = buildYearlyRecap(folder, 2025, englishFormat());
    ASSERT_EQ(recap.rows.size(), 1u);
    EXPECT_EQ(recap.rows[0].fileName, "juli.nvt");
    EXPECT_EQ(recap.totalText, "$250,000.00");
    EXPECT_EQ(recap.monthsWithFile, 1);
    std::vector<std::string> names;
    for (const UnusableFile& file : recap.unusable) {
        names.push_back(file.fileName);
        EXPECT_EQ(file.reason, reasonNoMonth) << file.fileName;
    }
    // Another year's file is no concern of this year's recap.
    EXPECT_EQ(names, (std::vector<std::string>{"a-rumus.nvt", "b-kendali.nvt", "c-kosong.nvt",
                                               "d-ramadan.nvt"}));
}

// Two months of Rp213.549,375 each show Rp213.549,38: the total is the sum of what the rows
// show, in every form of the recap.
TEST_F(SmallFolderTest, TheTotalIsTheSumOfTheAmountsShown) {
    // 2.5 % of 8,541,975 is 213,549.375, which shows rounded up.
    for (const std::string name : {"januari", "februari"})
        write(name + ".nvt", calculation(name, "8541975"));
    const YearlyRecap recap = buildYearlyRecap(folder, 2025, indonesianFormat());
    ASSERT_EQ(recap.rows.size(), 2u);
    EXPECT_EQ(recap.rows[0].zakatAmount, 213549.375f);
    EXPECT_EQ(recap.rows[0].texts.zakatAmount, "Rp213.549,38");
    EXPECT_EQ(recap.totalText, "Rp427.098,76");

    const std::string csv = recapCsv(recap, indonesianFormat());
    EXPECT_NE(csv.find(";213549,38;"), std::string::npos) << csv;
    EXPECT_NE(csv.find("\r\nJumlah;;;;;;;;427098,76;;\r\n"), std::string::npos) << csv;
    const std::vector<std::string> lines = recapLines(recap);
    EXPECT_NE(std::find(lines.begin(), lines.end(), "Jumlah zakat tahun 2025: Rp427.098,76"),
              lines.end());
}

TEST_F(SmallFolderTest, ANameThatIsNotUtf8IsShownAsTheWindowShowsIt) {
    write("gaji-\xe9t\xe9.nvt", "Month=Juli\r\nYear=2025\r\nNetSalary=1000\r\n");
    write("rusak-\xff.nvt", "Month=Juli\r\n");
    const YearlyRecap recap = buildYearlyRecap(folder, 2025, englishFormat());
    ASSERT_EQ(recap.rows.size(), 1u);
    EXPECT_EQ(recap.rows[0].fileName, "gaji-\uFFFDt\uFFFD.nvt");
    EXPECT_EQ(recap.rows[0].path, folder + "/gaji-\xe9t\xe9.nvt");
    ASSERT_EQ(recap.unusable.size(), 1u);
    EXPECT_EQ(recap.unusable[0].fileName, "rusak-\uFFFD.nvt");
}

} // namespace
