#pragma once

// The locale formats the tests use, so each test chooses its locale.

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

// Malay-style: "RM1,234.50".
inline norvat::LocaleFormat malayFormat() {
    norvat::LocaleFormat format;
    format.currencySymbol = "RM";
    format.thousandSeparator = ",";
    format.decimalSeparator = ".";
    return format;
}

// French-style: "1\u202F234,50 €", grouped with a narrow no-break space (several bytes).
inline norvat::LocaleFormat frenchFormat() {
    norvat::LocaleFormat format;
    format.currencySymbol = "\u20AC";
    format.positiveCurrencyFormat = 3;
    format.negativeCurrencyFormat = 8;
    format.thousandSeparator = "\u202F";
    format.decimalSeparator = ",";
    return format;
}

} // namespace testing_support
