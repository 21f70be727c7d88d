#include "calc/text/printable_text.h"

namespace norvat {
namespace {

// The length of the control character that starts at text[i], or 0 when none does.
std::size_t controlLength(const std::string& text, std::size_t i, LineBreaks lineBreaks) {
    const auto at = [&text](std::size_t index) {
        return index < text.size() ? static_cast<unsigned char>(text[index]) : 0u;
    };
    const unsigned byte = at(i);
    if (byte < 0x20 || byte == 0x7F) {
        const bool layout = byte == '\n' || byte == '\r' || byte == '\t';
        return layout && lineBreaks == LineBreaks::Kept ? 0 : 1;
    }
    // U+0080 to U+009F, the second set of controls: a terminal may take U+009B for the start
    // of an escape sequence.
    if (byte == 0xC2 && at(i + 1) >= 0x80 && at(i + 1) <= 0x9F)
        return 2;
    if (byte == 0xE2 && at(i + 1) == 0x80 && at(i + 2) >= 0xAA && at(i + 2) <= 0xAE)
        return 3; // U+202A to U+202E
    if (byte == 0xE2 && at(i + 1) == 0x81 && at(i + 2) >= 0xA6 && at(i + 2) <= 0xA9)
        return 3; // U+2066 to U+2069
    return 0;
}

} // namespace

std::string printable(const std::string& text, LineBreaks lineBreaks) {
    std::string shown;
    shown.reserve(text.size());
    for (std::size_t i = 0; i < text.size();) {
        if (const std::size_t length = controlLength(text, i, lineBreaks); length > 0) {
            shown += '?';
            i += length;
        } else {
            shown += text[i++];
        }
    }
    return shown;
}

bool hasControlCharacter(const std::string& text) {
    for (std::size_t i = 0; i < text.size(); ++i)
        if (controlLength(text, i, LineBreaks::Shown) > 0)
            return true;
    return false;
}

} // namespace norvat
