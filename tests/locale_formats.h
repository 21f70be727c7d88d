#pragma once

// The two locale formats the tests use, so each test chooses its locale.

#include "calc/text/locale_format.h"

namespace testing_support {

// Indonesian-style: "Rp1.234,50", "-Rp1.234,50".
inline norvat::LocaleFormat indonesianFormat() {
    norvat::LocaleFormat format;
    format.currencySymbol = "Rp";
    format.positiveCurrencyFormat = 0;
    format.negativeCurrencyFormat = 1;
    format.currencyDecimals = 2;
    format.thousandSeparator = ".";
    format.decimalSeparator = ",";
    return format;
}

// English-style: "$1,234.50".
inline norvat::LocaleFormat englishFormat() {
    norvat::LocaleFormat format;
    format.currencySymbol = "$";
    format.thousandSeparator = ",";
    format.decimalSeparator = ".";
    return format;
}

} // namespace testing_support
