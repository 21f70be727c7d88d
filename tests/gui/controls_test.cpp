// The input controls typed into as a user does: a field and a neighbour in a small
// window, Tab to leave, and the texts, values and signals that result.

#include "controls/active_locale.h"
#include "controls/balloon_hint.h"
#include "controls/calc_edit.h"
#include "controls/currency_edit.h"
#include "controls/enter_as_tab.h"
#include "controls/float_edit.h"
#include "controls/help_context.h"
#include "controls/month_box.h"
#include "controls/readable_text_browser.h"
#include "controls/spin_edit.h"
#include "gui_test_support.h"

#include <QAbstractItemView>
#include <QAccessible>
#include <QClipboard>
#include <QHBoxLayout>
#include <QHelpEvent>
#include <QPushButton>
#include <QScreen>
#include <QSignalSpy>
#include <QTest>
#include <QToolButton>

#include <climits>
#include <memory>

using namespace testing_support;
using norvat::LocaleFormat;

// Drives the input controls with simulated keys, clicks and events, and compares the texts, values
// and signal counts that result. TwoFields places a field beside a line edit, so a test can enter,
// type and leave by real focus moves, which is when several fields rewrite their text. The active
// locale is shared by the whole program; init() sets the Indonesian one, with its decimal comma,
// before each run because some tests replace it. Where a QSignalSpy is created matters, as it
// counts only from there on.
Q_DECLARE_METATYPE(norvat::LocaleFormat)

namespace {

// A field under test and a line edit after it to Tab into.
template <typename Field> struct TwoFields {
    // Declared before the two fields because their initialisers pass its address. As their parent
    // it also deletes them, so the plain pointers need no clean-up.
    QWidget window;
    Field* field = new Field(&window);
    QLineEdit* next = new QLineEdit(&window);

    TwoFields() {
        auto* layout = new QHBoxLayout(&window);
        layout->addWidget(field);
        layout->addWidget(next);
        window.show();
        // Keyboard focus takes effect only in the active window, so the constructor waits for
        // activation before a test sends keys. A timeout only prints a warning and the test goes
        // on.
        QApplication::setActiveWindow(&window);
        if (!QTest::qWaitForWindowActive(&window))
            qWarning("test window did not become active");
        // The window gave its first control the focus; start with the field unfocused.
        next->setFocus(Qt::OtherFocusReason);
    }

    void enter() { field->setFocus(Qt::TabFocusReason); }
    // Sends the key to the field, so the focus moves on by the same route as for a user, and the
    // field's own leave handling runs.
    void leave() { QTest::keyClick(field, Qt::Key_Tab); }
    // Types at the end of the text, as after a click behind it.
    void type(const QString& text) {
        enter();
        // Focus that arrives by Tab selects the whole text of a line edit, and the first key would
        // replace it. End drops the selection and puts the caret last.
        QTest::keyClick(field, Qt::Key_End);
        QTest::keyClicks(field, text);
    }
};

// The search covers hidden windows as well, so a null result means that the window is gone and not
// merely out of sight.
QWidget* topLevelNamed(const QString& name) {
    for (QWidget* widget : QApplication::topLevelWidgets()) {
        if (widget->objectName() == name)
            return widget;
    }
    return nullptr;
}

// Delivers the event at once instead of waiting for the hover delay. sendEvent returns after the
// event is handled, so callers can look for the balloon straight away.
void sendToolTip(QWidget* widget, const QPoint& globalPos) {
    QHelpEvent help(QEvent::ToolTip, widget->mapFromGlobal(globalPos), globalPos);
    QApplication::sendEvent(widget, &help);
}

} // namespace

class ControlsTest : public QObject {
    Q_OBJECT

private slots:
    void init() { norvat::setActiveLocaleFormat(indonesianFormat()); }

    // --- Calculator field -------------------------------------------------------------

