/*
 * Integer entry that filters typed keys before the spin box sees them, and passes each change of
 * its text on as a signal of its own.
 */
#include "controls/spin_edit.h"

#include <QApplication>
#include <QKeyEvent>

#include <algorithm>
#include <limits>

namespace norvat {

namespace {

bool isDigitOrSign(QChar c) {
    return (c >= u'0' && c <= u'9') || c == u'+' || c == u'-';
}

// A key that would put a character into the text (not a shortcut or a movement key).
bool typesCharacter(const QKeyEvent& event) {
    const QString typed = event.text();
    return !typed.isEmpty() && typed.at(0).isPrint() &&
           !(event.modifiers() & (Qt::ControlModifier | Qt::AltModifier | Qt::MetaModifier));
}

} // namespace

SpinEdit::SpinEdit(QWidget* parent) : QSpinBox(parent) {
    setRange(std::numeric_limits<int>::min(), std::numeric_limits<int>::max());
    setSingleStep(1);
    setGroupSeparatorShown(false);
    connect(this, &QSpinBox::textChanged, this, &SpinEdit::changed);
}

void SpinEdit::keyPressEvent(QKeyEvent* event) {
    // Shortcuts such as Ctrl+V and movement keys go straight on to the base class. Typed text must
    // consist wholly of digits and signs: "1a" in one event is swallowed with a beep, "12" goes
    // on.
    if (typesCharacter(*event) &&
        !std::all_of(event->text().cbegin(), event->text().cend(), isDigitOrSign)) {
        QApplication::beep();
        event->accept();
        return;
    }
    QSpinBox::keyPressEvent(event);
}

} // namespace norvat
