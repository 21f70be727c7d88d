#pragma once

#include "calc/text/locale_format.h"
#include "calc/zakat/calculation_record.h"

namespace norvat {

// The record New starts with today in the Norvat installed beside this program: the reset
// values and the gold values of its settings, read from where that Norvat reads them.
CalculationRecord newCalculationToday(const LocaleFormat& format);

} // namespace norvat
