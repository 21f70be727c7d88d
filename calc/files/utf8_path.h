#pragma once

#include <filesystem>
#include <string>

namespace norvat {

// The program keeps file names as UTF-8 text; std::filesystem's narrow strings are the
// system's code page on Windows, which cannot hold every name. These convert through UTF-8
// on every system (on POSIX the bytes pass unchanged, valid UTF-8 or not).
inline std::filesystem::path pathFromUtf8(const std::string& name) {
    return std::filesystem::path(std::u8string(name.begin(), name.end()));
}

inline std::string utf8FromPath(const std::filesystem::path& path) {
    const std::u8string name = path.u8string();
    return std::string(name.begin(), name.end());
}

} // namespace norvat
