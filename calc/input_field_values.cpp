#include "calc/input_field_values.h"

#include "calc/number_text.h"

#include <array>

namespace norvat {

namespace {

// An amount field: its text is the fixed text, read back without thousands separators.
long double amountField(long double value, const LocaleFormat& format) {
    return readNumber(fixedText(value, format), format).value_or(0);
}

// A decimal field: its text is the general form; it reads the digits, signs and decimal
// separators of it and nothing else (so an exponent's "E" drops out), an unreadable rest
// being 0.
long double decimalField(long double value, const LocaleFormat& format) {
    const std::string text = numberText(static_cast<double>(value), format);
    const std::string& separator = format.decimalSeparator;
    std::string kept;
    for (std::size_t at = 0; at < text.size();) {
        if (!separator.empty() && text.compare(at, separator.size(), separator) == 0) {
            kept += separator;
            at += separator.size();
            continue;
        }
        const char c = text[at];
        if ((c >= '0' && c <= '9') || c == '+' || c == '-')
            kept += c;
        ++at;
    }
    if (kept.empty())
        return 0;
    return readNumber(kept, format).value_or(0);
}

} // namespace

CalculationRecord asInputFieldsHold(const CalculationRecord& record, const LocaleFormat& format) {
    CalculationRecord held = record;
    const std::array amounts = {
        &CalculationRecord::foods,       &CalculationRecord::clothings,
        &CalculationRecord::houseRent,   &CalculationRecord::supports,
        &CalculationRecord::educations,  &CalculationRecord::transportations,
        &CalculationRecord::medications, &CalculationRecord::telephone,
        &CalculationRecord::water,       &CalculationRecord::gas,
        &CalculationRecord::electricity, &CalculationRecord::trash,
        &CalculationRecord::others,      &CalculationRecord::liabilities,
        &CalculationRecord::netSalary,   &CalculationRecord::otherIncomes,
    };
    for (long double CalculationRecord::*amount : amounts)
        held.*amount = amountField(record.*amount, format);
    held.goldWeight = decimalField(record.goldWeight, format);
    held.zakatRate = decimalField(record.zakatRate, format);
    return held;
}

} // namespace norvat
