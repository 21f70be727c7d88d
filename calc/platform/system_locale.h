#pragma once

#include "calc/text/locale_format.h"

namespace norvat {

// The user's money and number formats as the system keeps them: the C library's locale
// (setlocale(LC_ALL, ""), localeconv()) on POSIX, the regional settings on Windows.
LocaleFormat readPlatformLocaleFormat();

} // namespace norvat
