#include "controls/current_row.h"

#include "controls/accessible_field.h"

#include <QAbstractItemView>
#include <QAccessible>
#include <QApplication>
#include <QEvent>
#include <QFocusEvent>
#include <QPointer>

namespace norvat {

namespace {

// Reports the view's current item as the reader's focus.
void reportCurrentItem(QAbstractItemView* view) {
    const QModelIndex current = view->currentIndex();
    QAccessibleInterface* face = QAccessible::queryAccessibleInterface(view);
    QAccessibleTableInterface* table = face ? face->tableInterface() : nullptr;
    if (!current.isValid() || !table)
        return;
    QAccessibleInterface* cell = table->cellAt(current.row(), current.column());
    const int child = cell ? face->indexOfChild(cell) : -1;
    if (child < 0)
        return;
    QAccessibleEvent focus(view, QAccessible::Focus);
    focus.setChild(child);
    QAccessible::updateAccessibility(&focus);
}

class CurrentRowOnFocus : public QObject {
public:
    using QObject::QObject;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (event->type() == QEvent::FocusIn)
            if (auto* view = qobject_cast<QAbstractItemView*>(watched))
                focused(view, static_cast<QFocusEvent*>(event)->reason());
        return false;
    }

private:
    static void focused(QAbstractItemView* view, Qt::FocusReason reason) {
        QAbstractItemModel* model = view->model();
        // Back from its own drop-down or menu, the reader is still where it was.
        if (!model || !view->selectionModel() || reason == Qt::PopupFocusReason)
            return;
        if (!view->currentIndex().isValid()) {
            const QModelIndex first = model->index(0, 0, view->rootIndex());
            if (!first.isValid())
                return;
            // Made current only: choosing an item is the user's (in a file dialog it
            // would replace the typed name).
            view->selectionModel()->setCurrentIndex(first, QItemSelectionModel::NoUpdate);
        }
        const QPointer<QAbstractItemView> guarded(view);
        afterFocusReported(view, [guarded] {
            if (guarded)
                reportCurrentItem(guarded);
        });
    }
};

} // namespace

void installCurrentRowOnFocus() {
    static const bool installed = [] {
        qApp->installEventFilter(new CurrentRowOnFocus(qApp));
        return true;
    }();
    Q_UNUSED(installed);
}

} // namespace norvat
