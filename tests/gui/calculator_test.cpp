// The calculator: its dialog run from the main window, and the pop-up calculator of the
// calculator fields, driven from the keyboard and its keys as a user does.

#include "calc/files/program_files.h"
#include "calc/text/number_text.h"
#include "controls/active_locale.h"
#include "controls/calc_edit.h"
#include "controls/calculator_dialog.h"
#include "controls/contrast.h"
#include "forms/help_viewer.h"
#include "forms/uutama.h"
#include "interface_language_support.h"
#include "main_window_fixture.h"

#include <QAccessible>
#include <QAction>
#include <QClipboard>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QStyle>
#include <QStyleOptionButton>
#include <QStyleOptionFrame>
#include <QTemporaryDir>
#include <QTest>
#include <memory>

using namespace testing_support;
using norvat::CalculatorDialog;
using norvat::CalculatorPad;
using norvat::CalculatorPopup;
using norvat::TfrmUtama;
using Key = norvat::CalculatorEngine::Key;

namespace {

// Both runCalculator and the menu item test hand this name to whenModalShown, so the toolbar and
// the menu command are held to opening the same dialog.
const QString dialogName = QStringLiteral("CalculatorDialog");

// Gives null when the widget is of another class. The callers use the result straight away, so
// pass only a widget that was found under dialogName.
CalculatorDialog* asDialog(QWidget* widget) {
    return qobject_cast<CalculatorDialog*>(widget);
}

// The text as the user sees it, with the locale's decimal comma, so expected values are written as
// "2,75" and not as "2.75".
QString displayOf(CalculatorDialog* dialog) {
    return dialog->pad()->display()->text();
}

// A key as the keyboard gives it: to whatever has the focus.
void typeKey(Qt::Key key, Qt::KeyboardModifiers modifiers = Qt::NoModifier) {
    QWidget* focus = QApplication::focusWidget();
    // A failed check here returns from typeKey only. The calling test goes on, but the failure is
    // recorded and runCalculator sees it through currentTestFailed.
    QVERIFY(focus);
    QTest::keyClick(focus, key, modifiers);
}

// Presses Tab until `target` has the focus; false when a whole round never reached it.
bool tabTo(QWidget* target) {
    // The limit of 64 is more than the 28 keys and the display together, so one whole round always
    // fits and an unreachable target ends the loop. When the target already has the focus, no key
    // is pressed at all.
    for (int step = 0; step < 64 && QApplication::focusWidget() != target; ++step)
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
    return QApplication::focusWidget() == target;
}

// An object without an accessible interface gives an empty string, so a comparison with an
// expected name fails instead of crashing.
QString accessibleText(QObject* object, QAccessible::Text text) {
    QAccessibleInterface* face = QAccessible::queryAccessibleInterface(object);
    return face ? face->text(text) : QString();
}

// A dark scheme as desktops give it: light text on dark faces.
QPalette darkScheme() {
    QPalette palette;
    const QColor face(0x35, 0x35, 0x35);
    const QColor base(0x23, 0x23, 0x23);
    // Only the first entry spells out std::pair, which is enough for the list's element type to be
    // deduced. setColor without a colour group sets the active, inactive and disabled groups
    // alike.
    for (const auto& [role, colour] : {std::pair{QPalette::Window, face},
                                       {QPalette::Button, face},
                                       {QPalette::Base, base},
                                       {QPalette::AlternateBase, face},
                                       {QPalette::WindowText, QColor(Qt::white)},
                                       {QPalette::ButtonText, QColor(Qt::white)},
                                       {QPalette::Text, QColor(Qt::white)},
                                       {QPalette::Highlight, QColor(0x2A, 0x82, 0xDA)},
                                       {QPalette::HighlightedText, QColor(Qt::white)}})
        palette.setColor(role, colour);
    return palette;
}

// Every key with its text, the OK and Cancel keys by their pictures.
QList<QPushButton*> keysOf(QWidget* window) {
    // findChildren searches the whole tree below the widget, so a dialog and a bare pad can both
    // be passed. The OK and Cancel keys are in the list too.
    return window->findChildren<QPushButton*>();
}

} // namespace

// Qt Test runs each private slot as a test, with init before and cleanup after every test and
// every data row, so each starts with its own main window. A slot ending in _data fills the rows
// for the test of the same name. QObject has to stay the first base, as moc requires.
class CalculatorTest : public QObject, public MainWindowFixture {
    Q_OBJECT

    QFont defaultFont;

    // Runs the calculator command; `use` works the dialog and must close it.
    void runCalculator(std::function<void(CalculatorDialog*)> use) {
        // The checks live in a callback, which would pass unnoticed if the dialog never opened.
        // This flag, checked at the end, turns that case into a failure.
        bool shown = false;
        // The callback is registered before the command is triggered, because the trigger does not
        // come back until the dialog is closed. For the same reason it may hold references to the
        // caller's locals.
        whenModalShown(dialogName, [&shown, use](QWidget* widget) {
            shown = true;
            // A QCOMPARE or QVERIFY that fails inside `use` returns from that lambda only, so
            // control comes back here with the dialog possibly still open.
            use(asDialog(widget));
            // A failed check leaves the dialog open; close it so the test can end.
            if (QTest::currentTestFailed() && widget->isVisible())
                asDialog(widget)->reject();
        });
        window->tlbKalkulator->trigger();
        QVERIFY(shown);
    }

