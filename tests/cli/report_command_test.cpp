/*
 * Drives norvat::runReportCommand inside the test process, with string streams standing for
 * standard output and standard error. Most tests write a calculation file into a temporary folder,
 * pass argument lists to the command and compare its exit status and both texts. The statuses form
 * three groups: 0 for a report, help or version that was delivered, 1 for input, calculation or
 * output that failed, and 2 for arguments refused as such. Tests that need a starting record or a
 * broken output stream call the command directly, because the shared helper makes its own streams.
 */
#include "calc/program_version.h"
#include "cli/report_command.h"
#include "tests/calc/temp_folder.h"
#include "tests/locale_formats.h"

#include <gtest/gtest.h>

#include <cerrno>
#include <cstring>
#include <filesystem>
#include <sstream>
#include <string>
#include <thread>
#include <vector>

#include <sys/stat.h>

namespace {

using testing_support::englishFormat;

// A calculation as the window saves it under the English format.
const char* const savedCalculation = "[Norvat]\r\n"
                                     "Month=Syawal\r\n"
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
                                     "Liabilities=250000\r\n"
                                     "NetSalary=12345678.91\r\n"
                                     "OtherIncomes=0\r\n"
                                     "ZakatRate=2.5\r\n";

// The fields are filled by position, and the two strings have the same type, so swapping out and
// err would still compile and quietly exchange the two streams in every check.
struct CommandRun {
    int status;
    std::string out;
    std::string err;
};

// Passes the English format explicitly, which is why the expected amounts can be spelled with "$",
// commas and two decimals whatever the locale of the machine. The starting record is left to the
// command's default; tests that depend on other starting values must call runReportCommand
// themselves.
CommandRun run(const std::vector<std::string>& args) {
    std::ostringstream out;
    std::ostringstream err;
    const int status = norvat::runReportCommand(args, out, err, englishFormat());
    return {status, out.str(), err.str()};
}

// The saved calculation with one of its lines replaced by `line`, or added.
std::string withLine(const std::string& line) {
    std::string text = savedCalculation;
    // The key keeps its "=", so a key that is only the beginning of a longer one cannot match. The
    // argument must contain "=": without it the key is empty and the search below would hit the
    // first line break, replacing the Month line.
    const std::string key = line.substr(0, line.find('=') + 1);
    // The leading "\n" ties the match to the start of a line. The section header stands first in
    // the text, so even the first key has a line break before it.
    const std::size_t at = text.find("\n" + key);
    if (at == std::string::npos)
        return text + line + "\r\n";
    const std::size_t end = text.find('\r', at);
    // Replaces from after the "\n" up to, but not including, the "\r", so the line keeps its own
    // ending. "NetSalary=0" thus takes the place of "NetSalary=12345678.91" and the lines around
    // it stay as they are.
    return text.replace(at + 1, end - at - 1, line);
}

// One line on standard error, naming the program.
void expectOneLineError(const CommandRun& result, const std::string& message) {
    // A failure must leave standard output empty, so that a caller who redirects it never takes
    // part of a report for a whole one.
    EXPECT_EQ(result.out, "");
    // Compares the whole text, not a part of it: a second line or a missing final line break fails
    // the test as well.
    EXPECT_EQ(result.err, "norvat-report: " + message + "\n");
}

TEST(ReportCommand, WritesTheReportToStandardOutputOrAFile) {
    const TempFolder folder;
    const std::string input = folder.write("syawal.nvt", savedCalculation);

    const CommandRun toStdout = run({input});
    EXPECT_EQ(toStdout.status, 0);
    EXPECT_EQ(toStdout.err, "");
    // The salary keeps its decimals, while the total below is expected as a whole amount:
    // 12,345,678.91 becomes 12,345,679.00.
    EXPECT_NE(toStdout.out.find("       Gaji bersih ........................................... "
                                "$12,345,678.91\r\n"),
              std::string::npos);
    EXPECT_NE(toStdout.out.find("       JUMLAH PENDAPATAN BERSIH .............................. "
                                "$12,345,679.00\r\n"),
              std::string::npos);
    EXPECT_NE(toStdout.out.find("       Bulan pembayaran zakat................................. "
                                "Syawal 2025\r\n"),
              std::string::npos);

    const CommandRun toFile = run({input, folder.path("report.txt")});
    EXPECT_EQ(toFile.status, 0);
    EXPECT_EQ(toFile.out, "");
    EXPECT_EQ(toFile.err, "");
    // Both ways out must give the same text, so the layout checks above cover the file too.
    EXPECT_EQ(TempFolder::read(folder.path("report.txt")), toStdout.out);
}

TEST(ReportCommand, ADoubleDashAllowsANameThatLooksLikeAnOption) {
    const TempFolder folder;
    folder.write("-odd.nvt", savedCalculation);
    const CommandRun result = run({"--", folder.path("-odd.nvt")});
    EXPECT_EQ(result.status, 0);
    EXPECT_EQ(result.err, "");
    EXPECT_FALSE(result.out.empty());
}

TEST(ReportCommand, ArgumentErrors) {
    // Each problem is only the middle of the expected line; the loop adds the program's name in
    // front and the hint about --help behind.
    struct Case {
        std::vector<std::string> args;
        const char* problem;
    };
    // With three names the surplus one is quoted, not the first. The option --year is listed in
    // the help, yet this function answers it as unknown, which the third case holds fast.
    const Case cases[] = {
        {{}, "FILE.nvt diperlukan"},
        {{"a.nvt", "b.txt", "c"}, "terlalu banyak argumen: c"},
        {{"--year", "a.nvt"}, "pilihan tidak dikenal: --year"},
        // An argument quoted back cannot break the line or reach the terminal.
        {{"--bad\n\x1b[2J"}, "pilihan tidak dikenal: --bad??[2J"},
    };
    for (const Case& c : cases) {
        const CommandRun result = run(c.args);
        EXPECT_EQ(result.status, 2) << c.problem;
        expectOneLineError(result, std::string(c.problem) + " (coba 'norvat-report --help')");
    }
}

// Help wherever it stands, in the program's language, with everything a manual page needs.
TEST(ReportCommand, HelpGoesToStandardOutput) {
    // The first list spells out its type because the loop cannot deduce one from bare nested
    // braces. The last case shows that a request for help wins over an unknown option, which alone
    // would give status 2.
    for (const std::vector<std::string>& args :
         {std::vector<std::string>{"--help"}, {"-h"}, {"a.nvt", "--help"}, {"--bogus", "--help"}}) {
        SCOPED_TRACE(testing::PrintToString(args));
        const CommandRun result = run(args);
        EXPECT_EQ(result.status, 0);
        EXPECT_EQ(result.err, "");
        // rfind with position 0 can only match at the very start, so this asks whether the text
        // begins with the usage lines.
        EXPECT_EQ(result.out.rfind("pemakaian: norvat-report FILE.nvt [LAPORAN.txt]\n"
                                   "           norvat-report --year TAHUN [--csv] FOLDER "
                                   "[KELUARAN]\n",
                                   0),
                  0u);
        for (const char* part : {"\nPilihan:\n", "  --year TAHUN", "  --csv", "  -h, --help",
                                 "  --version", "\nStatus keluar:\n", "  0  ", "  1  ", "  2  "})
            EXPECT_NE(result.out.find(part), std::string::npos) << part;
    }
    // After "--" it is a name.
    const CommandRun named = run({"--", "--help"});
    // Status 1, not 2: the argument was accepted as a file name and the failure came from reading
    // it. This relies on the working folder holding no file called "--help".
    EXPECT_EQ(named.status, 1);
    EXPECT_EQ(named.out, "");
}

// "-" is standard output; a device or a pipe is written straight through, not replaced.
TEST(ReportCommand, OutputsThatAreNoRegularFile) {
    const TempFolder folder;
    const std::string input = folder.write("syawal.nvt", savedCalculation);
    const CommandRun toStdout = run({input});

    const CommandRun dash = run({input, "-"});
    EXPECT_EQ(dash.status, 0);
    EXPECT_EQ(dash.err, "");
    EXPECT_EQ(dash.out, toStdout.out);

    const CommandRun device = run({input, "/dev/null"});
    EXPECT_EQ(device.status, 0);
    EXPECT_EQ(device.err, "");

    const std::string pipe = folder.path("pipa");
    // Checked before the thread exists, because a fatal assertion returns from the test at once,
    // and destroying a thread that was not joined ends the whole process.
    ASSERT_EQ(mkfifo(pipe.c_str(), 0600), 0);
    std::string received;
    // Opening a pipe for writing waits until someone opens it for reading, so the reader has to
    // run beside the command. It finishes when the command closes its end; if the command replaced
    // the pipe with a new file instead, the reader could wait for ever.
    std::thread reader([&] { received = TempFolder::read(pipe); });
    const CommandRun piped = run({input, pipe});
    // The join must come before received is looked at, since the other thread writes it without a
    // lock.
    reader.join();
    EXPECT_EQ(piped.status, 0);
    EXPECT_EQ(piped.err, "");
    EXPECT_EQ(received, toStdout.out);
}

// A key the file lacks has the value it has when the file is opened after New: the gold
// price and weight of the settings.
TEST(ReportCommand, KeysTheFileLacksComeFromANewCalculation) {
    const TempFolder folder;
    const std::string input =
        folder.write("tanpa-emas.nvt", "[Norvat]\r\nMonth=Juli\r\nYear=2025\r\n"
                                       "NetSalary=12000000\r\n");
    // The month and year differ from those in the file, so the report shows which side won: the
    // file's Juli 2025 where it has the key, this record where it does not.
    norvat::CalculationRecord start;
    start.month = "Maret";
    start.year = 2026;
    // Prices are held in ten-thousandths: 10,000,000,000 / 10,000 = 1,000,000. With 90 grams the
    // yearly threshold is 90,000,000, and a twelfth of it is the 7,500,000.00 expected below.
    start.goldPrice = 10000000000; // 1,000,000 per gram
    start.goldWeight = 90;
    std::ostringstream out;
    std::ostringstream err;
    EXPECT_EQ(norvat::runReportCommand({input}, out, err, englishFormat(), start), 0);
    EXPECT_NE(out.str().find("Nisab 1 bulan ......................................... "
                             "$7,500,000.00\r\n"),
              std::string::npos)
        << out.str();
    EXPECT_NE(out.str().find("Juli 2025\r\n"), std::string::npos);
}

// Expenses and debts above the incomes: the remaining income stays negative, the zakat is
// 0, never a negative amount; a gold price of zero leaves the obligation unknown.
TEST(ReportCommand, NoNegativeZakatAndNoObligationWithoutANisab) {
    const TempFolder folder;
    struct Case {
        const char* goldPrice;
        const char* obligation;
    };
    // The sums are the same in both rounds: 2,000,000 of income less 2,000,000 for food and
    // 1,513,020 of debts leaves -1,513,020. Only the gold price changes, and with it only the
    // obligation line.
    for (const Case& c : {Case{"1000000", "Tidak"}, Case{"0", "Tidak diketahui"}}) {
        SCOPED_TRACE(c.goldPrice);
        const std::string input = folder.write(
            "kurang.nvt", std::string("[Norvat]\r\nMonth=Juli\r\nYear=2025\r\nPureGoldPrice=") +
                              c.goldPrice +
                              "\r\nFoods=2000000\r\nLiabilities=1513020\r\n"
                              "NetSalary=2000000\r\nZakatRate=2.5\r\n");
        const CommandRun result = run({input});
        EXPECT_EQ(result.status, 0) << result.err;
        EXPECT_NE(result.out.find("Sisa pendapatan bersih ................................ "
                                  "-$1,513,020.00\r\n"),
                  std::string::npos)
            << result.out;
        EXPECT_NE(result.out.find("Besarnya zakat ........................................ "
                                  "$0.00\r\n"),
                  std::string::npos)
            << result.out;
        EXPECT_NE(result.out.find(
                      std::string("Kewajiban zakat ....................................... ") +
                      c.obligation + "\r\n"),
                  std::string::npos)
            << result.out;
    }
}

// Keys that kept New's value and values a person may have meant as thousands are named on
// standard error, a line each, and the report is written all the same; a net salary that
// could not be read is said to be so, not to be empty.
TEST(ReportCommand, NamesTheKeysNotReadAndTheValuesToCheck) {
    const TempFolder folder;
    // Too large to be read as a number, so the key counts as not read and the weight falls back to
    // 94.
    std::string text = withLine("MinimumGoldWeight=1E400");
    // The lengths given to replace and erase are those of the searched texts, 13 characters each
    // for the rate and the food, and 14 for the month with its line ending. They must change along
    // with savedCalculation.
    text.replace(text.find("ZakatRate=2.5"), 13, "ZakatRate=abc");
    text.replace(text.find("Foods=1500000"), 13, "Foods=1,500");
    text.erase(text.find("Month=Syawal\r\n"), 14);
    // ...and so are the payments that could not be read.
    text += "[Payments]\r\n1.Date=2025-01-05\r\n1.Amount=lima\r\n1.Route=Bank\r\n"
            "2.Date=2025-02-30\r\n2.Amount=100\r\n";
    const CommandRun named = run({folder.write("named.nvt", text)});
    EXPECT_EQ(named.status, 0);
    // The whole text is compared, so the order is fixed too: unread keys first, then doubtful
    // values, then payments grouped by their number. The valid date of payment 1 is not named.
    EXPECT_EQ(named.err,
              "norvat-report: Kunci yang tidak terbaca: Month, MinimumGoldWeight, "
              "ZakatRate\n"
              "norvat-report: Nilai yang perlu diperiksa: Foods\n"
              "norvat-report: Pembayaran yang tidak terbaca: 1: Amount, Route; 2: Date\n");
    // The weight and the rate New starts with; the food read as 1.5.
    EXPECT_NE(named.out.find("Berat minimum emas murni (gram) ....................... 94.00 gram"),
              std::string::npos)
        << named.out;
    EXPECT_NE(named.out.find("Pangan ................................................ $1.50\r\n"),
              std::string::npos)
        << named.out;

    const CommandRun salary = run({folder.write("gaji.nvt", withLine("NetSalary=tiga juta"))});
    // Without a salary there is nothing to report, so the warning about the key is followed by an
    // error and status 1, unlike the keys above that have a value to fall back on.
    EXPECT_EQ(salary.status, 1);
    EXPECT_EQ(salary.err, "norvat-report: Kunci yang tidak terbaca: NetSalary\n"
                          "norvat-report: Gaji bersih dalam file tidak dapat dibaca.\n");
}

TEST(ReportCommand, FailuresAreOneLineAndAFailingStatus) {
    const TempFolder folder;
    const std::string missing = folder.path("missing.nvt");
    // Still readable as a number, unlike the 1E400 used for the weight: the run ends in an
    // overflow error and no line calls the key unread.
    const std::string huge = folder.write("huge.nvt", withLine("NetSalary=1E39"));
    const std::string empty = folder.write("empty.nvt", "");
    const std::string good = folder.write("good.nvt", savedCalculation);
    const std::string noFolder = folder.path("no/such/folder/report.txt");

    // The system's reasons are taken from strerror, so the expected text follows the C library
    // instead of one fixed wording. The name with a line break and an escape character must come
    // back with "?" for each, or the error would no longer be one line.
    const struct {
        std::vector<std::string> args;
        std::string message;
    } cases[] = {
        {{missing}, "Unable to read " + missing + ": " + std::strerror(ENOENT)},
        {{folder.path("")}, "Unable to read " + folder.path("") + ": " + std::strerror(EISDIR)},
        {{folder.path("dua\nbaris\x1b[2J.nvt")},
         "Unable to read " + folder.path("dua?baris?[2J.nvt") + ": " + std::strerror(ENOENT)},
        {{huge}, "Floating point overflow"},
        {{empty}, "Unable to read " + empty + ": bukan file kalkulasi"},
        // Nothing to calculate: the window would not offer the calculate command.
        {{folder.write("zero.nvt", withLine("NetSalary=0"))},
         "Gaji bersih tidak boleh kosong atau mempunyai nilai nol."},
        {{good, noFolder}, "Unable to write to " + noFolder},
    };
    for (const auto& c : cases) {
        const CommandRun result = run(c.args);
        EXPECT_EQ(result.status, 1) << c.message;
        expectOneLineError(result, c.message);
    }
}

TEST(ReportCommand, AnOutputThatFailsIsReported) {
    const TempFolder folder;
    const std::string input = folder.write("syawal.nvt", savedCalculation);
    // The report, the help and the version alike.
    for (const std::vector<std::string>& args :
         {std::vector<std::string>{input}, std::vector<std::string>{"--help"},
          std::vector<std::string>{"--version"}}) {
        SCOPED_TRACE(args[0]);
        std::ostringstream out;
        // A stream with badbit set refuses all output, which stands for a full disk or a closed
        // pipe. The command has to look at the stream's state after writing, or it would return 0
        // with nothing delivered.
        out.setstate(std::ios::badbit);
        std::ostringstream err;
        EXPECT_EQ(norvat::runReportCommand(args, out, err, englishFormat()), 1);
        EXPECT_EQ(err.str(), "norvat-report: Unable to write to standard output\n");
    }
}

TEST(ReportCommand, VersionIsTheBuildsOwn) {
    const CommandRun result = run({"--version"});
    EXPECT_EQ(result.status, 0);
    EXPECT_EQ(result.out, std::string("norvat-report ") + norvat::programVersion() + "\n");
    EXPECT_EQ(result.err, "");
}

} // namespace

