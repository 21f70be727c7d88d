#pragma once

#include "calc/text/locale_format.h"

namespace norvat {

// The locale format the windows show their numbers in. The application sets it at start
// and again when the desktop announces a locale change; tests set their own.
const LocaleFormat& activeLocaleFormat();
void setActiveLocaleFormat(const LocaleFormat& format);

} // namespace norvat
