#pragma once

#include <QSpinBox>

namespace norvat {

// A whole number with up and down buttons, no limits in practice; only digits and signs
// can be typed (other keys beep).
class SpinEdit : public QSpinBox {
    Q_OBJECT
public:
    explicit SpinEdit(QWidget* parent = nullptr);

signals:
    void changed();

protected:
    void keyPressEvent(QKeyEvent* event) override;
};

} // namespace norvat
