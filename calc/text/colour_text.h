#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace norvat {

// 0x00BBGGRR for an RGB colour (red in the low byte), 0x80000000 + n for system colour n,
// clNone and clDefault for the two special values.
using Colour = std::uint32_t;

inline constexpr Colour clBlack = 0x00000000;
inline constexpr Colour clRed = 0x000000FF;
inline constexpr Colour clLime = 0x0000FF00;
inline constexpr Colour clWhite = 0x00FFFFFF;
inline constexpr Colour clSkyBlue = 0x00F0CAA6;
inline constexpr Colour clNone = 0x1FFFFFFF;
inline constexpr Colour clDefault = 0x20000000;
inline constexpr Colour systemColourBase = 0x80000000;

struct NamedColour {
    const char* name; // "clSkyBlue"
    Colour value;
};

// The 52 named colours in their fixed order: 16 standard, 4 extended, then the system
// colours with clDefault and clNone.
const std::array<NamedColour, 52>& namedColours();

// The name of a colour, when it has one.
std::optional<std::string> colourName(Colour colour);

// "Sky Blue" for "clSkyBlue": no "cl", a blank before every inner capital.
std::string spacedColourName(std::string_view name);

// Its name, or "$" and 8 upper-case hex digits.
std::string colourToText(Colour colour);

// A name (any case), a decimal 32-bit integer, or "$" and hex digits. Anything else throws
// "'<text>' is not a valid integer value".
Colour colourFromText(std::string_view text);

} // namespace norvat
