/*
 * Checks that payments survive being written to a calculation file and read back, and that lines
 * which cannot be read as a payment are kept rather than lost. A test either saves a
 * PaymentSection through savedWith or puts raw bytes into a TempFolder, then reads the file with
 * openCalculation or readPayments. Where a test saves both, the calculation goes into the
 * ProfileFile before the payments, and save() comes after both. Many expectations compare the
 * file's bytes and not just the values, so the order of lines, their endings and hand-typed
 * comments count too.
 */
#include "calc/files/calculation_file.h"
#include "calc/files/payment_section.h"
#include "calc/text/app_error.h"
#include "calc/zakat/opened_calculation.h"
#include "tests/locale_formats.h"

#include "temp_folder.h"

#include <gtest/gtest.h>

using namespace norvat;
using testing_support::englishFormat;
using testing_support::frenchFormat;
using testing_support::indonesianFormat;
using testing_support::malayFormat;

namespace {

using Lines = std::vector<std::pair<std::string, std::string>>;

// Each locale both writes and reads, which makes sixteen pairs. The pairs of two different locales
// are the ones that would reveal an amount whose reading depends on the reader's own format.
const std::vector<std::pair<const char*, LocaleFormat>> fourLocales = {
    {"Indonesian", indonesianFormat()},
    {"English", englishFormat()},
    {"Malay", malayFormat()},
    {"French", frenchFormat()},
};

// Payments that test every part: amounts to the ten-thousandth and beyond fifteen digits,
// texts in other scripts and with what a profile line takes for syntax or trims.
std::vector<Payment> samplePayments() {
    Payment payroll;
    payroll.date = QDate(2025, 1, 25);
    payroll.amount = 3000001; // 300.0001
    payroll.body = "BAZNAS";
    payroll.officialBody = true;
    payroll.route = PaymentRoute::Payroll;
    // Route and kind stay as a new Payment has them; WritesTheDocumentedKeys sees them written as
    // Direct and Zakat.
    Payment direct;
    direct.date = QDate(2025, 2, 3);
    // Too long for a double, which has 53 bits: a detour through one would give back
    // 1234567890123456768.
    direct.amount = 1234567890123456789; // 123,456,789,012,345.6789: 22 digits
    direct.body = " Lembaga Amil Zakat \xD8\xB2\xD9\x83\xD8\xA7\xD8\xA9 = ; # ";
    direct.officialBody = true;
    // Opens with a quotation mark but does not end with one, so the text cannot be mistaken for
    // one that is already wrapped.
    direct.receiptNumber = "\"BSZ\"/2025/\xE4\xB8\x80";
    direct.receiptDate = QDate(2025, 2, 4);
    direct.note = "  ; not a comment # = \xD0\xB7\xD0\xB0\xD0\xBA\xD1\x8F\xD1\x82  ";
    Payment infaq;
    infaq.date = QDate(2025, 2, 28);
    infaq.amount = 1;
    infaq.body = "Masjid Al-Ikhlas";
    infaq.kind = PaymentKind::OtherGiving;
    // A lone quotation mark is the first and the last character at once; stripping a pair without
    // looking at the length would lose it.
    infaq.receiptNumber = "\"";
    // These marks belong to the text. If the reader took off a pair that the writer had not added,
    // the note would come back without them.
    infaq.note = "\"quoted\"";
    return {payroll, direct, infaq};
}

// Saves a small calculation and the section under one format and returns the path. The calculation
// is written first, so the [Payments] heading lands right after its last key, ZakatRate.
std::string savedWith(const TempFolder& folder, const std::string& name,
                      const PaymentSection& section, const LocaleFormat& format) {
    const std::string path = folder.path(name);
    // Enough for a file that is not there yet; the tests that save over an existing file pass
    // Expected::Existing.
    ProfileFile file(path);
    CalculationRecord record;
    // Only month and year are set. The other keys come from the record's defaults, among them the
    // ZakatRate=2,5 that later tests look for.
    record.month = "Januari";
    record.year = 2025;
    writeCalculation(file, record, format);
    writePayments(file, section, format);
    file.save();
    return path;
}

// Writes the file once for each locale and opens that same file under all four. The whole section
// is compared, so a single amount or text that shifts in one pair fails the test, and the trace
// names the pair.
TEST(PaymentSection, PaymentsReadBackExactlyInEveryLocale) {
    PaymentSection written;
    written.payments = samplePayments();
    for (const auto& [writer, writeFormat] : fourLocales) {
        TempFolder folder;
        const std::string path = savedWith(folder, "a.nvt", written, writeFormat);
        for (const auto& [reader, readFormat] : fourLocales) {
            SCOPED_TRACE(std::string(writer) + " written, " + reader + " read");
            const OpenedCalculation opened = openCalculation(path, {}, readFormat);
            EXPECT_EQ(opened.payments, written);
        }
    }
}

TEST(PaymentSection, WritesTheDocumentedKeys) {
    TempFolder folder;
    PaymentSection section;
    // Numbers follow the place in the list being saved: the second sample, saved alone, gets the
    // keys of payment 1.
    section.payments = {samplePayments()[1]};
    const std::string bytes =
        TempFolder::read(savedWith(folder, "a.nvt", section, indonesianFormat()));
    // The amount is 1234567890123456789 / 10000, written with a decimal comma and no thousands
    // marks. Texts that begin with a space or a quotation mark gain an outer pair of marks, and
    // marks inside are not escaped. The search starts at ZakatRate, so it also proves that no
    // blank line stands before the heading.
    EXPECT_NE(
        bytes.find(
            "ZakatRate=2,5\r\n"
            "[Payments]\r\n"
            "1.Date=2025-02-03\r\n"
            "1.Amount=123456789012345,6789\r\n"
            "1.Body=\" Lembaga Amil Zakat \xD8\xB2\xD9\x83\xD8\xA7\xD8\xA9 = ; # \"\r\n"
            "1.Official=1\r\n"
            "1.Route=Direct\r\n"
            "1.Receipt=\"\"BSZ\"/2025/\xE4\xB8\x80\"\r\n"
            "1.ReceiptDate=2025-02-04\r\n"
            "1.Kind=Zakat\r\n"
            "1.Note=\"  ; not a comment # = \xD0\xB7\xD0\xB0\xD0\xBA\xD1\x8F\xD1\x82  \"\r\n"),
        std::string::npos)
        << bytes;
}

// Opens the file and saves it as the window does, without the payments it had.
void saveWithoutPayments(const std::string& path) {
    const OpenedCalculation opened = openCalculation(path, {}, indonesianFormat());
    // Starting from the section that was read carries its kept lines along; only the payments that
    // were understood are dropped.
    PaymentSection section = opened.payments;
    section.payments.clear();
    ProfileFile file(path, ProfileFile::Expected::Existing);
    writeCalculation(file, opened.record, indonesianFormat());
    writePayments(file, section, indonesianFormat());
    file.save();
}

// A calculation saved without payments, saved again: not a byte more.
TEST(PaymentSection, AFileWithoutPaymentsStaysByteForByte) {
    TempFolder folder;
    const std::string saved = savedWith(folder, "saved.nvt", {}, indonesianFormat());
    const std::string original = TempFolder::read(saved);
    // Guards the comparisons below: if the calculation's keys had not been written, a file that
    // stays the same would prove little.
    ASSERT_NE(original.find("ZakatRate=2,5\r\n"), std::string::npos);
    // The same keys as a person may have them: LF endings, a comment, another section.
    std::string handTyped;
    // Dropping each CR turns the CRLF endings into plain LF, which the later save must not turn
    // back.
    for (const char c : original)
        if (c != '\r')
            handTyped += c;
    // The last line has no line end, so a writer that closed the file with one would add a byte.
    handTyped += "; mine\n[Other]\nx=1";
    for (const std::string& before : {original, handTyped}) {
        const std::string path = folder.write("a.nvt", before);
        saveWithoutPayments(path);
        EXPECT_EQ(TempFolder::read(path), before);
    }
    // Its only payment removed, a saved file is as it was before it had one.
    const std::string path =
        folder.write("a.nvt", original + "[Payments]\r\n1.Date=2024-03-20\r\n1.Amount=250000\r\n");
    // A date and an amount are enough for a readable payment, so no line is kept for its own sake.
    // The heading must therefore go together with the keys, or the bytes would not match the
    // original.
    saveWithoutPayments(path);
    EXPECT_EQ(TempFolder::read(path), original);
}

// Hand-edited damage: an amount that is no number, a day that does not exist, a payment of
// nothing with a route Norvat does not know, a key given twice, and keys of no payment.
const std::string damagedFile = "[Norvat]\r\n"
                                "Month=Januari\r\n"
                                "Year=2025\r\n"
                                "NetSalary=12000000\r\n"
                                "[Payments]\r\n"
                                "; typed by hand\r\n"
                                "1.Date=2025-01-05\r\n"
                                "1.Amount=250000\r\n"
                                "1.Body=BAZNAS\r\n"
                                "1.Official=1\r\n"
                                "1.Route=Direct\r\n"
                                "1.Receipt=BSZ-001\r\n"
                                "1.ReceiptDate=2025-01-06\r\n"
                                "1.Kind=Zakat\r\n"
                                "1.Note=\r\n"
                                "2.Date=2025-02-05\r\n"
                                "2.Amount=dua ratus ribu\r\n"
                                "2.Body=LAZ\r\n"
                                "Colour=blue\r\n"
                                "3.Date=2025-02-30\r\n"
                                "3.Amount=100000\r\n"
                                "4.Date=2025-03-01\r\n"
                                "4.Amount=0\r\n"
                                "4.Route=Bank\r\n"
                                "5.Date=2025-03-02\r\n"
                                "5.Date=2025-03-03\r\n"
                                "5.Amount=5000\r\n"
                                "01.Date=2025-03-04\r\n";

// One bad key sets the whole payment aside: payment 2 has a good date, yet both its date and its
// amount go to keptLines. Only payment 1 becomes a Payment, and the damage does not count as a
// failure to open the file.
TEST(PaymentSection, ADamagedSectionOpensNamesWhatItCouldNotReadAndKeepsIt) {
    TempFolder folder;
    const std::string path = folder.write("a.nvt", damagedFile);
    const OpenedCalculation opened = openCalculation(path, {}, indonesianFormat());
    ASSERT_EQ(opened.failure, OpenFailure::None);
    EXPECT_EQ(opened.record.netSalary, 12000000);
    ASSERT_EQ(opened.payments.payments.size(), 1u);
    EXPECT_EQ(opened.payments.payments[0].receiptNumber, "BSZ-001");
    // One entry for each payment at fault, listing just the keys that failed. Payment 5 fails
    // because its date is given twice, though both days exist. Colour and 01.Date belong to no
    // payment, so they are kept below but not named here.
    EXPECT_EQ(opened.payments.unreadable,
              (std::vector<std::string>{"2: Amount", "3: Date", "4: Amount, Route", "5: Date"}));
    // Pairs in file order and not a map, since 5.Date occurs twice and both lines must go back
    // where they were.
    EXPECT_EQ(opened.payments.keptLines, (Lines{{"2.Date", "2025-02-05"},
                                                {"2.Amount", "dua ratus ribu"},
                                                {"2.Body", "LAZ"},
                                                {"Colour", "blue"},
                                                {"3.Date", "2025-02-30"},
                                                {"3.Amount", "100000"},
                                                {"4.Date", "2025-03-01"},
                                                {"4.Amount", "0"},
                                                {"4.Route", "Bank"},
                                                {"5.Date", "2025-03-02"},
                                                {"5.Date", "2025-03-03"},
                                                {"5.Amount", "5000"},
                                                {"01.Date", "2025-03-04"}}));

    // Saved as it was read: not a byte changes.
    {
        // Only the payments are written here, so any changed byte comes from writePayments. The
        // typed comment is in none of the section's lists and still has to survive.
        ProfileFile file(path, ProfileFile::Expected::Existing);
        writePayments(file, opened.payments, indonesianFormat());
        file.save();
        EXPECT_EQ(TempFolder::read(path), damagedFile);
    }
    // A payment added takes a number no kept payment has; the kept lines stay as they were.
    PaymentSection added = opened.payments;
    // Number 1 belongs to the payment that was read and 2 to 5 to kept lines, so the new one
    // becomes 6.
    added.payments.push_back(samplePayments()[0]);
    ProfileFile file(path, ProfileFile::Expected::Existing);
    writePayments(file, added, indonesianFormat());
    file.save();
    const std::string saved = TempFolder::read(path);
    // The new payment goes straight after the last readable one, ahead of the kept lines, and its
    // amount 3000001 is written as 300,0001.
    EXPECT_NE(saved.find("1.Note=\r\n6.Date=2025-01-25\r\n6.Amount=300,0001\r\n"),
              std::string::npos)
        << saved;
    EXPECT_NE(saved.find("6.Note=\r\n2.Date=2025-02-05\r\n"), std::string::npos) << saved;
    EXPECT_TRUE(saved.ends_with("5.Amount=5000\r\n01.Date=2025-03-04\r\n")) << saved;
    const PaymentSection reread = readPayments(ProfileFile(path), indonesianFormat());
    // The gap between 1 and 6 does no harm: the payments come back in the same order as in the
    // list.
    EXPECT_EQ(reread.payments, added.payments);
    EXPECT_EQ(reread.keptLines, added.keptLines);
}

TEST(PaymentSection, ReadsEachValueOrNamesThePaymentAtFault) {
    struct Case {
        const char* lines;      // after 1.Date and 1.Amount, unless they are given here
        const char* unreadable; // empty: read
    };
    // These lines follow a good date and amount, so a fault can only come from them. Keys and the
    // words for route and kind are read whatever their case. An empty receipt date means none,
    // while an empty payment date, in the next table, is a fault.
    const Case cases[] = {
        {"", ""}, // all else as a new payment has it
        {"1.route=payroll\r\n1.KIND=other\r\n1.official=0", ""},
        {"1.ReceiptDate=", ""},
        {"1.Official=ya", "1: Official"},
        {"1.Route=Bank", "1: Route"},
        {"1.Kind=Infak", "1: Kind"},
        {"1.ReceiptDate=kemarin", "1: ReceiptDate"},
        {"1.ReceiptDate=2025-13-01", "1: ReceiptDate"},
    };
    // These lines are the whole section, so a missing key is tested too and is named like a bad
    // one. Dates need two digits for month and day. Amounts take a decimal comma but no thousands
    // marks: 1,5 is read, 1.500.000 is not. 0,00001 is a tenth of the smallest step, 0.0001.
    const struct {
        const char* dateAndAmount;
        const char* unreadable;
    } datesAndAmounts[] = {
        {"1.Date=2025-01-05\r\n1.Amount=1,5", ""},
        {"1.Date=2025-1-5\r\n1.Amount=1", "1: Date"},
        {"1.Date=05-01-2025\r\n1.Amount=1", "1: Date"},
        {"1.Date=\r\n1.Amount=1", "1: Date"},
        {"1.Amount=1", "1: Date"},
        {"1.Date=2025-01-05\r\n1.Amount=-5", "1: Amount"},
        {"1.Date=2025-01-05\r\n1.Amount=0,00001", "1: Amount"}, // rounds to nothing
        {"1.Date=2025-01-05\r\n1.Amount=1.500.000", "1: Amount"},
        {"1.Date=2025-01-05\r\n1.Amount=1E30", "1: Amount"}, // beyond what an amount holds
        {"1.Date=2025-01-05", "1: Amount"},
        {"1.Date=x\r\n1.Date=y", "1: Date, Amount"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.lines);
        TempFolder folder;
        const std::string path = folder.write(
            "a.nvt", std::string("[Payments]\r\n1.Date=2025-01-05\r\n1.Amount=1\r\n") + c.lines);
        const PaymentSection section = readPayments(ProfileFile(path), indonesianFormat());
        // At most one payment is at fault in a case, so the first entry is the only one. The check
        // for empty comes first because front() needs an element.
        EXPECT_EQ(section.unreadable.empty() ? "" : section.unreadable.front(), c.unreadable);
        // Looks at the first character: an empty expectation means the payment was read, any other
        // that it was left out.
        EXPECT_EQ(section.payments.size(), *c.unreadable ? 0u : 1u);
    }
    for (const auto& c : datesAndAmounts) {
        SCOPED_TRACE(c.dateAndAmount);
        TempFolder folder;
        const std::string path =
            folder.write("a.nvt", std::string("[Payments]\r\n") + c.dateAndAmount);
        const PaymentSection section = readPayments(ProfileFile(path), indonesianFormat());
        EXPECT_EQ(section.unreadable.empty() ? "" : section.unreadable.front(), c.unreadable);
        EXPECT_EQ(section.payments.size(), *c.unreadable ? 0u : 1u);
    }
}

TEST(PaymentSection, ATextWithALineBreakIsNeverSavedOtherwise) {
    TempFolder folder;
    const std::string before = "[Norvat]\r\nYear=2025\r\n";
    const std::string path = folder.write("a.nvt", before);
    PaymentSection section;
    section.payments = samplePayments();
    // Written as it stands, this note would open a second [Norvat] section and bring in another
    // Year for the calculation.
    section.payments[1].note = "one\r\n[Norvat]\r\nYear=1999";
    ProfileFile file(path, ProfileFile::Expected::Existing);
    EXPECT_THROW(writePayments(file, section, indonesianFormat()), AppError);
    // The payment before the faulty one is fine, so all texts have to be checked before the first
    // key is set; otherwise the file would already be changed when the error is thrown.
    EXPECT_FALSE(file.modified());
}

} // namespace
