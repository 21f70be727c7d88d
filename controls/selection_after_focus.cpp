#include "controls/selection_after_focus.h"

#include "controls/accessible_field.h"

#include <QAccessible>
#include <QApplication>
#include <QComboBox>
#include <QFocusEvent>
#include <QLineEdit>
#include <QPointer>

namespace norvat {

namespace {

// The line edit that selects its text as `widget` gains the focus by key, if any.
QLineEdit* selectingEdit(QObject* widget) {
    if (auto* edit = qobject_cast<QLineEdit*>(widget))
        return edit;
    // An editable drop-down hands its focus event on to its line edit.
    if (auto* box = qobject_cast<QComboBox*>(widget); box && box->isEditable())
        return box->lineEdit();
    return nullptr;
}

class SelectionAfterFocus : public QObject {
public:
    using QObject::QObject;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (event->type() != QEvent::FocusIn || !QAccessible::isActive() ||
            !watched->isWidgetType())
            return false;
        auto* focus = static_cast<QFocusEvent*>(event);
        QLineEdit* edit = selectingEdit(watched);
        if (!edit || !selectsOnEntry(*focus))
            return false;
        // The same entry, as one that selects nothing; the selection follows the report.
        QFocusEvent unselecting(QEvent::FocusIn, Qt::OtherFocusReason);
        QCoreApplication::sendEvent(watched, &unselecting);
        afterFocusReported(static_cast<QWidget*>(watched), [edit = QPointer<QLineEdit>(edit)] {
            if (edit && !edit->hasSelectedText())
                edit->selectAll();
        });
        return true;
    }
};

} // namespace

void installSelectionAfterFocus() {
    static const bool installed = [] {
        qApp->installEventFilter(new SelectionAfterFocus(qApp));
        return true;
    }();
    Q_UNUSED(installed);
}

} // namespace norvat
