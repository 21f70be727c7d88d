#include "calc/zakat/payment.h"

#include "calc/text/printable_text.h"
#include "calc/text/translated_text.h"

namespace norvat {

namespace {

PaymentRefusal refusal(PaymentPart part, const char* source) {
    return {part, translatedText("Payment", source)};
}

} // namespace

std::optional<PaymentRefusal> refusePayment(const Payment& payment, QDate today) {
    // In the order of the dialog's fields, so the focus goes to the first one at fault.
    if (!payment.date.isValid())
        return refusal(
            PaymentPart::Date,
            QT_TRANSLATE_NOOP("Payment", "Tanggal bayar harus berupa tanggal yang sah."));
    if (payment.date > today)
        return refusal(PaymentPart::Date,
                       QT_TRANSLATE_NOOP("Payment", "Tanggal bayar tidak boleh sesudah hari ini."));
    if (payment.amount <= 0)
        return refusal(PaymentPart::Amount,
                       QT_TRANSLATE_NOOP("Payment", "Jumlah harus lebih besar dari nol."));
    if (hasControlCharacter(payment.body))
        return refusal(
            PaymentPart::Body,
            QT_TRANSLATE_NOOP("Payment", "Dibayar kepada tidak boleh berisi karakter kontrol."));
    if (hasControlCharacter(payment.receiptNumber))
        return refusal(
            PaymentPart::ReceiptNumber,
            QT_TRANSLATE_NOOP("Payment", "Nomor bukti setor tidak boleh berisi karakter kontrol."));
    // A receipt date is optional: only one that is given can be too late.
    if (!payment.receiptDate.isNull() && payment.receiptDate > today)
        return refusal(
            PaymentPart::ReceiptDate,
            QT_TRANSLATE_NOOP("Payment", "Tanggal bukti setor tidak boleh sesudah hari ini."));
    if (hasControlCharacter(payment.note))
        return refusal(
            PaymentPart::Note,
            QT_TRANSLATE_NOOP("Payment", "Catatan tidak boleh berisi karakter kontrol."));
    return std::nullopt;
}

StatementGroup statementGroupOf(const Payment& payment) {
    if (payment.kind != PaymentKind::Zakat)
        return StatementGroup::NotDeductible;
    // The employer paid it to its body and put it in the withholding slip, whichever body.
    if (payment.route == PaymentRoute::Payroll)
        return StatementGroup::Payroll;
    return payment.officialBody ? StatementGroup::OfficialDirect : StatementGroup::NotDeductible;
}

CurrencyAmount zakatPaid(const std::vector<Payment>& payments) {
    CurrencyAmount sum = 0;
    for (const Payment& payment : payments)
        if (payment.kind == PaymentKind::Zakat)
            sum += payment.amount;
    return sum;
}

} // namespace norvat
