/*
 * Checks how a CalculationRecord goes out to a profile file and comes back. Most tests put a small
 * file into a TempFolder, as raw text or through writeCalculation and then save, load it through
 * readFile on top of previousRecord, and compare the records. Since the load starts from other
 * values, a field the file did not supply shows its old value and cannot pass by luck. The text of
 * numbers depends on the LocaleFormat handed in, so each load and save is given one. The last test
 * works on path strings alone.
 */
#include "calc/files/calculation_file.h"
#include "tests/locale_formats.h"

#include "temp_folder.h"

#include <gtest/gtest.h>

using namespace norvat;

namespace {

// Every field distinct, so a key read into the wrong field shows; fractions that binary
// holds exactly, so equality does not hang on the last digit of a conversion.
CalculationRecord sampleRecord() {
    CalculationRecord record;
    record.month = "Ramadhan";
    record.year = 1427;
    // The gold price is a whole number of ten-thousandths: 150000,25 in the file is 150000.25 *
    // 10000 = 1500002500 here. The other amounts hold their value directly.
    record.goldPrice = 1500002500; // 150000.25
    record.goldWeight = 94.5L;
    record.foods = 1500000;
    record.clothings = 250000.5L;
    record.houseRent = 3;
    record.supports = 4.25L;
    record.educations = 5;
    record.transportations = 6.75L;
    record.medications = 7;
    record.telephone = 8.5L;
    record.water = 9;
    record.gas = 10.125L;
    record.electricity = 11;
    record.trash = 12.5L;
    record.others = 13;
    record.liabilities = 14.75L;
    record.netSalary = 15000000;
    record.otherIncomes = 16.5L;
    record.zakatRate = 2.5L;
    return record;
}

// Another calculation with other values everywhere: what a load starts from.
CalculationRecord previousRecord() {
    CalculationRecord record;
    record.month = "Syawal";
    record.year = 2000;
    record.goldPrice = 10000;
    record.goldWeight = 85;
    // Fields may share a value here: each one needs to differ just from the same field of
    // sampleRecord, so that a key left unread is noticed.
    record.foods = record.clothings = record.houseRent = record.supports = 101;
    record.educations = record.transportations = record.medications = 102;
    record.telephone = record.water = record.gas = record.electricity = 103;
    record.trash = record.others = record.liabilities = 104;
    record.netSalary = 105;
    record.otherIncomes = 106;
    record.zakatRate = 3;
    return record;
}

// What writeCalculation gives for sampleRecord with a decimal comma. Some keys are not named like
// their fields: Housing holds houseRent, CommunityServices holds trash, and PureGoldPrice and
// MinimumGoldWeight hold goldPrice and goldWeight. Whole amounts have no separator, and no amount
// is grouped in thousands.
const std::string sampleSection = "[Norvat]\r\n"
                                  "Month=Ramadhan\r\n"
                                  "Year=1427\r\n"
                                  "PureGoldPrice=150000,25\r\n"
                                  "MinimumGoldWeight=94,5\r\n"
                                  "Foods=1500000\r\n"
                                  "Clothings=250000,5\r\n"
                                  "Housing=3\r\n"
                                  "Supports=4,25\r\n"
                                  "Educations=5\r\n"
                                  "Transportations=6,75\r\n"
                                  "Medications=7\r\n"
                                  "Telephone=8,5\r\n"
                                  "Water=9\r\n"
                                  "Gas=10,125\r\n"
                                  "Electricity=11\r\n"
                                  "CommunityServices=12,5\r\n"
                                  "Others=13\r\n"
                                  "Liabilities=14,75\r\n"
                                  "NetSalary=15000000\r\n"
                                  "OtherIncomes=16,5\r\n"
                                  "ZakatRate=2,5\r\n";

// The record is taken by value, so the caller's copy stays as it was and the result keeps its
// values wherever the file gave nothing usable. A new ProfileFile is made for each call, so a test
// sees what was saved, not what another ProfileFile still holds in memory.
CalculationRecord readFile(const std::string& path, CalculationRecord record,
                           const LocaleFormat& format) {
    readCalculation(ProfileFile(path), record, format);
    return record;
}

// The comparison is byte for byte, so a change to the key order, the line ends or the form of a
// number fails here even if the file would still read back the same.
TEST(CalculationFile, WrittenFromScratchIsTheOneSectionWithItsKeysInOrder) {
    TempFolder folder;
    ProfileFile file(folder.path("a.nvt"));
    writeCalculation(file, sampleRecord(), testing_support::indonesianFormat());
    file.save();
    EXPECT_EQ(TempFolder::read(folder.path("a.nvt")), sampleSection);
}

// Writer and reader share one format in each pass; the next test crosses the two. The folder is
// made inside the loop, so the second pass does not save over the keys of the first.
TEST(CalculationFile, RoundTripsEveryFieldUnderEitherSeparator) {
    for (const LocaleFormat& format :
         {testing_support::indonesianFormat(), testing_support::englishFormat()}) {
        SCOPED_TRACE(format.decimalSeparator);
        TempFolder folder;
        ProfileFile file(folder.path("a.nvt"));
        writeCalculation(file, sampleRecord(), format);
        file.save();
        EXPECT_EQ(readFile(folder.path("a.nvt"), previousRecord(), format), sampleRecord());
    }
}

// A file written under Indonesian settings and opened under English ones (or the other
// way round) keeps every value, fractions included, and reports nothing unread.
TEST(CalculationFile, ReadsTheSameUnderEitherSeparator) {
    // The first pass writes 250000,5 and reads it where the point is the decimal separator; the
    // second does the reverse. A lone separator of the other kind must count as decimal and not as
    // grouping, or 250000,5 would become 2500005.
    for (const auto& [writer, reader] :
         {std::pair{testing_support::indonesianFormat(), testing_support::englishFormat()},
          std::pair{testing_support::englishFormat(), testing_support::indonesianFormat()}}) {
        SCOPED_TRACE("written with \"" + writer.decimalSeparator + "\"");
        TempFolder folder;
        ProfileFile file(folder.path("a.nvt"));
        writeCalculation(file, sampleRecord(), writer);
        file.save();
        EXPECT_EQ(readFile(folder.path("a.nvt"), previousRecord(), reader), sampleRecord());
        // Checked with the reader's format, since that is the one under which the values have to
        // be understood.
        EXPECT_EQ(keysWithUnreadableValues(ProfileFile(folder.path("a.nvt")), reader),
                  std::vector<std::string>{});
    }
}

// Values that are there but cannot be taken keep their fields, and their keys are named in
// file order; missing and empty ones are no news.
TEST(CalculationFile, NamesTheKeysWhoseValuesKeptTheirFields) {
    TempFolder folder;
    // Year and PureGoldPrice are numbers too large for their fields, and 1E5000 is too large even
    // for an 80-bit long double, which ends near 1.19E4932. Foods mixes a grouping point with a
    // decimal comma, and Water is a word. ZakatRate=2.5 does read, as its lone point counts as
    // decimal.
    const std::string path = folder.write("a.nvt", "[Norvat]\r\n"
                                                   "Year=1E20\r\n"
                                                   "PureGoldPrice=1E300\r\n"
                                                   "MinimumGoldWeight=\r\n"
                                                   "Foods=1.500,5\r\n"
                                                   "Clothings=7,5\r\n"
                                                   "Water=sembilan\r\n"
                                                   "NetSalary=1E5000\r\n"
                                                   "ZakatRate=2.5\r\n");
    EXPECT_EQ(keysWithUnreadableValues(ProfileFile(path), testing_support::indonesianFormat()),
              (std::vector<std::string>{"Year", "PureGoldPrice", "Foods", "Water", "NetSalary"}));
    // The gold weight stays at 85 although its key is not named above: an empty value keeps the
    // field without being reported.
    CalculationRecord expected = previousRecord();
    expected.clothings = 7.5L;
    expected.zakatRate = 2.5L;
    EXPECT_EQ(readFile(path, previousRecord(), testing_support::indonesianFormat()), expected);
}

TEST(CalculationFile, MissingKeysKeepTheirFields) {
    TempFolder folder;
    // Section and key names match in any case, and blanks around a key and its value are dropped,
    // so "NetSalary = 7 " gives 7. The Month under [Other] must not reach the record.
    const std::string path =
        folder.write("a.nvt", "[norvat]\r\nyear=1430\r\nNetSalary = 7 \r\n[Other]\r\nMonth=x\r\n");
    CalculationRecord expected = previousRecord();
    expected.year = 1430;
    expected.netSalary = 7;
    EXPECT_EQ(readFile(path, previousRecord(), testing_support::indonesianFormat()), expected);
    // A file that was never written reads like one without keys: no error, and the record comes
    // back unchanged.
    EXPECT_EQ(
        readFile(folder.path("none.nvt"), previousRecord(), testing_support::indonesianFormat()),
        previousRecord());
}

// Text and numbers differ here: an empty Month is taken as a month without text, while an empty
// number, such as Foods= in the next test, leaves its field alone.
TEST(CalculationFile, AnEmptyMonthEmptiesTheMonth) {
    TempFolder folder;
    const std::string path = folder.write("a.nvt", "[Norvat]\r\nMonth=\r\n");
    EXPECT_EQ(readFile(path, previousRecord(), testing_support::indonesianFormat()).month, "");
}

TEST(CalculationFile, ValuesThatDoNotConvertOrFitLeaveTheirFields) {
    TempFolder folder;
    // Each line fails in its own way: 1E20 and 1E30 do not fit, Foods is empty, Clothings is no
    // number, Housing has two decimal commas, Supports has a blank inside, and ZakatRate has a
    // grouping point before its comma.
    const std::string path = folder.write("a.nvt", "[Norvat]\r\n"
                                                   "Year=1E20\r\n"
                                                   "PureGoldPrice=1E30\r\n"
                                                   "Foods=\r\n"
                                                   "Clothings=abc\r\n"
                                                   "Housing=1,5,5\r\n"
                                                   "Supports=12 34\r\n"
                                                   "ZakatRate=2.500,5\r\n");
    EXPECT_EQ(readFile(path, previousRecord(), testing_support::indonesianFormat()),
              previousRecord());
}

// What a field holds is saved so that it reads back the same; what cannot be keeps its
// key's old text, and nothing turns into "INF".
TEST(CalculationFile, ValuesComeBackAfterASave) {
    struct Case {
        const char* name;
        std::string line;      // in the file before
        std::string savedLine; // in the file after a load and a save
    };
    // Gold prices in ten-thousandths fill a signed 64-bit number: -922337203685477,5808 is exactly
    // -2^63, and 922337203685477,5 is 807 units below the largest, 922337203685477,5807. 2E308 is
    // past a double's limit of about 1.8E308 and 1E39 past a float's of about 3.4E38, so a detour
    // through either type would make them infinite.
    const Case cases[] = {
        {"beyond the range of a double", "CommunityServices=2E308", "CommunityServices=2E308"},
        {"beyond the single range", "Foods=1E39", "Foods=1E39"},
        {"the largest gold price but half a unit", "PureGoldPrice=922337203685477,5",
         "PureGoldPrice=922337203685477,5"},
        {"a gold price with all four decimals", "PureGoldPrice=123456789012,3456",
         "PureGoldPrice=123456789012,3456"},
        {"the smallest gold price", "PureGoldPrice=-922337203685477,5808",
         "PureGoldPrice=-922337203685477,5808"},
        {"a tiny rate", "ZakatRate=1E-5", "ZakatRate=1E-5"},
    };
    const LocaleFormat format = testing_support::indonesianFormat();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        TempFolder folder;
        const std::string path = folder.write("a.nvt", "[Norvat]\r\n" + c.line + "\r\n");
        const CalculationRecord loaded = readFile(path, previousRecord(), format);
        // Opened on the same path, so the save meets a key that already has text; the keys that
        // the file lacks are filled from previousRecord.
        ProfileFile file(path);
        writeCalculation(file, loaded, format);
        file.save();
        const std::string saved = TempFolder::read(path);
        // The line breaks on both sides make this match a whole line; without them, Foods=1E39
        // would also be found inside Foods=1E390.
        EXPECT_NE(saved.find("\r\n" + c.savedLine + "\r\n"), std::string::npos) << saved;
        EXPECT_EQ(saved.find("INF"), std::string::npos) << saved;
        // A second load must give the same record, so repeated loading and saving does not shift a
        // value.
        EXPECT_EQ(readFile(path, previousRecord(), format), loaded);
    }
}

