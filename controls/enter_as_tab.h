#pragma once

#include <QObject>

namespace norvat {

// Enter in a control that is not a button moves on as Tab does and is consumed; on a
// button it presses the button.
class EnterAsTab : public QObject {
    Q_OBJECT
public:
    explicit EnterAsTab(QWidget* window);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
};

} // namespace norvat
