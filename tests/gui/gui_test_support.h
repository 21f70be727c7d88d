#pragma once

// Small helpers shared by the window tests: locale formats, answering modal dialogs the
// way a user would, and typing into fields.

#include "tests/locale_formats.h"

#include <QAbstractButton>
#include <QAbstractItemView>
#include <QApplication>
#include <QDialog>
#include <QDialogButtonBox>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QFileDialog>
#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
#include <QPointer>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>
#include <functional>
#include <memory>

namespace testing_support {

// The tests answer Qt's own file dialogs, whatever the desktop would offer; set before
// the test's application object is made.
inline const bool qtDialogsForced = [] {
    QCoreApplication::setAttribute(Qt::AA_DontUseNativeDialogs);
    return true;
}();

// Owner of the answers still waiting for their dialog.
inline QObject& pendingAnswers() {
    static QObject owner;
    return owner;
}

// Drops the answers whose dialog never came; returns how many there were. A test that
// leaves one behind expected a dialog that did not appear.
inline int dropPendingAnswers() {
    const QList<QTimer*> timers = pendingAnswers().findChildren<QTimer*>();
    for (QTimer* timer : timers)
        delete timer;
    return static_cast<int>(timers.size());
}

// Runs `answer` on the modal dialog named `name` as soon as it is shown. The answer runs
// from the event loop of the dialog's own exec().
inline void whenModalShown(const QString& name, std::function<void(QWidget*)> answer) {
    auto* timer = new QTimer(&pendingAnswers());
    auto clock = std::make_shared<QElapsedTimer>();
    clock->start();
    timer->setInterval(10);
    QObject::connect(timer, &QTimer::timeout, [timer, clock, name, answer] {
        QWidget* modal = QApplication::activeModalWidget();
        if (modal && modal->objectName() == name && modal->isVisible()) {
            timer->stop();
            timer->setParent(nullptr);
            timer->deleteLater();
            answer(modal);
        } else if (clock->elapsed() > 10000) {
            // Left pending: the test's cleanup reports it.
            timer->stop();
            qWarning("no modal dialog named %s appeared", qPrintable(name));
        }
    });
    timer->start();
}

// Presses a standard button of the message box named `name` when it appears.
inline void answerMessageBox(const QString& name, QMessageBox::StandardButton button) {
    whenModalShown(name, [button](QWidget* widget) {
        auto* box = qobject_cast<QMessageBox*>(widget);
        if (box && box->button(button))
            box->button(button)->click();
    });
}

// Confirms the file dialog named `name` with `path`, or cancels it when `path` is empty.
inline void answerFileDialog(const QString& name, const QString& path) {
    whenModalShown(name, [path](QWidget* widget) {
        auto* dialog = qobject_cast<QFileDialog*>(widget);
        if (!dialog)
            return;
        if (path.isEmpty()) {
            dialog->reject();
            return;
        }
        // As a user does: type the full path into the name box, then OK. Typing there
        // drops any file chosen earlier in the list only while the box has the focus, which
        // an offscreen window may not give it; without this a file picked up by the list's
        // background loading would win over the typed name.
        if (auto* list = dialog->findChild<QAbstractItemView*>(QStringLiteral("listView")))
            list->clearSelection();
        if (auto* name = dialog->findChild<QLineEdit*>(QStringLiteral("fileNameEdit")))
            name->setText(path);
        static_cast<QDialog*>(dialog)->accept();
    });
}

// Types a whole new text into a field, as a user who selected everything first.
inline void retype(QWidget* field, const QString& text) {
    field->setFocus(Qt::MouseFocusReason);
    QTest::keyClick(field, Qt::Key_A, Qt::ControlModifier);
    QTest::keyClick(field, Qt::Key_Delete);
    QTest::keyClicks(field, text);
}

// The captions on a page that are too small for their text, as "text (w×h < w×h)".
inline QStringList cutCaptions(QWidget* page) {
    QStringList cut;
    for (QLabel* label : page->findChildren<QLabel*>()) {
        // A label that wraps its text needs the height of the lines at its width.
        const QSize need =
            label->wordWrap() ? QSize(0, label->heightForWidth(label->width())) : label->sizeHint();
        if (label->isVisible() &&
            (label->width() < need.width() || label->height() < need.height()))
            cut << QString("%1 (%2×%3 < %4×%5)")
                       .arg(label->text())
                       .arg(label->width())
                       .arg(label->height())
                       .arg(need.width())
                       .arg(need.height());
    }
    return cut;
}

// The captions on a page whose text runs into another control of the page or past its
// right edge, as "text / other".
inline QStringList crowdedCaptions(QWidget* page) {
    QStringList crowded;
    const QList<QWidget*> controls = page->findChildren<QWidget*>(Qt::FindDirectChildrenOnly);
    for (QLabel* label : page->findChildren<QLabel*>(Qt::FindDirectChildrenOnly)) {
        if (!label->isVisible() || label->text().isEmpty())
            continue;
        // Where the text is painted: a caption wider than its text leaves the rest empty.
        QRect text = label->geometry();
        if (!(label->alignment() & (Qt::AlignRight | Qt::AlignHCenter)))
            text.setWidth(std::min(text.width(), label->sizeHint().width()));
        if (text.right() >= page->width())
            crowded << label->text() + " / the page's edge";
        for (QWidget* other : controls)
            if (other != label && other->isVisible() && other->geometry().intersects(text))
                crowded << label->text() + " / " +
                               (qobject_cast<QLabel*>(other) ? qobject_cast<QLabel*>(other)->text()
                                                             : other->objectName());
    }
    return crowded;
}

// A home folder of the test's own, with its "Documents" folder, for as long as the object
// lives: HOME and XDG_CONFIG_HOME point into it and are given back even when a check fails
// half-way.
class TemporaryHome {
public:
    TemporaryHome()
        : oldHome_(qgetenv("HOME")), oldConfig_(qgetenv("XDG_CONFIG_HOME")),
          documents_(home_.filePath("Documents")) {
        qputenv("HOME", QFile::encodeName(home_.path()));
        qputenv("XDG_CONFIG_HOME", QFile::encodeName(home_.filePath(".config")));
        QDir().mkpath(documents_);
    }
    ~TemporaryHome() {
        qputenv("HOME", oldHome_);
        qputenv("XDG_CONFIG_HOME", oldConfig_);
    }
    TemporaryHome(const TemporaryHome&) = delete;
    TemporaryHome& operator=(const TemporaryHome&) = delete;

    QString documents() const { return documents_; }

private:
    QTemporaryDir home_;
    QByteArray oldHome_;
    QByteArray oldConfig_;
    QString documents_;
};

} // namespace testing_support