TEST(ReportCommand, NeverWritesOverItsOwnCalculation) {
    const TempFolder folder;
    const std::string input = folder.write("syawal.nvt", savedCalculation);
    // The same file by another name too.
    const std::string alias = folder.path("./syawal.nvt");
    // The two names differ as text but lead to the same file, so comparing the strings alone would
    // let the second one through.
    for (const std::string& output : {input, alias}) {
        SCOPED_TRACE(output);
        const CommandRun result = run({input, output});
        EXPECT_EQ(result.status, 2);
        EXPECT_EQ(result.err.rfind("norvat-report: laporan akan menimpa", 0), 0u);
        // The refusal must come before the output is opened, since opening for writing would
        // already have emptied the calculation.
        EXPECT_EQ(TempFolder::read(input), savedCalculation);
    }
    // Nor over another calculation, nor into a new file that the window and the recap
    // would take for one.
    const std::string other = folder.write("other.nvt", savedCalculation);
    // One file exists and the other does not, so the ending of the name is enough for a refusal
    // and no file may be left behind.
    for (const std::string& output : {other, folder.path("new.nvt")}) {
        SCOPED_TRACE(output);
        const CommandRun result = run({input, output});
        EXPECT_EQ(result.status, 2);
        EXPECT_EQ(result.err.rfind("norvat-report: keluaran tidak ditulis ke file kalkulasi", 0),
                  0u);
    }
    EXPECT_EQ(TempFolder::read(other), savedCalculation);
    EXPECT_FALSE(std::filesystem::exists(folder.path("new.nvt")));
}