    // Opens the pop-up by Alt+Down, as from the keyboard, and takes whatever pop-up is then
    // active. The result is null when none opened or it is of another class, so each caller checks
    // it before use.
    CalculatorPopup* openPopup(norvat::CalcEdit* field) {
        field->setFocus(Qt::MouseFocusReason);
        QTest::keyClick(field, Qt::Key_Down, Qt::AltModifier);
        auto* popup = qobject_cast<CalculatorPopup*>(QApplication::activePopupWidget());
        return popup;
    }

private slots:
    void init() {
        useFreshFolders();
        showWindow();
    }

    // Qt Test calls this after a failed check as well, so state that belongs to the whole
    // application is restored here and not at the end of the tests that change it.
    void cleanup() {
        closeWindow();
        // The F1 test installs a handler that refers to a list on its own stack. The handler must
        // be gone before anything can ask for help again.
        norvat::setHelpRequestHandler({});
        QApplication::setPalette(QApplication::style()->standardPalette());
        QApplication::setFont(defaultFont);
    }

    // Runs once, ahead of the first init, so the font is saved before the large font test replaces
    // it. Qt Test finds it by name, and its place in the class does not matter.
    void initTestCase() { defaultFont = QApplication::font(); }

    void theDialogIsTheFixedKalkulatorWindow() {
        runCalculator([](CalculatorDialog* dialog) {
            QCOMPARE(dialog->windowTitle(), QString("Kalkulator"));
            QCOMPARE(dialog->size(), QSize(242, 159));
            // Equal minimum and maximum sizes are what keep the user from resizing the window.
            QCOMPARE(dialog->minimumSize(), dialog->maximumSize());
            QCOMPARE(displayOf(dialog), QString("0"));
            QVERIFY(dialog->pad()->display()->alignment() & Qt::AlignRight);
            // The count covers the OK and Cancel keys. The loops in the Tab tests have limits of
            // 40 and 64 steps, which must stay above this number plus one for the display.
            QCOMPARE(dialog->findChildren<QPushButton*>().size(), 28);
            // The decimal key shows the locale's separator.
            QCOMPARE(dialog->pad()->button(Key::Decimal)->text(), QString(","));
            dialog->pad()->cancelButton()->click();
        });
    }

    void aResultKeptAfterOkIsShownAtTheNextOpening() {
        const norvat::CalculationRecord before = window->currentRecord();
        runCalculator([](CalculatorDialog* dialog) {
            QTest::keyClicks(dialog, "12*3");
            // Return works out 12*3 = 36 and leaves the dialog open. The result reaches the main
            // window's Kalkulator only through the OK key pressed below.
            QTest::keyClick(dialog, Qt::Key_Return); // "=", not closing
            QVERIFY(dialog->isVisible());
            QCOMPARE(displayOf(dialog), QString("36"));
            dialog->pad()->okButton()->click();
        });
        QCOMPARE(window->Kalkulator->value, 36.0);
        runCalculator([](CalculatorDialog* dialog) {
            QCOMPARE(displayOf(dialog), QString("36"));
            // The kept 36 counts as a finished result, so a digit starts a new number: the display
            // becomes 5, not 365. Closing without OK then drops the 5, and the stored value is
            // still 36.
            QTest::keyClicks(dialog, "5");
            QCOMPARE(displayOf(dialog), QString("5"));
            dialog->reject(); // the close box
        });
        QCOMPARE(window->Kalkulator->value, 36.0);
        // The calculator leaves the calculation alone.
        QVERIFY(!window->Modified);
        QVERIFY(window->currentRecord() == before);
    }

    // Three openings in a row share the memory in window->Kalkulator. The first stores 7 and keeps
    // it with OK, the second stores 9 but is cancelled, so the third recalls 7, clears it and
    // keeps the cleared memory, 0, with OK.
    void onlyOkKeepsTheMemory() {
        runCalculator([](CalculatorDialog* dialog) {
            QCOMPARE(dialog->pad()->memoryIndicator()->text(), QString());
            QTest::keyClicks(dialog, "7");
            dialog->pad()->button(Key::MemoryStore)->click();
            QCOMPARE(dialog->pad()->memoryIndicator()->text(), QString("M"));
            dialog->pad()->okButton()->click();
        });
        QCOMPARE(window->Kalkulator->memory, 7.0);
        runCalculator([](CalculatorDialog* dialog) {
            QCOMPARE(dialog->pad()->memoryIndicator()->text(), QString("M"));
            // The 9 replaces the 7 only in the dialog's own memory. Cancel must throw it away, or
            // the check after this run would find 9.
            QTest::keyClicks(dialog, "9");
            dialog->pad()->button(Key::MemoryStore)->click();
            dialog->pad()->cancelButton()->click();
        });
        QCOMPARE(window->Kalkulator->memory, 7.0);
        runCalculator([](CalculatorDialog* dialog) {
            dialog->pad()->button(Key::MemoryRecall)->click();
            QCOMPARE(displayOf(dialog), QString("7"));
            dialog->pad()->button(Key::MemoryClear)->click();
            QCOMPARE(dialog->pad()->memoryIndicator()->text(), QString());
            dialog->pad()->okButton()->click();
        });
        QCOMPARE(window->Kalkulator->memory, 0.0);
    }

    void theOkKeyRefusesAnError() {
        runCalculator([](CalculatorDialog* dialog) {
            // R takes the reciprocal, and that of 0 does not exist, so the display turns to Error.
            // OK then leaves the dialog open until Escape has cleared the error back to 0, after
            // which OK closes it.
            QTest::keyClicks(dialog, "0r");
            QCOMPARE(displayOf(dialog), QString("Error"));
            dialog->pad()->okButton()->click();
            QVERIFY(dialog->isVisible());
            QTest::keyClick(dialog, Qt::Key_Escape); // clears, does not close
            QVERIFY(dialog->isVisible());
            QCOMPARE(displayOf(dialog), QString("0"));
            dialog->pad()->okButton()->click();
            QVERIFY(!dialog->isVisible());
        });
    }

