#pragma once

#include "calc/text/locale_format.h"
#include "calc/zakat/calculation_record.h"

namespace norvat {

// The record as the input fields hold it once it is set into them and read back: the
// amount fields show their value as fixed text (two decimals) and read that back; the
// gold weight and the rate keep their value unless a double cannot hold it. Calculating
// from this record gives what the window gives after opening a file.
CalculationRecord asInputFieldsHold(const CalculationRecord& record, const LocaleFormat& format);

} // namespace norvat
