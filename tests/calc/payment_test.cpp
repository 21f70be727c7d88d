/*
 * Checks the rules for payments: which ones refusePayment turns down and at which field, which
 * group of the statement one belongs to, and what zakatPaid adds up. The tests start from
 * validPayment() and change only the fields they are about, so the result can be put down to that
 * change. Amounts are whole ten-thousandths, so 2500000 stands for 250.
 */
#include "calc/zakat/payment.h"

#include <gtest/gtest.h>

using namespace norvat;

namespace {

// A fixed day handed to refusePayment, so the date cases give the same result whenever the tests
// run. The dates in validPayment() lie before it and must stay so.
const QDate today(2026, 3, 10);

// Has to be acceptable as it stands, which the first case below confirms. Kind is left as a new
// payment has it, and ZakatPaid relies on that counting as zakat. The note holds ; = % and # to
// show that such signs are no reason to refuse.
Payment validPayment() {
    Payment payment;
    payment.date = QDate(2026, 3, 1);
    payment.amount = 2500000;
    payment.body = "BAZNAS Kota Bandung";
    payment.officialBody = true;
    payment.receiptNumber = "BSZ/2026/0001";
    payment.receiptDate = QDate(2026, 3, 2);
    payment.note = "Zakat Februari; lunas = 100% #1";
    return payment;
}

TEST(RefusePayment, RefusesEachFaultAtItsFieldAndNamesIt) {
    struct Case {
        const char* name;
        // A plain function pointer, so the lambdas cannot capture; today is usable in them because
        // it is no local variable.
        void (*change)(Payment&);
        std::optional<PaymentPart> part; // nullopt: accepted
        const char* named;               // a word the message holds
    };
    // QDate(2026, 2, 30) yields an invalid date, just as QDate() does. An invalid date is refused
    // as the day of payment but accepted for the receipt, where it means there is none. Today
    // itself is still allowed, tomorrow is not. Control characters are refused beyond ASCII too,
    // as U+0085 in the note shows, and so is U+202E, which reverses the direction of the text.
    const Case cases[] = {
        {"valid", [](Payment&) {}, std::nullopt, ""},
        {"paid today", [](Payment& p) { p.date = today; }, std::nullopt, ""},
        {"no receipt date", [](Payment& p) { p.receiptDate = QDate(); }, std::nullopt, ""},
        {"empty texts",
         [](Payment& p) {
             p.body.clear();
             p.receiptNumber.clear();
             p.note.clear();
         },
         std::nullopt, ""},
        {"non-Latin letters", [](Payment& p) { p.body = "\xD8\xB2\xD9\x83\xD8\xA7\xD8\xA9"; },
         std::nullopt, ""},
        {"smallest amount", [](Payment& p) { p.amount = 1; }, std::nullopt, ""},
        {"zero amount", [](Payment& p) { p.amount = 0; }, PaymentPart::Amount, "Jumlah"},
        {"negative amount", [](Payment& p) { p.amount = -10000; }, PaymentPart::Amount, "Jumlah"},
        {"no date", [](Payment& p) { p.date = QDate(); }, PaymentPart::Date, "Tanggal bayar"},
        {"no such day", [](Payment& p) { p.date = QDate(2026, 2, 30); }, PaymentPart::Date,
         "Tanggal bayar"},
        {"paid tomorrow", [](Payment& p) { p.date = today.addDays(1); }, PaymentPart::Date,
         "Tanggal bayar"},
        {"receipt dated tomorrow", [](Payment& p) { p.receiptDate = today.addDays(1); },
         PaymentPart::ReceiptDate, "Tanggal bukti setor"},
        {"line break in the body", [](Payment& p) { p.body = "BAZNAS\nKota"; }, PaymentPart::Body,
         "Dibayar kepada"},
        {"receipt number of control characters", [](Payment& p) { p.receiptNumber = "\x01\x02"; },
         PaymentPart::ReceiptNumber, "Nomor bukti setor"},
        {"tab in the receipt number", [](Payment& p) { p.receiptNumber = "BSZ\t1"; },
         PaymentPart::ReceiptNumber, "Nomor bukti setor"},
        {"escape sequence in the note", [](Payment& p) { p.note = "\x1B[31mmerah"; },
         PaymentPart::Note, "Catatan"},
        {"C1 control in the note",
         [](Payment& p) {
             // Split in two because b is a hexadecimal digit and would otherwise be read as part
             // of the escape.
             p.note = "a\xC2\x85"
                      "b";
         },
         PaymentPart::Note, "Catatan"},
        {"right-to-left override in the body", [](Payment& p) { p.body = "\xE2\x80\xAEgpj"; },
         PaymentPart::Body, "Dibayar kepada"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Payment payment = validPayment();
        c.change(payment);
        const auto refusal = refusePayment(payment, today);
        // Stops the test if only one of the two has a value, so both can be dereferenced further
        // down.
        ASSERT_EQ(refusal.has_value(), c.part.has_value());
        if (!refusal)
            continue;
        EXPECT_EQ(refusal->part, *c.part);
        EXPECT_NE(refusal->message.find(c.named), std::string::npos) << refusal->message;
    }
}

// Three faults at once, set in another order than they are reported: the date comes before the
// amount and the note.
TEST(RefusePayment, TheFirstFaultInTheDialogsOrderIsTheOneNamed) {
    Payment payment = validPayment();
    payment.amount = 0;
    payment.note = "\n";
    payment.date = today.addDays(3);
    EXPECT_EQ(refusePayment(payment, today)->part, PaymentPart::Date);
}

TEST(StatementGroup, OnlyDirectZakatToAnOfficialBodyIsForTheTaxReturn) {
    struct Case {
        PaymentKind kind;
        PaymentRoute route;
        bool official;
        StatementGroup group;
    };
    // All eight combinations. Kind decides first: other giving is never deductible, even through
    // payroll. For zakat, payroll comes next, whether the body is official or not, and only a
    // direct payment depends on the body.
    const Case cases[] = {
        {PaymentKind::Zakat, PaymentRoute::Direct, true, StatementGroup::OfficialDirect},
        {PaymentKind::Zakat, PaymentRoute::Direct, false, StatementGroup::NotDeductible},
        {PaymentKind::Zakat, PaymentRoute::Payroll, true, StatementGroup::Payroll},
        {PaymentKind::Zakat, PaymentRoute::Payroll, false, StatementGroup::Payroll},
        {PaymentKind::OtherGiving, PaymentRoute::Direct, true, StatementGroup::NotDeductible},
        {PaymentKind::OtherGiving, PaymentRoute::Direct, false, StatementGroup::NotDeductible},
        {PaymentKind::OtherGiving, PaymentRoute::Payroll, true, StatementGroup::NotDeductible},
        {PaymentKind::OtherGiving, PaymentRoute::Payroll, false, StatementGroup::NotDeductible},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(::testing::Message() << int(c.kind) << int(c.route) << c.official);
        Payment payment = validPayment();
        payment.kind = c.kind;
        payment.route = c.route;
        payment.officialBody = c.official;
        EXPECT_EQ(statementGroupOf(payment), c.group);
    }
}

TEST(ZakatPaid, AddsTheZakatPaymentsOnly) {
    Payment payroll = validPayment();
    payroll.route = PaymentRoute::Payroll;
    payroll.amount = 3000001; // 300.0001
    Payment unofficial = validPayment();
    unofficial.officialBody = false;
    unofficial.amount = 500000;
    Payment infaq = validPayment();
    infaq.kind = PaymentKind::OtherGiving;
    infaq.amount = 990000;
    EXPECT_EQ(zakatPaid({}), 0);
    // 250 + 300.0001 + 50; the 99 of infaq not counted.
    EXPECT_EQ(zakatPaid({validPayment(), payroll, unofficial, infaq}), 6000001);
}

} // namespace
