/*
 * Collects the current user's regional settings from Windows as UTF-8 texts and hands them to
 * localeFormatFrom, which builds the LocaleFormat. A setting that cannot be read stays an empty
 * text.
 */
#include "calc/platform/system_locale.h"
#include "calc/platform/utf16_names.h"
#include "calc/text/regional_settings.h"

#include <windows.h>

namespace norvat {

namespace {

// One value of the user's regional settings, as Windows hands it out.
std::string userValue(LCTYPE type) {
    wchar_t value[LOCALE_NAME_MAX_LENGTH * 2] = {};
    const int length =
        GetLocaleInfoEx(LOCALE_NAME_USER_DEFAULT, type, value, int(std::size(value)));
    // The returned length counts the terminating null: 0 means failure and 1 an empty value. For
    // "Rp" it is 3, of which 2 characters are kept.
    if (length <= 1)
        return {};
    return utf8FromWide(std::wstring_view(value, std::size_t(length - 1)));
}

} // namespace

LocaleFormat readPlatformLocaleFormat() {
    RegionalSettings settings;
    settings.currencySymbol = userValue(LOCALE_SCURRENCY);
    settings.positiveForm = userValue(LOCALE_ICURRENCY);
    settings.negativeForm = userValue(LOCALE_INEGCURR);
    settings.currencyDecimals = userValue(LOCALE_ICURRDIGITS);
    settings.decimalSeparator = userValue(LOCALE_SDECIMAL);
    settings.thousandSeparator = userValue(LOCALE_STHOUSAND);
    settings.grouping = userValue(LOCALE_SGROUPING);
    settings.firstDayOfWeek = userValue(LOCALE_IFIRSTDAYOFWEEK);
    return localeFormatFrom(settings);
}

} // namespace norvat