    void aReaderWalksReadableTextLineByLine() {
        // Wrapped lines and paragraphs alike: each line starts where the one before ends,
        // together they are the whole text, and each is the line the caret stands on.
        norvat::ReadableTextBrowser text;
        // The text brings together a paragraph long enough to wrap, an empty paragraph and a very
        // long word, which are different ways for a line to end.
        text.setPlainText(QString("Zakat gaji dihitung dari pendapatan yang tersisa setelah "
                                  "kebutuhan dasar terpenuhi.\nPangan\n\nPakaian dan perumahan "
                                  "dengan kata-kata panjangpanjangpanjangpanjangpanjang"));
        // The narrow width forces the wrapping. Lines depend on the layout, so the widget is shown
        // at this size before it is asked for them.
        text.resize(120, 300);
        text.show();
        QVERIFY(QTest::qWaitForWindowExposed(&text));
        QAccessibleInterface* reader = QAccessible::queryAccessibleInterface(&text);
        QCOMPARE(reader->role(), QAccessible::EditableText);
        QVERIFY(reader->state().readOnly && reader->state().multiLine);
        QAccessibleTextInterface* lines = reader->textInterface();
        QString whole;
        int count = 0;
        // The variable end is both result and next question: each call asks for the line at the
        // previous end and then overwrites start and end. The loop stops when end reaches the
        // length of the text.
        for (int start = 0, end = 0; end < lines->characterCount(); ++count) {
            const QString line = lines->textAtOffset(end, QAccessible::LineBoundary, &start, &end);
            // The new line has to start exactly where the collected text stops, so a gap or an
            // overlap shows up at the line that causes it.
            QCOMPARE(start, whole.size());
            // A line without any characters would leave end where it is and the loop would not
            // finish. The empty paragraph therefore has to count its line break as part of the
            // line.
            QVERIFY2(end > start, qPrintable(line));
            whole += line;
            int caretStart = 0;
            int caretEnd = 0;
            QTextCursor caret = text.textCursor();
            // The start of a wrapped line is also the end of the line above. Placing the caret
            // there checks that the position counts as the lower line.
            caret.setPosition(start);
            text.setTextCursor(caret);
            QCOMPARE(lines->textAtOffset(lines->cursorPosition(), QAccessible::LineBoundary,
                                         &caretStart, &caretEnd),
                     line);
        }
        QCOMPARE(whole, text.toPlainText());
        QVERIFY(count > 4); // the first paragraph wraps
        // The line after the first is the second.
        int firstStart = 0;
        int firstEnd = 0;
        lines->textAtOffset(0, QAccessible::LineBoundary, &firstStart, &firstEnd);
        int start = 0;
        int end = 0;
        const QString second =
            lines->textAtOffset(firstEnd, QAccessible::LineBoundary, &start, &end);
        // Asking for the line after offset 0 must give the same text as asking directly at the end
        // of the first line, with offsets that agree as well.
        QCOMPARE(lines->textAfterOffset(0, QAccessible::LineBoundary, &start, &end), second);
        QCOMPARE(start, firstEnd);
    }

    void calcTypedNumberIsReadByTheLocale_data() {
        // The format can be a table column because its type is declared as a metatype at the top.
        QTest::addColumn<LocaleFormat>("format");
        QTest::addColumn<QString>("typed");
        QTest::addColumn<QString>("shownWhileTyping");
        QTest::addColumn<QString>("shownAfterLeaving");
        QTest::newRow("decimal comma") << indonesianFormat() << "1500000,5"
                                       << "1500000,5"
                                       << "1500000,5";
        QTest::newRow("decimal point") << englishFormat() << "1500000.5"
                                       << "1500000.5"
                                       << "1500000.5";
        // The French format accepts a typed point as its decimal comma. With the Indonesian format
        // the point separates thousands, and the table of refused keys expects it to be dropped.
        QTest::newRow("point typed as comma") << frenchFormat() << "1500000.5"
                                              << "1500000,5"
                                              << "1500000,5";
        QTest::newRow("comma typed as point") << LocaleFormat::cLocale() << "1500000,5"
                                              << "1500000.5"
                                              << "1500000.5";
        QTest::newRow("trailing zero dropped") << indonesianFormat() << "1500000,50"
                                               << "1500000,50"
                                               << "1500000,5";
        QTest::newRow("negative") << indonesianFormat() << "-12,25"
                                  << "-12,25"
                                  << "-12,25";
        // The missing zero is supplied only on leaving; while typing, ",5" stays as it was
        // entered.
        QTest::newRow("separator first") << indonesianFormat() << ",5"
                                         << ",5"
                                         << "0,5";
    }

    void calcTypedNumberIsReadByTheLocale() {
        QFETCH(LocaleFormat, format);
        QFETCH(QString, typed);
        QFETCH(QString, shownWhileTyping);
        QFETCH(QString, shownAfterLeaving);
        norvat::setActiveLocaleFormat(format);
        TwoFields<norvat::CalcEdit> fields;
        fields.type(typed);
        QCOMPARE(fields.field->text(), shownWhileTyping);
        // Taken before the field is left, so that the comparison after leaving shows that tidying
        // the text did not alter the number.
        const long double typedValue = fields.field->value();
        fields.leave();
        QCOMPARE(fields.field->text(), shownAfterLeaving);
        QCOMPARE(fields.field->value(), typedValue);
        // The rows that begin this way spell the same amount. One half has an exact binary form,
        // so comparing without a tolerance works.
        if (typed.startsWith(u"1500000"))
            QCOMPARE(typedValue, 1500000.5L);
    }

    void calcRefusesKeysThatBreakTheNumber_data() {
        QTest::addColumn<QString>("before");
        QTest::addColumn<QString>("refused");
        QTest::newRow("third decimal") << "12,34"
                                       << "5";
        QTest::newRow("letter") << "12"
                                << "a";
        QTest::newRow("blank") << "12"
                               << " ";
        QTest::newRow("second separator") << "12,3"
                                          << ",";
        QTest::newRow("minus after digits") << "12"
                                            << "-";
        // This field refuses a plus even at the start, whereas the currency field accepts one
        // there.
        QTest::newRow("plus") << ""
                              << "+";
        QTest::newRow("thousands separator") << "12"
                                             << ".";
    }

