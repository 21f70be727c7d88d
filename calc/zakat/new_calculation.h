#pragma once

#include "calc/files/settings_file.h"
#include "calc/zakat/calculation_record.h"

namespace norvat {

// The record a reset puts into the fields on the given day: its month name and year, every
// other field at its start value.
CalculationRecord resetCalculationRecord(int year, int month);

// New's values: the reset record for the given day, then the gold price and weight of the
// settings. A key a calculation file lacks keeps this value when the file is opened after
// New.
CalculationRecord newCalculationRecord(const StoredSettings& settings, int year, int month);

} // namespace norvat
