#include "calc/text/logged_on_user.h"

#include <pwd.h>
#include <unistd.h>
#include <vector>

namespace norvat {

namespace {
constexpr std::size_t longestName = 256;
} // namespace

std::string loggedOnUserName() {
    // The account database, not the environment: a variable can name anyone.
    long suggested = sysconf(_SC_GETPW_R_SIZE_MAX);
    std::vector<char> buffer(suggested > 0 ? std::size_t(suggested) : 16384);
    passwd entry{};
    passwd* found = nullptr;
    if (getpwuid_r(getuid(), &entry, buffer.data(), buffer.size(), &found) != 0 || !found ||
        !found->pw_name)
        return {};
    std::string name(found->pw_name);
    if (name.size() > longestName)
        name.resize(longestName);
    return name;
}

} // namespace norvat
