#pragma once

#include "calc/text/locale_format.h"

#include <string>

namespace norvat {

// The regional settings of a Windows user as its locale functions hand them out: every
// value a text, numbers in decimal digits, all converted to UTF-8.
struct RegionalSettings {
    std::string currencySymbol;    // "$", "Rp", "€"
    std::string positiveForm;      // "0".."3": where the symbol goes
    std::string negativeForm;      // "0".."15": where symbol, sign or brackets go
    std::string currencyDecimals;  // "2"
    std::string decimalSeparator;  // ","
    std::string thousandSeparator; // "."
    std::string grouping;          // "3;0", or "0" for no grouping at all
    std::string firstDayOfWeek;    // "0" Monday .. "6" Sunday
};

// The money and number formats those settings describe. A value that is missing or out of
// its range keeps the "C" locale's.
LocaleFormat localeFormatFrom(const RegionalSettings& settings);

} // namespace norvat
