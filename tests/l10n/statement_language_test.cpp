/*
 * Runs the same steps for Indonesian, English and Malay. With the language's catalogue in place,
 * it writes the fixture folder, builds the 2025 statement and compares its title, official total
 * and disclaimer with texts spelled out here. The statement's first payment then serves twice:
 * with a zero amount for the refusal message, and with a new route and kind to check the words
 * written to a file.
 */
#include "calc/files/payment_section.h"
#include "calc/report/year_statement.h"
#include "calc/zakat/payment.h"
#include "core_catalogue.h"
#include "temp_folder.h"
#include "tests/locale_formats.h"
#include "tests/statement_fixture.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <string>
#include <vector>

namespace {

using testing_support::englishFormat;

struct Language {
    const char* code;
    const char* title;
    const char* officialTotal; // the line of the figure for the tax return
    const char* disclaimer;
    const char* refusal; // a payment of nothing
};

// Compares whole lines, so the two leading spaces in officialTotal count and a longer line that
// merely contains the text does not match.
bool holds(const std::vector<std::string>& lines, const std::string& line) {
    return std::find(lines.begin(), lines.end(), line) != lines.end();
}

// The statement speaks the interface's language; the payments in the file hold no word of
// it, so a file saved under one face reads under another.
TEST(StatementInEachLanguage, TextsInTheLanguageAndTheFileInNone) {
    // The amount reads $800,000.02 in all three because the format stays englishFormat(); only the
    // words vary.
    const Language languages[] = {
        {"id", "Laporan Pembayaran Zakat Tahun 2025",
         "  (1) Zakat langsung ke badan zakat resmi (untuk SPT Tahunan): $800,000.02",
         "Laporan ini adalah ringkasan catatan Anda sendiri, bukan nasihat pajak.",
         "Jumlah harus lebih besar dari nol."},
        {"en", "Zakat Payments Statement 2025",
         "  (1) Zakat paid directly to official zakat bodies (for the annual tax return): "
         "$800,000.02",
         "This statement is a summary of your own records, not tax advice.",
         "The amount must be greater than zero."},
        {"ms", "Penyata Bayaran Zakat Tahun 2025",
         "  (1) Zakat terus kepada badan zakat rasmi (untuk penyata cukai tahunan): $800,000.02",
         "Penyata ini ialah ringkasan rekod anda sendiri, bukan nasihat cukai.",
         "Jumlah mestilah lebih daripada sifar."},
    };
    for (const Language& language : languages) {
        SCOPED_TRACE(language.code);
        const CoreCatalogue catalogue(language.code);
        const TempFolder folder;
        testing_support::writeStatementFixture(folder.path(""));
        const norvat::YearStatement statement =
            norvat::buildYearStatement(folder.path(""), 2025, englishFormat());
        const std::vector<std::string> lines =
            norvat::yearStatementLines(statement, englishFormat());
        // Stops the test here on an empty result, since front() and back() below need at least one
        // line.
        ASSERT_FALSE(lines.empty());
        EXPECT_EQ(lines.front(), language.title);
        EXPECT_TRUE(holds(lines, language.officialTotal));
        EXPECT_EQ(lines.back(), language.disclaimer);

        norvat::Payment payment = statement.rows.front().payment;
        payment.amount = 0;
        EXPECT_EQ(norvat::refusePayment(payment, QDate(2025, 12, 31))->message, language.refusal);

        // Saved under this face: the words of the file are the same under every face.
        payment.amount = 10000;
        // Both values differ from the fixture's first payment, which is Direct and Zakat.
        payment.route = norvat::PaymentRoute::Payroll;
        payment.kind = norvat::PaymentKind::OtherGiving;
        norvat::ProfileFile file(folder.path("saved.nvt"));
        norvat::writePayments(file, {{payment}, {}, {}}, englishFormat());
        file.save();
        const std::string saved = TempFolder::read(folder.path("saved.nvt"));
        EXPECT_NE(saved.find("1.Route=Payroll\r\n"), std::string::npos) << saved;
        // The line break pins the whole value: OtherGiving is stored as "Other", and "OtherGiving"
        // in the file would not match.
        EXPECT_NE(saved.find("1.Kind=Other\r\n"), std::string::npos) << saved;
    }
}

} // namespace
