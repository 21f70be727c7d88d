#pragma once

#include "calc/calculation_record.h"
#include "calc/locale_format.h"

#include <string>

namespace norvat {

// The settings file Norvat beside this program uses: "Norvat.ini" in the program's folder
// when that folder can be written (a build tree, a portable copy), else the user's own
// copy once it exists (an installed copy).
std::string programSettingsFile();

// The record New starts with today: the reset values and the gold values of the settings.
CalculationRecord newCalculationToday(const LocaleFormat& format);

} // namespace norvat
