#include "calc/report/recap_csv.h"
#include "calc/report/recap_lines.h"
#include "calc/report/yearly_recap.h"
#include "calc/text/app_error.h"
#include "calc/text/number_text.h"
#include "tests/locale_formats.h"
#include "tests/recap_fixture.h"

#include "recap_folder.h"
#include "temp_folder.h"

#include <gtest/gtest.h>

using namespace norvat;
using testing_support::englishFormat;
using testing_support::indonesianFormat;

namespace {

RecapRow makeRow(const std::string& month, int index, const std::string& file, float remaining,
                 float nisab, const char* obligation, float zakat, const LocaleFormat& format) {
    RecapRow made;
    made.month = month;
    made.monthIndex = index;
    made.fileName = file;
    made.netIncome = remaining;
    made.remainingIncome = remaining;
    made.nisabMonth = nisab;
    made.zakatAmount = zakat;
    made.texts.obligation = obligation;
    made.texts.remainingIncome = moneyText(remaining, format);
    made.texts.zakatAmount = moneyText(zakat, format);
    return made;
}

// Two rows that show the edges: a month in debt with no gold price (no nisab, "Tidak
// diketahui"), and a typed month with non-ASCII letters and a line break in its file name.
YearlyRecap edgeRecap(const LocaleFormat& format) {
    YearlyRecap recap;
    recap.folder = "/home/aminah/zakat";
    recap.year = 2025;
    recap.rows.push_back(
        makeRow("Januari", 0, "januari.nvt", -1500000.5f, 0, "Tidak diketahui", -37500, format));
    recap.rows.push_back(
        makeRow("Syawwāl", 12, "dua\nbaris.nvt", 20000000, 7083333.5f, "Ya", 500000, format));
    recap.total = 500000;
    recap.totalText = moneyText(recap.total, format);
    recap.monthsWithFile = 1;
    recap.missingMonths = {"Februari", "Maret"};
    recap.doubledMonths = {};
    recap.unusable = {{"folder.nvt", reasonFolder}, {"overflow.nvt", "Floating point overflow"}};
    return recap;
}

class RecapFixtureOutput : public RecapFolderTest {};

TEST_F(RecapFixtureOutput, CsvBytesFollowTheLocale) {
    const struct {
        LocaleFormat format;
        const char* expected;
    } cases[] = {
        {englishFormat(), testing_support::expectedRecapCsvEnglish()},
        {indonesianFormat(), testing_support::expectedRecapCsvIndonesian()},
    };
    for (const auto& [format, expected] : cases) {
        SCOPED_TRACE(format.decimalSeparator);
        // Saved under the same locale: every number reads.
        const std::string saved = temp.path("saved" + format.decimalSeparator);
        std::filesystem::create_directory(saved);
        testing_support::writeRecapFixture(saved, format.decimalSeparator);
        const YearlyRecap recap = buildYearlyRecap(saved, testing_support::recapYear, format);
        EXPECT_EQ(recapCsv(recap, format), expected);
    }
}

TEST_F(RecapFixtureOutput, CsvIsWrittenAllOrNothing) {
    const YearlyRecap recap = buildYearlyRecap(folder, testing_support::recapYear, englishFormat());
    const std::string target = temp.path("rekap.csv");
    temp.write("rekap.csv", "old");
    writeRecapCsv(target, recap, englishFormat());
    EXPECT_EQ(TempFolder::read(target), testing_support::expectedRecapCsvEnglish());

    // A folder in the way: nothing is written, the error names the path.
    const std::string blocked = folder + "/folder.nvt";
    try {
        writeRecapCsv(blocked, recap, indonesianFormat());
        FAIL() << "no error";
    } catch (const AppError& error) {
        EXPECT_EQ(std::string(error.what()), "Unable to write to " + blocked);
    }
    EXPECT_THROW(writeRecapCsv(temp.path("missing/rekap.csv"), recap, indonesianFormat()),
                 AppError);
}

TEST(RecapCsv, UnknownNisabIsEmptyNegativeAmountsKeepTheirSignAndLineBreaksAreQuoted) {
    const std::string csv = recapCsv(edgeRecap(englishFormat()), englishFormat());
    EXPECT_NE(csv.find("\r\nJanuari,januari.nvt,-1500000.50,0.00,0.00,-1500000.50,,"
                       "Tidak diketahui,-37500.00,,\r\n"),
              std::string::npos)
        << csv;
    EXPECT_NE(csv.find("\r\nSyawwāl,\"dua\nbaris.nvt\",20000000.00,"), std::string::npos) << csv;
    EXPECT_EQ(csv.substr(csv.size() - 27), "Jumlah,,,,,,,,500000.00,,\r\n");
}

// A text a spreadsheet would take for a formula gets a leading apostrophe; numbers,
// negative ones too, stay numbers.
TEST(RecapCsv, TextsThatLookLikeFormulasStayText) {
    const struct {
        std::string month;
        std::string cell;
    } cases[] = {
        {"=1+1", "'=1+1"},
        {"=HYPERLINK(\"http://example.invalid/\",\"klik\")",
         "\"'=HYPERLINK(\"\"http://example.invalid/\"\",\"\"klik\"\")\""},
        {"+62 811", "'+62 811"},
        {"-1", "'-1"},
        {"@SUM(A1)", "'@SUM(A1)"},
        {"\tJuli", "'\tJuli"},
        {"\rJuli", "\"'\rJuli\""},
        {" =1+1", "' =1+1"},
        {"   -2", "'   -2"},
        {"Juli =1+1", "Juli =1+1"},
        {"Ju\x1b[2Jli\x07\xe2\x80\xae", "Ju?[2Jli??"}, // ESC, BEL, a right-to-left override
        {std::string("Ju\0li", 5), "Ju?li"},
        {"Juli", "Juli"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.month);
        YearlyRecap recap = edgeRecap(englishFormat());
        recap.rows[0].month = c.month;
        recap.rows[1].fileName = c.month;
        const std::string csv = recapCsv(recap, englishFormat());
        EXPECT_NE(csv.find("\r\n" + c.cell + ",januari.nvt,-1500000.50,"), std::string::npos)
            << csv;
        EXPECT_NE(csv.find("\r\nSyawwāl," + c.cell + ",20000000.00,"), std::string::npos) << csv;
    }
}

TEST(RecapCsv, KeysNotReadAndTheNoteAreTheLastColumnsAndLongTextsStayWhole) {
    YearlyRecap recap = edgeRecap(indonesianFormat());
    const std::string longMonth(100000, 'x');
    recap.rows[0].month = longMonth;
    recap.rows[0].keysNotRead = {"Foods", "ZakatRate"};
    recap.rows[1].countedFileName = "syawal-revisi.nvt";
    recap.rows[1].counted = false;
    const std::string csv = recapCsv(recap, indonesianFormat());
    EXPECT_NE(csv.find("Besarnya zakat;Kunci yang tidak terbaca;Catatan\r\n" + longMonth + ";"),
              std::string::npos);
    EXPECT_NE(csv.find(";-37500,00;Foods, ZakatRate;\r\n"), std::string::npos) << csv;
    EXPECT_NE(csv.find(";500000,00;;\"Duplikat, tidak dihitung; yang dihitung: "
                       "syawal-revisi.nvt\"\r\n"),
              std::string::npos)
        << csv;
}

// The zakat amounts are written as the window shows them, so a spreadsheet's sum of the
// rows is the total row.
TEST(RecapCsv, AmountsAreThoseShown) {
    YearlyRecap recap = edgeRecap(englishFormat());
    recap.rows[1].zakatAmount = 213549.375f;
    const std::string csv = recapCsv(recap, englishFormat());
    EXPECT_NE(csv.find(",Ya,213549.38,"), std::string::npos) << csv;
}

TEST(RecapLines, TitleAlignedTableTotalAndTheMonthsToLookAt) {
    const std::vector<std::string> lines = recapLines(edgeRecap(indonesianFormat()));
    const std::vector<std::string> expected = {
        "Rekap Zakat Tahun 2025",
        "Folder: /home/aminah/zakat",
        "",
        "Bulan    Kewajiban zakat  Sisa pendapatan bersih  Besarnya zakat  File",
        "-------  ---------------  ----------------------  --------------  -------------",
        "Januari  Tidak diketahui         -Rp1.500.000,50    -Rp37.500,00  januari.nvt",
        // A control character would break the line in two: it shows as "?".
        "Syawwāl  Ya                      Rp20.000.000,00    Rp500.000,00  dua?baris.nvt",
        "",
        "Jumlah zakat tahun 2025: Rp500.000,00",
        "Bulan dengan file: 1 dari 12",
        "Bulan tanpa file: Februari, Maret",
        "Bulan dengan lebih dari satu file: -",
        "",
        "File yang tidak dapat dipakai:",
        "  folder.nvt: Sebuah folder, bukan file",
        "  overflow.nvt: Floating point overflow",
    };
    EXPECT_EQ(lines, expected);
}

// A month text as long as its file would make every line as wide: the text form cuts it,
// and says which files lack keys.
TEST(RecapLines, LongTextsAreCutAndKeysNotReadListed) {
    YearlyRecap recap = edgeRecap(indonesianFormat());
    recap.rows[0].month = std::string(10'000'000, 'M');
    recap.rows[1].fileName = std::string(30, 'f') + "ééééé" + std::string(20, 'g') + ".nvt";
    recap.rows[1].keysNotRead = {"Foods"};
    const std::vector<std::string> lines = recapLines(recap);
    const std::string cutMonth = std::string(39, 'M') + "…";
    const std::string cutName = std::string(30, 'f') + "ééééé" + "gggg…";
    EXPECT_EQ(lines.at(5), cutMonth + "  Tidak diketahui         -Rp1.500.000,50    -Rp37.500,00  "
                                      "januari.nvt");
    EXPECT_EQ(lines.at(6).substr(lines.at(6).size() - cutName.size()), cutName);
    std::size_t widest = 0;
    for (const std::string& line : lines)
        widest = std::max(widest, displayWidth(line));
    EXPECT_LT(widest, 200u);
    const std::vector<std::string> tail(lines.end() - 7, lines.end() - 2);
    EXPECT_EQ(tail, (std::vector<std::string>{
                        "", "Kunci yang tidak terbaca (nilai kalkulasi baru):",
                        "  " + cutName + ": Foods", "", "File yang tidak dapat dipakai:"}));
}

// A terminal gives a wide East Asian character two columns and a combining mark none: the
// columns stay in line, and a cut falls between whole characters.
TEST(RecapLines, WideAndCombiningCharactersKeepTheColumnsInLine) {
    const std::string decomposedE = "e\u0301";
    std::string manyE;
    for (int i = 0; i < 50; ++i)
        manyE += decomposedE;
    std::string cutE;
    for (int i = 0; i < 39; ++i)
        cutE += decomposedE;
    std::string manyKanji;
    for (int i = 0; i < 30; ++i)
        manyKanji += "漢字";
    std::string cutKanji;
    for (int i = 0; i < 9; ++i)
        cutKanji += "漢字";
    const struct {
        std::string month;
        std::string shown;       // the month's cell, without the blanks after it
        std::size_t blanksAfter; // up to the obligation's column
        std::size_t titleBlanks; // after "Bulan", up to the same column
    } cases[] = {
        {"漢字", "漢字", 3 + 2, 2 + 2},                     // 4 columns; "Syawwāl" is 7
        {"Ramadha\u0304n", "Ramadha\u0304n", 0 + 2, 3 + 2}, // 8 columns
        {manyKanji, cutKanji + "漢\u2026", 0 + 2, 34 + 2},  // 38 columns and "…"
        {manyE, cutE + "\u2026", 0 + 2, 35 + 2},            // 39 columns and "…"
    };
    for (const auto& c : cases) {
        YearlyRecap recap = edgeRecap(indonesianFormat());
        recap.rows[0].month = c.month;
        const std::vector<std::string> lines = recapLines(recap);
        EXPECT_EQ(lines.at(3).substr(0, 5 + c.titleBlanks + 15),
                  "Bulan" + std::string(c.titleBlanks, ' ') + "Kewajiban zakat")
            << c.shown;
        EXPECT_EQ(lines.at(5).substr(0, c.shown.size() + c.blanksAfter + 15),
                  c.shown + std::string(c.blanksAfter, ' ') + "Tidak diketahui")
            << c.shown;
    }
}

TEST(RecapLines, ControlCharactersShowAsQuestionMarks) {
    const struct {
        std::string text;
        std::string shown;
    } cases[] = {
        {"dua\nbaris\x1b[2J\x7f", "dua?baris?[2J?"},
        {"a\xc2\x9b"
         "31mb\xc2\x85",
         "a?31mb?"}, // the controls above U+007F
        {"S\xc3\xa9la\xc2\xa0\xe6\xbc\xa2",
         "S\xc3\xa9la\xc2\xa0\xe6\xbc\xa2"}, // é, no-break space, 漢
        {"a\xe2\x80\xaegpj.nvt\xe2\x81\xa6"
         "b\xe2\x81\xa9",
         "a?gpj.nvt?b?"}, // a right-to-left override, an isolate and its end
        {"\xe2\x80\x8f\xe2\x80\xa9",
         "\xe2\x80\x8f\xe2\x80\xa9"}, // a right-to-left mark and a paragraph separator stay
        {"\xe2\x80", "\xe2\x80"},     // a cut sequence is no control
    };
    for (const auto& c : cases)
        EXPECT_EQ(printable(c.text), c.shown);
}

// Where a month has more than one file, a last column says which counts in the total.
TEST(RecapLines, TwoFilesOfAMonthSayWhichCounts) {
    YearlyRecap recap = edgeRecap(indonesianFormat());
    recap.rows[1] = recap.rows[0];
    recap.rows[0].fileName = "januari-revisi.nvt";
    for (RecapRow& row : recap.rows)
        row.countedFileName = "januari-revisi.nvt";
    recap.rows[1].counted = false;
    const std::vector<std::string> lines = recapLines(recap);
    const std::vector<std::string> table(lines.begin() + 3, lines.begin() + 7);
    EXPECT_EQ(table,
              (std::vector<std::string>{
                  "Bulan    Kewajiban zakat  Sisa pendapatan bersih  Besarnya zakat  File        "
                  "        Catatan",
                  "-------  ---------------  ----------------------  --------------  ------------"
                  "------  -----------------------------------------------------------",
                  "Januari  Tidak diketahui         -Rp1.500.000,50    -Rp37.500,00  januari-revi"
                  "si.nvt  Dihitung: file terbaru bulan ini",
                  "Januari  Tidak diketahui         -Rp1.500.000,50    -Rp37.500,00  januari.nvt "
                  "        Duplikat, tidak dihitung; yang dihitung: januari-revisi.nvt",
              }));
}

TEST(RecapLines, AYearWithoutFilesSaysSo) {
    YearlyRecap recap;
    recap.folder = "/tmp";
    recap.year = 1999;
    recap.totalText = "$0.00";
    const std::vector<std::string> lines = recapLines(recap);
    EXPECT_EQ(lines.at(5), "(tidak ada file untuk tahun 1999)");
    EXPECT_EQ(lines.at(7), "Jumlah zakat tahun 1999: $0.00");
}

} // namespace
