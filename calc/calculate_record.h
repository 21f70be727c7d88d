#pragma once

#include "calc/calculation_record.h"
#include "calc/locale_format.h"
#include "calc/zakat_calculation.h"

namespace norvat {

// The working values and result texts of one calculation made without a window.
struct CalculationOutcome {
    ZakatCalculation values;
    ResultTexts texts;
};

// Runs the calculate command on a record alone, in the order the window runs it (nisab,
// expenses, then the result), from working values that start at zero. Throws "Floating
// point overflow" when a value does not fit a working value.
CalculationOutcome calculateRecord(const CalculationRecord& record, const LocaleFormat& format);

} // namespace norvat
