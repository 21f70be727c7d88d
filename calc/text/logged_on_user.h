#pragma once

#include <string>

namespace norvat {

// The account name of the user running the program, as the system's user database knows
// it; at most 256 characters, and empty when it cannot be found.
std::string loggedOnUserName();

} // namespace norvat
