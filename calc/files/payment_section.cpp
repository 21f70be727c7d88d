#include "calc/files/payment_section.h"

#include "calc/files/calculation_file.h"
#include "calc/text/app_error.h"
#include "calc/text/ascii_case.h"
#include "calc/text/number_text.h"

#include <QString>

#include <algorithm>
#include <array>
#include <charconv>
#include <map>
#include <optional>
#include <set>
#include <string_view>

// Each payment is a run of keys "<n>.<Key>" with n = 1, 2, ... A payment is read whole or
// not at all: when one of its keys is missing (Date, Amount), given twice or does not read,
// all of its lines are kept as they are and written back unchanged.

namespace norvat {

namespace {

enum class PaymentKey { Date, Amount, Body, Official, Route, Receipt, ReceiptDate, Kind, Note };

// The keys in the order they are written.
constexpr std::array<std::pair<PaymentKey, std::string_view>, 9> paymentKeys{{
    {PaymentKey::Date, "Date"},
    {PaymentKey::Amount, "Amount"},
    {PaymentKey::Body, "Body"},
    {PaymentKey::Official, "Official"},
    {PaymentKey::Route, "Route"},
    {PaymentKey::Receipt, "Receipt"},
    {PaymentKey::ReceiptDate, "ReceiptDate"},
    {PaymentKey::Kind, "Kind"},
    {PaymentKey::Note, "Note"},
}};

constexpr std::string_view dateForm = "yyyy-MM-dd";

bool sameName(std::string_view a, std::string_view b) {
    return a.size() == b.size() && std::equal(a.begin(), a.end(), b.begin(), [](char x, char y) {
               return foldAsciiCase(x) == foldAsciiCase(y);
           });
}

std::optional<PaymentKey> paymentKeyNamed(std::string_view name) {
    for (const auto& [key, keyName] : paymentKeys)
        if (sameName(name, keyName))
            return key;
    return std::nullopt;
}

std::string_view nameOf(PaymentKey key) {
    return paymentKeys[static_cast<std::size_t>(key)].second;
}

// A key "<n>.<Key>" of a payment: n written as Norvat writes it (no sign, no leading zero)
// and one of the payment keys.
struct PaymentKeyName {
    int number = 0;
    PaymentKey key = PaymentKey::Date;
};

std::optional<int> paymentNumber(std::string_view key) {
    const std::size_t dot = key.find('.');
    if (dot == std::string_view::npos || dot == 0 || key.front() == '0')
        return std::nullopt;
    int number = 0;
    const auto [end, error] = std::from_chars(key.data(), key.data() + dot, number);
    if (error != std::errc() || end != key.data() + dot || number <= 0)
        return std::nullopt;
    return number;
}

std::optional<PaymentKeyName> paymentKeyName(std::string_view key) {
    const auto number = paymentNumber(key);
    if (!number)
        return std::nullopt;
    const auto name = paymentKeyNamed(key.substr(key.find('.') + 1));
    if (!name)
        return std::nullopt;
    return PaymentKeyName{*number, *name};
}

// Texts are kept as typed; a profile value loses blanks at its ends, so a text with blanks
// there (or one that starts with a quote, which reading would take for such quotes) is
// written between double quotes.
std::string quotedText(const std::string& text) {
    const bool blankAtEnds = !text.empty() && (text.front() == ' ' || text.front() == '\t' ||
                                               text.back() == ' ' || text.back() == '\t');
    if (blankAtEnds || text.starts_with('"'))
        return '"' + text + '"';
    return text;
}

std::string unquotedText(const std::string& value) {
    if (value.size() >= 2 && value.front() == '"' && value.back() == '"')
        return value.substr(1, value.size() - 2);
    return value;
}

std::string dateText(QDate date) {
    return date.toString(QString::fromLatin1(dateForm.data(), dateForm.size())).toStdString();
}

// yyyy-MM-dd and nothing else; an empty text is no date (QDate()).
std::optional<QDate> readDate(const std::string& text) {
    const bool shaped = text.size() == dateForm.size() &&
                        std::all_of(text.begin(), text.end(),
                                    [](char c) { return (c >= '0' && c <= '9') || c == '-'; }) &&
                        text[4] == '-' && text[7] == '-';
    if (!shaped)
        return std::nullopt;
    const QDate date = QDate::fromString(QString::fromLatin1(text.data(), text.size()),
                                         QString::fromLatin1(dateForm.data(), dateForm.size()));
    if (!date.isValid())
        return std::nullopt;
    return date;
}

// One of two words, without regard to ASCII case.
template <typename Value>
std::optional<Value> readWord(const std::string& text, std::string_view first, Value firstValue,
                              std::string_view second, Value secondValue) {
    if (sameName(text, first))
        return firstValue;
    if (sameName(text, second))
        return secondValue;
    return std::nullopt;
}

// Sets the payment's part from the key's value; false when the value does not read.
bool readPart(Payment& payment, PaymentKey key, const std::string& value,
              const LocaleFormat& format) {
    switch (key) {
    case PaymentKey::Date: {
        const auto date = readDate(value);
        if (date)
            payment.date = *date;
        return date.has_value();
    }
    case PaymentKey::Amount: {
        const auto number = readStoredNumber(value, format);
        const auto amount = number ? currencyFromValue(*number) : std::nullopt;
        // A payment of nothing is no payment.
        if (!amount || *amount <= 0)
            return false;
        payment.amount = *amount;
        return true;
    }
    case PaymentKey::Body:
        payment.body = unquotedText(value);
        return true;
    case PaymentKey::Official: {
        const auto official = readWord(value, "1", true, "0", false);
        payment.officialBody = official.value_or(false);
        return official.has_value();
    }
    case PaymentKey::Route: {
        const auto route =
            readWord(value, "Payroll", PaymentRoute::Payroll, "Direct", PaymentRoute::Direct);
        payment.route = route.value_or(PaymentRoute::Direct);
        return route.has_value();
    }
    case PaymentKey::Receipt:
        payment.receiptNumber = unquotedText(value);
        return true;
    case PaymentKey::ReceiptDate: {
        if (value.empty())
            return true;
        const auto date = readDate(value);
        if (date)
            payment.receiptDate = *date;
        return date.has_value();
    }
    case PaymentKey::Kind: {
        const auto kind =
            readWord(value, "Zakat", PaymentKind::Zakat, "Other", PaymentKind::OtherGiving);
        payment.kind = kind.value_or(PaymentKind::Zakat);
        return kind.has_value();
    }
    case PaymentKey::Note:
        payment.note = unquotedText(value);
        return true;
    }
    return false;
}

std::string valueOf(const Payment& payment, PaymentKey key, const LocaleFormat& format) {
    switch (key) {
    case PaymentKey::Date:
        return dateText(payment.date);
    case PaymentKey::Amount:
        return amountText(payment.amount, format);
    case PaymentKey::Body:
        return quotedText(payment.body);
    case PaymentKey::Official:
        return payment.officialBody ? "1" : "0";
    case PaymentKey::Route:
        return payment.route == PaymentRoute::Payroll ? "Payroll" : "Direct";
    case PaymentKey::Receipt:
        return quotedText(payment.receiptNumber);
    case PaymentKey::ReceiptDate:
        return payment.receiptDate.isValid() ? dateText(payment.receiptDate) : std::string();
    case PaymentKey::Kind:
        return payment.kind == PaymentKind::Zakat ? "Zakat" : "Other";
    case PaymentKey::Note:
        return quotedText(payment.note);
    }
    return {};
}

// The lines of one payment number, as found: its keys and their values.
using PaymentLines = std::vector<std::pair<PaymentKey, std::string>>;

// What of a payment's lines is at fault, in the order of the keys; empty when it reads.
std::vector<PaymentKey> faultsOf(const PaymentLines& lines, Payment& payment,
                                 const LocaleFormat& format) {
    std::vector<PaymentKey> faults;
    for (const auto& [key, name] : paymentKeys) {
        std::vector<const std::string*> given;
        for (const auto& [lineKey, value] : lines)
            if (lineKey == key)
                given.push_back(&value);
        const bool required = key == PaymentKey::Date || key == PaymentKey::Amount;
        const bool fault = given.size() > 1 || (given.empty() && required) ||
                           (given.size() == 1 && !readPart(payment, key, *given.front(), format));
        if (fault)
            faults.push_back(key);
    }
    return faults;
}

std::string unreadableName(int number, const std::vector<PaymentKey>& faults) {
    std::string text = std::to_string(number) + ":";
    for (std::size_t i = 0; i < faults.size(); ++i)
        text += std::string(i == 0 ? " " : ", ") + std::string(nameOf(faults[i]));
    return text;
}

} // namespace

PaymentSection readPayments(const ProfileFile& file, const LocaleFormat& format) {
    const std::vector<ProfileEntry> entries = file.entries(paymentsSection);
    std::map<int, PaymentLines> byNumber;
    for (const ProfileEntry& entry : entries)
        if (const auto name = paymentKeyName(entry.key))
            byNumber[name->number].emplace_back(name->key, entry.value);

    PaymentSection section;
    std::set<int> unreadableNumbers;
    for (const auto& [number, lines] : byNumber) {
        Payment payment;
        const std::vector<PaymentKey> faults = faultsOf(lines, payment, format);
        if (faults.empty()) {
            section.payments.push_back(std::move(payment));
        } else {
            section.unreadable.push_back(unreadableName(number, faults));
            unreadableNumbers.insert(number);
        }
    }
    for (const ProfileEntry& entry : entries) {
        const auto name = paymentKeyName(entry.key);
        if (!name || unreadableNumbers.count(name->number) > 0)
            section.keptLines.emplace_back(entry.key, entry.value);
    }
    return section;
}

void writePayments(ProfileFile& file, const PaymentSection& section, const LocaleFormat& format) {
    // The numbers of payments kept unread stay theirs: a new payment taking one would merge
    // with their lines. Other keys kept name no payment of Norvat's.
    std::set<int> taken;
    for (const auto& [key, value] : section.keptLines)
        if (const auto name = paymentKeyName(key))
            taken.insert(name->number);
    std::vector<ProfileEntry> entries;
    int number = 0;
    for (const Payment& payment : section.payments) {
        do
            ++number;
        while (taken.count(number) > 0);
        for (const auto& [key, name] : paymentKeys)
            entries.push_back(
                {std::to_string(number) + "." + std::string(name), valueOf(payment, key, format)});
    }
    for (const auto& [key, value] : section.keptLines)
        entries.push_back({key, value});
    // A line break would end the line and leave the rest as a line of its own: refused
    // rather than saved otherwise than it reads.
    if (!file.replaceEntries(paymentsSection, entries))
        throw unableToWrite(file.path());
}

} // namespace norvat
