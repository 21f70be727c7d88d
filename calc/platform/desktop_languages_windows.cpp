#include "calc/platform/desktop_languages.h"
#include "calc/platform/utf16_names.h"

#include <windows.h>

#include <vector>

namespace norvat {

namespace {

// The user's display languages in their order ("ms-MY:en-US"), from Windows' own list.
std::string preferredLanguages() {
    ULONG count = 0;
    ULONG size = 0;
    if (!GetUserPreferredUILanguages(MUI_LANGUAGE_NAME, &count, nullptr, &size) || size == 0)
        return {};
    std::vector<wchar_t> names(size);
    if (!GetUserPreferredUILanguages(MUI_LANGUAGE_NAME, &count, names.data(), &size))
        return {};
    std::string list;
    // A list of names, each ended by a zero, the whole ended by another.
    for (const wchar_t* name = names.data(); *name; name += std::wcslen(name) + 1)
        list += (list.empty() ? "" : ":") + utf8FromWide(name);
    return list;
}

std::string userLocaleName() {
    wchar_t name[LOCALE_NAME_MAX_LENGTH] = {};
    const int length = GetUserDefaultLocaleName(name, LOCALE_NAME_MAX_LENGTH);
    return length > 1 ? utf8FromWide(std::wstring_view(name, std::size_t(length - 1))) : "";
}

} // namespace

DesktopLanguages desktopLanguages() {
    return {preferredLanguages(), {}, {}, userLocaleName()};
}

} // namespace norvat
