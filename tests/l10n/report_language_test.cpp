/*
 * Compares the translated reports with the Indonesian one, line by line. reportIn() produces a
 * report under one catalogue; the Indonesian result then serves as the model that tells, for each
 * index, whether a blank line, a rule, a title or a caption with a value is due. Layout is checked
 * against that model, while the values must equal the Indonesian ones except where the tables give
 * other words. A second test swaps in a translator with oversized captions to show that the
 * columns still hold when texts must be cut.
 */
#include "calc/report/report_lines.h"
#include "calc/zakat/saved_calculation.h"
#include "core_catalogue.h"
#include "tests/locale_formats.h"

#include <QTranslator>

#include <gtest/gtest.h>

#include <map>
#include <string>
#include <vector>

namespace {

using norvat::CalculationRecord;
using norvat::ReportVariant;
using testing_support::englishFormat;

// A calculation, and the texts its report shows in words in each language.
struct ReportCase {
    const char* name;
    CalculationRecord record;
    std::map<std::string, std::string> monthYear; // by language
    std::map<std::string, std::string> obligation;
    // Set where the gold price is 0: the two nisab lines then hold a word, which is translated,
    // instead of an amount.
    bool nisabUnknown = false;
};

CalculationRecord recordOf(const char* month, long double goldPrice, long double netSalary,
                           long double liabilities) {
    // Gold weight and zakat rate are left at the record's defaults. The test expects 94.00 grams
    // and 2.50% in every case, so it depends on those defaults.
    CalculationRecord record;
    record.month = month;
    record.year = 2025;
    // The price is scaled by hand here, while the amounts below are assigned as plain numbers;
    // callers pass all of them in the same unit.
    record.goldPrice = norvat::CurrencyAmount(goldPrice * norvat::currencyScale);
    record.foods = 1500000;
    record.liabilities = liabilities;
    record.netSalary = netSalary;
    return record;
}

// Built once, on the first call, so references into the list stay valid. The test of overlong
// captions takes the first case, so the order matters.
const std::vector<ReportCase>& reportCases() {
    static const std::vector<ReportCase> cases = {
        {"due",
         recordOf("Augustus", 1000000, 15000000, 250000),
         {{"id", "Augustus 2025"}, {"en", "August 2025"}, {"ms", "Ogos 2025"}},
         {{"id", "Ya"}, {"en", "Yes"}, {"ms", "Ya"}}},
        {"below the nisab",
         recordOf("Februari", 1000000, 5000000, 0),
         {{"id", "Februari 2025"}, {"en", "February 2025"}, {"ms", "Februari 2025"}},
         {{"id", "Tidak"}, {"en", "No"}, {"ms", "Tidak"}}},
        {"no gold price, a month text that is no month name",
         recordOf("Ramadhan", 0, 15000000, 0),
         {{"id", "Ramadhan 2025"}, {"en", "Ramadhan 2025"}, {"ms", "Ramadhan 2025"}},
         {{"id", "Tidak diketahui"}, {"en", "Unknown"}, {"ms", "Tidak diketahui"}},
         true},
        {"debts beyond the income, long amounts",
         recordOf("nopember", 1000000, 987654321.5L, 99999999999.25L),
         {{"id", "nopember 2025"}, {"en", "November 2025"}, {"ms", "November 2025"}},
         {{"id", "Tidak"}, {"en", "No"}, {"ms", "Tidak"}}},
    };
    return cases;
}

std::vector<std::string> reportIn(const std::string& language, const CalculationRecord& record,
                                  ReportVariant variant) {
    // Must live until the lines are built, since texts are looked up while the report is made. For
    // "id" it installs no translator, so one that a test has installed itself stays in effect.
    const CoreCatalogue catalogue(language);
    const auto calculated = norvat::calculateRecord(record, englishFormat());
    return norvat::reportLines(norvat::reportValuesOf(calculated), englishFormat(), variant);
}

constexpr std::size_t valueColumn = 63;
constexpr int monthLine = 10;
constexpr int goldWeightLine = 16;
constexpr int rateLine = 55;
constexpr int nisabLines[] = {17, 18};
constexpr int obligationLine = 60;
constexpr int titleLines[] = {2, 4};

bool isRule(const std::string& line) {
    return line.rfind("     _", 0) == 0;
}

bool isTitle(int index) {
    return index == titleLines[0] || index == titleLines[1];
}

// Judged by the Indonesian model, not by the translated line, so a translation that breaks the
// layout is still checked as a value line.
bool isValueLine(int index, const std::string& model) {
    return !model.empty() && !isRule(model) && !isTitle(index);
}

// `line` has the layout of the Indonesian `model`: the same blank lines, rules of the same
// length, titles around the same centre, captions from column 7 with dots up to the value
// in column 63.
void expectSameColumns(int index, const std::string& line, const std::string& model) {
    if (model.empty()) {
        EXPECT_EQ(line, "");
    } else if (isRule(model)) {
        EXPECT_TRUE(isRule(line)) << line;
        EXPECT_EQ(characterCount(line), characterCount(model)) << line;
        EXPECT_EQ(line.back(), '_') << line;
    } else if (isTitle(index)) {
        // Centred between columns 46 and 47: lead + width/2 = 46.5.
        const std::size_t lead = line.find_first_not_of(' ');
        // Leading blanks plus the full length is twice the centre: 30 blanks and 33 letters give
        // 30 + 63 = 93. The tolerance of 1 lets an even width sit half a column off, as 32 letters
        // after 30 blanks do with 92.
        EXPECT_NEAR(double(lead + characterCount(line)), 93.0, 1.0) << line;
    } else {
        EXPECT_EQ(line.substr(0, 8).find_first_not_of(' '), 7u) << line;
        EXPECT_EQ(fromColumn(line, valueColumn - 2).substr(0, 2), ". ") << line;
        EXPECT_NE(fromColumn(line, valueColumn).substr(0, 1), " ") << line;
    }
}

// What stands between a translated caption and its value: a space, a leader of at least
// three dots, a space. (The Indonesian report runs three captions into their dots.)
void expectDotLeader(const std::string& line) {
    // The first 63 characters, however many bytes they take: the bytes from the value on are
    // subtracted from the length.
    const std::string fixed = line.substr(0, line.size() - fromColumn(line, valueColumn).size());
    // Starts right after the caption's last character that is neither a dot nor a space. A caption
    // run into its dots gives a leader without the first space and fails.
    const std::string leader = fixed.substr(fixed.find_last_not_of(". ") + 1);
    EXPECT_EQ(leader.substr(0, 4), " ...") << line;
}

TEST(ReportInEachLanguage, SixtyFourLinesInTheIndonesianColumnsWithTheValuesInWords) {
    const std::map<std::string, std::string> grams = {{"en", "94.00 grams"}, {"ms", "94.00 gram"}};
    const std::map<std::string, std::string> unknown = {{"en", "Unknown"},
                                                        {"ms", "Tidak diketahui"}};
    for (const ReportCase& c : reportCases()) {
        for (const ReportVariant variant : {ReportVariant::File, ReportVariant::Printer}) {
            const auto indonesian = reportIn("id", c.record, variant);
            // Stops here on a wrong count, because the fixed indexes below would otherwise reach
            // past the end.
            ASSERT_EQ(indonesian.size(), 64u);
            EXPECT_EQ(indonesian[monthLine].substr(valueColumn), c.monthYear.at("id"));
            EXPECT_EQ(indonesian[obligationLine].substr(valueColumn), c.obligation.at("id"));
            for (const std::string language : {"en", "ms"}) {
                SCOPED_TRACE(std::string(c.name) + ", " + language +
                             (variant == ReportVariant::File ? ", file" : ", printer"));
                const auto lines = reportIn(language, c.record, variant);
                ASSERT_EQ(lines.size(), 64u);
                for (std::size_t i = 0; i < lines.size(); ++i) {
                    SCOPED_TRACE("line " + std::to_string(i + 1));
                    expectSameColumns(int(i), lines[i], indonesian[i]);
                    // Every caption fits whole.
                    EXPECT_EQ(lines[i].find("\u2026"), std::string::npos) << lines[i];
                    if (!isValueLine(int(i), indonesian[i]))
                        continue;
                    expectDotLeader(lines[i]);
                    // Figures must not change with the language, so the Indonesian value is the
                    // default and only the lines named below replace it. Cutting by bytes relies
                    // on the Indonesian text before the value having one byte per character.
                    std::string expected = indonesian[i].substr(valueColumn);
                    if (int(i) == monthLine)
                        expected = c.monthYear.at(language);
                    else if (int(i) == obligationLine)
                        expected = c.obligation.at(language);
                    else if (int(i) == goldWeightLine)
                        expected = grams.at(language);
                    else if (int(i) == rateLine) // as the result page writes it
                        expected = "2.50%";
                    else if (c.nisabUnknown && (int(i) == nisabLines[0] || int(i) == nisabLines[1]))
                        expected = unknown.at(language);
                    EXPECT_EQ(fromColumn(lines[i], valueColumn), expected);
                }
                EXPECT_NE(lines[2], indonesian[2]) << "the title is not translated";
            }
        }
    }
}

// A catalogue whose report captions are far too long, in letters of two bytes each.
class LongCaptions : public QTranslator {
public:
    // Only the report's own captions are lengthened. For any other context the null string makes
    // Qt fall back to the source text.
    QString translate(const char* context, const char* source, const char*, int) const override {
        if (QByteArrayView(context) != "ReportLines")
            return {};
        // At least 93 characters, more than the 63 columns before a value, so no caption fits.
        // Two-byte letters would shift the columns if the report measured bytes.
        return QStringLiteral("Ää ") + QString::fromUtf8(source) + QString(90, u'ö');
    }
    // No file is loaded, so the base class would call this translator empty.
    bool isEmpty() const override { return false; }
};

TEST(ReportInEachLanguage, OverlongCaptionsAreCutAndTheColumnsHold) {
    const auto& c = reportCases().front();
    for (const ReportVariant variant : {ReportVariant::File, ReportVariant::Printer}) {
        const auto indonesian = reportIn("id", c.record, variant);
        // Installed only after the model is made, or the model would be cut as well, and removed
        // before the first assertion that can leave the test early.
        LongCaptions translator;
        QCoreApplication::installTranslator(&translator);
        const auto lines = reportIn("id", c.record, variant);
        QCoreApplication::removeTranslator(&translator);
        ASSERT_EQ(lines.size(), 64u);
        for (std::size_t i = 0; i < lines.size(); ++i) {
            SCOPED_TRACE(lines[i]);
            expectSameColumns(int(i), lines[i], indonesian[i]);
            // Rules are included: they must carry a cut caption too, yet still begin and end in
            // underscores at the model's length.
            if (!indonesian[i].empty()) {
                EXPECT_NE(lines[i].find("\u2026"), std::string::npos) << "not cut";
            }
            // Month and obligation are compared as well, so the long text may reach the captions
            // but not these values.
            if (isValueLine(int(i), indonesian[i]) && int(i) != goldWeightLine &&
                int(i) != rateLine) {
                EXPECT_EQ(fromColumn(lines[i], valueColumn), indonesian[i].substr(valueColumn));
            }
        }
    }
}

} // namespace
