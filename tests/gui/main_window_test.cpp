// The main window driven as a user drives it: typing into the input page, leaving fields,
// calculating, and the state of the commands on each page.

#include "calc/files/program_files.h"
#include "controls/active_locale.h"
#include "controls/calc_edit.h"
#include "controls/currency_edit.h"
#include "controls/float_edit.h"
#include "controls/month_box.h"
#include "controls/spin_edit.h"
#include "forms/uutama.h"
#include "main_window_fixture.h"

#include <QAction>
#include <QLabel>
#include <QMenu>
#include <QPushButton>
#include <QScrollArea>
#include <QScrollBar>
#include <QStackedWidget>
#include <QTemporaryDir>
#include <QTest>
#include <QToolBar>
#include <QToolButton>
#include <memory>

using namespace testing_support;
using norvat::TfrmUtama;

// Opens the real main window before each test on a fixed day, drives it with keystrokes, clicks
// and triggered actions, and compares labels, focus, command states and column positions with
// literal Indonesian texts and pixel values. A typical test types into a field, leaves it so that
// its handler recalculates, then presses the calculate button, which turns nbZakat from page 0
// (input) to page 1 (result). The fixture owns the window and its folders, and `today` is the day
// the window's clock reports. A dialog's answer must be queued before the action that opens it,
// because an unused answer fails the test in cleanup.
class MainWindowTest : public QObject, public MainWindowFixture {
    Q_OBJECT

    QDate today{2004, 3, 5}; // a Friday

    // The window's day is `today`, as the test sets it at any moment.
    void openWindow() {
        // The lambda captures this, not a copy of the date, so a later change to `today` reaches a
        // window that is already open. cleanup() destroys the window after each test, while
        // `today` still exists.
        showWindow([this] { return today; });
    }

    // Leaves the focused field the way a user does: Tab to the next control.
    void leave(QWidget* field) { QTest::keyClick(field, Qt::Key_Tab); }

private slots:
    // Qt Test runs this before every test function and every data row, on one shared object. The
    // day is therefore set again each time, since dateHeader() changes it, and the folders and
    // number formats come first so that the window starts without a settings file.
    void init() {
        useFreshFolders();
        today = QDate(2004, 3, 5);
        openWindow();
    }

    // Runs after a failed test too, so no window is carried over into the next one.
    void cleanup() { closeWindow(); }

    // Pins the state the other tests start from: gold weight 94, rate 2,5, no salary and no gold
    // price. The calculate button is off because there is no salary yet, although the rate is
    // already valid.
    void startsWithTheResetInputs() {
        QCOMPARE(window->windowTitle(), QString("Norvat 2.0 - Kalkulator Zakat Gaji"));
        QCOMPARE(window->nbZakat->currentIndex(), 0);
        QCOMPARE(window->DayToday->text(), QString("Jumat, 5 Maret 2004"));
        QCOMPARE(window->Month->text(), QString("Maret"));
        QCOMPARE(window->year->value(), 2004);
        QCOMPARE(window->puregoldprice->value(), 0);
        QCOMPARE(window->goldweight->text(), QString("94"));
        QCOMPARE(window->zakatrate->text(), QString("2,5"));
        QCOMPARE(window->foods->text(), QString());
        QCOMPARE(window->netsalary->text(), QString());
        QCOMPARE(window->TotalExpenses->text(), QString("0"));
        QCOMPARE(window->TotalIncomes->text(), QString("0"));
        QVERIFY(!window->btnHitungZakat->isEnabled());
        QVERIFY(!window->Modified);
        // QCOMPARE needs the same type on both sides, hence the cast of the month box to QWidget*.
        QCOMPARE(QApplication::focusWidget(), static_cast<QWidget*>(window->Month));
        // The help file lies beside the program under its base name.
        QCOMPARE(qApp->property("helpFile").toString(),
                 QCoreApplication::applicationDirPath() + "/main_window_test.HLP");
        // No settings file: the gold price is 0, so the nisab is unknown, in grey.
        QCOMPARE(window->nisabyear->text(), QString("Tidak diketahui"));
        QCOMPARE(window->nisabyear->palette().color(QPalette::WindowText), QColor(128, 128, 128));
        // ...and that is the colour the labels paint their text in.
        for (QLabel* label : {window->nisabyear, window->NetSalaryError, window->LessTotalExpenses})
            QCOMPARE(label->foregroundRole(), QPalette::WindowText);
    }

