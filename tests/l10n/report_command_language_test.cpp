/*
 * Runs the report and recap commands in-process under each catalogue and compares what they print
 * with a table of expected texts. One saved calculation for August 2025 is written to a temporary
 * folder; the report reads that file and the recap reads the whole folder. Streams are captured
 * apart, so a message on the error stream can't pass for report text. The number format is handed
 * in separately from the language, which is why the figures look the same in every row.
 */
#include "cli/recap_command.h"
#include "cli/report_command.h"
#include "core_catalogue.h"
#include "temp_folder.h"
#include "tests/locale_formats.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <sstream>
#include <string>
#include <vector>

namespace {

using testing_support::englishFormat;

// A calculation as the window saves it: every key.
const char* const savedCalculation = "[Norvat]\r\n"
                                     "Month=Augustus\r\n"
                                     "Year=2025\r\n"
                                     "PureGoldPrice=1000000\r\n"
                                     "MinimumGoldWeight=94\r\n"
                                     "Foods=1500000\r\n"
                                     "Clothings=0\r\n"
                                     "Housing=0\r\n"
                                     "Supports=0\r\n"
                                     "Educations=0\r\n"
                                     "Transportations=0\r\n"
                                     "Medications=0\r\n"
                                     "Telephone=0\r\n"
                                     "Water=0\r\n"
                                     "Gas=0\r\n"
                                     "Electricity=0\r\n"
                                     "CommunityServices=0\r\n"
                                     "Others=0\r\n"
                                     "Liabilities=0\r\n"
                                     "NetSalary=12345678.91\r\n"
                                     "OtherIncomes=0\r\n"
                                     "ZakatRate=2.5\r\n";

struct CommandRun {
    int status;
    std::string out;
    std::string err;
};

// The arguments start after the program name, so an empty list stands for a command typed without
// any.
CommandRun report(const std::vector<std::string>& args) {
    std::ostringstream out;
    std::ostringstream err;
    const int status = norvat::runReportCommand(args, out, err, englishFormat());
    return {status, out.str(), err.str()};
}

CommandRun recap(const std::vector<std::string>& args) {
    std::ostringstream out;
    std::ostringstream err;
    const int status = norvat::runRecapCommand(args, out, err, englishFormat());
    return {status, out.str(), err.str()};
}

// Splits at "\n" only: a line that ends in "\r\n" keeps its "\r", and a final line end adds no
// empty line after it.
std::vector<std::string> linesOf(const std::string& text) {
    std::vector<std::string> lines;
    std::istringstream in(text);
    for (std::string line; std::getline(in, line);)
        lines.push_back(line);
    return lines;
}

bool contains(const std::string& text, const std::string& part) {
    return text.find(part) != std::string::npos;
}

// What norvat-report says in one language.
struct LanguageCase {
    const char* language;
    const char* usageStart;
    // This line and the next two run through the closing "\r\n", so a match proves that nothing
    // follows the value. They also fix the caption, its dots and the spacing, since the search is
    // for the exact bytes.
    const char* netSalaryLine;
    const char* monthLine;
    const char* obligationLine;
    // This message and the next are compared whole, with the line end. The usage, the write error
    // and the CSV header are given only by how they begin, because the test adds the rest or
    // leaves it open.
    const char* unknownOption;
    const char* missingFile;
    const char* unableToWrite;
    const char* recapTitle;
    const char* recapMissingMonths;
    const char* csvHeaderStart;
    const char* csvMonthRow; // the month as the window shows it; the file says "Augustus"
};

const LanguageCase languages[] = {
    {"id", "pemakaian: norvat-report FILE.nvt [LAPORAN.txt]\n",
     "       Gaji bersih ........................................... $12,345,678.91\r\n",
     "       Bulan pembayaran zakat................................. Augustus 2025\r\n",
     "       Kewajiban zakat ....................................... Ya\r\n",
     "norvat-report: pilihan tidak dikenal: --pdf (coba 'norvat-report --help')\n",
     "norvat-report: FILE.nvt diperlukan (coba 'norvat-report --help')\n",
     "norvat-report: Unable to write to ", "Rekap Zakat Tahun 2025",
     "Bulan tanpa file: Januari, Februari, Maret, April, Mei, Juni, Juli, September, Oktober, "
     "Nopember, Desember",
     "Bulan,File,Gaji bersih dan pendapatan bersih lainnya,", "\r\nAugustus,ogos.nvt,"},
    {"en", "usage: norvat-report FILE.nvt [REPORT.txt]\n",
     "       Net salary ............................................ $12,345,678.91\r\n",
     "       Zakat payment month ................................... August 2025\r\n",
     "       Zakat due ............................................. Yes\r\n",
     "norvat-report: unknown option: --pdf (try 'norvat-report --help')\n",
     "norvat-report: FILE.nvt is required (try 'norvat-report --help')\n",
     "norvat-report: Unable to write to ", "Zakat Summary for 2025",
     "Months without a file: January, February, March, April, May, June, July, September, "
     "October, November, December",
     "Month,File,Net salary and other net income,", "\r\nAugust,ogos.nvt,"},
    {"ms", "penggunaan: norvat-report FAIL.nvt [LAPORAN.txt]\n",
     "       Gaji bersih ........................................... $12,345,678.91\r\n",
     "       Bulan pembayaran zakat ................................ Ogos 2025\r\n",
     "       Wajib zakat ........................................... Ya\r\n",
     "norvat-report: pilihan tidak dikenali: --pdf (cuba 'norvat-report --help')\n",
     "norvat-report: FAIL.nvt diperlukan (cuba 'norvat-report --help')\n",
     "norvat-report: Tidak dapat menulis ke ", "Ringkasan Zakat Tahun 2025",
     "Bulan tanpa fail: Januari, Februari, Mac, April, Mei, Jun, Julai, September, Oktober, "
     "November, Disember",
     "Bulan,Fail,Gaji bersih dan pendapatan bersih lain,", "\r\nOgos,ogos.nvt,"},
};

// Counts characters, not bytes, so that a letter of two bytes doesn't make a translated line look
// wider than it shows. Text without lines gives 0.
std::size_t widestLine(const std::string& text) {
    std::size_t widest = 0;
    for (const std::string& line : linesOf(text))
        widest = std::max(widest, characterCount(line));
    return widest;
}

TEST(ReportCommandInEachLanguage, HelpReportMessagesAndRecap) {
    // A translated help fits where the Indonesian one does.
    const std::size_t helpWidth = widestLine(report({"--help"}).out);
    const TempFolder folder;
    const std::string input = folder.write("ogos.nvt", savedCalculation);
    for (const LanguageCase& c : languages) {
        SCOPED_TRACE(c.language);
        const CoreCatalogue catalogue(c.language);

        const CommandRun help = report({"--help"});
        EXPECT_EQ(help.status, 0);
        // rfind with position 0 can match only at the very start, so this is a prefix test.
        EXPECT_EQ(help.out.rfind(c.usageStart, 0), 0u) << help.out;
        EXPECT_LE(widestLine(help.out), helpWidth);

        // Without a second argument the report goes to the output stream, and the error stream
        // must stay empty.
        const CommandRun written = report({input});
        EXPECT_EQ(written.status, 0);
        EXPECT_EQ(written.err, "");
        EXPECT_EQ(linesOf(written.out).size(), 64u);
        for (const char* line : {c.netSalaryLine, c.monthLine, c.obligationLine})
            EXPECT_TRUE(contains(written.out, line)) << line << "\nin\n" << written.out;

        // The option is refused although a readable file is named as well.
        EXPECT_EQ(report({"--pdf", input}).err, c.unknownOption);
        EXPECT_EQ(report({}).err, c.missingFile);
        // The subfolder is never created, so the report can't be written there. The message must
        // name the path exactly as it was given.
        const std::string blocked = folder.path("no folder/report.txt");
        EXPECT_EQ(report({input, blocked}).err, c.unableToWrite + blocked + "\n");

        // ogos.nvt is the only calculation in the folder, so the recap must list the other eleven
        // months as missing. A second file written into this folder earlier in the test could
        // change that list.
        const CommandRun text = recap({"--year", "2025", folder.path("")});
        EXPECT_EQ(text.status, 0) << text.err;
        const auto lines = linesOf(text.out);
        ASSERT_FALSE(lines.empty());
        // The title is compared without a "\r", so the recap's text has to end this line in a bare
        // "\n", unlike the report and the CSV rows.
        EXPECT_EQ(lines[0], c.recapTitle);
        EXPECT_TRUE(contains(text.out, c.recapMissingMonths)) << text.out;
        const CommandRun csv = recap({"--year", "2025", "--csv", folder.path("")});
        EXPECT_EQ(csv.out.rfind(c.csvHeaderStart, 0), 0u) << csv.out;
        // The expected row begins with the "\r\n" of the row before it, which ties the month to
        // the first cell. The file says "Augustus", yet the English row needs "August" and the
        // Malay one "Ogos".
        EXPECT_TRUE(contains(csv.out, c.csvMonthRow)) << csv.out;
    }
}

} // namespace
