/*
 * Holds the program's one shared locale format, cLocale() until another is set.
 */
#include "controls/active_locale.h"

namespace norvat {

namespace {

LocaleFormat& storedFormat() {
    static LocaleFormat format = LocaleFormat::cLocale();
    return format;
}

} // namespace

const LocaleFormat& activeLocaleFormat() {
    return storedFormat();
}

void setActiveLocaleFormat(const LocaleFormat& format) {
    // Assigns in place, so references handed out earlier show the new format.
    storedFormat() = format;
}

} // namespace norvat
