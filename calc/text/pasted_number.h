#pragma once

#include "calc/text/locale_format.h"

#include <optional>
#include <string_view>

namespace norvat {

// Reads a number pasted into a calculator: a plain number text, or any number the program
// itself shows in the locale: a money text ("Rp1.500.000,00", "(Rp5,00)"), a grouped or
// percentage text ("1.500.000,00", "2,50%"); and, as people copy from elsewhere, a plain
// number written with "." or "," as its decimal mark. Anything else is no number.
std::optional<long double> readPastedNumber(std::string_view text, const LocaleFormat& format);

} // namespace norvat
