#pragma once

#include "calc/text/colour_text.h"

#include <QColor>

namespace norvat {

// The colour to paint for a stored colour: RGB as it is, system colours from the matching
// palette role, clNone and clDefault as an invalid (unset) QColor.
QColor toQColor(Colour colour);

} // namespace norvat
