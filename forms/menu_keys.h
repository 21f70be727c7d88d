#pragma once

#include <QObject>
#include <QPointer>
#include <functional>

class QKeyEvent;
class QMainWindow;
class QMenuBar;
class QWidget;

namespace norvat {

// The keys around the menu bar of a main window:
// - F10 highlights the first menu title, as Alt does (and gives the keyboard back when
//   pressed again);
// - Alt with the mnemonic of a control on the shown page reaches that control even when a
//   menu title has the same letter (the menu bar would else only move the focus there);
// - the menu title chosen from the keyboard is shown highlighted, as an open menu's is;
// - while the menu bar holds the keyboard, the field it took it from stays the one the
//   edit commands act on.
class MenuKeys : public QObject {
public:
    MenuKeys(QMainWindow* window, std::function<QWidget*()> shownPage);
    ~MenuKeys() override;

    // The focused widget; while a menu or the menu bar holds the keyboard, the widget of
    // the window that had the focus last.
    QWidget* editingFocus() const;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    // The control on the shown page whose mnemonic is the key, if any.
    QWidget* pageMnemonicTarget(const QKeyEvent& key) const;
    void activateMenuBar();

    QMainWindow* window_;
    std::function<QWidget*()> shownPage_;
    QPointer<QWidget> lastEditingFocus_;
};

} // namespace norvat
