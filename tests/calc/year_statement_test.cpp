/*
 * Checks the statement of one calendar year's zakat payments, gathered from a folder of
 * calculation files. The fixture writes the same files into a new temporary folder for each of its
 * tests; the statement is then built from disk and compared as data, as text lines and as CSV, so
 * a changed amount or file name in the shared fixture shifts several expectations at once. Two
 * tests step aside from this: one compares the yearly recap of the same folder, the other needs no
 * files because the folder must be missing.
 */
#include "calc/report/year_statement.h"
#include "calc/text/app_error.h"
#include "tests/locale_formats.h"
#include "tests/statement_fixture.h"

#include "temp_folder.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <map>

using namespace norvat;
using testing_support::englishFormat;
using testing_support::indonesianFormat;
using testing_support::statementYear;

namespace {

using Names = std::vector<std::string>;

// The fixture's folder; its statement of 2025 is worked by hand in statement_fixture.h.
class YearStatementTest : public ::testing::Test {
protected:
    // Runs before each test on a new fixture object, so a file one test adds, such as april.nvt,
    // is not seen by another.
    void SetUp() override {
        // The path is only joined here; the directory has to exist before the fixture's files can
        // be written into it.
        folder = temp.path("payments");
        std::filesystem::create_directory(folder);
        testing_support::writeStatementFixture(folder);
    }

    // Reads the folder again on every call, so files a test adds or rewrites beforehand are part
    // of the result.
    YearStatement statementOf(int year, const LocaleFormat& format = englishFormat()) const {
        return buildYearStatement(folder, year, format);
    }

