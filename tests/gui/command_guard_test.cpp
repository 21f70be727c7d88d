// The one guard every command runs in: a failure ends the command with one error box,
// also when the failure comes from a leave handler the command set off; and the error box
// itself: its whole caption shows and its text can be selected.

#include "calc/files/program_files.h"
#include "controls/active_locale.h"
#include "controls/calc_edit.h"
#include "forms/command_guard.h"
#include "forms/uutama.h"
#include "main_window_fixture.h"

#include <QAction>
#include <QLabel>
#include <QPushButton>
#include <QStackedWidget>
#include <QTemporaryDir>
#include <QTest>
#include <memory>
#include <stdexcept>

using namespace testing_support;
using norvat::TfrmUtama;

namespace {

// More nines than the largest single-precision number has digits.
const QString overflowingAmount = QString(40, '9');

} // namespace

class CommandGuardTest : public QObject, public MainWindowFixture {
    Q_OBJECT

    void leave(QWidget* field) { QTest::keyClick(field, Qt::Key_Tab); }

private slots:
    void init() {
        useFreshFolders();
        showWindow();
    }

    void cleanup() { closeWindow(); }

    // The calculate command moves the focus off the salary field; the field's leave
    // handler fails there, and that one failure ends the command.
    void failingLeaveHandlerEndsTheCommandWithOneBox_data() {
        QTest::addColumn<QString>("command");
        QTest::newRow("toolbar button") << "tlbNext";
        QTest::newRow("menu item") << "EditHitungZakat";
    }

    void failingLeaveHandlerEndsTheCommandWithOneBox() {
        QFETCH(QString, command);
        retype(window->netsalary, "5000000");
        leave(window->netsalary);
        retype(window->netsalary, overflowingAmount);
        QAction* calculate = window->findChild<QAction*>(command);
        QVERIFY(calculate->isEnabled());

        ErrorBoxWatch boxes;
        calculate->trigger();
        // The command has ended here, its boxes shown and closed inside it; a second box
        // could only come from what it left queued, which runs now.
        QCoreApplication::sendPostedEvents();
        QCoreApplication::processEvents();
        QCOMPARE(boxes.texts, QStringList{"Floating point overflow"});
        QCOMPARE(window->nbZakat->currentIndex(), 0);
        QVERIFY(!window->calculation().Calculated);
    }

    // Leaving the field on one's own is a command of its own: its failure has its box.
    void leavingAFailingFieldShowsItsBox() {
        retype(window->netsalary, overflowingAmount);
        ErrorBoxWatch boxes;
        leave(window->netsalary);
        QTRY_COMPARE(boxes.texts, QStringList{"Floating point overflow"});
    }

    // A handler that fails while a command outside any focus move runs has its own box.
    void nestedCommandsOutsideAFocusMoveReportThemselves() {
        ErrorBoxWatch boxes;
        int reached = 0;
        norvat::runCommand(window.get(), [&] {
            norvat::runCommand(window.get(), [] { throw std::runtime_error("inner"); });
            ++reached;
        });
        QTRY_COMPARE(boxes.texts, QStringList{"inner"});
        QCOMPARE(reached, 1);
    }

    void errorBoxShowsItsWholeCaption() {
        QRect caption;
        int width = 0;
        whenModalShown("ErrorBox", [&](QWidget* box) {
            width = box->width();
            QFont titleFont = QApplication::font("QMdiSubWindowTitleBar");
            titleFont.setBold(true);
            caption = QFontMetrics(titleFont).boundingRect(box->windowTitle());
            static_cast<QMessageBox*>(box)->button(QMessageBox::Ok)->click();
        });
        norvat::showErrorBox(window.get(), "Floating point overflow");
        QVERIFY(caption.width() > 0);
        // Room for the caption beside the frame's icon and its three buttons.
        QVERIFY2(width >= caption.width() + 4 * caption.height(),
                 qPrintable(QString("%1 < %2").arg(width).arg(caption.width())));
    }

    void errorBoxTextCanBeSelectedAndCopied() {
        QString selected;
        Qt::TextInteractionFlags flags;
        whenModalShown("ErrorBox", [&](QWidget* box) {
            for (QLabel* label : box->findChildren<QLabel*>()) {
                if (label->text() != "Unable to write to /tmp/x")
                    continue;
                flags = label->textInteractionFlags();
                label->setSelection(0, label->text().size());
                selected = label->selectedText();
            }
            static_cast<QMessageBox*>(box)->button(QMessageBox::Ok)->click();
        });
        norvat::showErrorBox(window.get(), "Unable to write to /tmp/x");
        QVERIFY(flags.testFlags(Qt::TextSelectableByMouse | Qt::TextSelectableByKeyboard));
        QCOMPARE(selected, QString("Unable to write to /tmp/x"));
    }
};

QTEST_MAIN(CommandGuardTest)
#include "command_guard_test.moc"
