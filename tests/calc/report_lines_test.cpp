/*
 * Checks the zakat report line by line, both as the list that reportLines returns and as the bytes
 * that reportFileText exports. sampleValues supplies one finished calculation, and the tables
 * describe the 64 lines by their number counted from 1, so a table line n is element n - 1 of the
 * list. Layout tests look at the first 63 columns of a value line through fixedPart; value tests
 * look at the rest through valueOf. The later tests vary the locale, the precision and the texts
 * handed in.
 */
#include "calc/report/report_lines.h"
#include "tests/locale_formats.h"

#include <gtest/gtest.h>

#include <string>

namespace {

using norvat::LocaleFormat;
using norvat::ReportValues;
using norvat::ReportVariant;
using testing_support::englishFormat;
using testing_support::indonesianFormat;

// A calculation whose label texts are plainly not formatted by the report itself.
ReportValues sampleValues() {
    ReportValues values;
    auto& in = values.inputs;
    in.month = "Ramadhan";
    in.year = 2024;
    // The gold price is an integer scaled by currencyScale, whereas the amounts below are plain
    // numbers. Without the factor the report would not show 1,000,000.00.
    in.goldPrice = 1000000LL * norvat::currencyScale;
    in.goldWeight = 94;
    in.foods = 1500000;
    in.clothings = 2;
    in.houseRent = 3;
    in.supports = 4;
    in.educations = 5;
    in.transportations = 6;
    in.medications = 7;
    in.telephone = 8;
    in.water = 9;
    in.gas = 10;
    in.electricity = 11;
    in.trash = 12;
    in.others = 13;
    in.liabilities = 250000.5L;
    in.netSalary = 15000000;
    in.otherIncomes = 500000;
    in.zakatRate = 2.5L;
    values.monthYear = "Ramadhan 2024";
    values.nisabYear = "<nisab year>";
    values.nisabMonth = "<nisab month>";
    values.totalExpenses = "<expenses>";
    values.zakatObligation = "Ya";
    values.remainingNetSalary = "<remaining>";
    values.zakatPortionResult = "<zakat>";
    // Net salary plus other incomes, 15,000,000 + 500,000, entered by hand because the report
    // prints this field and does not add the inputs. The value is exact as a float: whole numbers
    // up to 2^24 = 16,777,216 are.
    values.totalIncomesValue = 15500000.0f;
    return values;
}

// The 63 columns in front of a value: 7 spaces, 55 columns of label and dots, 1 space.
std::string fixedPart(const std::string& line) {
    return line.substr(0, 63);
}

// Only for value lines: substr throws std::out_of_range when the line is shorter than 63 bytes, as
// the blank lines are.
std::string valueOf(const std::string& line) {
    return line.substr(63);
}

// Line number, label, dots, and whether a space stands between label and dots.
struct ValueLineCase {
    int line;
    const char* label;
    int dots;
    bool spaced;
};

const ValueLineCase valueLines[] = {
    {11, "Bulan pembayaran zakat", 33, false},
    {16, "Harga emas murni (per gram)", 27, true},
    {17, "Berat minimum emas murni (gram)", 23, true},
    {18, "Nisab 1 tahun", 41, true},
    {19, "Nisab 1 bulan", 41, true},
    {24, "Pangan", 48, true},
    {25, "Pakaian", 47, true},
    {26, "Tempat tinggal", 40, true},
    {27, "Tunjangan (isteri, anak, orang tua, dan sebagainya)", 4, false},
    {28, "Pendidikan", 44, true},
    {29, "Transportasi", 42, true},
    {30, "Pengobatan", 44, true},
    {31, "Telepon", 47, true},
    {32, "Air", 51, true},
    {33, "Gas dan minyak tanah", 34, true},
    {34, "Listrik", 47, true},
    {35, "Jasa komunitas (sampah, keamanan, dan sebagainya)", 6, false},
    {36, "Lain-lain", 45, true},
    {38, "JUMLAH PENGELUARAN", 36, true},
    {43, "Jumlah hutang", 41, true},
    {48, "Gaji bersih", 43, true},
    {49, "Pendapatan bersih lainnya", 29, true},
    {51, "JUMLAH PENDAPATAN BERSIH", 30, true},
    {56, "Persentase zakat", 38, true},
    {61, "Kewajiban zakat", 39, true},
    {62, "Sisa pendapatan bersih", 32, true},
    {63, "Besarnya zakat", 40, true},
};

// Line number, title, underscores after it in the exported file.
struct RuleCase {
    int line;
    const char* title;
    // Title and underscores together fill 80 columns, for example 5 + 75 for "Nisab". With five
    // spaces and the leading underscore the line is 86 wide.
    int underscores;
};

const RuleCase rules[] = {
    {9, "Bulan Pembayaran Zakat", 58},
    {14, "Nisab", 75},
    {22, "Pengeluaran Kebutuhan Dasar", 53},
    {41, "Hutang", 74},
    {46, "Gaji Bersih dan Pendapatan Bersih Lainnya", 39},
    {54, "Persentase Zakat", 64},
    {59, "Kalkulasi Zakat", 65},
};

const int titleLines[] = {3, 5};

TEST(ReportLines, EveryLineHasItsFixedLayout) {
    const auto lines = norvat::reportLines(sampleValues(), englishFormat(), ReportVariant::File);
    ASSERT_EQ(lines.size(), 64u);

    // One entry more than there are lines, so that line numbers index it directly; entry 0 stays
    // unused.
    std::vector<bool> described(65, false);
    for (const ValueLineCase& c : valueLines) {
        const std::string expected =
            std::string(7, ' ') + c.label + (c.spaced ? " " : "") + std::string(c.dots, '.') + " ";
        // Tests the table before the report: a wrong dot count stops here and is not mistaken for
        // a wrong line.
        ASSERT_EQ(expected.size(), 63u) << "line " << c.line;
        EXPECT_EQ(fixedPart(lines[c.line - 1]), expected) << "line " << c.line;
        // A value must follow the fixed part, whatever it is.
        EXPECT_GT(lines[c.line - 1].size(), 63u) << "line " << c.line;
        described[c.line] = true;
    }
    for (const RuleCase& c : rules) {
        EXPECT_EQ(lines[c.line - 1],
                  "     _" + std::string(c.title) + std::string(c.underscores, '_'))
            << "line " << c.line;
        EXPECT_EQ(lines[c.line - 1].size(), 86u) << "line " << c.line;
        described[c.line] = true;
    }
    // Both titles are centred on the same column: 36 + 21 / 2 and 27 + 39 / 2 are both 46.5.
    EXPECT_EQ(lines[2], std::string(36, ' ') + "Kalkulator Zakat Gaji");
    EXPECT_EQ(lines[2].size(), 57u);
    EXPECT_EQ(lines[4], std::string(27, ' ') + "H A S I L  K A L K U L A S I  Z A K A T");
    EXPECT_EQ(lines[4].size(), 66u);
    for (int line : titleLines)
        described[line] = true;
    // Whatever no table has claimed must be empty, so a new report line fails here until it is
    // described above.
    for (int line = 1; line <= 64; ++line) {
        if (!described[line]) {
            EXPECT_EQ(lines[line - 1], "") << "line " << line << " should be blank";
        }
    }
}

TEST(ReportLines, VariantsDifferOnlyInTwoRulesByOneUnderscore) {
    const ReportValues values = sampleValues();
    const auto file = norvat::reportLines(values, indonesianFormat(), ReportVariant::File);
    const auto printer = norvat::reportLines(values, indonesianFormat(), ReportVariant::Printer);
    // An ASSERT, because the loop below indexes both lists by the size of the first.
    ASSERT_EQ(printer.size(), file.size());
    for (std::size_t i = 0; i < file.size(); ++i) {
        const int line = static_cast<int>(i) + 1;
        if (line == 41 || line == 46)
            EXPECT_EQ(printer[i], file[i] + "_") << "line " << line;
        else
            EXPECT_EQ(printer[i], file[i]) << "line " << line;
    }
    // One column more than the 86 of the exported file.
    EXPECT_EQ(printer[40].size(), 87u);
    EXPECT_EQ(printer[45].size(), 87u);
}

struct LocaleCase {
    const char* name;
    LocaleFormat format;
    const char* goldPrice;
    const char* goldWeight;
    const char* liabilities;
    const char* totalIncomes;
    const char* zakatRate;
};

// Runs the same values through two locales. Amounts, weight and rate must change with the format,
// while the month, the nisab texts, the expenses and the result texts must come out identical in
// both.
TEST(ReportLines, ValuesFollowTheLocaleAndLabelsAreCopied) {
    const LocaleCase cases[] = {
        {"id_ID", indonesianFormat(), "Rp1.000.000,00", "94,00 gram", "Rp250.000,50",
         "Rp15.500.000,00", "2,50 %"},
        {"en_US", englishFormat(), "$1,000,000.00", "94.00 gram", "$250,000.50", "$15,500,000.00",
         "2.50 %"},
    };
    for (const LocaleCase& c : cases) {
        SCOPED_TRACE(c.name);
        const auto lines = norvat::reportLines(sampleValues(), c.format, ReportVariant::File);
        EXPECT_EQ(valueOf(lines[10]), "Ramadhan 2024");
        EXPECT_EQ(valueOf(lines[15]), c.goldPrice);
        EXPECT_EQ(valueOf(lines[16]), c.goldWeight);
        EXPECT_EQ(valueOf(lines[17]), "<nisab year>");
        EXPECT_EQ(valueOf(lines[18]), "<nisab month>");
        EXPECT_EQ(valueOf(lines[37]), "<expenses>");
        EXPECT_EQ(valueOf(lines[42]), c.liabilities);
        EXPECT_EQ(valueOf(lines[50]), c.totalIncomes);
        EXPECT_EQ(valueOf(lines[55]), c.zakatRate);
        EXPECT_EQ(valueOf(lines[60]), "Ya");
        EXPECT_EQ(valueOf(lines[61]), "<remaining>");
        EXPECT_EQ(valueOf(lines[62]), "<zakat>");
    }
}

TEST(ReportLines, ExportedBytesAreTheLinesWithCrLf) {
    // The two formats give values of different lengths, so the size check below cannot pass on one
    // fixed total.
    for (const LocaleFormat& format : {indonesianFormat(), englishFormat()}) {
        const ReportValues values = sampleValues();
        const std::string text = norvat::reportFileText(values, format);
        const auto lines = norvat::reportLines(values, format, ReportVariant::File);
        std::size_t valueBytes = 0;
        for (const ValueLineCase& c : valueLines)
            valueBytes += valueOf(lines[c.line - 1]).size();
        // 2554 is everything but the values: 27 value lines of 63 bytes (1701), 7 rules of 86
        // (602), the titles of 57 and 66 (123), and 64 line ends of 2 bytes (128). Any change to
        // the layout changes this number.
        EXPECT_EQ(text.size(), 2554 + valueBytes);
        EXPECT_EQ(text.substr(text.size() - 4), "\r\n\r\n");
        EXPECT_EQ(text.substr(0, 4), "\r\n\r\n"); // two blank lines, no byte-order mark
        // Every line break is CR LF: no bare LF, no CR without its LF.
        for (std::size_t i = 0; i < text.size(); ++i) {
            if (text[i] == '\n') {
                ASSERT_TRUE(i > 0 && text[i - 1] == '\r') << "bare LF at " << i;
            }
            if (text[i] == '\r') {
                ASSERT_TRUE(i + 1 < text.size() && text[i + 1] == '\n') << "bare CR at " << i;
            }
        }
    }
}

struct TotalIncomeCase {
    long double netSalary;
    const char* netSalaryText;
    const char* totalText;
};

// Near 12 million a float holds whole numbers only, so 12,345,678.91 becomes 12,345,679. Above
// 2^24 it holds even numbers only: 20,000,001 lies halfway between two of them and rounds to
// 20,000,000. The total must show these values and not a sum recomputed from the inputs at higher
// precision.
TEST(ReportLines, TotalIncomeShowsTheSinglePrecisionSum) {
    // The salary line shows the field; the total shows the stored working value.
    const TotalIncomeCase cases[] = {
        {12345678.91L, "$12,345,678.91", "$12,345,679.00"},
        {20000001, "$20,000,001.00", "$20,000,000.00"},
    };
    for (const TotalIncomeCase& c : cases) {
        ReportValues values = sampleValues();
        values.inputs.netSalary = c.netSalary;
        values.inputs.otherIncomes = 0;
        // Does by hand the narrowing to float that the total carries; with other incomes at 0 the
        // sum is the net salary itself.
        values.totalIncomesValue = static_cast<float>(c.netSalary);
        const auto lines = norvat::reportLines(values, englishFormat(), ReportVariant::File);
        EXPECT_EQ(valueOf(lines[47]), c.netSalaryText);
        EXPECT_EQ(valueOf(lines[50]), c.totalText);
    }
}

// The third decimal decides: 94.12567 goes up to 94,13 and 2.555 to 2,56, with the comma of the
// Indonesian format.
TEST(ReportLines, GoldWeightAndRateAreRoundedToTwoDecimals) {
    ReportValues values = sampleValues();
    values.inputs.goldWeight = 94.12567L;
    values.inputs.zakatRate = 2.555L;
    const auto lines = norvat::reportLines(values, indonesianFormat(), ReportVariant::File);
    EXPECT_EQ(valueOf(lines[16]), "94,13 gram");
    EXPECT_EQ(valueOf(lines[55]), "2,56 %");
}

TEST(ReportLines, TextsFromOutsideArePassedThroughAsTheyAre) {
    ReportValues values = sampleValues();
    values.monthYear = "Syawal \xC3\xA9 2024"; // a typed month name with a non-ASCII letter
    values.nisabYear = "Tidak diketahui";
    values.nisabMonth = "Tidak diketahui";
    LocaleFormat euro = englishFormat();
    euro.currencySymbol = "\xE2\x82\xAC";
    const auto lines = norvat::reportLines(values, euro, ReportVariant::File);
    EXPECT_EQ(valueOf(lines[10]), "Syawal \xC3\xA9 2024");
    EXPECT_EQ(valueOf(lines[17]), "Tidak diketahui");
    EXPECT_EQ(valueOf(lines[18]), "Tidak diketahui");
    // The literal is split because a hex escape takes every hex digit that follows: the 1 of the
    // amount would otherwise become part of \xAC.
    EXPECT_EQ(valueOf(lines[23]), "\xE2\x82\xAC"
                                  "1,500,000.00");
}

// A month text from a file may hold what a terminal acts on: escape sequences, a bell, the
// C1 escape, a right-to-left override. The report shows each as "?".
TEST(ReportLines, ControlCharactersOfAMonthShowAsQuestionMarks) {
    ReportValues values = sampleValues();
    // Split after \x9B for the same reason, since 3 and 1 are hex digits. The replacement goes by
    // character, not by byte: the two bytes C2 9B and the three bytes E2 80 AE each become a
    // single "?", and the printable rest of an escape sequence, "[2J", stays.
    values.monthYear = "Sya\x1b[2Jwal\x07\xC2\x9B"
                       "31m\xE2\x80\xAE 2024";
    const auto lines = norvat::reportLines(values, indonesianFormat(), ReportVariant::File);
    EXPECT_EQ(valueOf(lines[10]), "Sya?[2Jwal??31m? 2024");
}

} // namespace