    // Most rows end without "=", because the last key alone has to give the display shown.
    void theKeyboardWorksTheKeys_data() {
        QTest::addColumn<QString>("typed");
        QTest::addColumn<QString>("display");
        QTest::newRow("comma and full stop are both decimal") << "1,5+1.25="
                                                              << "2,75";
        // 10 percent is taken of the left operand, 200, which gives 20. The percent key also
        // finishes the addition, so 220 stands there without "=".
        QTest::newRow("percent of the left operand") << "200+10%"
                                                     << "220";
        QTest::newRow("Q is square root") << "81q"
                                          << "9";
        QTest::newRow("R is reciprocal") << "8R"
                                         << "0,125";
        QTest::newRow("underscore changes the sign") << "4_"
                                                     << "-4";
        // C drops the pending addition together with the 5, so the display goes back to 0 and not
        // to the 4.
        QTest::newRow("C clears") << "4+5c"
                                  << "0";
        QTest::newRow("letters do nothing") << "4xyz"
                                            << "4";
    }

    void theKeyboardWorksTheKeys() {
        QFETCH(QString, typed);
        QFETCH(QString, display);
        // Capturing by reference is sound here because runCalculator returns only after the dialog
        // has closed, while typed and display are still alive.
        runCalculator([&](CalculatorDialog* dialog) {
            QTest::keyClicks(dialog, typed);
            QCOMPARE(displayOf(dialog), display);
            dialog->reject();
        });
    }

    void backspaceAndTheClipboard() {
        runCalculator([](CalculatorDialog* dialog) {
            QTest::keyClicks(dialog, "1234");
            QTest::keyClick(dialog, Qt::Key_Backspace);
            QCOMPARE(displayOf(dialog), QString("123"));
            QTest::keyClick(dialog, Qt::Key_C, Qt::ControlModifier);
            QCOMPARE(QApplication::clipboard()->text(), QString("123"));
            // Pasted text is read in the locale's form and replaces the 123 on the display. It
            // then serves as an operand like a typed number: 2,5 * 2 = 5.
            QApplication::clipboard()->setText("2,5");
            QTest::keyClick(dialog, Qt::Key_V, Qt::ControlModifier);
            QCOMPARE(displayOf(dialog), QString("2,5"));
            QTest::keyClicks(dialog, "*2=");
            QCOMPARE(displayOf(dialog), QString("5"));
            // Text that is no number leaves the display as it was. Shift+Insert is tried here as
            // the second paste shortcut, next to Ctrl+V above.
            QApplication::clipboard()->setText("bukan angka");
            QTest::keyClick(dialog, Qt::Key_Insert, Qt::ShiftModifier);
            QCOMPARE(displayOf(dialog), QString("5"));
            dialog->reject();
        });
    }

    void theMenuItemRunsTheSameCalculator() {
        window->Kalkulator->value = 12.5;
        bool shown = false;
        // Set up by hand because runCalculator triggers the toolbar action, and this test is about
        // the menu action. The value put into Kalkulator beforehand shows that both commands work
        // on the same stored calculator.
        whenModalShown(dialogName, [&shown](QWidget* widget) {
            shown = true;
            QCOMPARE(displayOf(asDialog(widget)), QString("12,5"));
            asDialog(widget)->reject();
        });
        window->ToolsCaculator->trigger();
        QVERIFY(shown);
    }

    void thePopUpResultBecomesTheFieldValue() {
        window->foods->setValue(100);
        // Cleared after setValue, so that a flag found set at the end comes from the pop-up's
        // result and not from preparing the field.
        window->Modified = false;
        CalculatorPopup* popup = openPopup(window->foods);
        QVERIFY(popup);
        // At the field's left edge, under it, or above it when the screen has no room below;
        // starting from its value as a finished result.
        const QRect field(window->foods->mapToGlobal(QPoint(0, 0)), window->foods->size());
        QCOMPARE(popup->frameGeometry().left(), field.left());
        // QRect::bottom() is the last row inside the rectangle, so bottom() + 1 is the first row
        // below the field and top() - 1 the last one above it. The pop-up touches the field
        // without covering it.
        QVERIFY(popup->frameGeometry().top() == field.bottom() + 1 ||
                popup->frameGeometry().bottom() == field.top() - 1);
        QCOMPARE(popup->pad()->display()->text(), QString("100"));
        // The field's 100 is the first operand: 100 * 3 = 300, and Return adds the 5 and gives
        // 305. Return in the pop-up also closes it and hands the result over, while in the dialog
        // it only calculates.
        QTest::keyClicks(popup, "*3+5");
        QTest::keyClick(popup, Qt::Key_Return);
        QVERIFY(!popup->isVisible());
        QCOMPARE(window->foods->value(), 305.0L);
        QCOMPARE(window->foods->text(), QString("305"));
        QVERIFY(window->Modified);
    }

