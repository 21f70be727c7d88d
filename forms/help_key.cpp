#include "forms/help_key.h"

#include "controls/help_context.h"
#include "forms/help_viewer.h"

#include <QAction>
#include <QApplication>
#include <QKeyEvent>
#include <QMenu>
#include <QMenuBar>

namespace norvat {

HelpKey::HelpKey(QWidget* owner) : QObject(owner), owner_(owner) {
    qApp->installEventFilter(this);
}

HelpKey::~HelpKey() {
    qApp->removeEventFilter(this);
}

int HelpKey::contextOfFocus() {
    // A control made of parts (the month box and its text) is found through its parent.
    for (QWidget* widget = QApplication::focusWidget(); widget; widget = widget->parentWidget()) {
        if (const int context = helpContext(widget))
            return context;
        if (widget->isWindow())
            break;
    }
    return 0;
}

bool HelpKey::helpFromMenu() {
    // A drop-down menu, or the menu bar itself while the keyboard has a title highlighted.
    QAction* item = nullptr;
    QObject* holder = nullptr;
    if (auto* menu = qobject_cast<QMenu*>(QApplication::activePopupWidget())) {
        item = menu->activeAction();
        holder = menu;
    } else if (auto* bar = qobject_cast<QMenuBar*>(QApplication::focusWidget())) {
        item = bar->activeAction();
        holder = bar;
    }
    if (!holder)
        return false;
    if (!item)
        return true; // nothing highlighted: F1 does nothing in a menu
    // Entries without a topic of their own (the recent files) take their menu's.
    const int context = helpContext(item) ? helpContext(item) : helpContext(holder);
    if (!context)
        return true;
    while (QWidget* popup = QApplication::activePopupWidget())
        popup->close();
    if (auto* bar = qobject_cast<QMenuBar*>(holder))
        bar->setActiveAction(nullptr);
    showHelpTopic(owner_, context);
    return true;
}

bool HelpKey::eventFilter(QObject* watched, QEvent* event) {
    if (event->type() != QEvent::KeyPress)
        return false;
    auto* key = static_cast<QKeyEvent*>(event);
    if (key->key() != Qt::Key_F1 || (key->modifiers() & ~Qt::KeypadModifier) != Qt::NoModifier)
        return false;
    // A key travels from the focused control up to its parents; answer it once, at the start.
    if (!watched->isWidgetType())
        return false;
    if (helpFromMenu())
        return true;
    if (const int context = contextOfFocus()) {
        // The topic opens beside the window that asks: a dialog shown modally would keep
        // the reader out of a viewer that belongs to the main window.
        showHelpTopic(QApplication::focusWidget()->window(), context);
        return true;
    }
    return false;
}

} // namespace norvat
