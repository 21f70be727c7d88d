/*
 * Supplies the formats for money and numbers, and translates the POSIX description of where
 * symbol, space and sign stand into the numbered currency forms. The translation is a lookup in
 * two tables, with a default form when the locale leaves a needed value open. The form numbers are
 * an agreement with the shape tables in number_text.cpp, so the two must change together.
 */
#include "calc/text/locale_format.h"

#include "calc/platform/system_locale.h"
#include "calc/text/regional_settings.h"

#include <climits>
#include <cstdlib>
#include <string_view>
#include <vector>

namespace norvat {

namespace {

// Positive forms by [symbol before][with space].
constexpr int positiveForms[2][2] = {
    {1, 3}, // symbol after:  "1.1$", "1.1 $"
    {0, 2}, // symbol before: "$1.1", "$ 1.1"
};

// Negative forms by [symbol before][with space][sign position 0..4].
constexpr int negativeForms[2][2][5] = {
    {{4, 5, 7, 6, 7}, {15, 8, 10, 13, 10}}, // symbol after
    {{0, 1, 3, 1, 2}, {14, 9, 11, 9, 12}},  // symbol before
};

constexpr int cPositiveForm = 0;
constexpr int cNegativeForm = 1;
constexpr int defaultCurrencyDecimals = 2;

// localeconv() marks a value the locale does not specify with CHAR_MAX.
bool isSpecified(int posixValue) {
    return posixValue != CHAR_MAX;
}

// sep_by_space 2 puts the space between sign and symbol; of the two rows it is closest to
// the one with a space.
bool withSpace(int sepBySpace) {
    return sepBySpace != 0;
}

} // namespace

LocaleFormat LocaleFormat::cLocale() {
    LocaleFormat format;
    format.currencySymbol.clear();
    format.positiveCurrencyFormat = cPositiveForm;
    format.negativeCurrencyFormat = cNegativeForm;
    format.currencyDecimals = defaultCurrencyDecimals;
    format.thousandSeparator.clear();
    format.decimalSeparator = ".";
    format.firstDayOfWeek = 1;
    return format;
}

int positiveFormFromPosix(int csPrecedes, int sepBySpace) {
    if (!isSpecified(csPrecedes) || !isSpecified(sepBySpace))
        return cPositiveForm;
    return positiveForms[csPrecedes != 0][withSpace(sepBySpace)];
}

// An unspecified sign position fails the range test as well. With the symbol before the number and
// sign position 1, no space gives form 1, "-$1.1", and a space gives form 9, "-$ 1.1".
int negativeFormFromPosix(int csPrecedes, int sepBySpace, int signPosn) {
    if (!isSpecified(csPrecedes) || !isSpecified(sepBySpace) || signPosn < 0 || signPosn > 4)
        return cNegativeForm;
    return negativeForms[csPrecedes != 0][withSpace(sepBySpace)][signPosn];
}

LocaleFormat readSystemLocaleFormat() {
    LocaleFormat format = readPlatformLocaleFormat();
    const char* fixed = std::getenv("NORVAT_TEST_REGIONAL_SETTINGS");
    if (fixed == nullptr || *fixed == '\0')
        return format;
    std::vector<std::string> values;
    for (std::string_view rest(fixed);;) {
        const std::size_t end = rest.find('|');
        // At the last value end is npos and substr takes all that is left; a trailing "|"
        // therefore still adds an empty value.
        values.emplace_back(rest.substr(0, end));
        if (end == std::string_view::npos)
            break;
        rest.remove_prefix(end + 1);
    }
    // Missing values become empty and surplus ones are dropped, so the eight indexes below always
    // exist.
    values.resize(8);
    return localeFormatFrom(
        {values[0], values[1], values[2], values[3], values[4], values[5], values[6], values[7]});
}

} // namespace norvat