    void closingThePopUpOtherwiseLeavesTheField() {
        window->netsalary->setValue(1500);
        window->Modified = false;
        CalculatorPopup* popup = openPopup(window->netsalary);
        QVERIFY(popup);
        QTest::keyClicks(popup, "7");
        // Escape closes the pop-up at once, even with a number typed, whereas in the dialog it
        // only clears the display.
        QTest::keyClick(popup, Qt::Key_Escape);
        QVERIFY(!popup->isVisible());

        popup = openPopup(window->netsalary);
        QVERIFY(popup);
        QTest::keyClicks(popup, "8");
        popup->pad()->cancelButton()->click();
        QVERIFY(!popup->isVisible());

        // An error has no result to give: Enter leaves the pop-up open.
        popup = openPopup(window->netsalary);
        QVERIFY(popup);
        // Division by zero gives Error on Return, and the pop-up stays open with the field
        // untouched. It is then closed directly, which must not change the field either.
        QTest::keyClicks(popup, "1/0");
        QTest::keyClick(popup, Qt::Key_Return);
        QVERIFY(popup->isVisible());
        QCOMPARE(popup->pad()->display()->text(), QString("Error"));
        popup->close();

        // Checked once after all the rounds: neither Escape, Cancel nor the close after an error
        // may write to the field or mark the calculation as modified.
        QCOMPARE(window->netsalary->text(), QString("1500"));
        QVERIFY(!window->Modified);
    }

    void theFieldButtonOpensThePopUp() {
        // The button is looked up by its object name, which the field button test below uses as
        // well. Renaming it in the field breaks both.
        auto* button = window->clothings->findChild<QAbstractButton*>("calculatorButton");
        QVERIFY(button);
        button->click();
        auto* popup = qobject_cast<CalculatorPopup*>(QApplication::activePopupWidget());
        QVERIFY(popup);
        QCOMPARE(popup->pad()->display()->text(), QString("0"));
        popup->pad()->button(Key::Digit4)->click();
        popup->pad()->button(Key::Digit2)->click();
        // OK takes the number being typed as it stands, so 4 and 2 give 42 without "=".
        popup->pad()->okButton()->click();
        QCOMPARE(window->clothings->text(), QString("42"));
    }

    void everyKeyIsReachedByTabAndPressedBySpace() {
        runCalculator([](CalculatorDialog* dialog) {
            // The display has the focus first, so typing works at once.
            QCOMPARE(QApplication::focusWidget(), dialog->pad()->display());
            QSet<QWidget*> reached;
            // 40 steps are more than the 28 keys and the display, so the focus goes all the way
            // round. It is noted before each Tab, which puts the starting widget in the set too.
            for (int step = 0; step < 40; ++step) {
                reached << QApplication::focusWidget();
                typeKey(Qt::Key_Tab);
            }
            for (QPushButton* key : keysOf(dialog))
                QVERIFY2(reached.contains(key), qPrintable(key->accessibleName()));
            QVERIFY(reached.contains(dialog->pad()->display()));

            QVERIFY(tabTo(dialog->pad()->display()));
            QTest::keyClicks(QApplication::focusWidget(), "12");
            QCOMPARE(displayOf(dialog), QString("12"));
            // Moving the focus must not disturb the number: 12 is still there when Space presses
            // MS, and so 12 is what the memory holds for the rest of this test.
            QVERIFY(tabTo(dialog->pad()->button(Key::MemoryStore)));
            QCOMPARE(displayOf(dialog), QString("12"));
            typeKey(Qt::Key_Space);
            QCOMPARE(dialog->pad()->memoryIndicator()->text(), QString("M"));
            // Wherever the focus is, Enter is "=" and Escape clears; neither closes.
            QVERIFY(tabTo(dialog->pad()->button(Key::Digit7)));
            // Characters typed while a key has the focus still go to the calculator. The 12 on the
            // display is the left operand, so +3 and Return give 15.
            QTest::keyClicks(QApplication::focusWidget(), "+3");
            typeKey(Qt::Key_Return);
            QCOMPARE(displayOf(dialog), QString("15"));
            typeKey(Qt::Key_Escape);
            QCOMPARE(displayOf(dialog), QString("0"));
            QVERIFY(dialog->isVisible());
            // The display keeps the calculator's keys: Backspace and the clipboard keys.
            QVERIFY(tabTo(dialog->pad()->display()));
            QTest::keyClicks(QApplication::focusWidget(), "456");
            typeKey(Qt::Key_Backspace);
            QCOMPARE(displayOf(dialog), QString("45"));
            // MR brings back the 12 stored earlier in place of the 45. It also leaves the focus on
            // MR, which is where the walk below starts.
            QVERIFY(tabTo(dialog->pad()->button(Key::MemoryRecall)));
            typeKey(Qt::Key_Space);
            QCOMPARE(displayOf(dialog), QString("12"));
            // The arrows walk the keypad as it is laid out, from MR just pressed.
            const std::pair<Qt::Key, QWidget*> walk[] = {
                {Qt::Key_Right, dialog->pad()->button(Key::Digit4)},
                {Qt::Key_Down, dialog->pad()->button(Key::Digit1)},
                {Qt::Key_Left, dialog->pad()->button(Key::MemoryStore)},
                {Qt::Key_Down, dialog->pad()->button(Key::MemoryPlus)},
                {Qt::Key_Down, dialog->pad()->button(Key::MemoryPlus)},
                {Qt::Key_Up, dialog->pad()->button(Key::MemoryStore)},
                {Qt::Key_Up, dialog->pad()->button(Key::MemoryRecall)},
                {Qt::Key_Up, dialog->pad()->button(Key::MemoryClear)},
                {Qt::Key_Up, dialog->pad()->display()},
                {Qt::Key_Down, dialog->pad()->button(Key::MemoryClear)},
            };
            // Each step begins where the last one ended, so the order of the entries matters. MC,
            // MR, MS and MP stand in one column from the top down. Down on MP has nowhere to go
            // and stays, and Up from MC leads to the display.
            for (const auto& [arrow, reached] : walk) {
                typeKey(arrow);
                QCOMPARE(QApplication::focusWidget(), reached);
            }
            // Walking with the arrows only moves the focus. The number is the same as before the
            // walk, and OK then keeps it as the value.
            QCOMPARE(displayOf(dialog), QString("12"));
            QVERIFY(tabTo(dialog->pad()->okButton()));
            typeKey(Qt::Key_Space);
            QVERIFY(!dialog->isVisible());
        });
        QCOMPARE(window->Kalkulator->value, 12.0);
        QCOMPARE(window->Kalkulator->memory, 12.0);
        runCalculator([](CalculatorDialog* dialog) {
            QVERIFY(tabTo(dialog->pad()->cancelButton()));
            typeKey(Qt::Key_Space);
            QVERIFY(!dialog->isVisible());
        });
    }

