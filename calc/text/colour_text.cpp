/*
 * Converts 32-bit colour values to text and back, with one table of names serving both directions.
 * Writing prefers the name and falls back to "$" and hex digits; reading tries the names first,
 * then hex after a "$", then a signed decimal. Whatever colourToText writes, colourFromText reads
 * back to the same value. The two number parsers report a bad text as nullopt, and colourFromText
 * alone turns that into a thrown error.
 */
#include "calc/text/colour_text.h"

#include "calc/text/app_error.h"
#include "calc/text/ascii_case.h"

#include <cstdio>

namespace norvat {
namespace {

bool isDecimalDigit(char c) {
    return c >= '0' && c <= '9';
}

// Gives -1 for a character that is no hex digit, which parseHex turns into a refusal.
int hexDigitValue(char c) {
    if (c >= '0' && c <= '9')
        return c - '0';
    if (c >= 'a' && c <= 'f')
        return c - 'a' + 10;
    if (c >= 'A' && c <= 'F')
        return c - 'A' + 10;
    return -1;
}

// "$" and one to eight hex digits: the 32-bit pattern as written.
std::optional<Colour> parseHex(std::string_view digits) {
    // Eight digits fill the 32 bits exactly, so the shift below never pushes a digit out. A lone
    // "$" arrives here as an empty text and is refused.
    if (digits.empty() || digits.size() > 8)
        return std::nullopt;
    Colour value = 0;
    for (const char c : digits) {
        const int digit = hexDigitValue(c);
        if (digit < 0)
            return std::nullopt;
        // Each step makes room for four more bits: "FF" goes from 0 to 15 to 255, the value of
        // clRed.
        value = (value << 4) | static_cast<Colour>(digit);
    }
    return value;
}

// An optional sign and decimal digits within the range of a signed 32-bit integer; a
// negative number keeps its two's-complement pattern.
std::optional<Colour> parseDecimal(std::string_view text) {
    bool negative = false;
    if (!text.empty() && (text.front() == '+' || text.front() == '-')) {
        negative = text.front() == '-';
        text.remove_prefix(1);
    }
    if (text.empty())
        return std::nullopt;
    // The negative side reaches one further: "-2147483648" is accepted and becomes 0x80000000,
    // while "2147483648" is refused.
    const std::int64_t limit = negative ? 2147483648LL : 2147483647LL;
    std::int64_t magnitude = 0;
    for (const char c : text) {
        if (!isDecimalDigit(c))
            return std::nullopt;
        magnitude = magnitude * 10 + (c - '0');
        // Testing after each digit keeps the 64-bit magnitude from overflowing, however long the
        // text is.
        if (magnitude > limit)
            return std::nullopt;
    }
    const std::int64_t value = negative ? -magnitude : magnitude;
    // The conversion to unsigned wraps modulo 2^32, so -1 becomes 0xFFFFFFFF.
    return static_cast<Colour>(static_cast<std::uint32_t>(value));
}

} // namespace

const std::array<NamedColour, 52>& namedColours() {
    static const std::array<NamedColour, 52> colours{{
        {"clBlack", 0x00000000},
        {"clMaroon", 0x00000080},
        {"clGreen", 0x00008000},
        {"clOlive", 0x00008080},
        {"clNavy", 0x00800000},
        {"clPurple", 0x00800080},
        {"clTeal", 0x00808000},
        {"clGray", 0x00808080},
        {"clSilver", 0x00C0C0C0},
        {"clRed", 0x000000FF},
        {"clLime", 0x0000FF00},
        {"clYellow", 0x0000FFFF},
        {"clBlue", 0x00FF0000},
        {"clFuchsia", 0x00FF00FF},
        {"clAqua", 0x00FFFF00},
        {"clWhite", 0x00FFFFFF},
        {"clMoneyGreen", 0x00C0DCC0},
        {"clSkyBlue", 0x00F0CAA6},
        {"clCream", 0x00F0FBFF},
        {"clMedGray", 0x00A4A0A0},
        {"clActiveBorder", 0x8000000A},
        {"clActiveCaption", 0x80000002},
        {"clAppWorkSpace", 0x8000000C},
        {"clBackground", 0x80000001},
        {"clBtnFace", 0x8000000F},
        {"clBtnHighlight", 0x80000014},
        {"clBtnShadow", 0x80000010},
        {"clBtnText", 0x80000012},
        {"clCaptionText", 0x80000009},
        {"clDefault", 0x20000000},
        {"clGradientActiveCaption", 0x8000001B},
        {"clGradientInactiveCaption", 0x8000001C},
        {"clGrayText", 0x80000011},
        {"clHighlight", 0x8000000D},
        {"clHighlightText", 0x8000000E},
        {"clHotLight", 0x8000001A},
        {"clInactiveBorder", 0x8000000B},
        {"clInactiveCaption", 0x80000003},
        {"clInactiveCaptionText", 0x80000013},
        {"clInfoBk", 0x80000018},
        {"clInfoText", 0x80000017},
        {"clMenu", 0x80000004},
        {"clMenuBar", 0x8000001E},
        {"clMenuHighlight", 0x8000001D},
        {"clMenuText", 0x80000007},
        {"clNone", 0x1FFFFFFF},
        {"clScrollBar", 0x80000000},
        {"cl3DDkShadow", 0x80000015},
        {"cl3DLight", 0x80000016},
        {"clWindow", 0x80000005},
        {"clWindowFrame", 0x80000006},
        {"clWindowText", 0x80000008},
    }};
    return colours;
}

std::optional<std::string> colourName(Colour colour) {
    // The values in the table are all different, so at most one name fits and the order of the
    // search does not matter. All 32 bits must match.
    for (const NamedColour& named : namedColours()) {
        if (named.value == colour)
            return std::string(named.name);
    }
    return std::nullopt;
}

std::string spacedColourName(std::string_view name) {
    if (name.starts_with("cl"))
        name.remove_prefix(2);
    std::string spaced;
    for (std::size_t i = 0; i < name.size(); ++i) {
        // Only capitals bring a blank, and each one does: "cl3DDkShadow" becomes "3 D Dk Shadow".
        // The first character is left out so that the text does not begin with a blank.
        if (i > 0 && name[i] >= 'A' && name[i] <= 'Z')
            spaced += ' ';
        spaced += name[i];
    }
    return spaced;
}

std::string colourToText(Colour colour) {
    if (auto name = colourName(colour))
        return *name;
    // Room for "$", eight digits and the terminating zero.
    char text[10];
    std::snprintf(text, sizeof text, "$%08X", static_cast<unsigned>(colour));
    return text;
}

Colour colourFromText(std::string_view text) {
    for (const NamedColour& named : namedColours()) {
        if (equalIgnoringAsciiCase(text, named.name))
            return named.value;
    }
    // Blanks are not trimmed, so " 255" is refused. A pattern above 2147483647 needs hex or a
    // minus sign: "$FFFFFFFF" and "-1" give the same value.
    const std::optional<Colour> value =
        text.starts_with('$') ? parseHex(text.substr(1)) : parseDecimal(text);
    if (!value)
        throw notAValidInteger(std::string(text));
    return *value;
}

} // namespace norvat
