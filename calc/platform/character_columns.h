#pragma once

#include <cstddef>
#include <string_view>

namespace norvat {

// The first character of a UTF-8 text: how many bytes it takes and how many columns it
// fills in a terminal, as the system's Unicode tables give them whatever the user's locale:
// wide East Asian characters two, combining marks none, a control one. A byte that starts
// no character is a character of one byte and one column.
struct TextCharacter {
    std::size_t length = 1;
    std::size_t columns = 1;
};
TextCharacter firstCharacter(std::string_view text);

} // namespace norvat