    void calcRefusesKeysThatBreakTheNumber() {
        QFETCH(QString, before);
        QFETCH(QString, refused);
        TwoFields<norvat::CalcEdit> fields;
        fields.type(before);
        QCOMPARE(fields.field->text(), before);
        // Created only after the accepted text has been typed, so a signal counted here can come
        // only from the refused key.
        QSignalSpy changed(fields.field, &norvat::CalcEdit::changed);
        QTest::keyClicks(fields.field, refused);
        QCOMPARE(fields.field->text(), before);
        QCOMPARE(changed.count(), 0);
    }

    void calcShowsAtMostTwoDecimalsAndNothingForZero_data() {
        QTest::addColumn<double>("value");
        QTest::addColumn<QString>("shown");
        // Zero leaves this field blank, unlike the decimal field, which shows "0", and the
        // currency field, which shows "Rp0,00".
        QTest::newRow("zero") << 0.0 << "";
        QTest::newRow("whole") << 3.0 << "3";
        QTest::newRow("one decimal") << 12.5 << "12,5";
        QTest::newRow("rounded") << 1234.567 << "1234,57";
        // Rounding comes before trailing zeros are dropped: 9.999 becomes 10.00 at two decimals
        // and is then shown as "10".
        QTest::newRow("rounds to whole") << 9.999 << "10";
        QTest::newRow("no grouping") << 25000000.0 << "25000000";
        QTest::newRow("negative") << -7.25 << "-7,25";
    }

    void calcShowsAtMostTwoDecimalsAndNothingForZero() {
        QFETCH(double, value);
        QFETCH(QString, shown);
        norvat::CalcEdit field;
        field.setValue(value);
        QCOMPARE(field.text(), shown);
    }

    void calcReadsEmptyTextsAsZero_data() {
        QTest::addColumn<QString>("text");
        QTest::addColumn<double>("value");
        QTest::newRow("empty") << "" << 0.0;
        QTest::newRow("lone minus") << "-" << 0.0;
        // Text set from code does not pass through key presses, so it may hold thousands
        // separators that a user could not type. They are skipped in reading: "1.500.000,5" gives
        // 1500000.5.
        QTest::newRow("grouped") << "1.500.000,5" << 1500000.5;
        // A text that is no number reads as zero instead of raising an error.
        QTest::newRow("unreadable") << "abc" << 0.0;
    }

    void calcReadsEmptyTextsAsZero() {
        QFETCH(QString, text);
        QFETCH(double, value);
        norvat::CalcEdit field;
        field.setText(text);
        QCOMPARE(static_cast<double>(field.value()), value);
    }

    void calcEscapePutsBackTheValue() {
        TwoFields<norvat::CalcEdit> fields;
        fields.field->setValue(250.5);
        fields.type("7");
        QCOMPARE(fields.field->text(), QString("250,57"));
        QSignalSpy changed(fields.field, &norvat::CalcEdit::changed);
        QTest::keyClick(fields.field, Qt::Key_Escape);
        QCOMPARE(fields.field->text(), QString("250,5"));
        // Putting the old value back by Escape is not reported as a change. The spy was created
        // after the 7 was typed, so that key is not in the count.
        QCOMPARE(changed.count(), 0);

        // What was left last is what Escape restores.
        QTest::keyClicks(fields.field, "1");
        // Leaving accepts 250,51 as the new value to go back to. After the next entry and a
        // Backspace, Escape must restore that and not the 250,5 set at the beginning.
        fields.leave();
        fields.enter();
        QTest::keyClick(fields.field, Qt::Key_Backspace);
        QTest::keyClick(fields.field, Qt::Key_Escape);
        QCOMPARE(fields.field->text(), QString("250,51"));
    }

    void calcPasteOfANonNumberIsUndone() {
        TwoFields<norvat::CalcEdit> fields;
        fields.type("12");
        QApplication::clipboard()->setText("abc");
        // A paste arrives as a whole and not key by key, so refusing single keys cannot stop it.
        // "12abc" is no number, and the field has to return to "12" while keeping the focus.
        fields.field->paste();
        QCOMPARE(fields.field->text(), QString("12"));
        QVERIFY(fields.field->hasFocus());

        QApplication::clipboard()->setText("3,5");
        QSignalSpy changed(fields.field, &norvat::CalcEdit::changed);
        QTest::keyClick(fields.field, Qt::Key_V, Qt::ControlModifier);
        // The caret still stands behind the 12 after the refused paste, so "3,5" is appended to
        // it.
        QCOMPARE(fields.field->text(), QString("123,5"));
        // The three pasted characters count as one change, while typed characters count one by
        // one.
        QCOMPARE(changed.count(), 1);

        // The field's own undo still works for the Edit menu.
        fields.field->undo();
        // One undo takes back the whole accepted paste and is reported as a change of its own,
        // which brings the count to 2.
        QCOMPARE(fields.field->text(), QString("12"));
        QCOMPARE(changed.count(), 2);
    }

