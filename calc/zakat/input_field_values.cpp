#include "calc/zakat/input_field_values.h"

#include "calc/files/file_text.h"

#include "calc/text/number_text.h"

#include <array>
#include <cmath>

namespace norvat {

namespace {

// An amount field: its text is the fixed text, read back without thousands separators.
long double amountField(long double value, const LocaleFormat& format) {
    return readNumber(fixedText(value, format), format).value_or(0);
}

// A decimal field holds a value set into it exactly, but refuses one beyond the range of
// double and keeps what it had: for a fresh calculation, the fresh value.
long double decimalField(long double value, long double fresh) {
    return std::isfinite(static_cast<double>(value)) ? value : fresh;
}

} // namespace

CalculationRecord asInputFieldsHold(const CalculationRecord& record, const LocaleFormat& format) {
    CalculationRecord held = record;
    held.month = utf8FromFileBytes(record.month);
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
    const CalculationRecord fresh;
    held.goldWeight = decimalField(record.goldWeight, fresh.goldWeight);
    held.zakatRate = decimalField(record.zakatRate, fresh.zakatRate);
    return held;
}

} // namespace norvat
