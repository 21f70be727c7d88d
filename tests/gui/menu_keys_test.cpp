// The keys that reach the menu bar and the page mnemonics beside it: Alt and F10 open the
// menu bar without leaving the field, a page control's mnemonic wins over a menu title's,
// and the edit commands of a menu opened from the keyboard act on the field being edited.

#include "calc/files/program_files.h"
#include "colour_scheme_support.h"
#include "controls/active_locale.h"
#include "controls/calc_edit.h"
#include "forms/uutama.h"
#include "main_window_fixture.h"

#include <QAbstractButton>
#include <QAction>
#include <QDialog>
#include <QLabel>
#include <QMenu>
#include <QMenuBar>
#include <QPushButton>
#include <QScrollArea>
#include <QStackedWidget>
#include <QTemporaryDir>
#include <QTest>
#include <memory>

using namespace testing_support;
using norvat::TfrmUtama;

class MenuKeysTest : public QObject, public MainWindowFixture {
    Q_OBJECT

    void leave(QWidget* field) { QTest::keyClick(field, Qt::Key_Tab); }

    void showResultPage() {
        retype(window->netsalary, "5000000");
        leave(window->netsalary);
        window->btnHitungZakat->click();
        QCOMPARE(window->nbZakat->currentIndex(), 1);
    }

    static QWidget* focus() { return QApplication::focusWidget(); }

    // Presses a key as the user does; the menu that opens, if any, is closed again and
    // returned.
    QMenu* pressOpeningMenu(QKeyCombination key) {
        QPointer<QMenu> opened;
        QTimer::singleShot(0, [&opened] {
            opened = qobject_cast<QMenu*>(QApplication::activePopupWidget());
            if (opened)
                opened->close();
        });
        QTest::keyClick(focus(), key.key(), key.keyboardModifiers());
        QTest::qWait(20);
        if (QWidget* popup = QApplication::activePopupWidget()) {
            opened = qobject_cast<QMenu*>(popup);
            popup->close();
        }
        // A test platform may hand the activation to a popup and not give it back.
        QApplication::setActiveWindow(window.get());
        // Closing the menu leaves the menu bar in keyboard mode: Escape gives the keyboard
        // back to the page.
        if (qobject_cast<QMenuBar*>(focus()))
            QTest::keyClick(focus(), Qt::Key_Escape);
        return opened;
    }

    // The Alt+letter of each menu title.
    QList<QKeySequence> menuMnemonics() const {
        QList<QKeySequence> keys;
        for (QAction* title : window->menuBar()->actions())
            keys << QKeySequence::mnemonic(title->text());
        return keys;
    }

private slots:
    void init() {
        useFreshFolders();
        showWindow();
    }

    void cleanup() {
        if (QWidget* popup = QApplication::activePopupWidget())
            popup->close();
        closeWindow();
    }

    void altBPressesNewCalculationOnTheResultPage() {
        showResultPage();
        window->Modified = false; // saved, say
        QMenu* opened = pressOpeningMenu(Qt::ALT | Qt::Key_B);
        QVERIFY(!opened);
        QTRY_COMPARE(window->nbZakat->currentIndex(), 0);
        QCOMPARE(window->netsalary->text(), QString());
    }

    void altBOpensHelpOnTheInputPage() {
        window->foods->setFocus();
        QCOMPARE(pressOpeningMenu(Qt::ALT | Qt::Key_B), window->helpMenu);
        QCOMPARE(window->nbZakat->currentIndex(), 0);
    }

    // Every mnemonic on each page reaches its control with one press, and a menu title
    // whose letter no control of the page owns opens its menu.
    void pageMnemonicsWinOverMenuTitles_data() {
        QTest::addColumn<int>("page");
        QTest::newRow("input page") << 0;
        QTest::newRow("result page") << 1;
    }

    void pageMnemonicsWinOverMenuTitles() {
        QFETCH(int, page);
        if (page == 1)
            showResultPage();
        QWidget* surface = static_cast<QScrollArea*>(window->nbZakat->widget(page))->widget();

        // A page button may open a dialog of its own: it is closed as soon as it shows.
        QTimer dialogCloser;
        dialogCloser.setInterval(10);
        connect(&dialogCloser, &QTimer::timeout, [] {
            if (auto* dialog = qobject_cast<QDialog*>(QApplication::activeModalWidget()))
                dialog->reject();
        });
        dialogCloser.start();
        QList<QKeySequence> owned;
        for (QWidget* control : surface->findChildren<QWidget*>()) {
            QString text;
            if (auto* button = qobject_cast<QAbstractButton*>(control))
                text = button->text();
            else if (auto* label = qobject_cast<QLabel*>(control); label && label->buddy())
                text = label->text();
            const QKeySequence key = QKeySequence::mnemonic(text);
            if (key.isEmpty() || !control->isVisible())
                continue;
            owned << key;
            window->Modified = false;
            bool clicked = false;
            if (auto* button = qobject_cast<QAbstractButton*>(control))
                connect(button, &QAbstractButton::clicked, this, [&clicked] { clicked = true; });
            if (page == 1)
                window->btnUlangi->setFocus();
            QMenu* opened = pressOpeningMenu(key[0]);
            QVERIFY2(!opened, qPrintable(key.toString() + " opened a menu"));
            if (auto* label = qobject_cast<QLabel*>(control))
                QCOMPARE(focus(), label->buddy());
            else
                QTRY_VERIFY2(clicked, qPrintable(text));
            if (page == 1)
                showResultPage();
        }
        if (page == 1)
            QVERIFY(owned.contains(QKeySequence(Qt::ALT | Qt::Key_B)));
        // The dialog a page button opened gave the window back its activation only later.
        dialogCloser.stop();
        QApplication::setActiveWindow(window.get());
        QVERIFY(QTest::qWaitForWindowActive(window.get()));

        for (int i = 0; i < window->menuBar()->actions().size(); ++i) {
            const QKeySequence key = menuMnemonics().at(i);
            if (owned.contains(key))
                continue;
            QAction* title = window->menuBar()->actions().at(i);
            QCOMPARE(pressOpeningMenu(key[0]), title->menu());
        }
    }