    void theFocusedKeyShowsAFrame_data() {
        QTest::addColumn<bool>("dark");
        QTest::newRow("light scheme") << false;
        QTest::newRow("dark scheme") << true;
    }

    void theFocusedKeyShowsAFrame() {
        QFETCH(bool, dark);
        if (dark)
            QApplication::setPalette(darkScheme());
        CalculatorDialog dialog;
        dialog.show();
        // A widget gets the focus only in an active window, so the dialog is activated and waited
        // for before any key is given the focus.
        QApplication::setActiveWindow(&dialog);
        QVERIFY(QTest::qWaitForWindowActive(&dialog));
        for (const Key key : {Key::MemoryPlus, Key::Digit5}) {
            QAbstractButton* button = dialog.pad()->button(key);
            // Taken before setFocus, as the picture to compare with. Any difference in the second
            // picture then comes from the focus.
            const QImage plain = button->grab().toImage();
            button->setFocus(Qt::TabFocusReason);
            QVERIFY(button->hasFocus());
            const QImage focused = button->grab().toImage();
            QVERIFY(focused != plain);
            // The frame runs along the edge and stands out from the key's face.
            const QColor face = button->palette().color(QPalette::Button);
            // The middle of each of the four sides, one pixel in from the edge. A frame missing on
            // one side only is therefore found as well.
            const QPoint edges[] = {{1, focused.height() / 2},
                                    {focused.width() - 2, focused.height() / 2},
                                    {focused.width() / 2, 1},
                                    {focused.width() / 2, focused.height() - 2}};
            for (const QPoint& edge : edges) {
                // The points are in logical pixels but the picture is in device pixels, so they
                // are scaled. Without that, a screen with a ratio of 2 would be sampled at the
                // wrong places.
                const QColor shown = focused.pixelColor(edge * focused.devicePixelRatio());
                QVERIFY2(norvat::contrastRatio(shown, face) >= 3.0,
                         qPrintable(shown.name() + " on " + face.name()));
            }
        }
    }

    void keyTextsAreReadableInBothSchemes_data() {
        QTest::addColumn<bool>("dark");
        QTest::newRow("light scheme") << false;
        QTest::newRow("dark scheme") << true;
    }

    void keyTextsAreReadableInBothSchemes() {
        QFETCH(bool, dark);
        if (dark)
            QApplication::setPalette(darkScheme());
        // Made after the palette is set, so its keys choose their colours from the scheme under
        // test. It is never shown, as only palettes are read.
        CalculatorDialog dialog;
        const std::pair<Key, QColor> coloured[] = {
            {Key::MemoryClear, QColor(0x80, 0, 0)}, {Key::MemoryRecall, QColor(0x80, 0, 0)},
            {Key::MemoryStore, QColor(0x80, 0, 0)}, {Key::MemoryPlus, QColor(0x80, 0, 0)},
            {Key::Backspace, QColor(0xC0, 0, 0)},   {Key::Clear, QColor(0xC0, 0, 0)},
        };
        for (const auto& [key, colour] : coloured) {
            const QPalette palette = dialog.pad()->button(key)->palette();
            const QColor text = palette.color(QPalette::ButtonText);
            // In the light scheme the colours must match exactly. In the dark one they may be made
            // lighter to stay readable, so only the hue has to remain. A fall back to plain white
            // would not pass, since a colour without hue reports -1 and these reds report 0.
            if (!dark)
                QCOMPARE(text, colour);
            else
                QCOMPARE(text.hslHue(), colour.hslHue());
        }
        // Covers all the keys and not just the coloured ones, each against its own face. The
        // display and the memory indicator follow separately, since they use other palette roles.
        for (QPushButton* key : keysOf(&dialog)) {
            const QPalette palette = key->palette();
            QVERIFY2(norvat::contrastRatio(palette.color(QPalette::ButtonText),
                                           palette.color(QPalette::Button)) >= 4.5,
                     qPrintable(key->text()));
        }
        const QPalette display = dialog.pad()->display()->palette();
        QVERIFY(norvat::contrastRatio(display.color(QPalette::Text),
                                      display.color(QPalette::Base)) >= 4.5);
        const QPalette indicator = dialog.pad()->memoryIndicator()->palette();
        QVERIFY(norvat::contrastRatio(indicator.color(QPalette::WindowText),
                                      indicator.color(QPalette::Window)) >= 4.5);
    }

    void noKeyTextIsCutAtLargeFonts_data() {
        QTest::addColumn<QString>("language");
        QTest::addColumn<int>("points");
        // One row for each pair of language and size, with both in the row's name so that a
        // failure tells which combination is too tight.
        for (const QString& language : interfaceLanguages)
            for (const int points : {9, 14, 18})
                QTest::addRow("%s %d pt", qPrintable(language), points) << language << points;
    }

