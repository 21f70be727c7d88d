#pragma once

#include <QLineEdit>

class QToolButton;

namespace norvat {

// The calculator field: right-aligned, at most two decimals, empty for zero, "." or ","
// typed as the decimal separator, keys that would make the text no number refused with a
// beep, Escape restores the value's text, a pasted non-number undone with a beep, and a
// 21-pixel calculator button at its right end.
class CalcEdit : public QLineEdit {
    Q_OBJECT
public:
    explicit CalcEdit(QWidget* parent = nullptr);

    // Read from the text (grouping removed); an empty text or a lone "-" is 0.
    long double value() const;
    // Shows the value with at most two decimals, trailing zeros dropped, empty for 0.
    void setValue(long double value);

    // Names the calculator button after the field ("Kalkulator untuk Pangan") and adds to the
    // field's description how the keyboard opens it, which nothing else would tell a
    // listener; call once the field has its accessible name and description.
    void describeCalculatorButton();

    // Drops the pop-up calculator down under the field, starting from the field's value;
    // its result becomes the value.
    void openCalculator();

signals:
    // The text changed through typing, pasting or setValue; not the field's own rewriting.
    void changed();
    // The focus left for another control of the window.
    void exited();
    // The pop-up calculator opened (button or Alt+Down).
    void calculatorRequested();

protected:
    void keyPressEvent(QKeyEvent* event) override;
    void focusOutEvent(QFocusEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;

private:
    // Sets the text without it counting as a change.
    void rewriteText(const QString& text);

    QToolButton* calculatorButton_ = nullptr;
    // The value as of the last setValue or leaving; Escape shows it again.
    long double committedValue_ = 0;
    bool rewriting_ = false;
};

} // namespace norvat
