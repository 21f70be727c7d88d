/*
 * Fills DesktopLanguages from four environment variables; an unset one becomes empty text, because
 * a std::string cannot be built from getenv's null.
 */
#include "calc/platform/desktop_languages.h"

#include <cstdlib>

namespace norvat {

namespace {
std::string variable(const char* name) {
    const char* value = std::getenv(name);
    return value ? value : "";
}
} // namespace

DesktopLanguages desktopLanguages() {
    return {variable("LANGUAGE"), variable("LC_ALL"), variable("LC_MESSAGES"), variable("LANG")};
}

} // namespace norvat