    void calcLeavingRewritesWithoutAChange() {
        TwoFields<norvat::CalcEdit> fields;
        QSignalSpy changed(fields.field, &norvat::CalcEdit::changed);
        QSignalSpy exited(fields.field, &norvat::CalcEdit::exited);
        fields.type("8,50");
        // The keys 8, comma, 5 and 0 make one change each.
        QCOMPARE(changed.count(), 4);
        fields.leave();
        QCOMPARE(fields.field->text(), QString("8,5"));
        // Leaving turned "8,50" into "8,5", yet the count stays at 4 because the number is the
        // same. Whoever listens to changed must not take tidying for an edit.
        QCOMPARE(changed.count(), 4);
        QCOMPARE(exited.count(), 1);
        QCOMPARE(QApplication::focusWidget(), static_cast<QWidget*>(fields.next));

        // setValue is a change even when the text stays the same.
        fields.field->setValue(8.5);
        QCOMPARE(changed.count(), 5);
    }

    void calcCalculatorButton() {
        TwoFields<norvat::CalcEdit> fields;
        auto* button = fields.field->findChild<QToolButton*>();
        QVERIFY(button);
        QCOMPARE(button->width(), 21);
        // QRect::right() is the last column inside the rectangle, so the button ends directly
        // beside the frame: field width, less one, less the frame's width.
        QCOMPARE(button->geometry().right(),
                 fields.field->width() - 1 -
                     fields.field->style()->pixelMetric(QStyle::PM_DefaultFrameWidth));
        // The text margin equals the button's width, which keeps the number from running
        // underneath it.
        QCOMPARE(fields.field->textMargins().right(), 21);
        QSignalSpy requested(fields.field, &norvat::CalcEdit::calculatorRequested);
        fields.enter();
        QTest::mouseClick(button, Qt::LeftButton);
        // Only the spy is connected to this signal in the test, so the pop-up looked up below is
        // opened by the field itself.
        QCOMPARE(requested.count(), 1);
        // The pop-up takes the keys while it is open; the field stays its window's focus and
        // has the keys again once the pop-up closes.
        QCOMPARE(fields.field->window()->focusWidget(), static_cast<QWidget*>(fields.field));
        QWidget* popup = QApplication::activePopupWidget();
        QVERIFY(popup);
        popup->close();
        QVERIFY(fields.field->hasFocus());
    }

    // --- Leaving, for the three line-edit fields ----------------------------------------

    void exitedOnlyWhenTheFocusMovesOn_data() {
        QTest::addColumn<int>("reason");
        QTest::addColumn<bool>("exits");
        QTest::newRow("tab") << int(Qt::TabFocusReason) << true;
        QTest::newRow("mouse") << int(Qt::MouseFocusReason) << true;
        QTest::newRow("program") << int(Qt::OtherFocusReason) << true;
        // In this case and the next the field remains the focus of its window and gets the keys
        // back later. The typing is not finished, so there must be neither an exited signal nor a
        // rewritten text.
        QTest::newRow("window deactivated") << int(Qt::ActiveWindowFocusReason) << false;
        QTest::newRow("popup menu") << int(Qt::PopupFocusReason) << false;
    }

    void exitedOnlyWhenTheFocusMovesOn() {
        QFETCH(int, reason);
        QFETCH(bool, exits);
        // The event is sent by hand so that each reason can be tried without a real window switch
        // or menu; the actual focus does not move.
        const auto focusOut = [reason](QWidget* field) {
            QFocusEvent event(QEvent::FocusOut, Qt::FocusReason(reason));
            QApplication::sendEvent(field, &event);
        };
        TwoFields<norvat::CalcEdit> calc;
        QSignalSpy calcExited(calc.field, &norvat::CalcEdit::exited);
        // The trailing zero makes the result visible: "1,5" if the field took this as leaving,
        // "1,50" if it did not.
        calc.type("1,50");
        focusOut(calc.field);
        QCOMPARE(calcExited.count(), exits ? 1 : 0);
        QCOMPARE(calc.field->text(), exits ? QString("1,5") : QString("1,50"));

        TwoFields<norvat::CurrencyEdit> currency;
        QSignalSpy currencyExited(currency.field, &norvat::CurrencyEdit::exited);
        retype(currency.field, "7");
        focusOut(currency.field);
        QCOMPARE(currencyExited.count(), exits ? 1 : 0);
        QCOMPARE(currency.field->text(), exits ? QString("Rp7,00") : QString("7"));

        TwoFields<norvat::FloatEdit> decimal;
        QSignalSpy decimalExited(decimal.field, &norvat::FloatEdit::exited);
        decimal.enter();
        // Only the signal is checked here, as the decimal field does not rewrite its text on
        // leaving.
        focusOut(decimal.field);
        QCOMPARE(decimalExited.count(), exits ? 1 : 0);
    }

    // --- Currency field -----------------------------------------------------------------

    void currencyShowsMoneyTextUnfocusedAndAPlainNumberWhileEdited() {
        TwoFields<norvat::CurrencyEdit> fields;
        QCOMPARE(fields.field->text(), QString("Rp0,00"));
        QSignalSpy changed(fields.field, &norvat::CurrencyEdit::changed);
        fields.field->setValue(2500000000); // 250,000
        QCOMPARE(changed.count(), 1);
        QCOMPARE(fields.field->text(), QString("Rp250.000,00"));

        fields.enter();
        QCOMPARE(fields.field->text(), QString("250000,00"));
        fields.leave();
        QCOMPARE(fields.field->text(), QString("Rp250.000,00"));
        // Switching between money text and plain number changes the display alone, so the count
        // still holds just the one setValue.
        QCOMPARE(changed.count(), 1);

        // Set while edited: the plain number straight away.
        fields.enter();
        // Amounts are counted in ten-thousandths, so -15000 is -1.5. The minus stands before the
        // currency sign once the field is left.
        fields.field->setValue(-15000);
        QCOMPARE(fields.field->text(), QString("-1,50"));
        fields.leave();
        QCOMPARE(fields.field->text(), QString("-Rp1,50"));
    }

