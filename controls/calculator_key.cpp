/*
 * Draws a push button with its own focus frame and text colour, both fitted by lightenedFor to the
 * palette's button colour. The requested text colour is kept unchanged, so each palette change
 * starts from it, not from an adjusted one.
 */
#include "controls/calculator_key.h"

#include "controls/contrast.h"

#include <QEvent>
#include <QPainter>
#include <QScopedValueRollback>

namespace norvat {

namespace {

// A focus frame is no text: it needs the contrast of a control's outline.
constexpr double frameContrast = 3.0;
constexpr int frameWidth = 2;

} // namespace

CalculatorKey::CalculatorKey(QWidget* parent) : QPushButton(parent) {
    // A mouse click leaves the focus where it was.
    setFocusPolicy(Qt::TabFocus);
    // With auto-default on, Enter would click the focused key instead of passing to the parent.
    setAutoDefault(false);
}

void CalculatorKey::setTextColour(const QColor& colour) {
    textColour_ = colour;
    applyTextColour();
}

QColor CalculatorKey::focusFrameColour() const {
    return lightenedFor(palette().color(QPalette::Highlight), palette().color(QPalette::Button),
                        frameContrast);
}

void CalculatorKey::paintEvent(QPaintEvent* event) {
    QPushButton::paintEvent(event);
    if (!hasFocus())
        return;
    QPainter painter(this);
    QPen pen(focusFrameColour(), frameWidth);
    pen.setJoinStyle(Qt::MiterJoin);
    painter.setPen(pen);
    painter.setBrush(Qt::NoBrush);
    // The pen straddles the rectangle's edge: at width 2, an inset of 1 keeps the outer half from
    // being clipped.
    const int inset = frameWidth / 2;
    painter.drawRect(rect().adjusted(inset, inset, -inset, -inset));
}

void CalculatorKey::changeEvent(QEvent* event) {
    QPushButton::changeEvent(event);
    // A new scheme brings a new key face: the text colour is judged against it again.
    if (event->type() == QEvent::PaletteChange && !applying_)
        applyTextColour();
}

void CalculatorKey::applyTextColour() {
    if (!textColour_.isValid())
        return;
    // setPalette sends PaletteChange back into changeEvent before it returns; the flag stops that
    // from recursing.
    const QScopedValueRollback guard(applying_, true);
    QPalette keyPalette = palette();
    for (const QPalette::ColorGroup group : {QPalette::Active, QPalette::Inactive}) {
        keyPalette.setColor(group, QPalette::ButtonText,
                            lightenedFor(textColour_, keyPalette.color(group, QPalette::Button)));
    }
    setPalette(keyPalette);
}

} // namespace norvat