    // Header and month box have separate columns because they can spell a month differently: for
    // August the header says "Agustus" and the box "Augustus".
    void dateHeader_data() {
        QTest::addColumn<QDate>("date");
        QTest::addColumn<QString>("header");
        QTest::addColumn<QString>("month");
        QTest::newRow("monday in january") << QDate(2004, 1, 5) << "Senin, 5 Januari 2004"
                                           << "Januari";
        QTest::newRow("sunday in august") << QDate(2004, 8, 1) << "Minggu, 1 Agustus 2004"
                                          << "Augustus";
        QTest::newRow("november") << QDate(2026, 11, 30) << "Senin, 30 Nopember 2026"
                                  << "Nopember";
        QTest::newRow("saturday in december") << QDate(2026, 12, 12) << "Sabtu, 12 Desember 2026"
                                              << "Desember";
    }

    // init() has already opened a window on the default day. That one is dropped first, since
    // showWindow() would otherwise build the new window while the old one still lives, and `today`
    // is set before the new window reads it.
    void dateHeader() {
        QFETCH(QDate, date);
        QFETCH(QString, header);
        QFETCH(QString, month);
        window.reset();
        today = date;
        openWindow();
        QCOMPARE(window->DayToday->text(), header);
        QCOMPARE(window->Month->text(), month);
        QCOMPARE(window->year->value(), date.year());
        // The header keeps its right end 24 pixels from the page's right edge.
        QWidget* page = window->ScrollBox1->widget();
        // QRect::right() is the last pixel inside the rectangle, x + width - 1, which accounts for
        // the extra 1 beside the margin of 24.
        QCOMPARE(window->DayToday->geometry().right(), page->width() - 24 - 1);
    }

    // The year's nisab is price times weight: 250.000 x 94 = 23.500.000. A twelfth of it is
    // 1.958.333,33..., but the expected text ends in ,38, which is the nearest single-precision
    // value, 1.958.333,375, rounded to two places. Calculating in another precision would change
    // this text.
    void leavingTheGoldFieldsUpdatesTheNisab() {
        enter(window->puregoldprice, "250000");
        QCOMPARE(window->puregoldprice->text(), QString("Rp250.000,00"));
        QCOMPARE(window->nisabyear->text(), QString("Rp23.500.000,00"));
        QCOMPARE(window->nisabmonth->text(), QString("Rp1.958.333,38"));
        // A known nisab takes the window's normal text colour again, so the grey has to be undone
        // as well as set.
        QCOMPARE(window->nisabmonth->palette().color(QPalette::WindowText),
                 window->palette().color(QPalette::WindowText));
        QVERIFY(window->Modified);

        // A price of 0 brings back the unknown state in both labels, text and colour alike.
        enter(window->puregoldprice, "0");
        QCOMPARE(window->nisabyear->text(), QString("Tidak diketahui"));
        QCOMPARE(window->nisabmonth->text(), QString("Tidak diketahui"));
        QCOMPARE(window->nisabmonth->palette().color(QPalette::WindowText), QColor(128, 128, 128));
    }

    // Columns of captions and values side by side, left to right, do not touch.
    static void expectApart(const QList<QList<QLabel*>>& columns) {
        // Compares every label of a column with every label of the next, not just those on the
        // same row, as one wide value is enough to push the whole column. The width comes from
        // sizeHint(), the room the text needs, because the actual width could be too small and
        // hide an overlap.
        for (qsizetype i = 1; i < columns.size(); ++i)
            for (QLabel* left : columns[i - 1])
                for (QLabel* right : columns[i])
                    QVERIFY2(left->x() + left->sizeHint().width() < right->x(),
                             qPrintable(left->text() + " runs into " + right->text()));
    }

    // Finds a caption by its exact text, since the test has no member to reach it by. Changing a
    // caption's wording in the window means changing it here too.
    static QLabel* captionOn(QWidget* page, const QString& text) {
        for (QLabel* label : page->findChildren<QLabel*>())
            if (label->text() == text)
                return label;
        return nullptr;
    }

