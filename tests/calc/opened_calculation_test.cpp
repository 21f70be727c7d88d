/*
 * Checks how a calculation file is opened: which values are taken over, which keys are reported,
 * and why a file is refused. Each test of opening writes its bytes to a temporary folder, opens
 * them with a prepared start record and compares the outcome. A value that cannot be used leaves
 * the start value in place and puts its key on a list, while a file that fails as a whole leaves
 * the entire record unchanged. The last test calls the check for thousands directly, without a
 * file.
 */
#include "calc/files/file_access.h"
#include "calc/text/number_text.h"
#include "calc/zakat/opened_calculation.h"
#include "tests/locale_formats.h"

#include "temp_folder.h"

#include <gtest/gtest.h>

#include <sys/stat.h>

using namespace norvat;
using testing_support::englishFormat;
using testing_support::indonesianFormat;

namespace {

using Keys = std::vector<std::string>;

// What opening starts from: other values everywhere than a file gives.
CalculationRecord startRecord() {
    // Fields not set here keep the defaults of CalculationRecord. The tests call this function
    // again for the expected record, so those fields are compared as well.
    CalculationRecord record;
    record.month = "Syawal";
    record.year = 2000;
    record.goldPrice = 10000;
    record.goldWeight = 85;
    record.foods = 101;
    record.netSalary = 105;
    record.zakatRate = 3;
    return record;
}

TEST(OpenedCalculation, NamesWhatKeptItsStartValueAndWhatToCheck) {
    TempFolder folder;
    // The file mixes every outcome under a comma format. An empty "Year=" counts as not given, not
    // as unreadable. "1.500.000" is refused for its two points. 1E300 is a well-formed number
    // within long double's range, yet it is unreadable too, so syntax is not the only ground for
    // refusal.
    const std::string path = folder.write("a.nvt", "[Norvat]\r\n"
                                                   "Month=Maret\r\n"
                                                   "Year=\r\n"
                                                   "PureGoldPrice=1E300\r\n"
                                                   "MinimumGoldWeight=1E400\r\n"
                                                   "Foods=1.500\r\n"
                                                   "Clothings=12.000\r\n"
                                                   "Housing=1.505\r\n"
                                                   "Supports=0,004\r\n"
                                                   "Educations=0,005\r\n"
                                                   "Water=sembilan\r\n"
                                                   "NetSalary=1.500.000\r\n"
                                                   "ZakatRate=2,5\r\n");
    const OpenedCalculation opened = openCalculation(path, startRecord(), indonesianFormat());
    ASSERT_EQ(opened.failure, OpenFailure::None);
    EXPECT_EQ(opened.unreadableKeys,
              (Keys{"PureGoldPrice", "MinimumGoldWeight", "Water", "NetSalary"}));
    // Both values are read, as 1.5 and 12, since the point passes for a decimal separator where no
    // comma stands. They are listed because a person may have meant 1500 and 12000. "1.505" does
    // not end in zero and is not listed.
    EXPECT_EQ(opened.keysToCheck, (Keys{"Foods", "Clothings"}));
    EXPECT_EQ(opened.keysNotGiven,
              (Keys{"Year", "Transportations", "Medications", "Telephone", "Gas", "Electricity",
                    "CommunityServices", "Others", "Liabilities", "OtherIncomes"}));
    // The two lists are merged into one order of keys and not simply joined: Water, which was
    // unreadable, stands between Telephone and Gas, which were not given. Foods and Clothings are
    // absent because they were read.
    EXPECT_EQ(opened.keysNotRead(),
              (Keys{"Year", "PureGoldPrice", "MinimumGoldWeight", "Transportations", "Medications",
                    "Telephone", "Water", "Gas", "Electricity", "CommunityServices", "Others",
                    "Liabilities", "NetSalary", "OtherIncomes"}));

    // A field not assigned below must still have its start value, such as 2000 for the year whose
    // text was empty and 105 for the refused net salary.
    CalculationRecord expected = startRecord();
    expected.month = "Maret";
    expected.foods = 1.5L;
    expected.clothings = 12;
    expected.houseRent = 1.51L; // two decimals, as the field shows them
    expected.supports = 0;
    expected.educations = 0.01L; // halves away from zero
    expected.zakatRate = 2.5L;
    EXPECT_EQ(opened.record, expected);
}

TEST(OpenedCalculation, AMonthThatIsNotUtf8IsShownAndKeptAsItsBytes) {
    TempFolder folder;
    const std::string path = folder.write("a.nvt", "[Norvat]\r\nMonth=M\xE4rz\r\n");
    const OpenedCalculation opened = openCalculation(path, startRecord(), indonesianFormat());
    // The byte E4 alone is not valid UTF-8. The record gets it as the letter U+00E4 in two bytes,
    // C3 A4, while monthBytes keeps the single byte from the file.
    EXPECT_EQ(opened.record.month, "M\xC3\xA4rz");
    EXPECT_EQ(opened.monthBytes, "M\xE4rz");
}

TEST(OpenedCalculation, SaysWhyAFileCannotBeOpened) {
    TempFolder folder;
    const std::string locked = folder.write("locked.nvt", "[Norvat]\r\nFoods=5\r\n");
    ::chmod(locked.c_str(), 0);
    // Root can read a file whatever its mode, so under root the locked file opens and the expected
    // outcome changes with it.
    const bool rootReads = readFile(locked).status == ReadStatus::Read;
    const struct {
        const char* name;
        std::string path;
        OpenFailure failure;
    } cases[] = {
        {"missing", folder.path("none.nvt"), OpenFailure::Missing},
        {"a folder", folder.path(""), OpenFailure::NotACalculation},
        {"mode 000", locked, rootReads ? OpenFailure::None : OpenFailure::Unreadable},
        {"empty", folder.write("empty.nvt", ""), OpenFailure::NotACalculation},
        {"only blanks", folder.write("blank.nvt", " \r\n\r\n"), OpenFailure::NotACalculation},
        {"only a byte-order mark", folder.write("mark.nvt", "\xEF\xBB\xBF"),
         OpenFailure::NotACalculation},
        {"keys before any section",
         folder.write("keys.nvt", "Foods=1\r\n[Norvat]\r\nClothings=2\r\n"),
         OpenFailure::NotACalculation},
        {"text of another kind", folder.write("text.nvt", "Zakat gaji bulan Maret\n"),
         OpenFailure::NotACalculation},
        {"comments before the section",
         folder.write("comment.nvt", "; mine\r\n\r\n[Norvat]\r\nFoods=2\r\n"), OpenFailure::None},
        {"another section only", folder.write("other.nvt", "[Lain]\r\nx=1\r\n"), OpenFailure::None},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const OpenedCalculation opened = openCalculation(c.path, startRecord(), englishFormat());
        EXPECT_EQ(opened.failure, c.failure);
        if (c.failure != OpenFailure::None) {
            // After a failure nothing of the file may have reached the record: "Foods=1" before
            // the first section must not show up here.
            EXPECT_EQ(opened.record, startRecord());
        }
    }
}

TEST(OpenedCalculation, Utf16WithItsMarkReadsAsText) {
    // The text stays within 16-bit code units without surrogates, so each char16_t below makes
    // exactly two bytes.
    const std::u16string text = u"[Norvat]\r\nMonth=M\u00E4rz\r\nFoods=12.5\r\n";
    for (const bool little : {true, false}) {
        SCOPED_TRACE(little ? "little end first" : "big end first");
        std::string bytes = little ? "\xFF\xFE" : "\xFE\xFF";
        for (const char16_t c : text) {
            const char low = static_cast<char>(c & 0xFF);
            const char high = static_cast<char>(c >> 8);
            // The braces build a string of exactly two chars, so a zero byte is kept. "M" becomes
            // 4D 00 with the little end first and 00 4D with the big end first.
            bytes += little ? std::string{low, high} : std::string{high, low};
        }
        TempFolder folder;
        const OpenedCalculation opened =
            openCalculation(folder.write("u.nvt", bytes), startRecord(), englishFormat());
        ASSERT_EQ(opened.failure, OpenFailure::None);
        EXPECT_EQ(opened.record.month, "M\xC3\xA4rz");
        EXPECT_EQ(opened.record.foods, 12.5L);
    }
}

// Only a trailing zero in three places after the other separator marks thousands.
TEST(OpenedCalculation, ValuesAPersonMeantAsThousands) {
    // The refused rows each miss one condition: "1.505" ends in 5, "1.50" and "1.5000" have two
    // and four places, ".500" has no digit in front, "1.500E3" has an exponent and "1500" no
    // separator. "1,500" counts only under the point format, because under the comma format it is
    // an ordinary decimal.
    const struct {
        const char* text;
        bool indonesian; // read under the comma locale, else under the point locale
        bool check;
    } cases[] = {
        {"1.500", true, true},   {"12.000", true, true},  {"-2.000", true, true},
        {" 1.500 ", true, true}, {"1,500", false, true},  {"1.505", true, false},
        {"1.50", true, false},   {"1.5000", true, false}, {"1,500", true, false},
        {"1.500", false, false}, {".500", true, false},   {"1.500E3", true, false},
        {"1500", true, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.text) + (c.indonesian ? " (comma)" : " (point)"));
        EXPECT_EQ(
            readAsThousandsByPerson(c.text, c.indonesian ? indonesianFormat() : englishFormat()),
            c.check);
    }
}

} // namespace