    void noKeyTextIsCutAtLargeFonts() {
        QFETCH(QString, language);
        QFETCH(int, points);
        // A named local lives to the end of the test. As it is made before the dialog and the
        // pop-up, it is also destroyed after them, so both are built and measured in this
        // language.
        const InterfaceLanguage speaking(language);
        QFont font = QApplication::font();
        font.setPointSize(points);
        // Must come before the two windows are made, so that they lay themselves out with the
        // large font from the start. cleanup puts the old font back.
        QApplication::setFont(font);
        CalculatorDialog dialog;
        CalculatorPopup popup;
        for (CalculatorPad* pad : {dialog.pad(), popup.pad()}) {
            for (QPushButton* key : keysOf(pad)) {
                // The OK and Cancel keys show pictures and have no text that could be cut.
                if (key->text().isEmpty())
                    continue;
                // The style is asked for the room inside the key's borders, which is smaller than
                // the key itself. Comparing the text with the key's full size would miss letters
                // cut by the border.
                QStyleOptionButton option;
                option.initFrom(key);
                option.text = key->text();
                const QRect room =
                    key->style()->subElementRect(QStyle::SE_PushButtonContents, &option, key);
                const QFontMetrics metrics(key->font());
                QVERIFY2(metrics.horizontalAdvance(key->text()) <= room.width(),
                         qPrintable(key->text()));
                QVERIFY2(metrics.height() <= room.height(), qPrintable(key->text()));
                QVERIFY(pad->rect().contains(key->geometry()));
            }
            // The longest result the display can show fits it whole.
            QLineEdit* display = pad->display();
            // initFrom does not fill in the line width, and with the default of 0 the style would
            // not take the frame off the room it reports.
            QStyleOptionFrame frame;
            frame.initFrom(display);
            frame.lineWidth = display->style()->pixelMetric(QStyle::PM_DefaultFrameWidth);
            const QRect room =
                display->style()->subElementRect(QStyle::SE_LineEditContents, &frame, display);
            // The line edit keeps two pixels free at either side of its text.
            const QString longest = QStringLiteral("-8,88888888888888E-308");
            QVERIFY(QFontMetrics(display->font()).horizontalAdvance(longest) <= room.width() - 4);
            QVERIFY(pad->rect().contains(display->geometry()));
        }
        // The dialog is exactly the size of its pad, so a key inside the pad is inside the window
        // too. The pop-up may be larger than its pad and only has to contain it.
        QCOMPARE(dialog.size(), dialog.pad()->size());
        QVERIFY(popup.rect().contains(popup.pad()->geometry()));
    }

    void pastesTheMoneyTextTheProgramShows() {
        runCalculator([](CalculatorDialog* dialog) {
            // Made by the program's own money formatter with the active locale, so the test
            // follows that format if it changes. The display shows the bare number, without
            // currency or grouping.
            const std::string money = norvat::moneyText(1500000, norvat::activeLocaleFormat());
            QApplication::clipboard()->setText(QString::fromStdString(money));
            QTest::keyClick(dialog, Qt::Key_V, Qt::ControlModifier);
            QCOMPARE(displayOf(dialog), QString("1500000"));
            QApplication::clipboard()->setText("Rp1.500.000,00 lagi");
            QTest::keyClick(dialog, Qt::Key_V, Qt::ControlModifier);
            QCOMPARE(displayOf(dialog), QString("1500000"));
            dialog->reject();
        });
    }

    void aMemorySumBeyondTheNumberRangeShowsAnError() {
        // 1.5e308 + 1.5e308 is 3e308, beyond the largest double of about 1.8e308, so MP has to end
        // in Error. Both numbers are set directly in the stored calculator, from which the dialog
        // starts.
        window->Kalkulator->memory = 1.5e308;
        window->Kalkulator->value = 1.5e308;
        runCalculator([](CalculatorDialog* dialog) {
            dialog->pad()->button(Key::MemoryPlus)->click();
            QCOMPARE(displayOf(dialog), QString("Error"));
            QTest::keyClick(dialog, Qt::Key_Escape);
            // After Escape has cleared the error, MR still gives 1,5E308: the failed sum was not
            // written to the memory.
            dialog->pad()->button(Key::MemoryRecall)->click();
            QCOMPARE(displayOf(dialog), QString("1,5E308"));
            dialog->reject();
        });
    }

    void keysAreNamedInWordsAndKeepTheirFaces_data() {
        // The key travels as an int, since a test data column needs a type known to Qt's meta-type
        // system. The test casts it back to Key.
        QTest::addColumn<int>("key");
        QTest::addColumn<QString>("face");
        QTest::addColumn<QString>("name");
        const std::tuple<Key, const char*, const char*> keys[] = {
            {Key::Digit0, "0", "nol"},
            {Key::Digit9, "9", "sembilan"},
            {Key::Decimal, ",", "koma"},
            {Key::ChangeSign, "\u00B1", "ganti tanda"},
            {Key::Add, "+", "tambah"},
            {Key::Subtract, "-", "kurang"},
            {Key::Multiply, "*", "kali"},
            {Key::Divide, "/", "bagi"},
            {Key::Equals, "=", "sama dengan"},
            {Key::Percent, "%", "persen"},
            {Key::SquareRoot, "sqrt", "akar kuadrat"},
            {Key::Reciprocal, "1/x", "satu per x"},
            {Key::Backspace, "<-", "hapus satu angka"},
            {Key::Clear, "C", "hapus"},
            {Key::MemoryClear, "MC", "hapus memori"},
            {Key::MemoryRecall, "MR", "panggil memori"},
            {Key::MemoryStore, "MS", "simpan ke memori"},
            {Key::MemoryPlus, "MP", "tambah ke memori"},
        };
        // The spoken name serves as the row's name too, so the names in the table have to differ
        // from each other.
        for (const auto& [key, face, name] : keys)
            QTest::newRow(name) << static_cast<int>(key) << QString::fromUtf8(face)
                                << QString::fromUtf8(name);
    }

