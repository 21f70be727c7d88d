/*
 * Runs the report command inside the test process on folders of calculation files and compares its
 * exit status, standard output and error output. The status is 0 when the work succeeds, 1 when a
 * file is unusable or reading or writing fails, and 2 when the arguments are wrong. The fixture
 * captures both streams in strings and clears them before each run, so a test must copy what it
 * wants to compare across runs. The cases go from arguments through text and CSV output to output
 * files and the yearly statement of payments.
 */
#include "cli/recap_command.h"
#include "tests/locale_formats.h"
#include "tests/recap_fixture.h"
#include "tests/statement_fixture.h"

#include "recap_folder.h"
#include "temp_folder.h"

#include <fstream>
#include <gtest/gtest.h>
#include <sstream>
#include <sys/resource.h>

using namespace norvat;
using testing_support::englishFormat;

namespace {

class RecapCommandTest : public RecapFolderTest {
protected:
    int run(const std::vector<std::string>& args) {
        // Clearing the text does not reset a stream's error flags; a test that sets one has to
        // clear it itself.
        out.str("");
        err.str("");
        return runRecapCommand(args, out, err, englishFormat());
    }

    // A final line break adds no empty last element, so one message with its line break counts as
    // one line.
    std::vector<std::string> lines(const std::string& text) {
        std::vector<std::string> split;
        std::istringstream in(text);
        for (std::string line; std::getline(in, line);)
            split.push_back(line);
        return split;
    }

