#include "controls/desktop_scale.h"

#include <QApplication>
#include <QFontInfo>
#include <QFrame>
#include <QLabel>
#include <QtMath>
#include <algorithm>

namespace norvat {

namespace {

constexpr double designPointSize = 9.0;

int scaled(int pixels, double scale) {
    return qRound(pixels * scale);
}

QSize scaled(const QSize& size, double scale) {
    return {scaled(size.width(), scale), scaled(size.height(), scale)};
}

// A fixed width or height (minimum equal to maximum) grows with the drawing; free ones stay
// free.
void scaleFixedSize(QWidget* widget, double scale) {
    const QSize minimum = widget->minimumSize();
    const QSize maximum = widget->maximumSize();
    if (minimum.width() == maximum.width())
        widget->setFixedWidth(scaled(minimum.width(), scale));
    if (minimum.height() == maximum.height())
        widget->setFixedHeight(scaled(minimum.height(), scale));
}

// A frame that only groups what it holds (the about box's footer): its children are placed
// in the drawing's pixels too. A control's parts are its own to place.
bool holdsDrawnChildren(const QWidget* widget) {
    return widget->metaObject() == &QFrame::staticMetaObject ||
           widget->metaObject() == &QWidget::staticMetaObject;
}

void scaleChildren(QWidget* parent, double scale) {
    for (QWidget* child : parent->findChildren<QWidget*>(Qt::FindDirectChildrenOnly)) {
        if (child->isWindow())
            continue;
        const QRect place = child->geometry();
        const auto* label = qobject_cast<QLabel*>(child);
        // Widgets never sized are fitted to their content when shown; a label fitted to
        // its text was measured in its scaled font.
        const bool drawnSize =
            child->testAttribute(Qt::WA_Resized) && !(label && place.size() == label->sizeHint());
        scaleFixedSize(child, scale);
        if (drawnSize)
            child->setGeometry(QRect(QPoint(scaled(place.x(), scale), scaled(place.y(), scale)),
                                     scaled(place.size(), scale)));
        else
            child->move(scaled(place.x(), scale), scaled(place.y(), scale));
        if (holdsDrawnChildren(child))
            scaleChildren(child, scale);
    }
}

} // namespace

double desktopScale() {
    // The size asked for: the font found may be a fraction larger, rounded to whole pixels.
    const QFont desktop = QApplication::font();
    const double points =
        desktop.pointSizeF() > 0 ? desktop.pointSizeF() : QFontInfo(desktop).pointSizeF();
    return std::max(1.0, points / designPointSize);
}

int scaledToDesktop(int designPixels) {
    return scaled(designPixels, desktopScale());
}

void scaleLayoutToDesktop(QWidget* window) {
    const double scale = desktopScale();
    if (scale == 1.0)
        return;
    scaleFixedSize(window, scale);
    scaleChildren(window, scale);
}

} // namespace norvat