    void keysAreNamedInWordsAndKeepTheirFaces() {
        QFETCH(int, key);
        QFETCH(QString, face);
        QFETCH(QString, name);
        CalculatorDialog dialog;
        QAbstractButton* button = dialog.pad()->button(static_cast<Key>(key));
        QCOMPARE(button->text(), face);
        // The face is a sign, such as "1/x", while the accessible name is in words, so a reader
        // does not have to spell out the sign.
        QCOMPARE(accessibleText(button, QAccessible::Name), name);
    }

    void theClosingKeysAndTheDisplayAreNamed() {
        CalculatorDialog dialog;
        QCOMPARE(accessibleText(dialog.pad()->okButton(), QAccessible::Name), QString("OK"));
        QCOMPARE(accessibleText(dialog.pad()->cancelButton(), QAccessible::Name), QString("Batal"));
        // No key is left without a name.
        for (QPushButton* key : keysOf(&dialog))
            QVERIFY(!accessibleText(key, QAccessible::Name).isEmpty());
        // The interface is fetched directly here, because its state is checked besides its texts:
        // the display takes the focus, but a reader must not offer it as a field to edit.
        QAccessibleInterface* display =
            QAccessible::queryAccessibleInterface(dialog.pad()->display());
        QVERIFY(display);
        QCOMPARE(display->text(QAccessible::Name), QString("Tampilan kalkulator"));
        QCOMPARE(display->text(QAccessible::Value), QString("0"));
        QVERIFY(display->state().focusable);
        QVERIFY(display->state().readOnly);
    }

    void theDisplayReportsEachChange() {
        // The update handler is a plain function pointer, so its lambda cannot capture anything.
        // The list and the watched object are static for that reason.
        static QStringList reported;
        reported.clear();
        static QObject* watched = nullptr;
        // Qt tells nothing while no screen reader listens, as under the offscreen platform.
        // It runs on a desktop with an accessibility bus, e.g. under Xvfb with
        //   QT_QPA_PLATFORM=xcb QT_LINUX_ACCESSIBILITY_ALWAYS_ON=1 dbus-run-session --
        //   sh -c '/usr/libexec/at-spi-bus-launcher & sleep 1; ./calculator_test'
        if (!QAccessible::isActive())
            QSKIP("no accessibility bridge is active");
        // Events from other widgets are dropped by comparing with `watched`, which is null until
        // the dialog is open. Both event types are accepted, as a change may arrive as a
        // replacement or as an insertion.
        QAccessible::installUpdateHandler([](QAccessibleEvent* event) {
            if (event->object() != watched)
                return;
            if (event->type() == QAccessible::TextUpdated)
                reported << static_cast<QAccessibleTextUpdateEvent*>(event)->textInserted();
            else if (event->type() == QAccessible::TextInserted)
                reported << static_cast<QAccessibleTextInsertEvent*>(event)->textInserted();
        });
        runCalculator([](CalculatorDialog* dialog) {
            watched = dialog->pad()->display();
            QTest::keyClicks(QApplication::focusWidget(), "12*3");
            typeKey(Qt::Key_Return);
            dialog->reject();
        });
        // The handler is removed before `watched` is reset, so that later tests report nothing
        // into the list.
        QAccessible::installUpdateHandler(nullptr);
        watched = nullptr;
        // One entry for each key of 12*3 and Return. The second "12" belongs to "*", which is
        // reported although the text stays the same. The extra parentheses keep the commas in the
        // list from splitting the macro's arguments.
        QCOMPARE(reported, (QStringList{"1", "12", "12", "3", "36"}));
    }

    void theDisplayReadsTheCurrentNumber() {
        runCalculator([](CalculatorDialog* dialog) {
            QAccessibleInterface* display =
                QAccessible::queryAccessibleInterface(dialog->pad()->display());
            QVERIFY(display && display->textInterface());
            // After the three steps the display shows 12, 3 and 36. The accessible value and the
            // text interface are compared with it each time, since a reader may use either one.
            for (const char* typed : {"12", "*3", "="}) {
                QTest::keyClicks(QApplication::focusWidget(), typed);
                QCOMPARE(display->text(QAccessible::Value), displayOf(dialog));
                QCOMPARE(
                    display->textInterface()->text(0, display->textInterface()->characterCount()),
                    displayOf(dialog));
            }
            QCOMPARE(display->text(QAccessible::Value), QString("36"));
            dialog->reject();
        });
    }

    void f1OpensTheCalculatorTopic() {
        QList<int> requests;
        // Records the topic number in place of the viewer. The list is a local, and cleanup
        // removes the handler.
        norvat::setHelpRequestHandler([&requests](int context) { requests << context; });
        runCalculator([](CalculatorDialog* dialog) {
            typeKey(Qt::Key_F1);
            QVERIFY(tabTo(dialog->pad()->button(Key::MemoryClear)));
            typeKey(Qt::Key_F1);
            dialog->reject();
        });
        CalculatorPopup* popup = openPopup(window->foods);
        QVERIFY(popup);
        typeKey(Qt::Key_F1);
        popup->close();
        // One request each from the display, from the MC key and from the pop-up, all with the
        // same topic. A place where F1 is lost or handled twice changes the length of the list.
        QCOMPARE(requests, (QList<int>{15, 15, 15}));
        // The topic is there, and listed in the contents.
        const QByteArray help = readAll(NORVAT_SOURCE_DIR "/resources/help/norvat.html");
        QVERIFY(help.contains("<a name=\"topik-15\"></a>Kalkulator</h2>"));
        QVERIFY(help.contains("<a href=\"#topik-15\">Kalkulator</a>"));
    }

