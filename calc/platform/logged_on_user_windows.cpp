#include "calc/platform/utf16_names.h"
#include "calc/text/logged_on_user.h"

#include <windows.h>

namespace norvat {

namespace {
// Windows' own limit on an account name (UNLEN) and its terminating zero.
constexpr DWORD longestName = 256;
} // namespace

std::string loggedOnUserName() {
    // The account the process runs as, not %USERNAME%: a variable can name anyone.
    wchar_t name[longestName + 1] = {};
    DWORD size = longestName + 1;
    if (!GetUserNameW(name, &size) || size == 0)
        return {};
    std::string utf8 = utf8FromWide(std::wstring_view(name, size - 1));
    if (utf8.size() > longestName)
        utf8.resize(longestName);
    return utf8;
}

} // namespace norvat
