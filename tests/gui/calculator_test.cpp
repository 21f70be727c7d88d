// The calculator: its dialog run from the main window, and the pop-up calculator of the
// calculator fields, driven from the keyboard and its keys as a user does.

#include "controls/active_locale.h"
#include "controls/calc_edit.h"
#include "controls/calculator_dialog.h"
#include "forms/program_files.h"
#include "forms/uutama.h"
#include "main_window_fixture.h"

#include <QAction>
#include <QClipboard>
#include <QLabel>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>
#include <memory>

using namespace testing_support;
using norvat::CalculatorDialog;
using norvat::CalculatorPopup;
using norvat::TfrmUtama;
using Key = norvat::CalculatorEngine::Key;

namespace {

const QString dialogName = QStringLiteral("CalculatorDialog");

CalculatorDialog* asDialog(QWidget* widget) {
    return qobject_cast<CalculatorDialog*>(widget);
}

QString displayOf(CalculatorDialog* dialog) {
    return dialog->pad()->display()->text();
}

} // namespace

class CalculatorTest : public QObject, public MainWindowFixture {
    Q_OBJECT

    // Runs the calculator command; `use` works the dialog and must close it.
    void runCalculator(std::function<void(CalculatorDialog*)> use) {
        bool shown = false;
        whenModalShown(dialogName, [&shown, use](QWidget* widget) {
            shown = true;
            use(asDialog(widget));
        });
        window->tlbKalkulator->trigger();
        QVERIFY(shown);
    }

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

    void cleanup() { closeWindow(); }

    void theDialogIsTheFixedKalkulatorWindow() {
        runCalculator([](CalculatorDialog* dialog) {
            QCOMPARE(dialog->windowTitle(), QString("Kalkulator"));
            QCOMPARE(dialog->size(), QSize(242, 159));
            QCOMPARE(dialog->minimumSize(), dialog->maximumSize());
            QCOMPARE(displayOf(dialog), QString("0"));
            QVERIFY(dialog->pad()->display()->alignment() & Qt::AlignRight);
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
            QTest::keyClick(dialog, Qt::Key_Return); // "=", not closing
            QVERIFY(dialog->isVisible());
            QCOMPARE(displayOf(dialog), QString("36"));
            dialog->pad()->okButton()->click();
        });
        QCOMPARE(window->Kalkulator->value, 36.0);
        runCalculator([](CalculatorDialog* dialog) {
            QCOMPARE(displayOf(dialog), QString("36"));
            QTest::keyClicks(dialog, "5");
            QCOMPARE(displayOf(dialog), QString("5"));
            dialog->reject(); // the close box
        });
        QCOMPARE(window->Kalkulator->value, 36.0);
        // The calculator leaves the calculation alone.
        QVERIFY(!window->Modified);
        QVERIFY(window->currentRecord() == before);
    }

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

    void theKeyboardWorksTheKeys_data() {
        QTest::addColumn<QString>("typed");
        QTest::addColumn<QString>("display");
        QTest::newRow("comma and full stop are both decimal") << "1,5+1.25="
                                                              << "2,75";
        QTest::newRow("percent of the left operand") << "200+10%"
                                                     << "220";
        QTest::newRow("Q is square root") << "81q"
                                          << "9";
        QTest::newRow("R is reciprocal") << "8R"
                                         << "0,125";
        QTest::newRow("underscore changes the sign") << "4_"
                                                     << "-4";
        QTest::newRow("C clears") << "4+5c"
                                  << "0";
        QTest::newRow("letters do nothing") << "4xyz"
                                            << "4";
    }

    void theKeyboardWorksTheKeys() {
        QFETCH(QString, typed);
        QFETCH(QString, display);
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
            QApplication::clipboard()->setText("2,5");
            QTest::keyClick(dialog, Qt::Key_V, Qt::ControlModifier);
            QCOMPARE(displayOf(dialog), QString("2,5"));
            QTest::keyClicks(dialog, "*2=");
            QCOMPARE(displayOf(dialog), QString("5"));
            QApplication::clipboard()->setText("bukan angka");
            QTest::keyClick(dialog, Qt::Key_Insert, Qt::ShiftModifier);
            QCOMPARE(displayOf(dialog), QString("5"));
            dialog->reject();
        });
    }

    void theMenuItemRunsTheSameCalculator() {
        window->Kalkulator->value = 12.5;
        bool shown = false;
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
        window->Modified = false;
        CalculatorPopup* popup = openPopup(window->foods);
        QVERIFY(popup);
        // At the field's left edge, under it, or above it when the screen has no room below;
        // starting from its value as a finished result.
        const QRect field(window->foods->mapToGlobal(QPoint(0, 0)), window->foods->size());
        QCOMPARE(popup->frameGeometry().left(), field.left());
        QVERIFY(popup->frameGeometry().top() == field.bottom() + 1 ||
                popup->frameGeometry().bottom() == field.top() - 1);
        QCOMPARE(popup->pad()->display()->text(), QString("100"));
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
        QTest::keyClicks(popup, "1/0");
        QTest::keyClick(popup, Qt::Key_Return);
        QVERIFY(popup->isVisible());
        QCOMPARE(popup->pad()->display()->text(), QString("Error"));
        popup->close();

        QCOMPARE(window->netsalary->text(), QString("1500"));
        QVERIFY(!window->Modified);
    }

    void theFieldButtonOpensThePopUp() {
        auto* button = window->clothings->findChild<QAbstractButton*>("calculatorButton");
        QVERIFY(button);
        button->click();
        auto* popup = qobject_cast<CalculatorPopup*>(QApplication::activePopupWidget());
        QVERIFY(popup);
        QCOMPARE(popup->pad()->display()->text(), QString("0"));
        popup->pad()->button(Key::Digit4)->click();
        popup->pad()->button(Key::Digit2)->click();
        popup->pad()->okButton()->click();
        QCOMPARE(window->clothings->text(), QString("42"));
    }
};

QTEST_MAIN(CalculatorTest)
#include "calculator_test.moc"
