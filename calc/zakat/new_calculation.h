#pragma once

#include "calc/files/settings_file.h"
#include "calc/zakat/calculation_record.h"

namespace norvat {

// The record a new calculation starts with: the reset values for the given day (its month
// name and year), then the gold price and weight of the settings. A key a calculation file
// lacks keeps this value when the file is opened after New.
CalculationRecord newCalculationRecord(const StoredSettings& settings, int year, int month);

} // namespace norvat