    void currencyKeepsTheProgramsAmountExact() {
        TwoFields<norvat::CurrencyEdit> fields;
        // This is 123456.7891, of which the text shows only two decimals. Entering and leaving
        // without typing must not read the rounded text back, or the amount would become
        // 1234567900.
        fields.field->setValue(1234567891);
        QCOMPARE(fields.field->text(), QString("Rp123.456,79"));
        fields.enter();
        fields.leave();
        QCOMPARE(fields.field->value(), norvat::CurrencyAmount(1234567891));

        // Once typed into, the text is the value.
        fields.enter();
        QTest::keyClick(fields.field, Qt::Key_End);
        QTest::keyClick(fields.field, Qt::Key_Backspace);
        // Backspace turns "123456,79" into "123456,7", and from then on the hidden decimals are
        // gone: 123456.7 times 10000 is 1234567000.
        QCOMPARE(fields.field->value(), norvat::CurrencyAmount(1234567000));
    }

    void currencyTypedAmount() {
        TwoFields<norvat::CurrencyEdit> fields;
        QString textWhenExited;
        norvat::CurrencyAmount valueWhenExited = 0;
        // Both are recorded inside the slot, because text and value at the moment of the signal
        // matter here, not those found after leaving.
        connect(fields.field, &norvat::CurrencyEdit::exited, this, [&] {
            textWhenExited = fields.field->text();
            valueWhenExited = fields.field->value();
        });
        QSignalSpy changed(fields.field, &norvat::CurrencyEdit::changed);
        retype(fields.field, "-1234,5");
        QCOMPARE(fields.field->value(), norvat::CurrencyAmount(-12345000));
        QVERIFY(changed.count() > 0);
        fields.leave();
        // The signal comes before the money text is written: a handler still sees the typed text,
        // but value() already gives the amount.
        QCOMPARE(textWhenExited, QString("-1234,5"));
        QCOMPARE(valueWhenExited, norvat::CurrencyAmount(-12345000));
        QCOMPARE(fields.field->text(), QString("-Rp1.234,50"));
        QCOMPARE(fields.field->value(), norvat::CurrencyAmount(-12345000));

        retype(fields.field, "");
        QCOMPARE(fields.field->value(), norvat::CurrencyAmount(0));
        // A lone sign is allowed as a beginning and counts as zero until digits follow.
        retype(fields.field, "+");
        QCOMPARE(fields.field->value(), norvat::CurrencyAmount(0));
    }

    void currencyDropsKeysSilently_data() {
        QTest::addColumn<QString>("before");
        QTest::addColumn<QString>("typed");
        QTest::addColumn<QString>("after");
        QTest::newRow("third decimal") << "12,34"
                                       << "5"
                                       << "12,34";
        QTest::newRow("letter") << "12"
                                << "x"
                                << "12";
        QTest::newRow("thousands separator") << "12"
                                             << "."
                                             << "12";
        QTest::newRow("minus after digits") << "12"
                                            << "-"
                                            << "12";
        QTest::newRow("double minus") << "-"
                                      << "-"
                                      << "-";
        // A second zero would only add a useless leading digit. After the separator, as in the
        // next row, zeros are decimals and have to be accepted.
        QTest::newRow("second leading zero") << "0"
                                             << "0"
                                             << "0";
        QTest::newRow("zero after the separator") << "0,0"
                                                  << "0"
                                                  << "0,00";
        QTest::newRow("plus at the start") << ""
                                           << "+5"
                                           << "+5";
    }

    void currencyDropsKeysSilently() {
        QFETCH(QString, before);
        QFETCH(QString, typed);
        QFETCH(QString, after);
        TwoFields<norvat::CurrencyEdit> fields;
        retype(fields.field, before);
        // Makes sure the starting text went in unaltered; otherwise a dropped key in it could be
        // mistaken for the result of the key under test.
        QCOMPARE(fields.field->text(), before);
        QTest::keyClicks(fields.field, typed);
        QCOMPARE(fields.field->text(), after);
    }

    void currencyDecimalsFollowTheLocale() {
        LocaleFormat noDecimals = indonesianFormat();
        // With no decimals in the currency format the separator has no use, so the comma of "15,"
        // is dropped while typing, and the money text ends without one too.
        noDecimals.currencyDecimals = 0;
        norvat::setActiveLocaleFormat(noDecimals);
        TwoFields<norvat::CurrencyEdit> fields;
        retype(fields.field, "15,");
        QCOMPARE(fields.field->text(), QString("15"));
        fields.leave();
        QCOMPARE(fields.field->text(), QString("Rp15"));
    }