    void thePopUpIsWorkedByTabAndSpaceToo() {
        window->water->setValue(20);
        CalculatorPopup* popup = openPopup(window->water);
        QVERIFY(popup);
        QCOMPARE(QApplication::focusWidget(), popup->pad()->display());
        QTest::keyClicks(QApplication::focusWidget(), "*2");
        QVERIFY(tabTo(popup->pad()->button(Key::Equals)));
        // Pressing "=" shows 40 and leaves the pop-up open, unlike Return, which also closes it.
        // The value goes to the field only with the OK key after it.
        typeKey(Qt::Key_Space);
        QCOMPARE(popup->pad()->display()->text(), QString("40"));
        QVERIFY(tabTo(popup->pad()->okButton()));
        typeKey(Qt::Key_Space);
        QVERIFY(!popup->isVisible());
        QCOMPARE(window->water->text(), QString("40"));
    }

    // A reader's focus stays on a key while the display changes: each new value is told
    // as a notification of the calculator's window, Escape's clear too, and a key that
    // changes nothing tells nothing.
    void theDisplayIsSpokenAfterEachKeyThatChangesIt() {
        // What is typed, and what must then be announced. After "*" it is still 12, since the
        // display goes on showing the left operand until the 3 is typed.
        const QList<std::pair<const char*, QString>> steps = {
            {"1", "1"}, {"2", "12"}, {"*", "12"}, {"3", "3"}, {"=", "36"}};
        // Reads the announcement from the label inside the given window. A missing label, or one
        // whose role is not Notification, gives an empty text, which matches none of the expected
        // values.
        const auto spoken = [](QWidget* window) {
            auto* notice = window->findChild<QLabel*>("announcement");
            QAccessibleInterface* face = QAccessible::queryAccessibleInterface(notice);
            return notice && face && face->role() == QAccessible::Notification
                       ? face->text(QAccessible::Name)
                       : QString();
        };
        runCalculator([&](CalculatorDialog* dialog) {
            for (const auto& [typed, said] : steps) {
                QTest::keyClicks(QApplication::focusWidget(), typed);
                QCOMPARE(spoken(dialog), said);
            }
            // The clear is sent while the dialog stays open, so its 0 can be read before the
            // dialog is closed.
            typeKey(Qt::Key_Escape);
            QCOMPARE(displayOf(dialog), QString("0"));
            QCOMPARE(spoken(dialog), QString("0"));
            dialog->reject();
        });

        window->water->setValue(20);
        CalculatorPopup* popup = openPopup(window->water);
        QVERIFY(popup);
        QTest::keyClicks(QApplication::focusWidget(), "*2=");
        QCOMPARE(spoken(popup), QString("40"));
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Escape);
    }

    // A pop-up never becomes the active window of the desktop; to a reader it is a window
    // that is active while it shows, so the reader stays in it.
    void thePopUpIsTheActiveWindowToAReader() {
        CalculatorPopup* popup = openPopup(window->water);
        QVERIFY(popup);
        QAccessibleInterface* face = QAccessible::queryAccessibleInterface(popup);
        QVERIFY(face);
        QCOMPARE(face->role(), QAccessible::Window);
        QVERIFY(face->state().active);
        // The name ends with the caption of the field that opened the pop-up, here Air for
        // window->water, so a reader says which field the result is for.
        QCOMPARE(face->text(QAccessible::Name), QString("Kalkulator untuk Air"));
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Escape);
    }

    void theFieldButtonsAreNamedAndTheirKeyDescribed() {
        const QList<norvat::CalcEdit*> fields = window->findChildren<norvat::CalcEdit*>();
        // The exact count keeps the loop from passing over an empty list. It has to be changed
        // when a calculator field is added to or removed from the window.
        QCOMPARE(fields.size(), 16);
        for (norvat::CalcEdit* field : fields) {
            auto* button = field->findChild<QAbstractButton*>("calculatorButton");
            QVERIFY(button);
            const QString caption = accessibleText(field, QAccessible::Name);
            QVERIFY(!caption.isEmpty());
            QCOMPARE(accessibleText(button, QAccessible::Name),
                     QString("Kalkulator untuk ") + caption);
            // The field's own tool tip comes first and the sentence about Alt+Down last, so the
            // shortcut is added to the description and does not replace it.
            const QString description = accessibleText(field, QAccessible::Description);
            QVERIFY2(description.startsWith(field->toolTip()), qPrintable(description));
            QVERIFY2(description.endsWith("Alt+Panah Bawah membuka kalkulator."),
                     qPrintable(description));
        }
        // The loop compares the button with the caption read from the field itself. This literal
        // pins one real caption, so a wrong name shared by both is noticed.
        QCOMPARE(accessibleText(window->foods->findChild<QAbstractButton*>("calculatorButton"),
                                QAccessible::Name),
                 QString("Kalkulator untuk Pangan"));
    }
};

// Supplies main with a QApplication, which the widgets need. The moc file is included below
// because the Q_OBJECT class is defined in this source file and not in a header.
QTEST_MAIN(CalculatorTest)
#include "calculator_test.moc"
