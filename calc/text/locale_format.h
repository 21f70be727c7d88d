#pragma once

#include <string>

namespace norvat {

// What the money and number texts need to know of the user's locale. Separators and the
// symbol are texts (UTF-8), not single bytes: some locales group with U+202F.
struct LocaleFormat {
    std::string currencySymbol;
    // The Windows locale model's currency forms: 0..3 for positive amounts, 0..15 for
    // negative ones (see the table in locale_format.cpp).
    int positiveCurrencyFormat = 0;
    int negativeCurrencyFormat = 1;
    int currencyDecimals = 2;
    std::string thousandSeparator;
    std::string decimalSeparator = ".";
    int firstDayOfWeek = 1; // 1 = Monday ... 7 = Sunday

    // The "C"/"POSIX" locale: no symbol, two decimals, "." and no grouping.
    static LocaleFormat cLocale();

    bool operator==(const LocaleFormat&) const = default;
};

// The POSIX currency placement of localeconv() as the four positive forms.
int positiveFormFromPosix(int csPrecedes, int sepBySpace);
// ...and as the sixteen negative forms.
int negativeFormFromPosix(int csPrecedes, int sepBySpace, int signPosn);

// Reads the user's formats from the system (see readPlatformLocaleFormat). Tests that compare
// the output of two systems set NORVAT_TEST_REGIONAL_SETTINGS to the same formats on both,
// as the regional settings' values separated by "|": symbol, positive form, negative form,
// currency decimals, decimal separator, thousand separator, grouping, first day of week
// ("Rp|0|1|2|,|.|3;0|0"); the system is still read first, for what reading it sets up.
LocaleFormat readSystemLocaleFormat();

} // namespace norvat