    void currencyRefreshTextAfterALocaleChange() {
        TwoFields<norvat::CurrencyEdit> fields;
        fields.field->setValue(2500000000);
        // The amount is held apart from its text, so a new format changes only how it is written:
        // 2500000000 goes from "Rp250.000,00" to "$250,000.00".
        norvat::setActiveLocaleFormat(englishFormat());
        fields.field->refreshText();
        QCOMPARE(fields.field->text(), QString("$250,000.00"));
        QCOMPARE(fields.field->value(), norvat::CurrencyAmount(2500000000));

        // While edited the plain number stays.
        fields.enter();
        fields.field->refreshText();
        // The currency sign and the grouping stay away during editing, but the decimal separator
        // already follows the new format.
        QCOMPARE(fields.field->text(), QString("250000.00"));
    }

    // --- Decimal field ------------------------------------------------------------------

    void floatShowsTheShortestForm_data() {
        QTest::addColumn<double>("value");
        QTest::addColumn<QString>("shown");
        QTest::newRow("whole") << 94.0 << "94";
        QTest::newRow("fraction") << 2.5 << "2,5";
        QTest::newRow("zero") << 0.0 << "0";
        // Never an exponent, whose "E" a typist could not enter; the value stays exact.
        QTest::newRow("huge") << 1e39 << "1000000000000000000000000000000000000000";
        // Six decimals are shown here, one more than can be typed. The limit on typing does not
        // cut off a value set by the program.
        QTest::newRow("tiny") << 1.5e-5 << "0,000015";
    }

    void floatShowsTheShortestForm() {
        QFETCH(double, value);
        QFETCH(QString, shown);
        norvat::FloatEdit field;
        QSignalSpy changed(&field, &norvat::FloatEdit::changed);
        field.setValue(value);
        QCOMPARE(field.text(), shown);
        QCOMPARE(static_cast<double>(field.value()), value);
        QCOMPARE(changed.count(), 1);
    }

    void floatTyping_data() {
        QTest::addColumn<QString>("typed");
        QTest::addColumn<QString>("shown");
        QTest::addColumn<double>("value");
        // The sixth decimal is dropped as it is typed, so the value is 1.12345 and is not rounded
        // from the full input.
        QTest::newRow("five decimals") << "1,123456"
                                       << "1,12345" << 1.12345;
        QTest::newRow("letters dropped") << "9x4"
                                         << "94" << 94.0;
        // Only the second minus is lost; the keys after it still arrive, which gives "-2,5".
        QTest::newRow("minus only at the start") << "-2-,5"
                                                 << "-2,5" << -2.5;
        QTest::newRow("empty") << ""
                               << "" << 0.0;
        QTest::newRow("lone minus") << "-"
                                    << "-" << 0.0;
    }

    void floatTyping() {
        QFETCH(QString, typed);
        QFETCH(QString, shown);
        QFETCH(double, value);
        TwoFields<norvat::FloatEdit> fields;
        retype(fields.field, typed);
        QCOMPARE(fields.field->text(), shown);
        QCOMPARE(static_cast<double>(fields.field->value()), value);
    }

    // Unlike the calculator field, which shortens "8,50" to "8,5", this one keeps the text as
    // typed and only reports that it was left.
    void floatIsNotRewrittenOnLeaving() {
        TwoFields<norvat::FloatEdit> fields;
        QSignalSpy exited(fields.field, &norvat::FloatEdit::exited);
        retype(fields.field, "2,50");
        fields.leave();
        QCOMPARE(fields.field->text(), QString("2,50"));
        QCOMPARE(static_cast<double>(fields.field->value()), 2.5);
        QCOMPARE(exited.count(), 1);
    }

    // --- Spin field ---------------------------------------------------------------------

    void spinTakesOnlyDigitsAndSigns() {
        TwoFields<norvat::SpinEdit> fields;
        // The range is that of int, so the field itself does not confine its number to sensible
        // years.
        QCOMPARE(fields.field->minimum(), INT_MIN);
        QCOMPARE(fields.field->maximum(), INT_MAX);
        fields.field->setValue(2004);
        fields.enter();
        QTest::keyClick(fields.field, Qt::Key_End);
        // A letter, a blank and a point are tried in one go, and the text must come through
        // unchanged.
        QTest::keyClicks(fields.field, "a .");
        QCOMPARE(fields.field->text(), QString("2004"));

        QSignalSpy changed(fields.field, &norvat::SpinEdit::changed);
        QTest::keyClick(fields.field, Qt::Key_Backspace);
        QTest::keyClicks(fields.field, "5");
        QCOMPARE(fields.field->text(), QString("2005"));
        // The Backspace counts as a change as well, as the text is briefly "200".
        QCOMPARE(changed.count(), 2);
        QTest::keyClick(fields.field, Qt::Key_Up);
        QCOMPARE(fields.field->value(), 2006);
        QTest::keyClick(fields.field, Qt::Key_Down);
        QTest::keyClick(fields.field, Qt::Key_Down);
        QCOMPARE(fields.field->value(), 2004);
        // One step up and two down add three changes to the two before, while the value goes 2006,
        // 2005, 2004.
        QCOMPARE(changed.count(), 5);

        fields.field->setValue(1000000);
        // A spin box can group thousands by locale; here the digits stay together.
        QCOMPARE(fields.field->text(), QString("1000000"));
    }