TEST(CalculationFile, AMonthWithALineBreakKeepsTheOldText) {
    TempFolder folder;
    const std::string path = folder.write("a.nvt", "[Norvat]\r\nMonth=Maret\r\n");
    CalculationRecord record = sampleRecord();
    // A value ends with its line, so written as it is this month would leave Month=Mar and a stray
    // line "et" in the section.
    record.month = "Mar\net";
    ProfileFile file(path);
    writeCalculation(file, record, testing_support::indonesianFormat());
    file.save();
    // Just the month comes from the old file; refusing it must not stop the other fields from
    // being saved.
    CalculationRecord expected = record;
    expected.month = "Maret";
    EXPECT_EQ(readFile(path, previousRecord(), testing_support::indonesianFormat()), expected);
}

TEST(CalculationFile, AFractionalYearIsRoundedToTheNearestYear) {
    // A half goes to the even year: 1426,5 gives 1426 and 1427,5 gives 1428. 1427,6 is no tie and
    // goes up to 1428.
    const std::pair<const char*, int> cases[] = {
        {"1427,6", 1428}, {"1426,5", 1426}, {"1427,5", 1428}, {"-3", -3}};
    for (const auto& [text, year] : cases) {
        SCOPED_TRACE(text);
        TempFolder folder;
        // The file ends right after the value, so this also covers a last line without a line
        // break.
        const std::string path = folder.write("a.nvt", "[Norvat]\r\nYear=" + std::string(text));
        EXPECT_EQ(readFile(path, previousRecord(), testing_support::indonesianFormat()).year, year);
    }
}

