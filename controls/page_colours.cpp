#include "controls/page_colours.h"

#include "controls/contrast.h"

#include <QWidget>

namespace norvat {

namespace {

void setTextColour(QWidget* widget, const QColor& colour) {
    QPalette palette = widget->palette();
    palette.setColor(QPalette::WindowText, colour);
    widget->setPalette(palette);
}

} // namespace

bool isDarkScheme(const QPalette& scheme) {
    return relativeLuminance(scheme.color(QPalette::Active, QPalette::Base)) <
           relativeLuminance(scheme.color(QPalette::Active, QPalette::Text));
}

QColor pageSurfaceColour(const QPalette& scheme) {
    return isDarkScheme(scheme) ? scheme.color(QPalette::Active, QPalette::Base)
                                : QColor(Qt::white);
}

QColor pageTextColour(const QPalette& scheme) {
    return scheme.color(QPalette::Active,
                        isDarkScheme(scheme) ? QPalette::Text : QPalette::WindowText);
}

QPalette pagePalette(const QPalette& scheme) {
    QPalette palette = scheme;
    const QColor surface = pageSurfaceColour(scheme);
    palette.setColor(QPalette::Window, surface);
    if (!isDarkScheme(scheme))
        palette.setColor(QPalette::Base, surface);
    palette.setColor(QPalette::WindowText, pageTextColour(scheme));
    return palette;
}

void setFixedTextColour(QWidget* widget, const QColor& colour) {
    setTextColour(widget, lightenedFor(colour, pageSurfaceColour()));
}

void setPageTextColour(QWidget* widget) {
    setTextColour(widget, pageTextColour());
}

} // namespace norvat
