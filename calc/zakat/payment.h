#pragma once

#include "calc/zakat/currency_amount.h"

#include <QDate>
#include <QtGlobal>

#include <optional>
#include <string>
#include <vector>

namespace norvat {

// How a payment reached the zakat body.
enum class PaymentRoute {
    Payroll, // the employer deducted it from the salary (already in the employer's slip)
    Direct   // paid by the user to the body
};

// Zakat, or other giving (infaq, sedekah) that is not zakat.
enum class PaymentKind { Zakat, OtherGiving };

// One payment made against a month's calculation. The user ticks whether the body is an
// official zakat body: the lists of recognised bodies change every year, so none is built in.
struct Payment {
    QDate date;                // the day it was paid
    CurrencyAmount amount = 0; // ten-thousandths, always above zero once checked
    std::string body;          // UTF-8, as typed
    bool officialBody = false; // BAZNAS, a recognised LAZ, a state religious authority
    PaymentRoute route = PaymentRoute::Direct;
    std::string receiptNumber; // UTF-8; empty when there is no receipt
    QDate receiptDate;         // null when not given
    PaymentKind kind = PaymentKind::Zakat;
    std::string note; // UTF-8

    bool operator==(const Payment&) const = default;
};

// The part of a payment a refusal points at, so that the dialog can put the focus there.
enum class PaymentPart { Date, Amount, Body, ReceiptNumber, ReceiptDate, Note };

// Why a payment cannot be kept, in the interface's language, and where.
struct PaymentRefusal {
    PaymentPart part;
    std::string message;
};

// Refuses a payment no record should hold: an amount of zero or below, a missing or
// invalid date, a date (or receipt date) after `today`, and a body, receipt number or note
// with control characters. nullopt when the payment is fine.
std::optional<PaymentRefusal> refusePayment(const Payment& payment, QDate today);

// Which line of the year statement a payment's amount belongs to.
enum class StatementGroup {
    OfficialDirect, // zakat paid directly to an official body: the figure for the tax return
    Payroll,        // zakat through the payroll: already in the employer's withholding slip
    NotDeductible   // zakat paid elsewhere, and all other giving
};
StatementGroup statementGroupOf(const Payment& payment);

// The sum of the zakat payments (other giving not counted), in ten-thousandths.
CurrencyAmount zakatPaid(const std::vector<Payment>& payments);

} // namespace norvat
