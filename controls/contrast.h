#pragma once

#include <QColor>

namespace norvat {

// Relative luminance of a colour as sRGB: 0 for black, 1 for white.
double relativeLuminance(const QColor& colour);

// The contrast ratio of two colours, from 1 (the same) to 21 (black on white).
double contrastRatio(const QColor& a, const QColor& b);

// The colour lightened, keeping its hue and saturation, just as far as it needs to stand
// out from a dark background by the given ratio. On a light background, or when it stands
// out already, it stays as it is.
QColor lightenedFor(const QColor& colour, const QColor& background, double ratio = 4.5);

// The colour made to stand out from the background by the given ratio, keeping its hue and
// saturation: lightened on a dark background, darkened on a light one, just as far as it
// needs. A colour that stands out already stays as it is.
QColor standingOutFrom(const QColor& colour, const QColor& background, double ratio = 4.5);

// A background colour darkened, keeping its hue and saturation, just as far as a light text
// on it needs to stand out by the given ratio. It stays as it is when the text is dark or
// stands out already.
QColor darkenedFor(const QColor& background, const QColor& text, double ratio = 4.5);

} // namespace norvat