    // A nisab far beyond the usual pushes the next column aside instead of running into
    // it, on both pages; ordinary numbers keep the designed columns.
    void longNumbersPushTheNextColumnAside() {
        // The captions are looked up once and kept, so the checks below follow the same labels as
        // they move.
        QWidget* inputPage = window->ScrollBox1->widget();
        QLabel* yearCaption = captionOn(inputPage, "Nisab untuk 1 tahun");
        QLabel* monthCaption = captionOn(inputPage, "Nisab untuk 1 bulan");
        QVERIFY(yearCaption && monthCaption);
        QCOMPARE(window->nisabmonth->x(), 284);

        enter(window->puregoldprice, "999999999");
        enter(window->goldweight, "100000000000000000000");
        QVERIFY(window->nisabyear->text().startsWith("Rp100.000.001."));
        expectApart({{yearCaption, window->nisabyear}, {monthCaption, window->nisabmonth}});
        // The caption must move together with its value, and the page must grow past the value's
        // right edge so that the shifted column still fits on it.
        QCOMPARE(monthCaption->x(), window->nisabmonth->x());
        QVERIFY(inputPage->width() > window->nisabmonth->geometry().right() + 1);

        enter(window->netsalary, "5000000");
        QTest::mouseClick(window->btnHitungZakat, Qt::LeftButton);
        QCOMPARE(window->nbZakat->currentIndex(), 1);
        QWidget* resultPage = window->ScrollBox2->widget();
        expectApart({{captionOn(resultPage, "Bulan Pembayaran Zakat"), window->MonthYear},
                     {captionOn(resultPage, "Nisab 1 bulan"), window->NisabMonthResult},
                     {captionOn(resultPage, "Persentase zakat"), window->ZakatRateResult},
                     {captionOn(resultPage, "Kewajiban zakat"), window->ZakatObligation}});

        // Only the weight goes back to 94, so the year's nisab is still about 94 thousand million.
        // That counts as ordinary, and both pages must return to their designed columns instead of
        // staying wide.
        QTest::mouseClick(window->btnKembali, Qt::LeftButton);
        enter(window->goldweight, "94");
        QCOMPARE(window->nisabmonth->x(), 284);
        QCOMPARE(monthCaption->x(), 284);
        QTest::mouseClick(window->btnHitungZakat, Qt::LeftButton);
        QCOMPARE(window->NisabMonthResult->x(), 250);
        QCOMPARE(window->ZakatRateResult->x(), 389);
        QCOMPARE(window->ZakatObligation->x(), 520);
    }

    // Leaving a field updates its group's total, while the field keeps the text as typed:
    // 1500000,5 stays so, and the total reads Rp1.500.000,50. Adding 250 gives Rp1.500.250,50.
    // Incomes add up apart from expenses, 5.000.000 + 1.000.000 = 6.000.000.
    void totalsFollowTheFields() {
        enter(window->foods, "1500000,5");
        QCOMPARE(window->foods->text(), QString("1500000,5"));
        QCOMPARE(window->TotalExpenses->text(), QString("Rp1.500.000,50"));
        enter(window->others, "250");
        QCOMPARE(window->TotalExpenses->text(), QString("Rp1.500.250,50"));

        enter(window->netsalary, "5000000");
        QCOMPARE(window->TotalIncomes->text(), QString("Rp5.000.000,00"));
        enter(window->OtherIncomes, "1000000");
        QCOMPARE(window->TotalIncomes->text(), QString("Rp6.000.000,00"));
    }

    // The surplus digit is dropped, not rounded: 12,345 leaves 12,34, where rounding half up would
    // give 12,35.
    void aThirdDecimalIsRefused() {
        retype(window->foods, "12,345");
        QCOMPARE(window->foods->text(), QString("12,34"));
    }

    // Salary and rate must both be valid. The button and the toolbar and menu commands have to
    // agree, so they are checked together.
    void checksGuardTheCalculateCommand() {
        enter(window->netsalary, "0");
        QVERIFY(window->NetSalaryError->isVisible());
        QVERIFY(!window->btnHitungZakat->isEnabled());

        enter(window->netsalary, "5000000");
        QVERIFY(!window->NetSalaryError->isVisible());
        QVERIFY(window->btnHitungZakat->isEnabled());
        QVERIFY(action("tlbNext")->isEnabled());
        QVERIFY(action("EditHitungZakat")->isEnabled());

        // The salary is still valid here, so the rate alone switches the commands off.
        enter(window->zakatrate, "0");
        QVERIFY(window->ZakatRateError->isVisible());
        QVERIFY(!window->btnHitungZakat->isEnabled());
        QVERIFY(!action("tlbNext")->isEnabled());

        // A valid percentage with a valid salary enables the command and moves to it.
        retype(window->zakatrate, "2,5");
        // The button has to be enabled while the field is being left; a disabled widget cannot
        // take the focus.
        leave(window->zakatrate);
        QVERIFY(!window->ZakatRateError->isVisible());
        QVERIFY(window->btnHitungZakat->isEnabled());
        QCOMPARE(QApplication::focusWidget(), static_cast<QWidget*>(window->btnHitungZakat));
    }

