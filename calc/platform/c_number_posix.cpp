/*
 * Reads a number with strtold_l under a "C" locale object created once and then kept.
 */
#include "calc/platform/c_number.h"

#include <clocale>
#include <cstdlib>
#include <locale.h>

namespace norvat {

long double readCNumber(const std::string& text, char** end) {
    static const locale_t cLocale = newlocale(LC_ALL_MASK, "C", locale_t(nullptr));
    return strtold_l(text.c_str(), end, cLocale);
}

} // namespace norvat
