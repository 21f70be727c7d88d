#include "controls/file_dialog_fit.h"

#include <QAbstractItemView>
#include <QCompleter>
#include <QEvent>
#include <QFileDialog>
#include <QHeaderView>
#include <QLineEdit>
#include <QListView>
#include <QScrollBar>
#include <QSplitter>
#include <QTreeView>

namespace norvat {

namespace {

void fitColumns(QTreeView* view) {
    QHeaderView* header = view->header();
    header->setStretchLastSection(false);
    header->setSectionResizeMode(0, QHeaderView::Stretch);
    for (int column = 1; column < header->count(); ++column)
        header->setSectionResizeMode(column, QHeaderView::ResizeToContents);
}

// Qt keeps the columns in settings that every Qt program's file dialogs share: they go
// back to the user's to resize, at the widths that fitted, before the dialog stores them.
void releaseColumns(QTreeView* view) {
    QHeaderView* header = view->header();
    for (int column = 0; column < header->count(); ++column)
        header->setSectionResizeMode(column, QHeaderView::Interactive);
    header->setStretchLastSection(true);
}

void fitSideBar(QSplitter* splitter, QListView* sideBar) {
    QList<int> sizes = splitter->sizes();
    const int index = splitter->indexOf(sideBar);
    if (index < 0 || sizes.size() < 2)
        return;
    const int needed = sideBar->sizeHintForColumn(0) + 2 * sideBar->frameWidth() +
                       sideBar->verticalScrollBar()->sizeHint().width();
    const int missing = needed - sizes[index];
    if (missing <= 0)
        return;
    const int other = index == 0 ? 1 : 0;
    sizes[index] += missing;
    sizes[other] = qMax(0, sizes[other] - missing);
    splitter->setSizes(sizes);
}

class FitWhileShown : public QObject {
public:
    using QObject::QObject;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (event->type() != QEvent::Show && event->type() != QEvent::Hide)
            return false;
        // Qt's widgets exist only once the dialog does not use the desktop's own.
        auto* dialog = static_cast<QFileDialog*>(watched);
        auto* view = dialog->findChild<QTreeView*>(QStringLiteral("treeView"));
        if (event->type() == QEvent::Hide) {
            if (view)
                releaseColumns(view);
            return false;
        }
        if (view)
            fitColumns(view);
        auto* splitter = dialog->findChild<QSplitter*>(QStringLiteral("splitter"));
        auto* sideBar = dialog->findChild<QListView*>(QStringLiteral("sidebar"));
        if (splitter && sideBar)
            fitSideBar(splitter, sideBar);
        return false;
    }
};

class CloseCompletionOnHide : public QObject {
public:
    using QObject::QObject;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (event->type() != QEvent::Hide)
            return false;
        auto* name = watched->findChild<QLineEdit*>(QStringLiteral("fileNameEdit"));
        if (name && name->completer() && name->completer()->popup())
            name->completer()->popup()->hide();
        return false;
    }
};

} // namespace

void closeCompletionWithDialog(QFileDialog* dialog) {
    dialog->installEventFilter(new CloseCompletionOnHide(dialog));
}

void fitFileDialogTexts(QFileDialog* dialog) {
    dialog->installEventFilter(new FitWhileShown(dialog));
    // Qt's own size leaves the name column a few words once the other columns fit; this
    // one fits on the smallest screens Norvat runs on (1024 x 600).
    dialog->resize(dialog->sizeHint().expandedTo(QSize(800, 500)));
}

} // namespace norvat
