#pragma once

#include <QLineEdit>

namespace norvat {

// The decimal field: right-aligned, shortest general form when set by the program, at
// most five decimals typed, not rewritten on leaving; empty or unreadable text is 0.
class FloatEdit : public QLineEdit {
    Q_OBJECT
public:
    explicit FloatEdit(QWidget* parent = nullptr);

    long double value() const;
    void setValue(long double value);

signals:
    void changed();
    void exited();

protected:
    void focusOutEvent(QFocusEvent* event) override;

private:
    bool settingValue_ = false;
};

} // namespace norvat
