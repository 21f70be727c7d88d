#pragma once

#include <QString>

#include <string>
#include <string_view>

namespace norvat {

// Text in the files is kept as the bytes it is. Shown in a field it is UTF-8 where the
// bytes are valid UTF-8 and Latin-1 where they are not (a month typed by another tool), so
// that no byte turns into a replacement character.
QString textFromFileBytes(std::string_view bytes);

// The UTF-8 of that text: what the window shows, exports and prints for those bytes.
std::string utf8FromFileBytes(std::string_view bytes);

// The bytes to write for a field's text: the bytes it was read from while the text is
// unchanged, so that opening and saving keeps them as they were; else its UTF-8.
std::string fileBytesForText(const QString& text, const std::string& bytesRead);

} // namespace norvat