    std::ostringstream out;
    std::ostringstream err;
};

TEST_F(RecapCommandTest, ArgumentErrorsGiveOneLineAndNoOutput) {
    // The cases cover a missing folder, a missing year or year value, years that are not wholly
    // numeric or too large, an unknown option and one argument too many. All are refused before
    // anything is printed.
    const std::vector<std::vector<std::string>> cases = {
        {},
        {folder},
        {"--year", "2025"},
        {"--year"},
        {"--year", "dua ribu", folder},
        {"--year", "2025x", folder},
        {"--year", "99999999999", folder},
        {"--year", "2025", "--pdf", folder},
        {"--year", "2025", folder, temp.path("recap.csv"), "extra"},
        // The output would be taken for a calculation.
        {"--year", "2025", folder, temp.path("recap.nvt")},
        // A second year would leave one silently unused.
        {"--year", "2025", "--year", "2024", folder},
    };
    for (const auto& args : cases) {
        SCOPED_TRACE(testing::PrintToString(args));
        EXPECT_EQ(run(args), 2);
        EXPECT_EQ(out.str(), "");
        EXPECT_EQ(lines(err.str()).size(), 1u);
        // Searching backwards from position 0 can match only at the start, so this tests for the
        // prefix.
        EXPECT_EQ(err.str().rfind("norvat-report: ", 0), 0u);
    }
}

TEST_F(RecapCommandTest, TextLinesWithTheTotalAndTheUnusableFiles) {
    // Unusable files make the status 1 even though the recap and its total are still printed in
    // full.
    EXPECT_EQ(run({"--year", "2025", folder}), 1);
    const std::vector<std::string> printed = lines(out.str());
    // An assertion, not an expectation, because the indexing below would read past the end of a
    // shorter list.
    ASSERT_GT(printed.size(), 20u);
    EXPECT_EQ(printed[0], "Rekap Zakat Tahun 2025");
    EXPECT_EQ(printed[1], "Folder: " + folder);
    // March once, from its newest file; the row of the older one says which counts.
    EXPECT_NE(out.str().find("\nJumlah zakat tahun 2025: $3,125,000.00\n"), std::string::npos);
    EXPECT_NE(out.str().find("  maret.nvt           Duplikat, tidak dihitung; yang dihitung: "
                             "maret, \"bonus\".nvt\n"),
              std::string::npos)
        << out.str();
    EXPECT_NE(out.str().find("\n  overflow.nvt: Floating point overflow\n"), std::string::npos);
    EXPECT_NE(out.str().find("\n  ramadhan.nvt: Bulan tidak dikenali\n"), std::string::npos);
    // As in CSV: a line for each unusable file on the errors too.
    EXPECT_EQ(err.str(), "norvat-report: folder.nvt: Sebuah folder, bukan file\n"
                         "norvat-report: overflow.nvt: Floating point overflow\n"
                         "norvat-report: ramadhan.nvt: Bulan tidak dikenali\n"
                         "norvat-report: tanpa-tahun.nvt: Tidak ada tahun yang terbaca\n");
}

TEST_F(RecapCommandTest, HelpWhereverItStands) {
    // Help wins over arguments that would otherwise be refused: the second case has no year or
    // folder, and in the third --year has no value.
    for (const std::vector<std::string>& args :
         {std::vector<std::string>{"--year", "2026", "--help"},
          {"--csv", "-h"},
          {"--help", "--year"}}) {
        SCOPED_TRACE(testing::PrintToString(args));
        EXPECT_EQ(run(args), 0);
        EXPECT_EQ(err.str(), "");
        EXPECT_EQ(out.str().rfind("pemakaian: norvat-report", 0), 0u);
    }
}

// A name with a line break or an escape sequence gives one line, and nothing reaches the
// terminal; a name that is not UTF-8 is written as the window shows it.
TEST_F(RecapCommandTest, NamesAreOneLineOnErrorsAndUtf8InTheCsv) {
    const std::string odd = temp.path("odd");
    std::filesystem::create_directory(odd);
    // The line break and the escape character are each replaced by "?", while the harmless "[31m"
    // after them stays. Having no year, this file is unusable, which is what brings its name to
    // the error output.
    std::ofstream(odd + "/dua\nbaris\x1b[31m.nvt") << "[Norvat]\r\nMonth=Juli\r\n";
    // A lone byte E9 is not valid UTF-8, so each one is shown as U+FFFD. This file has a year and
    // is usable, so its name appears in the recap and not among the errors.
    std::ofstream(odd + "/gaji-\xe9t\xe9.nvt") << "[Norvat]\r\nMonth=Juli\r\nYear=2025\r\n"
                                                  "NetSalary=1000\r\n";
    for (const bool csv : {false, true}) {
        SCOPED_TRACE(csv);
        std::vector<std::string> args{"--year", "2025", odd};
        if (csv)
            args.insert(args.begin(), "--csv");
        EXPECT_EQ(run(args), 1);
        EXPECT_EQ(err.str(), "norvat-report: dua?baris?[31m.nvt: Tidak ada tahun yang terbaca\n");
        EXPECT_NE(out.str().find("gaji-\uFFFDt\uFFFD.nvt"), std::string::npos) << out.str();
        // U+FFFD is written as the bytes EF BF BD, so an E9 in the output could only be a raw byte
        // of the name.
        EXPECT_EQ(out.str().find("\xe9"), std::string::npos);
    }
}

TEST_F(RecapCommandTest, CsvOnOutputAndTheUnusableFilesOnErrors) {
    EXPECT_EQ(run({"--csv", "--year", "2025", folder}), 1);
    // The CSV is compared as a whole, so a message that strayed from the error stream into it
    // would fail here.
    EXPECT_EQ(out.str(), testing_support::expectedRecapCsvEnglish());
    EXPECT_EQ(err.str(), "norvat-report: folder.nvt: Sebuah folder, bukan file\n"
                         "norvat-report: overflow.nvt: Floating point overflow\n"
                         "norvat-report: ramadhan.nvt: Bulan tidak dikenali\n"
                         "norvat-report: tanpa-tahun.nvt: Tidak ada tahun yang terbaca\n");
}

TEST_F(RecapCommandTest, AFolderWhoseFilesAreAllUsableSucceeds) {
    const std::string clean = temp.path("clean");
    std::filesystem::create_directory(clean);
    std::filesystem::copy_file(folder + "/januari.nvt", clean + "/januari.nvt");
    // "--" ends the options, and what follows is taken as the folder. With one usable file and no
    // unusable ones the status is 0.
    EXPECT_EQ(run({"--year", "2025", "--", clean}), 0);
    EXPECT_EQ(err.str(), "");
    EXPECT_NE(out.str().find("\nJumlah zakat tahun 2025: $300,000.00\n"), std::string::npos);
}

TEST_F(RecapCommandTest, AnOutputThatFailsIsReported) {
    const std::string clean = temp.path("clean");
    std::filesystem::create_directory(clean);
    std::filesystem::copy_file(folder + "/januari.nvt", clean + "/januari.nvt");
    for (const std::vector<std::string>& args :
         {std::vector<std::string>{"--year", "2025", clean},
          std::vector<std::string>{"--year", "2025", "--csv", clean}}) {
        // The third argument is the folder in one case and "--csv" in the other, so it tells the
        // two apart.
        SCOPED_TRACE(args[2]);
        out.str("");
        err.str("");
        // With badbit set, writes to the stream fail. The folder holds only a usable file, so the
        // status of 1 can come only from the failed output.
        out.setstate(std::ios::badbit);
        EXPECT_EQ(runRecapCommand(args, out, err, englishFormat()), 1);
        EXPECT_EQ(err.str(), "norvat-report: Unable to write to standard output\n");
        out.clear();
    }
}

// An output file is written whole, as the report's is: it holds what standard output would
// show, and a write that fails leaves the old file as it was.
TEST_F(RecapCommandTest, AnOutputFileIsWrittenWhole) {
    for (const bool csv : {false, true}) {
        SCOPED_TRACE(csv);
        std::vector<std::string> args{"--year", "2025", folder};
        if (csv)
            args.insert(args.begin(), "--csv");
        EXPECT_EQ(run(args), 1);
        // Copied because the next run clears the stream; the file must then hold exactly this
        // text.
        const std::string shown = out.str();
        const std::string file = temp.path(csv ? "recap.csv" : "recap.txt");
        args.push_back(file);
        EXPECT_EQ(run(args), 1);
        EXPECT_EQ(out.str(), "");
        EXPECT_EQ(TempFolder::read(file), shown);
        EXPECT_NE(err.str().find("folder.nvt"), std::string::npos);
        // "-" in place of the output file stands for standard output.
        args.back() = "-";
        EXPECT_EQ(run(args), 1);
        EXPECT_EQ(out.str(), shown);
    }
    const std::string old = temp.write("old.csv", "old");
    rlimit before{};
    ASSERT_EQ(getrlimit(RLIMIT_FSIZE, &before), 0);
    // Only the soft limit is lowered, to 16 bytes; keeping the hard limit allows the old value to
    // be restored without privileges. Going past the limit raises SIGXFSZ, whose default action
    // ends the process, so the test counts on that signal being ignored or handled, which makes
    // the write fail with an error.
    const rlimit limited{16, before.rlim_max};
    ASSERT_EQ(setrlimit(RLIMIT_FSIZE, &limited), 0);
    const int status = run({"--csv", "--year", "2025", folder, old});
    // Restored before anything is checked, since the limit covers the whole process, including
    // files the test framework may write.
    setrlimit(RLIMIT_FSIZE, &before);
    EXPECT_EQ(status, 1);
    EXPECT_EQ(err.str().rfind("norvat-report: Unable to write to " + old + "\n", 0), 0u);
    EXPECT_EQ(TempFolder::read(old), "old");
}

TEST_F(RecapCommandTest, AFolderThatCannotBeReadFails) {
    // The arguments are well formed, so this is a failure of the work, status 1, and not an
    // argument error. No heading is printed before the folder has been read.
    EXPECT_EQ(run({"--year", "2025", folder + "/missing"}), 1);
    EXPECT_EQ(out.str(), "");
    EXPECT_EQ(err.str(), "norvat-report: Folder tidak dapat dibaca: " + folder + "/missing\n");
}

// The statement of the payments fixture, worked by hand in statement_fixture.h.
TEST_F(RecapCommandTest, PaymentsGiveTheYearStatementAndNameWhatCouldNotBeRead) {
    const std::string payments = temp.path("payments");
    std::filesystem::create_directory(payments);
    testing_support::writeStatementFixture(payments);
    // Payments not read are told as keys not read are, without failing the command.
    const std::string told = "norvat-report: maret.nvt: Pembayaran yang tidak terbaca: 1: Amount\n";

    EXPECT_EQ(run({"--year", "2025", "--payments", payments}), 0);
    const std::vector<std::string> printed = lines(out.str());
    ASSERT_GT(printed.size(), 20u);
    EXPECT_EQ(printed[0], "Laporan Pembayaran Zakat Tahun 2025");
    // The same payment stands in two files: it is counted once, and the row names the other file
    // that holds it.
    EXPECT_NE(out.str().find("  $150,000.01  (1)       februari (salinan).nvt  dihitung sekali; "
                             "juga di: februari.nvt\n"),
              std::string::npos)
        << out.str();
    EXPECT_NE(out.str().find("\nJumlah per kelompok:\n"
                             "  (1) Zakat langsung ke badan zakat resmi (untuk SPT Tahunan): "
                             "$800,000.02\n"
                             "  (2) Zakat melalui gaji (sudah termasuk bukti potong pemberi "
                             "kerja): $500,000.00\n"
                             "  (3) Lain-lain (tidak dapat dikurangkan): $195,000.00\n"
                             "Pembayaran tanpa bukti setor: 4\n"),
              std::string::npos)
        << out.str();
    EXPECT_EQ(err.str(), told);

    const std::string csv = temp.path("payments.csv");
    // The options come in another order than above, and the output file follows the folder as in
    // the recap.
    EXPECT_EQ(run({"--csv", "--payments", "--year", "2025", payments, csv}), 0);
    EXPECT_EQ(out.str(), "");
    const std::string written = TempFolder::read(csv);
    EXPECT_EQ(written.rfind("Tanggal,Dibayar kepada,Cara bayar,", 0), 0u) << written;
    // The group totals are the last rows. Amounts here carry no currency sign or thousands
    // separators, and rows end in CR LF.
    EXPECT_TRUE(written.ends_with(
        ",Zakat langsung ke badan zakat resmi (untuk SPT Tahunan),,,800000.02,(1),,\r\n"
        ",Zakat melalui gaji (sudah termasuk bukti potong pemberi kerja),,,500000.00,(2),,\r\n"
        ",Lain-lain (tidak dapat dikurangkan),,,195000.00,(3),,\r\n"))
        << written;
    EXPECT_EQ(err.str(), told);

    // Without a year there is no statement.
    EXPECT_EQ(run({"--payments", payments}), 2);
    EXPECT_EQ(out.str(), "");
}

} // namespace
