#include "forms/menu_keys.h"

#include <QAbstractButton>
#include <QApplication>
#include <QKeyEvent>
#include <QLabel>
#include <QMainWindow>
#include <QMenuBar>
#include <QProxyStyle>
#include <QStyleFactory>
#include <QStyleOptionMenuItem>

namespace norvat {

namespace {

QString mnemonicText(const QWidget* control) {
    if (auto* button = qobject_cast<const QAbstractButton*>(control))
        return button->text();
    if (auto* label = qobject_cast<const QLabel*>(control); label && label->buddy())
        return label->text();
    return {};
}

bool isMnemonicKey(const QKeyEvent& key) {
    return (key.modifiers() & ~Qt::KeypadModifier) == Qt::AltModifier && key.key() != Qt::Key_Alt;
}

// Fusion, and styles like it, paint a menu title highlighted only while its menu is open: a
// title chosen from the keyboard (F10, Alt, then Left and Right) looked like the others.
// Here a chosen title looks like the title of an open menu.
class ChosenTitleStyle : public QProxyStyle {
public:
    using QProxyStyle::QProxyStyle;

    void drawControl(ControlElement element, const QStyleOption* option, QPainter* painter,
                     const QWidget* widget) const override {
        const auto* title = qstyleoption_cast<const QStyleOptionMenuItem*>(option);
        if (element == CE_MenuBarItem && title && (title->state & State_Selected)) {
            QStyleOptionMenuItem chosen = *title;
            chosen.state |= State_Sunken;
            QProxyStyle::drawControl(element, &chosen, painter, widget);
            return;
        }
        QProxyStyle::drawControl(element, option, painter, widget);
    }
};

void showChosenTitles(QMenuBar* bar) {
    // The bar keeps the program's style underneath.
    auto* style = new ChosenTitleStyle(QStyleFactory::create(QApplication::style()->name()));
    style->setParent(bar);
    bar->setStyle(style);
}

} // namespace

MenuKeys::MenuKeys(QMainWindow* window, std::function<QWidget*()> shownPage)
    : QObject(window), window_(window), shownPage_(std::move(shownPage)) {
    qApp->installEventFilter(this);
    showChosenTitles(window->menuBar());
    connect(qApp, &QApplication::focusChanged, this, [this](QWidget*, QWidget* now) {
        if (now && !qobject_cast<QMenuBar*>(now) && now->window() == window_)
            lastEditingFocus_ = now;
    });
}

MenuKeys::~MenuKeys() {
    qApp->removeEventFilter(this);
}

QWidget* MenuKeys::editingFocus() const {
    // A menu takes the keyboard to the menu bar or to its own popup window; either way
    // the field the user was in is still the one being edited.
    QWidget* focus = QApplication::focusWidget();
    if (focus && !qobject_cast<QMenuBar*>(focus))
        return focus;
    return lastEditingFocus_;
}

QWidget* MenuKeys::pageMnemonicTarget(const QKeyEvent& key) const {
    QWidget* page = shownPage_();
    if (!page || !isMnemonicKey(key))
        return nullptr;
    const QKeySequence pressed(QKeyCombination(Qt::AltModifier, Qt::Key(key.key())));
    for (QWidget* control : page->findChildren<QWidget*>()) {
        const QString text = mnemonicText(control);
        if (!text.isEmpty() && control->isVisible() && control->isEnabled() &&
            QKeySequence::mnemonic(text) == pressed)
            return control;
    }
    return nullptr;
}

void MenuKeys::activateMenuBar() {
    // The menu bar has no call for its keyboard mode: it watches its window for Alt pressed
    // and released on its own, and toggles the mode then. F10 stands for that. (The event
    // of the Alt key itself reports Alt as held, without it being passed.)
    QKeyEvent altPress(QEvent::ShortcutOverride, Qt::Key_Alt, Qt::NoModifier);
    QCoreApplication::sendEvent(window_, &altPress);
    QKeyEvent altRelease(QEvent::KeyRelease, Qt::Key_Alt, Qt::NoModifier);
    QCoreApplication::sendEvent(window_, &altRelease);
}

bool MenuKeys::eventFilter(QObject* watched, QEvent* event) {
    const QEvent::Type type = event->type();
    if (type != QEvent::ShortcutOverride && type != QEvent::KeyPress)
        return false;
    auto* widget = qobject_cast<QWidget*>(watched);
    if (!widget || widget->window() != window_ || QApplication::activePopupWidget())
        return false;
    auto* key = static_cast<QKeyEvent*>(event);

    if (key->key() == Qt::Key_F10 && key->modifiers() == Qt::NoModifier) {
        if (type != QEvent::KeyPress)
            return false;
        activateMenuBar();
        return true;
    }
    QWidget* target = pageMnemonicTarget(*key);
    if (!target)
        return false;
    if (type == QEvent::ShortcutOverride) {
        // Claimed as a plain key, so the menu bar's shortcut for the letter never sees it.
        key->accept();
        return true;
    }
    if (auto* button = qobject_cast<QAbstractButton*>(target)) {
        button->setFocus(Qt::ShortcutFocusReason);
        button->animateClick();
    } else if (auto* label = qobject_cast<QLabel*>(target)) {
        label->buddy()->setFocus(Qt::ShortcutFocusReason);
    }
    return true;
}

} // namespace norvat