    // The next field getting the focus shows the move, and the updated total shows that the field
    // was really left.
    void enterMovesLikeTab() {
        retype(window->netsalary, "5000000");
        QTest::keyClick(window->netsalary, Qt::Key_Return);
        QCOMPARE(QApplication::focusWidget(), static_cast<QWidget*>(window->OtherIncomes));
        // The salary field's leave handler ran on the way.
        QCOMPARE(window->TotalIncomes->text(), QString("Rp5.000.000,00"));
    }

    // With no expenses or liabilities the whole salary of 5.000.000 remains. It lies above the
    // month's nisab of 1.958.333,38, so the answer is "Ya", and 2,5% of it is 125.000. Deductions
    // are shown in parentheses even when they are zero.
    void workedExampleShowsTheResult() {
        enter(window->puregoldprice, "250000");
        enter(window->netsalary, "5000000");
        QVERIFY(window->btnHitungZakat->isEnabled());
        QTest::mouseClick(window->btnHitungZakat, Qt::LeftButton);

        QCOMPARE(window->nbZakat->currentIndex(), 1);
        QCOMPARE(window->ZakatObligation->text(), QString("Ya"));
        QCOMPARE(window->MonthYear->text(), QString("Maret 2004"));
        QCOMPARE(window->NisabMonthResult->text(), QString("Rp1.958.333,38"));
        QCOMPARE(window->ZakatRateResult->text(), QString("2,50%"));
        QCOMPARE(window->NetSalaryResult->text(), QString("Rp5.000.000,00"));
        QCOMPARE(window->LessTotalExpenses->text(), QString("(Rp0,00)"));
        QCOMPARE(window->LessTotalLiabilities->text(), QString("(Rp0,00)"));
        QCOMPARE(window->RemainingNetSalary->text(), QString("Rp5.000.000,00"));
        QCOMPARE(window->ZakatPortionResult->text(), QString("Rp125.000,00"));
        QCOMPARE(QApplication::focusWidget(), static_cast<QWidget*>(window->btnUlangi));

        // Commands on the result page.
        QVERIFY(!action("EditResetAll")->isEnabled());
        // The menu and toolbar commands do not always match: on this page EditResetAll is off
        // while tlbResetAll stays on.
        QVERIFY(!action("tlbNext")->isEnabled());
        QVERIFY(!action("EditHitungZakat")->isEnabled());
        QVERIFY(action("TlbPrevious")->isEnabled());
        QVERIFY(action("EditKembali")->isEnabled());
        QVERIFY(action("FileEkspor")->isVisible());
        QVERIFY(action("FileCetak")->isVisible());
        QVERIFY(action("tlbCetak")->isVisible());
        QVERIFY(action("tlbResetAll")->isEnabled());

        // Back: export stays, printing goes, back commands disabled.
        QTest::mouseClick(window->btnKembali, Qt::LeftButton);
        QCOMPARE(window->nbZakat->currentIndex(), 0);
        // A scroll bar keeps its value within its range, so a value of 1 also requires the input
        // page to be taller than the area showing it.
        QCOMPARE(window->ScrollBox1->verticalScrollBar()->value(), 1);
        QVERIFY(action("FileEkspor")->isVisible());
        QVERIFY(!action("FileCetak")->isVisible());
        QVERIFY(!action("tlbCetak")->isVisible());
        QVERIFY(!action("TlbPrevious")->isEnabled());
        QVERIFY(!action("EditKembali")->isEnabled());
        QVERIFY(action("EditResetAll")->isEnabled());
        QVERIFY(action("tlbNext")->isEnabled());
    }

