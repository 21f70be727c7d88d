#pragma once

class QWidget;

namespace norvat {

// The pages and the program's own dialogs are drawn in pixels, for a desktop font of
// 9 points. A reader who sets a larger desktop font gets them larger by the same measure:
// fonts, fields and places all grow together, so the layout keeps its proportions. A
// smaller desktop font leaves them as drawn. Scaling the whole screen (QT_SCALE_FACTOR,
// QT_FONT_DPI) acts on the pixels themselves and needs nothing of this.

// How much larger than drawn: the desktop font's size over 9 points, at least 1.
double desktopScale();

// A length of the drawing (a font's pixel size, a place, a size) at the desktop's scale.
int scaledToDesktop(int designPixels);

// Moves and sizes the children of a window or page that was laid out in the drawing's
// pixels: places, sizes set by the drawing and fixed sizes grow by desktopScale(), the
// window's fixed size too. A label that was fitted to its text keeps that size, for its
// font has been scaled already (fonts are made at scaledToDesktop sizes). Plain frames are
// scaled with what they hold; controls lay out their own parts.
void scaleLayoutToDesktop(QWidget* window);

} // namespace norvat
