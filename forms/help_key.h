#pragma once

#include <QObject>

class QWidget;

namespace norvat {

// F1 anywhere in the program. In a menu with an item highlighted, it closes the menu and
// shows that item's topic. Elsewhere it takes the control that has the focus and shows the
// first help context found on it or its parents, out to its window; with none, nothing.
// A menu's topic opens in the help viewer of `owner`, the main window; a control's in the
// viewer of the control's window.
class HelpKey : public QObject {
    Q_OBJECT
public:
    explicit HelpKey(QWidget* owner);
    ~HelpKey() override;

    // The help context F1 would show now; 0 when none.
    static int contextOfFocus();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    bool helpFromMenu();
    QWidget* owner_;
};

} // namespace norvat