    // --- Month box ----------------------------------------------------------------------

    void monthBoxHoldsTheTwelveNames() {
        norvat::MonthBox box;
        const QStringList names = norvat::MonthBox::monthNames();
        QCOMPARE(names.size(), 12);
        // Positions count from 0, so 7 is the eighth month. The spelling matters, because callers
        // compare and store this text.
        QCOMPARE(names.at(7), QString("Augustus"));
        QCOMPARE(names.at(10), QString("Nopember"));
        QCOMPARE(box.count(), 12);
        for (int i = 0; i < 12; ++i)
            QCOMPARE(box.itemText(i), names.at(i));
        QVERIFY(box.isEditable());
        // A combo box normally selects the first item added to it. This one has to start blank, so
        // that no month appears chosen before the user picks one.
        QCOMPARE(box.text(), QString());

        QSignalSpy changed(&box, &norvat::MonthBox::changed);
        box.setText("Mei");
        QCOMPARE(box.text(), QString("Mei"));
        QCOMPARE(changed.count(), 1);
        box.setText("Ramadan");
        QCOMPARE(box.text(), QString("Ramadan"));
        // A text outside the list is accepted as it is but is not added as a thirteenth entry.
        QCOMPARE(box.count(), 12);
    }

    // A month set in any spelling opens the list at its month; the text is kept as given and
    // counts as one change.
    void monthBoxOpensAtTheMonthOfEitherSpelling_data() {
        QTest::addColumn<QString>("text");
        QTest::addColumn<int>("index");
        QTest::newRow("box's own") << "Augustus" << 7;
        QTest::newRow("other spelling") << "Agustus" << 7;
        // Case and surrounding blanks are ignored only in looking for the month. The text itself
        // keeps them, as the comparison with the given text shows.
        QTest::newRow("lower case between blanks") << " november " << 10;
        QTest::newRow("no month") << "Ramadan" << -1;
    }

    void monthBoxOpensAtTheMonthOfEitherSpelling() {
        QFETCH(QString, text);
        QFETCH(int, index);
        norvat::MonthBox box;
        // Starting from a listed month means that the row without a month has to reset the index
        // to -1. The spy comes after this call, so only the second text is counted.
        box.setText("Mei");
        QSignalSpy changed(&box, &norvat::MonthBox::changed);
        box.setText(text);
        QCOMPARE(box.text(), text);
        QCOMPARE(box.currentIndex(), index);
        QCOMPARE(changed.count(), 1);
    }

    void monthBoxTakesAnyTypedText() {
        TwoFields<norvat::MonthBox> fields;
        retype(fields.field, "Bulan ke-13");
        // Return in an editable combo box adds the typed text to the list by default; the count of
        // 12 below shows that this does not happen here.
        QTest::keyClick(fields.field, Qt::Key_Return);
        fields.leave();
        QCOMPARE(fields.field->text(), QString("Bulan ke-13"));
        QCOMPARE(fields.field->count(), 12);
    }

    // --- Enter as Tab -------------------------------------------------------------------

    void enterMovesOnAsTabAndPressesButtons() {
        QWidget window;
        auto* calc = new norvat::CalcEdit(&window);
        auto* spin = new norvat::SpinEdit(&window);
        auto* month = new norvat::MonthBox(&window);
        auto* button = new QPushButton("OK", &window);
        auto* layout = new QHBoxLayout(&window);
        for (QWidget* control : {static_cast<QWidget*>(calc), static_cast<QWidget*>(spin),
                                 static_cast<QWidget*>(month), static_cast<QWidget*>(button)})
            layout->addWidget(control);
        new norvat::EnterAsTab(&window);
        window.show();
        QApplication::setActiveWindow(&window);
        QVERIFY(QTest::qWaitForWindowActive(&window));

        QSignalSpy exited(calc, &norvat::CalcEdit::exited);
        QSignalSpy clicked(button, &QPushButton::clicked);
        calc->setFocus(Qt::MouseFocusReason);
        QTest::keyClicks(calc, "5,50");
        QTest::keyClick(calc, Qt::Key_Return);
        QCOMPARE(QApplication::focusWidget(), static_cast<QWidget*>(spin));
        QCOMPARE(exited.count(), 1);
        // The move by Enter is a full leave: exited was sent once and the text was tidied, just as
        // with Tab.
        QCOMPARE(calc->text(), QString("5,5"));
        // The Enter key of the number pad has a key code of its own and must move the focus as
        // Return does.
        QTest::keyClick(spin, Qt::Key_Enter, Qt::KeypadModifier);
        QCOMPARE(QApplication::focusWidget(), static_cast<QWidget*>(month));
        QTest::keyClick(month, Qt::Key_Return);
        QCOMPARE(QApplication::focusWidget(), static_cast<QWidget*>(button));
        // The Return that brought the focus to the button must not press it as well; that takes a
        // second one, which leaves the focus where it is.
        QCOMPARE(clicked.count(), 0);
        QTest::keyClick(button, Qt::Key_Return);
        QCOMPARE(clicked.count(), 1);
        QCOMPARE(QApplication::focusWidget(), static_cast<QWidget*>(button));

        // An open month list takes Enter as its own: the choice, not a move.
        month->setFocus(Qt::MouseFocusReason);
        month->showPopup();
        QAbstractItemView* list = month->view();
        QTRY_VERIFY(list->isVisible());
        // Row 2 is the third month, and Return is sent to the list itself because it has the keys
        // while it is open.
        list->setCurrentIndex(list->model()->index(2, 0));
        QTest::keyClick(list, Qt::Key_Return);
        QTRY_VERIFY(!list->isVisible());
        QCOMPARE(month->text(), QString("Maret"));
        QCOMPARE(QApplication::focusWidget(), static_cast<QWidget*>(month));
    }

