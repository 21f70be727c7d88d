/*
 * Measures the first character of a UTF-8 text in two steps: decodeUtf8 checks and decodes it,
 * then columnsOf asks GetStringTypeW what kind of character it is. A sequence that decodeUtf8
 * rejects counts as one byte and one column.
 */
#include "calc/platform/character_columns.h"

#include <windows.h>

namespace norvat {

namespace {

struct Decoded {
    char32_t character = 0;
    std::size_t length = 0; // 0: no valid character starts here
};

// Strict UTF-8: no overlong forms, no surrogates, nothing beyond U+10FFFF.
Decoded decodeUtf8(std::string_view text) {
    const auto byte = [&](std::size_t at) {
        return static_cast<unsigned char>(text[at]);
    };
    const unsigned char lead = byte(0);
    std::size_t length = 0;
    char32_t character = 0;
    char32_t lowest = 0;
    if (lead < 0x80)
        return {lead, 1};
    if (lead >= 0xc2 && lead <= 0xdf) {
        length = 2, character = lead & 0x1f, lowest = 0x80;
    } else if (lead >= 0xe0 && lead <= 0xef) {
        length = 3, character = lead & 0x0f, lowest = 0x800;
    } else if (lead >= 0xf0 && lead <= 0xf4) {
        length = 4, character = lead & 0x07, lowest = 0x10000;
    } else {
        // A continuation byte cannot lead, and 0xc0 and 0xc1 could only begin overlong forms.
        return {};
    }
    if (text.size() < length)
        return {};
    for (std::size_t at = 1; at < length; ++at) {
        if ((byte(at) & 0xc0) != 0x80)
            return {};
        // Each further byte adds six bits: c3 a9 starts with 3 and gives 3 * 64 + 0x29 = 0xe9.
        character = (character << 6) | (byte(at) & 0x3f);
    }
    // The lead byte alone does not rule these out: e0 80 80 decodes to 0, below its lowest 0x800,
    // and f4 90 80 80 to 0x110000.
    if (character < lowest || character > 0x10ffff || (character >= 0xd800 && character <= 0xdfff))
        return {};
    return {character, length};
}

std::size_t columnsOf(char32_t character) {
    wchar_t units[2];
    int count = 1;
    if (character >= 0x10000) {
        // UTF-16 needs a surrogate pair here: U+1F600 leaves 0xf600, which splits into d83d and
        // de00.
        units[0] = wchar_t(0xd800 + ((character - 0x10000) >> 10));
        units[1] = wchar_t(0xdc00 + ((character - 0x10000) & 0x3ff));
        count = 2;
    } else {
        units[0] = wchar_t(character);
    }
    WORD types[2] = {};
    if (!GetStringTypeW(CT_CTYPE3, units, count, types))
        return 1;
    // Tested before the wide classes, so a nonspacing mark takes no column even if it also carries
    // one of their flags.
    if (types[0] & C3_NONSPACING)
        return 0;
    if (types[0] & (C3_FULLWIDTH | C3_IDEOGRAPH | C3_HIRAGANA | C3_KATAKANA))
        return 2;
    return 1;
}

} // namespace

TextCharacter firstCharacter(std::string_view text) {
    const Decoded decoded = decodeUtf8(text);
    if (decoded.length == 0)
        return {1, 1};
    return {decoded.length, columnsOf(decoded.character)};
}

} // namespace norvat