    // Captions are fitted to their text when first shown; the result page's only once
    // someone calculates.
    void everyCaptionShowsItsWholeText() {
        // The input page is checked again after the calculation, because its numbers have grown by
        // then: 123.456.789 x 1.234,5 is a nisab of over 152 thousand million. The result page is
        // checked only once it has been shown.
        QWidget* inputPage = window->ScrollBox1->widget();
        QVERIFY2(cutCaptions(inputPage).isEmpty(), qPrintable(cutCaptions(inputPage).join(", ")));
        enter(window->puregoldprice, "123456789");
        enter(window->goldweight, "1234,5");
        enter(window->netsalary, "98765432100");
        QTest::mouseClick(window->btnHitungZakat, Qt::LeftButton);
        QCOMPARE(window->nbZakat->currentIndex(), 1);
        QWidget* resultPage = window->ScrollBox2->widget();
        QVERIFY2(cutCaptions(resultPage).isEmpty(), qPrintable(cutCaptions(resultPage).join(", ")));
        QVERIFY2(cutCaptions(inputPage).isEmpty(), qPrintable(cutCaptions(inputPage).join(", ")));
    }

    void newCalculationFromTheResultPageResets() {
        enter(window->puregoldprice, "250000");
        enter(window->netsalary, "5000000");
        QTest::mouseClick(window->btnHitungZakat, Qt::LeftButton);
        QCOMPARE(window->nbZakat->currentIndex(), 1);
        window->Modified = false; // saved, say

        // Enter presses the focused new-calculation button.
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
        QCOMPARE(window->nbZakat->currentIndex(), 0);
        QCOMPARE(window->netsalary->text(), QString());
        QCOMPARE(window->puregoldprice->value(), 0);
        QCOMPARE(window->nisabyear->text(), QString("???"));
        QVERIFY(!action("FileEkspor")->isVisible());
        QVERIFY(!window->btnHitungZakat->isEnabled());
        QVERIFY(!window->Modified);
    }

    // The commands are refreshed when a field is left, so one can still be enabled over a salary
    // that has just been emptied. The calculation checks the salary again itself, stays on the
    // input page and puts the focus on the field.
    void entryCheckSendsTheUserBackToTheSalary() {
        enter(window->netsalary, "5000000");
        QVERIFY(action("tlbNext")->isEnabled());
        // The salary is emptied but not left: the command is still enabled.
        retype(window->netsalary, "");
        action("tlbNext")->trigger();
        QCOMPARE(window->nbZakat->currentIndex(), 0);
        QVERIFY(window->NetSalaryError->isVisible());
        QCOMPARE(QApplication::focusWidget(), static_cast<QWidget*>(window->netsalary));
        // Calculated is set and export is shown although the page did not change, so neither tells
        // whether the result page was reached.
        QVERIFY(window->calculation().Calculated);
        QVERIFY(action("FileEkspor")->isVisible());
    }

    // The answer is queued before the key is sent, since the question is modal and holds up
    // keyClick() until it closes. The field must end up empty: had it handled Ctrl+H itself as a
    // backspace, "10" would remain. The question comes even with Modified false.
    void shortcutsReachTheMenuFirst() {
        enter(window->foods, "100");
        window->Modified = false;
        window->foods->setFocus();
        answerMessageBox("ResetQuestion", QMessageBox::Yes);
        QTest::keyClick(window->foods, Qt::Key_H, Qt::ControlModifier);
        QCOMPARE(window->foods->text(), QString());
        QCOMPARE(window->TotalExpenses->text(), QString("0"));

        // Ctrl+P prints only on the result page: here the key goes on to the field.
        QVERIFY(!action("FileCetak")->isVisible());
        // Qt does not fire the shortcut of a hidden action, so the page must stay as it is.
        QTest::keyClick(window->foods, Qt::Key_P, Qt::ControlModifier);
        QCOMPARE(window->nbZakat->currentIndex(), 0);
    }

    // With Modified cleared no question is expected, so no answer is queued.
    void ctrlBInAFieldStartsANewCalculation() {
        enter(window->netsalary, "5000000");
        window->Modified = false;
        window->netsalary->setFocus();
        QTest::keyClick(window->netsalary, Qt::Key_B, Qt::ControlModifier);
        QCOMPARE(window->netsalary->text(), QString());
    }

