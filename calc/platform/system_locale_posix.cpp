#include "calc/platform/system_locale.h"

#include <QLocale>

#include <climits>
#include <clocale>
#include <cstring>
#include <iconv.h>
#include <langinfo.h>

namespace norvat {

namespace {

bool isSpecified(int posixValue) {
    return posixValue != CHAR_MAX;
}

// localeconv() texts are in the locale's own character set; the program works in UTF-8.
std::string toUtf8(const char* text) {
    const char* codeset = nl_langinfo(CODESET);
    if (*text == '\0' || std::strcmp(codeset, "UTF-8") == 0)
        return text;
    iconv_t converter = iconv_open("UTF-8", codeset);
    if (converter == reinterpret_cast<iconv_t>(-1))
        return text;
    std::string input(text);
    std::string output(input.size() * 4, '\0');
    char* in = input.data();
    char* out = output.data();
    size_t inLeft = input.size();
    size_t outLeft = output.size();
    const size_t converted = iconv(converter, &in, &inLeft, &out, &outLeft);
    iconv_close(converter);
    if (converted == static_cast<size_t>(-1))
        return text;
    output.resize(output.size() - outLeft);
    return output;
}

bool groupsDigits(const char* grouping) {
    return grouping[0] > 0 && grouping[0] != CHAR_MAX;
}

} // namespace

LocaleFormat readPlatformLocaleFormat() {
    LocaleFormat format = LocaleFormat::cLocale();
    std::setlocale(LC_ALL, "");
    const lconv* conventions = std::localeconv();
    // Copied at once: the next setlocale() may overwrite what localeconv() points to.
    format.currencySymbol = toUtf8(conventions->currency_symbol);
    if (isSpecified(conventions->frac_digits))
        format.currencyDecimals = conventions->frac_digits;
    format.positiveCurrencyFormat =
        positiveFormFromPosix(conventions->p_cs_precedes, conventions->p_sep_by_space);
    format.negativeCurrencyFormat = negativeFormFromPosix(
        conventions->n_cs_precedes, conventions->n_sep_by_space, conventions->n_sign_posn);
    if (*conventions->decimal_point != '\0')
        format.decimalSeparator = toUtf8(conventions->decimal_point);
    if (groupsDigits(conventions->grouping))
        format.thousandSeparator = toUtf8(conventions->thousands_sep);

    // The texts are formatted by the program itself; everything else (Qt, printf) must
    // keep reading and writing "." as the decimal point.
    std::setlocale(LC_NUMERIC, "C");

    format.firstDayOfWeek = static_cast<int>(QLocale::system().firstDayOfWeek());
    return format;
}

} // namespace norvat
