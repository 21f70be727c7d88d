#include "controls/colour_role.h"

#include <QGuiApplication>
#include <QPalette>

namespace norvat {

namespace {

// The palette colour that plays the part of the Windows system colour number n; an
// invalid colour for numbers Windows does not define.
QColor systemColour(unsigned number) {
    const QPalette palette = QGuiApplication::palette();
    const auto active = [&](QPalette::ColorRole role) {
        return palette.color(QPalette::Active, role);
    };
    switch (number) {
    case 0: // scroll bar
        return active(QPalette::Button);
    case 1: // desktop background
        return active(QPalette::Window);
    case 2: // active caption
        return active(QPalette::Highlight);
    case 3: // inactive caption
        return palette.color(QPalette::Inactive, QPalette::Highlight);
    case 4: // menu
        return active(QPalette::Window);
    case 5: // window
        return active(QPalette::Base);
    case 6: // window frame
        return active(QPalette::Shadow);
    case 7: // menu text
        return active(QPalette::WindowText);
    case 8: // window text
        return active(QPalette::WindowText);
    case 9: // caption text
        return active(QPalette::HighlightedText);
    case 10: // active border
    case 11: // inactive border
        return active(QPalette::Window);
    case 12: // application workspace
        return active(QPalette::Dark);
    case 13: // highlight
        return active(QPalette::Highlight);
    case 14: // highlight text
        return active(QPalette::HighlightedText);
    case 15: // button face
        return active(QPalette::Button);
    case 16: // button shadow
        return active(QPalette::Dark);
    case 17: // grey text
        return palette.color(QPalette::Disabled, QPalette::Text);
    case 18: // button text
        return active(QPalette::ButtonText);
    case 19: // inactive caption text
        return palette.color(QPalette::Inactive, QPalette::HighlightedText);
    case 20: // button highlight
        return active(QPalette::Light);
    case 21: // 3D dark shadow
        return active(QPalette::Shadow);
    case 22: // 3D light
        return active(QPalette::Midlight);
    case 23: // tooltip text
        return active(QPalette::ToolTipText);
    case 24: // tooltip background
        return active(QPalette::ToolTipBase);
    case 26: // hot-tracked item
        return active(QPalette::Link);
    case 27: // gradient of the active caption
        return active(QPalette::Highlight).lighter(150);
    case 28: // gradient of the inactive caption
        return palette.color(QPalette::Inactive, QPalette::Highlight).lighter(175);
    case 29: // menu highlight
        return active(QPalette::Highlight);
    case 30: // menu bar
        return active(QPalette::Window);
    default:
        return QColor();
    }
}

} // namespace

QColor toQColor(Colour colour) {
    if (colour == clNone || colour == clDefault)
        return QColor();
    if ((colour & 0xFF000000u) == systemColourBase)
        return systemColour(colour & 0xFFu);
    return QColor(int(colour & 0xFFu), int((colour >> 8) & 0xFFu), int((colour >> 16) & 0xFFu));
}

} // namespace norvat