    // updateActions() is called directly so that the states are current without waiting for the
    // event loop. The month box has the focus first, where there is no text to edit.
    void editActionsFollowTheFocusedField() {
        window->Month->setFocus();
        window->updateActions();
        for (const char* name : {"EditCut", "EditCopy", "EditUndo", "TBItem18", "TBItem19"})
            QVERIFY2(!action(name)->isEnabled(), name);

        // Retyping gives undo something to take back, and the selection gives cut and copy
        // something to take.
        retype(window->foods, "1234");
        window->foods->selectAll();
        window->updateActions();
        for (const char* name : {"EditCut", "EditCopy", "EditUndo", "TBItem18", "TBItem19"})
            QVERIFY2(action(name)->isEnabled(), name);

        // Copying first puts text on the clipboard, which paste needs, and leaves the selection in
        // place for the cut that follows.
        action("EditCopy")->trigger();
        window->updateActions();
        QVERIFY(action("EditPaste")->isEnabled());
        action("EditCut")->trigger();
        QCOMPARE(window->foods->text(), QString());
    }

    // Export and print are hidden before a calculation, and the separators around them must go
    // too: no two may meet, and none may stand at either end.
    void fileMenuSeparatorsCloseUpOverHiddenItems() {
        QStringList shown;
        for (QAction* item : window->fileMenu->actions())
            if (item->isVisible())
                shown << (item->isSeparator() ? QString("-") : item->text());
        QCOMPARE(shown, QStringList({"Kalkulasi Zakat Baru", "-", "Buka", "Simpan",
                                     "Simpan Sebagai...", "-", "Keluar"}));

        // Toolbar items are compared by object name, so a changed caption does not fail this part.
        // The hidden tlbCetak must be absent.
        QStringList toolbar;
        for (QAction* item : window->TBToolbar2->actions())
            if (item->isVisible())
                toolbar << (item->isSeparator() ? QString("-") : item->objectName());
        QCOMPARE(toolbar, QStringList({"tlbNewCalculation", "-", "tlbOpen", "tlbSimpan", "-",
                                       "TBItem18", "TBItem19", "TBItem20", "-", "tlbResetAll", "-",
                                       "tlbKalkulator", "tlbKalender", "-", "TBItem25"}));
    }

    // The extension button belongs to Qt and is found by Qt's internal object name, so this check
    // depends on the Qt version in use.
    void toolbarsStayInTheDock() {
        for (QToolBar* bar : {window->TBToolbar2, window->TBToolbar3}) {
            QVERIFY(bar->isMovable());
            QVERIFY(!bar->isFloatable());
            QCOMPARE(bar->allowedAreas(), Qt::TopToolBarArea);
            QCOMPARE(window->toolBarArea(bar), Qt::TopToolBarArea);
            auto* chevron = bar->findChild<QToolButton*>("qt_toolbar_ext_button");
            QVERIFY(chevron);
            QCOMPARE(chevron->toolTip(), QString("More Buttons"));
        }
        // Both in one row: the navigation toolbar to the right of the standard one.
        QCOMPARE(window->TBToolbar3->y(), window->TBToolbar2->y());
        QVERIFY(window->TBToolbar3->x() > window->TBToolbar2->x());
    }

    // Toolbar twins such as tlbCetak carry no shortcut of their own. Qt treats a key shared by two
    // active actions as ambiguous and triggers neither, so only the menu's entry may have it.
    void commandsCarryTheirTexts() {
        struct Item {
            const char* name;
            const char* text;
            QKeySequence shortcut;
        };
        const Item items[] = {{"FileNewCalc", "Kalkulasi Zakat Baru", QKeySequence("Ctrl+B")},
                              {"TBItem1", "Buka", QKeySequence("Ctrl+O")},
                              {"FileSave", "Simpan", QKeySequence("Ctrl+S")},
                              {"FileCetak", "Cetak", QKeySequence("Ctrl+P")},
                              {"EditUndo", "Batal Lakukan", QKeySequence("Ctrl+Z")},
                              {"EditResetAll", "Hapus Semua", QKeySequence("Ctrl+H")},
                              {"tlbCetak", "Cetak Kalkulasi Zakat", QKeySequence()},
                              {"TBItem25", "Bantuan Norvat", QKeySequence()},
                              {"tlbNext", "Hitung Zakat", QKeySequence()}};
        // The lookup is checked before its first use, so a renamed action fails with its name
        // instead of a crash.
        for (const Item& item : items) {
            QAction* found = action(item.name);
            QVERIFY2(found, item.name);
            QCOMPARE(found->text(), QString::fromUtf8(item.text));
            QCOMPARE(found->shortcut(), item.shortcut);
            QCOMPARE(found->property("helpContext").toInt(), 14);
        }
    }
};

// The class with Q_OBJECT is defined in a source file, so its generated moc code has to be
// included here, after the class.
QTEST_MAIN(MainWindowTest)
#include "main_window_test.moc"