    // Owns everything on disk: its destructor removes the payments folder too, which is why no
    // test cleans up after itself.
    TempFolder temp;
    std::string folder;
};

TEST_F(YearStatementTest, RowsOfTheYearByDateACopyCountedOnceFromTheNewestFile) {
    struct Row {
        const char* date;
        const char* fileName;
        StatementGroup group;
        const char* amountText;
        Names alsoIn;
    };
    // Listed in the order the statement must give, since rows are compared by position. The
    // payment of 2025-02-14 is in both February files but has one row, under the copy, with the
    // other file in alsoIn. Group (1) adds up from here: 300,000.00 + 150,000.01 + 150,000.01 +
    // 200,000.00 = 800,000.02.
    const Row expected[] = {
        {"2025-01-10", "desember-2024.nvt", StatementGroup::OfficialDirect, "$300,000.00", {}},
        {"2025-01-25", "januari.nvt", StatementGroup::Payroll, "$250,000.00", {}},
        {"2025-01-31", "januari.nvt", StatementGroup::OfficialDirect, "$150,000.01", {}},
        {"2025-02-05", "februari.nvt", StatementGroup::NotDeductible, "$120,000.00", {}},
        {"2025-02-14",
         "februari (salinan).nvt",
         StatementGroup::OfficialDirect,
         "$150,000.01",
         {"februari.nvt"}},
        {"2025-02-20", "februari (salinan).nvt", StatementGroup::NotDeductible, "$75,000.00", {}},
        {"2025-02-25", "februari (salinan).nvt", StatementGroup::Payroll, "$250,000.00", {}},
        {"2025-12-20", "desember.nvt", StatementGroup::OfficialDirect, "$200,000.00", {}},
    };
    const YearStatement statement = statementOf(statementYear);
    // Stops the test on a different count, because the loop below indexes expected by the
    // statement's rows and would run past its end if there were more.
    ASSERT_EQ(statement.rows.size(), std::size(expected));
    for (std::size_t i = 0; i < statement.rows.size(); ++i) {
        SCOPED_TRACE(expected[i].date);
        const StatementRow& row = statement.rows[i];
        EXPECT_EQ(row.payment.date.toString(Qt::ISODate).toStdString(), expected[i].date);
        EXPECT_EQ(row.fileName, expected[i].fileName);
        EXPECT_EQ(row.group, expected[i].group);
        EXPECT_EQ(row.amountText, expected[i].amountText);
        EXPECT_EQ(row.alsoIn, expected[i].alsoIn);
    }
    // The month is that of the calculation, not of the payment: this row is dated 10 January 2025
    // but comes from December's file.
    EXPECT_EQ(statement.rows[0].calculationMonth, "Desember");
    // Each total is the sum of its rows as shown: 150,000.005 twice shows as 150,000.01 twice.
    EXPECT_EQ(statement.totalTexts,
              (std::array<std::string, 3>{"$800,000.02", "$500,000.00", "$195,000.00"}));
    // The two payroll rows and the two that are not deductible; the four direct payments to
    // official bodies have receipt numbers.
    EXPECT_EQ(statement.rowsWithoutReceipt, 4);
    EXPECT_EQ(statement.unreadablePayments,
              (std::vector<std::pair<std::string, std::string>>{{"maret.nvt", "1: Amount"}}));
    // A payment that cannot be read does not make its file unusable: maret.nvt is named in the
    // list above and not here.
    EXPECT_TRUE(statement.unusable.empty());
}

TEST_F(YearStatementTest, APaymentBelongsToTheYearOfItsDateWhateverTheCalculationsYear) {
    // The two December files each straddle a new year: desember-2024.nvt has payments of
    // 2024-12-28 and 2025-01-10, desember.nvt of 2025-12-20 and 2026-01-08. Each file therefore
    // appears in the statements of two years, with a different payment in each. For 2023 the
    // result is an empty list, not an error.
    const struct {
        int year;
        Names datesAndFiles;
    } cases[] = {
        {2024, {"2024-12-28 desember-2024.nvt"}},
        {2026, {"2026-01-08 desember.nvt"}},
        {2023, {}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.year);
        Names found;
        for (const StatementRow& row : statementOf(c.year).rows)
            found.push_back(row.payment.date.toString(Qt::ISODate).toStdString() + " " +
                            row.fileName);
        EXPECT_EQ(found, c.datesAndFiles);
    }
}

TEST_F(YearStatementTest, TextLinesWithTheGroupTotalsAndTheDisclaimer) {
    const std::vector<std::string> lines =
        yearStatementLines(statementOf(statementYear), englishFormat());
    // Column widths follow the longest cell: File is 22 wide for "februari (salinan).nvt", so a
    // longer name in the fixture moves the columns after it. Rows without a note end right after
    // the file name, with no padding. The folder line is put together at run time because the
    // temporary path differs on each run.
    const std::vector<std::string> expected = {
        "Laporan Pembayaran Zakat Tahun 2025",
        "Folder: " + folder,
        "",
        "Tanggal     Dibayar kepada        Cara bayar    Nomor bukti setor       Jumlah  Kelompok  "
        "File                    Catatan",
        "----------  --------------------  ------------  -----------------  -----------  --------  "
        "----------------------  --------------------------------------",
        "2025-01-10  BAZNAS                Langsung      BZ-2501            $300,000.00  (1)       "
        "desember-2024.nvt",
        "2025-01-25  BAZNAS                Melalui gaji  tanpa bukti setor  $250,000.00  (2)       "
        "januari.nvt",
        "2025-01-31  LAZ Rumah Zakat       Langsung      RZ-77              $150,000.01  (1)       "
        "januari.nvt",
        "2025-02-05  Ustaz Ahmad           Langsung      tanpa bukti setor  $120,000.00  (3)       "
        "februari.nvt",
        "2025-02-14  LAZ Rumah Zakat       Langsung      RZ-78              $150,000.01  (1)       "
        "februari (salinan).nvt  dihitung sekali; juga di: februari.nvt",
        "2025-02-20  Panti Asuhan Harapan  Langsung      tanpa bukti setor   $75,000.00  (3)       "
        "februari (salinan).nvt",
        "2025-02-25  BAZNAS                Melalui gaji  tanpa bukti setor  $250,000.00  (2)       "
        "februari (salinan).nvt",
        "2025-12-20  BAZNAS                Langsung      BZ-2512            $200,000.00  (1)       "
        "desember.nvt",
        "",
        "Jumlah per kelompok:",
        "  (1) Zakat langsung ke badan zakat resmi (untuk SPT Tahunan): $800,000.02",
        "  (2) Zakat melalui gaji (sudah termasuk bukti potong pemberi kerja): $500,000.00",
        "  (3) Lain-lain (tidak dapat dikurangkan): $195,000.00",
        "Pembayaran tanpa bukti setor: 4",
        "",
        "Pembayaran yang tidak terbaca:",
        "  maret.nvt: 1: Amount",
        "",
        "Laporan ini adalah ringkasan catatan Anda sendiri, bukan nasihat pajak.",
    };
    EXPECT_EQ(lines, expected);
}

// With the Indonesian format the decimal sign is a comma and the fields are parted by semicolons,
// so the note that itself contains a semicolon must be quoted. Amounts carry no currency sign or
// thousands separators. Each total row keeps all eight columns, with the group's description under
// "Dibayar kepada" and its sum under "Jumlah". The unreadable payment and the disclaimer are in
// the text form only.
TEST_F(YearStatementTest, CsvHasTheSameColumnsAndARowPerGroupTotal) {
    EXPECT_EQ(
        yearStatementCsv(statementOf(statementYear, indonesianFormat()), indonesianFormat()),
        "Tanggal;Dibayar kepada;Cara bayar;Nomor bukti setor;Jumlah;Kelompok;File;Catatan\r\n"
        "2025-01-10;BAZNAS;Langsung;BZ-2501;300000,00;(1);desember-2024.nvt;\r\n"
        "2025-01-25;BAZNAS;Melalui gaji;tanpa bukti setor;250000,00;(2);januari.nvt;\r\n"
        "2025-01-31;LAZ Rumah Zakat;Langsung;RZ-77;150000,01;(1);januari.nvt;\r\n"
        "2025-02-05;Ustaz Ahmad;Langsung;tanpa bukti setor;120000,00;(3);februari.nvt;\r\n"
        "2025-02-14;LAZ Rumah Zakat;Langsung;RZ-78;150000,01;(1);februari (salinan).nvt;"
        "\"dihitung sekali; juga di: februari.nvt\"\r\n"
        "2025-02-20;Panti Asuhan Harapan;Langsung;tanpa bukti setor;75000,00;(3);"
        "februari (salinan).nvt;\r\n"
        "2025-02-25;BAZNAS;Melalui gaji;tanpa bukti setor;250000,00;(2);"
        "februari (salinan).nvt;\r\n"
        "2025-12-20;BAZNAS;Langsung;BZ-2512;200000,00;(1);desember.nvt;\r\n"
        ";Zakat langsung ke badan zakat resmi (untuk SPT Tahunan);;;800000,02;(1);;\r\n"
        ";Zakat melalui gaji (sudah termasuk bukti potong pemberi kerja);;;500000,00;(2);;\r\n"
        ";Lain-lain (tidak dapat dikurangkan);;;195000,00;(3);;\r\n");
}

TEST_F(YearStatementTest, AYearWithoutPaymentsSaysSo) {
    const std::vector<std::string> lines = yearStatementLines(statementOf(2023), englishFormat());
    ASSERT_GT(lines.size(), 4u);
    // Title, folder and a blank line take indexes 0 to 2, so the message stands where the table's
    // header would be. The group totals still follow, at zero.
    EXPECT_EQ(lines[3], "(tidak ada pembayaran bertanggal tahun 2023)");
    EXPECT_EQ(lines[6], "  (1) Zakat langsung ke badan zakat resmi (untuk SPT Tahunan): $0.00");
}

TEST_F(YearStatementTest, TheSamePaymentInFilesOfTwoMonthsCountsTwice) {
    // Not a copy: April's file, saved from February's, is another month's calculation.
    std::filesystem::copy_file(folder + "/februari.nvt", folder + "/april.nvt");
    const std::string april = TempFolder::read(folder + "/april.nvt");
    // Overwrites the copied file with the first "Februari" replaced by "April" and every other
    // byte kept, so the payments stay identical and only the month tells the files apart. This
    // relies on the fixture's file containing that word.
    temp.write("payments/april.nvt",
               april.substr(0, april.find("Februari")) + "April" +
                   april.substr(april.find("Februari") + std::string("Februari").size()));
    const YearStatement statement = statementOf(statementYear);
    int counted = 0;
    for (const StatementRow& row : statement.rows)
        counted += row.payment.receiptNumber == "RZ-78" ? 1 : 0;
    // One row for the two February files together and one for April. The first group's total grows
    // by the same payment: 800,000.02 + 150,000.01 = 950,000.03.
    EXPECT_EQ(counted, 2);
    EXPECT_EQ(statement.totalTexts[0], "$950,000.03");
}

// The recap of the same folder: each row has its own file's payments, of whatever year.
TEST_F(YearStatementTest, TheRecapsRowsCarryTheirFilesPayments) {
    // Unlike the statement, the recap does not merge copies: both February files keep their own
    // count, with the shared payment in each. December's 2 includes the payment dated 2026, and
    // March has 0 because an unreadable payment is not among the row's payments. The file
    // desember-2024.nvt has no row here, although one of its payments is dated 2025.
    std::map<std::string, std::size_t> paymentsByFile;
    for (const RecapRow& row : buildYearlyRecap(folder, statementYear, englishFormat()).rows)
        paymentsByFile[row.fileName] = row.payments.size();
    EXPECT_EQ(paymentsByFile, (std::map<std::string, std::size_t>{{"desember.nvt", 2},
                                                                  {"februari (salinan).nvt", 3},
                                                                  {"februari.nvt", 2},
                                                                  {"januari.nvt", 2},
                                                                  {"maret.nvt", 0}}));
}

TEST(YearStatement, AFolderThatCannotBeReadFails) {
    TempFolder temp;
    // path() only joins the name and creates nothing, so the folder "none" does not exist. That
    // must throw, so that it cannot be mistaken for a year without payments.
    EXPECT_THROW(buildYearStatement(temp.path("none"), 2025, englishFormat()), AppError);
}

} // namespace
