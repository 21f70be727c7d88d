#pragma once

#include <string>
#include <string_view>

namespace norvat {

// The whole content of a file; empty when it is missing or cannot be read.
std::string readWholeFile(const std::string& path);

// Replaces the file with bytes, all or nothing: the target ends up holding either its old
// bytes or all of the new ones, keeping its permissions, and a symbolic link is written
// through. Throws "Unable to write to <path>" and leaves the old file untouched.
void writeFileAtomically(const std::string& path, std::string_view bytes);

} // namespace norvat
