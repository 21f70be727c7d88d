#pragma once

#include <string>
#include <string_view>

namespace norvat {

// Windows speaks UTF-16 and the program UTF-8. A sequence that is not valid UTF-8 (or
// UTF-16) converts to an empty text, so a bad name is refused instead of mangled.
std::wstring wideFromUtf8(std::string_view text);
std::string utf8FromWide(std::wstring_view text);

} // namespace norvat
