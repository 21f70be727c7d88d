#include "controls/enter_as_tab.h"

#include <QAbstractButton>
#include <QApplication>
#include <QKeyEvent>
#include <QMenuBar>
#include <QWidget>

namespace norvat {

namespace {

bool isPlainEnter(const QKeyEvent& event) {
    const bool enter = event.key() == Qt::Key_Return || event.key() == Qt::Key_Enter;
    return enter && (event.modifiers() & ~Qt::KeypadModifier) == Qt::NoModifier;
}

} // namespace

// The filter sits on the application so that it sees the key before any control of the
// window (line edits, spin boxes, editable combo boxes) can act on it. Popups such as an
// open combo-box list are windows of their own and keep their Enter.
EnterAsTab::EnterAsTab(QWidget* window) : QObject(window) {
    qApp->installEventFilter(this);
}

bool EnterAsTab::eventFilter(QObject* watched, QEvent* event) {
    if (event->type() != QEvent::KeyPress || !isPlainEnter(*static_cast<QKeyEvent*>(event))) {
        return false;
    }
    auto* window = static_cast<QWidget*>(parent());
    auto* control = qobject_cast<QWidget*>(watched);
    if (control == nullptr || !(control == window || window->isAncestorOf(control))) {
        return false;
    }
    // The menu bar in keyboard mode opens its menu on Enter.
    if (qobject_cast<QMenuBar*>(control) != nullptr) {
        return false;
    }
    if (auto* button = qobject_cast<QAbstractButton*>(control)) {
        button->click();
        return true;
    }
    // The control moves on exactly as it would for Tab.
    QKeyEvent tab(QEvent::KeyPress, Qt::Key_Tab, Qt::NoModifier);
    QCoreApplication::sendEvent(control, &tab);
    return true;
}

} // namespace norvat