// The section is found as [NORVAT] and the key as year, and both keep their spelling and place
// while 1 becomes 1427. Missing keys follow Extra=keep in the writer's usual order, ahead of the
// blank line, so the gap before [Last] remains.
TEST(CalculationFile, SavingOverAProfileFileKeepsEverythingElse) {
    TempFolder folder;
    const std::string path = folder.write("a.nvt", "; mine\r\n"
                                                   "[Other]\r\n"
                                                   "x=1\r\n"
                                                   "[NORVAT]\r\n"
                                                   "year=1\r\n"
                                                   "Extra=keep\r\n"
                                                   "\r\n"
                                                   "[Last]\r\n"
                                                   "y=2\r\n");
    ProfileFile file(path);
    writeCalculation(file, sampleRecord(), testing_support::indonesianFormat());
    file.save();
    EXPECT_EQ(TempFolder::read(path), "; mine\r\n"
                                      "[Other]\r\n"
                                      "x=1\r\n"
                                      "[NORVAT]\r\n"
                                      "year=1427\r\n"
                                      "Extra=keep\r\n"
                                      "Month=Ramadhan\r\n"
                                      "PureGoldPrice=150000,25\r\n"
                                      "MinimumGoldWeight=94,5\r\n"
                                      "Foods=1500000\r\n"
                                      "Clothings=250000,5\r\n"
                                      "Housing=3\r\n"
                                      "Supports=4,25\r\n"
                                      "Educations=5\r\n"
                                      "Transportations=6,75\r\n"
                                      "Medications=7\r\n"
                                      "Telephone=8,5\r\n"
                                      "Water=9\r\n"
                                      "Gas=10,125\r\n"
                                      "Electricity=11\r\n"
                                      "CommunityServices=12,5\r\n"
                                      "Others=13\r\n"
                                      "Liabilities=14,75\r\n"
                                      "NetSalary=15000000\r\n"
                                      "OtherIncomes=16,5\r\n"
                                      "ZakatRate=2,5\r\n"
                                      "\r\n"
                                      "[Last]\r\n"
                                      "y=2\r\n");
}

TEST(CalculationFile, ExtensionsAndNames) {
    struct Case {
        const char* path;
        const char* extension;
        bool calculation;
        const char* name;
    };
    // The extension starts at the last point of the file name: zakat.nvt.txt gives .txt, and the
    // point in the folder u.v does not count. Case matters, so .NVT is no calculation, while a
    // name that is nothing but .nvt is one.
    const Case cases[] = {
        {"/home/u/zakat.nvt", ".nvt", true, "zakat.nvt"},
        {"/home/u/zakat.NVT", ".NVT", false, "zakat.NVT"},
        {"/home/u/zakat.nvt.txt", ".txt", false, "zakat.nvt.txt"},
        {"/home/u.v/zakat", "", false, "zakat"},
        {"/home/u/.nvt", ".nvt", true, ".nvt"},
        {"zakat.nvt", ".nvt", true, "zakat.nvt"},
        {"", "", false, ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.path);
        EXPECT_EQ(fileExtension(c.path), c.extension);
        EXPECT_EQ(hasCalculationExtension(c.path), c.calculation);
        EXPECT_EQ(fileNameOf(c.path), c.name);
    }
}

} // namespace