    void f10HighlightsTheFirstMenuTitle() {
        retype(window->netsalary, "");
        QTest::keyClick(focus(), Qt::Key_F10);
        QTest::qWait(10);
        QCOMPARE(window->menuBar()->activeAction(), window->fileMenu->menuAction());
        QVERIFY(!QApplication::activePopupWidget());
        QVERIFY(!window->NetSalaryError->isVisible());
        // F10 again gives the keyboard back to the field.
        QTest::keyClick(focus(), Qt::Key_F10);
        QVERIFY(!window->menuBar()->activeAction());
        QCOMPARE(focus(), window->netsalary);
    }

    void chosenMenuTitleStandsOut_data() {
        QTest::addColumn<bool>("dark");
        QTest::newRow("light scheme") << false;
        QTest::newRow("dark scheme") << true;
    }

    // The title that F10 and the arrows choose is painted highlighted, standing out from
    // the bar; the titles beside it are not.
    void chosenMenuTitleStandsOut() {
        QFETCH(bool, dark);
        const QPalette scheme = QApplication::palette();
        if (dark)
            QApplication::setPalette(darkColourScheme());
        QMenuBar* bar = window->menuBar();
        const auto titleFill = [bar](QMenu* menu) {
            return commonestColour(bar->grab(bar->actionGeometry(menu->menuAction())).toImage());
        };
        const QColor barColour = bar->palette().color(QPalette::Window);
        window->foods->setFocus();
        QTest::keyClick(focus(), Qt::Key_F10);
        QTest::keyClick(focus(), Qt::Key_Right);
        const bool editChosen = bar->activeAction() == window->editMenu->menuAction();
        const QColor chosen = titleFill(window->editMenu);
        const QColor beside = titleFill(window->fileMenu);
        QTest::keyClick(focus(), Qt::Key_Escape);
        QApplication::setPalette(scheme);
        QVERIFY(editChosen);
        QVERIFY2(norvat::contrastRatio(chosen, barColour) >= 3,
                 qPrintable(QString("%1 on %2").arg(chosen.name(), barColour.name())));
        QCOMPARE(beside, barColour);
    }

    // Opening a menu is not leaving the field, whichever way it opens.
    void openingAMenuLeavesNoField_data() {
        QTest::addColumn<QKeyCombination>("key");
        QTest::newRow("edit mnemonic") << QKeyCombination(Qt::ALT | Qt::Key_E);
        QTest::newRow("file mnemonic") << QKeyCombination(Qt::ALT | Qt::Key_F);
        QTest::newRow("F10") << QKeyCombination(Qt::Key_F10);
        QTest::newRow("alt") << QKeyCombination(Qt::ALT | Qt::Key_Alt);
    }

    void openingAMenuLeavesNoField() {
        QFETCH(QKeyCombination, key);
        retype(window->netsalary, "");
        pressOpeningMenu(key);
        QVERIFY(!window->NetSalaryError->isVisible());
        QCOMPARE(window->TotalIncomes->text(), QString("0"));
    }

    void editMenuFromTheKeyboardFollowsTheSelection_data() {
        QTest::addColumn<bool>("selected");
        QTest::newRow("selection") << true;
        QTest::newRow("no selection") << false;
    }

    void editMenuFromTheKeyboardFollowsTheSelection() {
        QFETCH(bool, selected);
        retype(window->foods, "1234");
        if (selected)
            window->foods->setSelection(0, 2);
        else
            window->foods->deselect();
        bool cut = false, copy = false;
        QTimer::singleShot(0, [&] {
            cut = window->EditCut->isEnabled();
            copy = window->EditCopy->isEnabled();
        });
        QCOMPARE(pressOpeningMenu(Qt::ALT | Qt::Key_E), window->editMenu);
        QCOMPARE(cut, selected);
        QCOMPARE(copy, selected);
    }

    void editCommandFromAKeyboardMenuActsOnTheField() {
        retype(window->foods, "1234");
        window->foods->setSelection(0, 2);
        QTimer::singleShot(0, [this] {
            window->editMenu->setActiveAction(window->EditCut);
            QTest::keyClick(window->editMenu, Qt::Key_Return);
        });
        QTest::keyClick(focus(), Qt::Key_E, Qt::AltModifier);
        QTRY_COMPARE(window->foods->text(), QString("34"));
    }
};

QTEST_MAIN(MenuKeysTest)
#include "menu_keys_test.moc"