    // --- Balloon hints ------------------------------------------------------------------

    void balloonShowsTheHintText() {
        norvat::BalloonHint::install();
        norvat::BalloonHint::install(); // once is enough; twice does no harm
        TwoFields<norvat::CalcEdit> fields;
        fields.field->setToolTip("Pengeluaran untuk pangan di bulan pembayaran zakat");
        const QPoint mouse = fields.field->mapToGlobal(QPoint(5, 5));
        sendToolTip(fields.field, mouse);

        QWidget* balloon = topLevelNamed("BalloonHintWindow");
        QVERIFY(balloon);
        QVERIFY(balloon->isVisible());
        // The text is read through a property by name, so the test needs nothing from the
        // balloon's class.
        QCOMPARE(balloon->property("text").toString(), fields.field->toolTip());
        QCOMPARE(balloon->windowType(), Qt::ToolTip);
        QVERIFY(balloon->geometry().contains(mouse));

        // A key press puts it away.
        QTest::keyClick(fields.field, Qt::Key_1);
        // The balloon may go only once events have run, so this keeps trying. The lookup finds
        // hidden windows too, so hiding it alone would not do.
        QTRY_VERIFY(topLevelNamed("BalloonHintWindow") == nullptr);

        // A control without a hint gets none.
        sendToolTip(fields.next, fields.next->mapToGlobal(QPoint(5, 5)));
        QVERIFY(topLevelNamed("BalloonHintWindow") == nullptr);
    }

    void balloonOpensWhereThereIsRoom_data() {
        // The two flags say in which corner of the screen the mouse stands; the balloon has to
        // extend away from that corner.
        QTest::addColumn<bool>("nearRight");
        QTest::addColumn<bool>("nearBottom");
        QTest::newRow("top left") << false << false;
        QTest::newRow("bottom right") << true << true;
        QTest::newRow("top right") << true << false;
        QTest::newRow("bottom left") << false << true;
    }

    void balloonOpensWhereThereIsRoom() {
        QFETCH(bool, nearRight);
        QFETCH(bool, nearBottom);
        norvat::BalloonHint::install();
        QWidget window;
        window.setToolTip("Harga emas murni di hari pembayaran zakat");
        window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&window));
        const QRect screen = window.screen()->availableGeometry();
        // Ten pixels from the edge leave too little room for the balloon on that side, so it must
        // turn to the other one.
        const QPoint mouse(nearRight ? screen.right() - 10 : screen.left() + 10,
                           nearBottom ? screen.bottom() - 10 : screen.top() + 10);
        sendToolTip(&window, mouse);

        QWidget* balloon = topLevelNamed("BalloonHintWindow");
        QVERIFY(balloon);
        const QRect shape = balloon->geometry();
        QVERIFY(screen.contains(shape));
        // The edges belong to a QRect, so a balloon that just touches the mouse position passes.
        QVERIFY(shape.contains(mouse));
        // Near the bottom the balloon stands above the mouse and its last row is the mouse's row;
        // otherwise it hangs below and its first row is.
        if (nearBottom)
            QCOMPARE(shape.bottom(), mouse.y());
        else
            QCOMPARE(shape.top(), mouse.y());
        // Sideways only the direction is checked: the middle of the balloon lies towards the
        // roomier side, with no exact offset required.
        if (nearRight)
            QVERIFY(shape.center().x() < mouse.x());
        else
            QVERIFY(shape.center().x() > mouse.x());
        // Hiding the window must remove its balloon too. Waiting for that also keeps the next row
        // from finding this one, as the lookup goes by name.
        window.hide();
        QTRY_VERIFY(topLevelNamed("BalloonHintWindow") == nullptr);
    }

    // --- Help context -------------------------------------------------------------------

    void helpContextIsCarriedByAnyObject() {
        QObject object;
        // An object that was never given a context answers 0, so 0 cannot be told apart from not
        // set.
        QCOMPARE(norvat::helpContext(&object), 0);
        norvat::setHelpContext(&object, 9);
        QCOMPARE(norvat::helpContext(&object), 9);
        // A plain QObject declares no such property, so the number is kept as a dynamic one and
        // can be read by name without the helper functions.
        QCOMPARE(object.property("helpContext").toInt(), 9);
    }
};

QTEST_MAIN(ControlsTest)
#include "controls_test.moc"
