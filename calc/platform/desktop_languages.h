#pragma once

#include <string>

namespace norvat {

// The languages the desktop gives the user, in the terms gettext reads them: the list of
// languages in reading order ("ms:en", the variable LANGUAGE) and the locale names of the
// variables LC_ALL, LC_MESSAGES and LANG. What a system does not say is empty.
struct DesktopLanguages {
    std::string language;
    std::string lcAll;
    std::string lcMessages;
    std::string lang;
};
DesktopLanguages desktopLanguages();

} // namespace norvat
