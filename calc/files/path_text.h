#pragma once

#include <QString>

#include <string>
#include <string_view>

namespace norvat {

// A file's path is bytes; the windows hold it as text. A name need not be UTF-8 (a file
// copied from an older system), and the path must still open the file it came from, so the
// conversion keeps every byte: valid UTF-8 becomes its characters, any other byte the lone
// surrogate U+DC80 + byte (as Python's "surrogateescape"), which no UTF-8 name gives.
QString pathText(std::string_view bytes);

// The bytes of a path held as text by pathText, exactly as they were.
std::string pathBytes(const QString& path);

} // namespace norvat
