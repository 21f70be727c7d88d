#pragma once

#include <string>

namespace norvat {

// strtold in the "C" locale ("." as the decimal point), whatever locale the program runs
// under: the number's digits are read to the nearest long double.
long double readCNumber(const std::string& text, char** end);

} // namespace norvat
