#pragma once

#include <QColor>
#include <QGuiApplication>
#include <QPalette>

class QWidget;

namespace norvat {

// The pages are a white surface with the window-text colour on it, and those two go
// together: under a dark colour scheme the surface takes the scheme's base colour and the
// text its text colour, so the page stays readable. Under a light scheme nothing changes.

bool isDarkScheme(const QPalette& scheme);
QColor pageSurfaceColour(const QPalette& scheme = QGuiApplication::palette());
QColor pageTextColour(const QPalette& scheme = QGuiApplication::palette());

// The palette of a page (and of everything on it) under the scheme: surface and text as
// above; fields, buttons and lists keep the scheme's own colours.
QPalette pagePalette(const QPalette& scheme);

// Paints a label of the page in one of its fixed colours (red, grey, olive). The colour
// keeps its hue; on a dark page it is lightened as far as reading it needs.
void setFixedTextColour(QWidget* widget, const QColor& colour);
// Paints a label of the page in the page's own text colour.
void setPageTextColour(QWidget* widget);

// Gives the page holder the page palette of the scheme, and does so again, with the
// colours of its labels, whenever the desktop's colour scheme changes.
void keepPageColours(QWidget* pageHolder);

} // namespace norvat
