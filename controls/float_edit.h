#pragma once

#include <QLineEdit>

namespace norvat {

// The decimal field: right-aligned, at most five decimals typed, not rewritten on leaving;
// empty or unreadable typed text is 0. A value set by the program is the field's value
// until something is typed, and shows in plain positional digits with the locale's
// separator: an exponent, which cannot be typed, would turn into other digits once read
// back from the text.
class FloatEdit : public QLineEdit {
    Q_OBJECT
public:
    explicit FloatEdit(QWidget* parent = nullptr);

    long double value() const;
    // False, and the field as it was, for a value it cannot hold (not finite as a double).
    bool setValue(long double value);

signals:
    void changed();
    void exited();

protected:
    void focusInEvent(QFocusEvent* event) override;
    void focusOutEvent(QFocusEvent* event) override;

private:
    bool settingValue_ = false;
    long double value_ = 0;
    // value_ stands for the text: set by the program and nothing typed since.
    bool valueExact_ = true;
};

} // namespace norvat
