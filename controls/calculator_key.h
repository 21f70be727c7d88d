#pragma once

#include <QColor>
#include <QPushButton>

namespace norvat {

// A key of the calculator's keypad. It takes the focus by Tab (not by a click, so typing
// goes on where it was) and then shows a frame in the scheme's highlight colour, light or
// dark; Space presses it. A key with a colour of its own keeps that colour under a light
// scheme and is lightened, hue kept, as far as reading it needs under a dark one.
class CalculatorKey : public QPushButton {
    Q_OBJECT
public:
    explicit CalculatorKey(QWidget* parent = nullptr);

    // Paints the key's text in `colour`, lightened on a dark key face.
    void setTextColour(const QColor& colour);
    // The colour of the frame shown while the key has the focus.
    QColor focusFrameColour() const;

protected:
    void paintEvent(QPaintEvent* event) override;
    void changeEvent(QEvent* event) override;

private:
    void applyTextColour();

    QColor textColour_;
    bool applying_ = false;
};

} // namespace norvat
