#include "calc/platform/c_number.h"

#include <cstdlib>

namespace norvat {

// The C runtime has no strtold_l, but nothing in the program leaves the "C" locale on
// Windows: the user's formats come from the regional settings, never from setlocale. The
// runtime's strtold (MinGW's own with __USE_MINGW_ANSI_STDIO) reads the full 64-bit
// mantissa, unlike Microsoft's, whose long double is a double.
long double readCNumber(const std::string& text, char** end) {
    return std::strtold(text.c_str(), end);
}

} // namespace norvat
