#include "calc/files/calculation_file.h"
#include "calc/files/profile_file.h"
#include "calc/report/recap_lines.h"
#include "calc/report/yearly_recap.h"
#include "calc/zakat/saved_calculation.h"
#include "core_catalogue.h"
#include "temp_folder.h"
#include "tests/locale_formats.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

using norvat::CalculationRecord;
using testing_support::englishFormat;

CalculationRecord recordOf(const std::string& month, long double netSalary) {
    CalculationRecord record;
    record.month = month;
    record.year = 2025;
    record.goldPrice = 1000000LL * norvat::currencyScale;
    record.foods = 1500000;
    record.liabilities = 250000;
    record.netSalary = netSalary;
    record.otherIncomes = 500000;
    return record;
}

// The months as the month box stores them, and as a user may type them in either language.
const std::vector<CalculationRecord> savedRecords = {
    recordOf("Augustus", 15000000), // chosen from the box
    recordOf("March", 15000000),    // typed under the English face
    recordOf("Disember", 15000000), // typed under the Malay face
    recordOf("Februari", 5000000),  // below the nisab
};

struct Direction {
    const char* savedIn;
    const char* openedIn;
    // As the opening language writes them: "not due", January and February.
    const char* no;
    const char* january;
    const char* february;
};

// A file saved under one face opens under another as the same record, and the recap reads
// it: the files hold no word of the interface's language.
TEST(SavedFileAcrossLanguages, OpensAsTheSameRecordAndTheRecapReadsIt) {
    const Direction directions[] = {
        {"en", "ms", "Tidak", "Januari", "Februari"},
        {"ms", "en", "No", "January", "February"},
        {"en", "id", "Tidak", "Januari", "Februari"},
        {"id", "ms", "Tidak", "Januari", "Februari"},
    };
    for (const Direction& direction : directions) {
        SCOPED_TRACE(std::string(direction.savedIn) + " to " + direction.openedIn);
        const TempFolder folder;
        std::vector<std::string> paths;
        {
            const CoreCatalogue catalogue(direction.savedIn);
            for (std::size_t i = 0; i < savedRecords.size(); ++i) {
                norvat::ProfileFile file(folder.path("zakat" + std::to_string(i) + ".nvt"));
                norvat::writeCalculation(file, savedRecords[i], englishFormat());
                file.save();
                paths.push_back(file.path());
            }
        }
        const CoreCatalogue catalogue(direction.openedIn);
        for (std::size_t i = 0; i < savedRecords.size(); ++i)
            EXPECT_EQ(norvat::readCalculationFile(paths[i], englishFormat()), savedRecords[i])
                << paths[i];
        EXPECT_EQ(
            TempFolder::read(paths[0]).rfind("[Norvat]\r\nMonth=Augustus\r\nYear=2025\r\n", 0), 0u);

        const norvat::YearlyRecap recap =
            norvat::buildYearlyRecap(folder.path(""), 2025, englishFormat());
        ASSERT_EQ(recap.rows.size(), savedRecords.size());
        EXPECT_TRUE(recap.unusable.empty());
        const int months[] = {1, 2, 7, 11}; // February, March, August, December
        for (std::size_t i = 0; i < recap.rows.size(); ++i)
            EXPECT_EQ(recap.rows[i].monthIndex, months[i]) << recap.rows[i].month;
        EXPECT_EQ(recap.monthsWithFile, 4);
        // The three months due count, whatever word the language has for "due".
        EXPECT_EQ(recap.totalText, "$1,031,250.00");
        EXPECT_EQ(recap.rows[0].texts.obligation, direction.no);
        EXPECT_EQ(recap.missingMonths.front(), direction.january);
        // The text form shows the first row's month in the language: below the title, the
        // folder, a blank line, the column titles and their rule.
        const auto lines = norvat::recapLines(recap);
        ASSERT_GT(lines.size(), 5u);
        EXPECT_EQ(lines[5].rfind(std::string(direction.february) + " ", 0), 0u) << lines[5];
    }
}

} // namespace
