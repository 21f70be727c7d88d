// The calendar window: what it shows at opening, paging and choosing dates, "Hari ini",
// and the Hijri dates at the foot and in the hints.

#include "calc/calendar/hijri_date.h"
#include "calc/files/program_files.h"
#include "colour_scheme_support.h"
#include "controls/active_locale.h"
#include "controls/month_calendar.h"
#include "forms/help_key.h"
#include "forms/help_viewer.h"
#include "forms/ukalender.h"
#include "forms/uutama.h"
#include "gui_test_support.h"

#include <QAccessible>
#include <QAction>
#include <QHelpEvent>
#include <QLabel>
#include <QPushButton>
#include <QScopeGuard>
#include <QTemporaryDir>
#include <QTest>
#include <QToolTip>
#include <climits>
#include <memory>

using namespace testing_support;
using norvat::MonthCalendar;
using norvat::TfrmCalendar;
using norvat::TfrmUtama;

// Drives a real calendar window with clicks, keys, help events and accessibility calls, then
// compares what it reports or paints with dates worked out beforehand. The window reads its time
// from the member now through a lambda, so a test moves the clock by assigning now. QtTest calls
// init() and cleanup() around every test and every data row, so each starts from a new window on
// 15 December 2026. The locale format, the Hijri reckoning, the application palette and the help
// handler outlive the window. init() sets only the locale format again, so a test that changes one
// of the others has to put it back itself.
class CalendarTest : public QObject {
    Q_OBJECT

    QDateTime now{QDate(2026, 12, 15), QTime(10, 30)};
    // Owns the window under test. A test that needs another clock or palette at opening calls
    // openCalendar() again, which replaces and destroys the one from init().
    std::unique_ptr<TfrmCalendar> calendar;

    void openCalendar() {
        // The lambda captures this and not a copy of the time, so a later change to now reaches a
        // calendar that is already open.
        calendar = std::make_unique<TfrmCalendar>(nullptr, [this] { return now; });
        calendar->show();
        QVERIFY(QTest::qWaitForWindowExposed(calendar.get()));
    }

    MonthCalendar* months() { return calendar->Kalender; }

    void clickDate(QDate date) {
        // The rectangle is in the widget's own coordinates, as mouseClick expects. The date must
        // have a cell on the months now shown: for an empty rectangle there is nothing to hit, so
        // page to the month first.
        const QRect cell = months()->dateRect(date);
        QVERIFY(!cell.isEmpty());
        QTest::mouseClick(months(), Qt::LeftButton, {}, cell.center());
    }

private slots:
    void init() {
        // Tests that change the first day of the week leave their format behind, so it is set
        // afresh here, before the window opens.
        norvat::setActiveLocaleFormat(indonesianFormat());
        now = QDateTime(QDate(2026, 12, 15), QTime(10, 30));
        openCalendar();
    }

    void cleanup() { calendar.reset(); }

    void opensOnTheCurrentMonthWithTodaySelected() {
        QCOMPARE(calendar->objectName(), QString("frmCalendar"));
        QCOMPARE(calendar->windowTitle(), QString("Kalender"));
        QCOMPARE(calendar->size(), QSize(688, 351));
        QCOMPARE(months()->geometry(), QRect(0, 0, 688, 310));
        QCOMPARE(calendar->Button1->text(), QString("OK"));
        QCOMPARE(calendar->Button2->text(), QString("&Hari ini"));
        QCOMPARE(QApplication::focusWidget(), months());

        QCOMPARE(months()->firstVisibleMonth(), QDate(2026, 12, 1));
        QCOMPARE(months()->selectedDate(), now.date());
        QCOMPARE(months()->today(), now);
        // Other tests lean on this minimum: two pages forward from December 2026 must land in
        // 2027, and three pages back from August 622 must try to pass the start of the era.
        QVERIFY(months()->visibleMonthCount() >= 2);
        QVERIFY(!months()->dateRect(now.date()).isEmpty());
    }

    void hariIniBringsBackTheOpeningDayAndItsMonth() {
        months()->pageForward();
        months()->pageForward();
        // The tenth day of the first month shown. With two months on show, two pages lead from
        // December 2026 to April 2027, so this is 10 April.
        const QDate later = months()->firstVisibleMonth().addDays(9);
        QVERIFY(later.year() == 2027);
        clickDate(later);
        QCOMPARE(months()->selectedDate(), later);

        QTest::mouseClick(calendar->Button2, Qt::LeftButton);
        QCOMPARE(months()->selectedDate(), QDate(2026, 12, 15));
        QCOMPARE(months()->firstVisibleMonth(), QDate(2026, 12, 1));

        // Past midnight today moves on, but the day selected is still the opening one.
        now = now.addDays(1);
        // Moves the selection off the 15th, so that the button has something to undo and the check
        // on the selected date can't pass by itself.
        clickDate(QDate(2026, 12, 20));
        QTest::mouseClick(calendar->Button2, Qt::LeftButton);
        // today() follows the clock to the 16th, while the button goes back to the day the window
        // was opened on. The two must not be drawn from the same value.
        QCOMPARE(months()->today().date(), QDate(2026, 12, 16));
        QCOMPARE(months()->selectedDate(), QDate(2026, 12, 15));
    }

    void pagesAndMovesTheSelectionFromTheKeyboard() {
        // The number of months that fit depends on the widget's layout, so the expected dates are
        // worked out from it and not written as fixed months.
        const int shown = months()->visibleMonthCount();
        months()->pageForward();
        QCOMPARE(months()->firstVisibleMonth(), QDate(2026, 12, 1).addMonths(shown));
        months()->pageBack();
        QCOMPARE(months()->firstVisibleMonth(), QDate(2026, 12, 1));

        // Paging forward and back has left the selection on the 15th. Right adds a day, giving the
        // 16th, and Up takes off a week, giving the 9th.
        QTest::keyClick(months(), Qt::Key_Right);
        QCOMPARE(months()->selectedDate(), QDate(2026, 12, 16));
        QTest::keyClick(months(), Qt::Key_Up);
        QCOMPARE(months()->selectedDate(), QDate(2026, 12, 9));
        // Leaving the months on show brings the selection's month into view.
        for (int month = 0; month < shown; ++month)
            QTest::keyClick(months(), Qt::Key_PageDown);
        // Page Down moves the selection one month, not one screen. With two months on show, two
        // presses go from 9 December to 9 February, the first month out of view, so the calendar
        // has to scroll.
        QCOMPARE(months()->selectedDate(), QDate(2026, 12, 9).addMonths(shown));
        QVERIFY(months()->isVisibleDate(months()->selectedDate()));
        QTest::keyClick(months(), Qt::Key_PageUp);
        QVERIFY(months()->isVisibleDate(months()->selectedDate()));
    }

    // Years before the Hijri era would count below zero: the months and the selection stop
    // at its first day, 19 July 622.
    void nothingBeforeTheHijriEraIsOffered() {
        // Opens a month after the era begins, near enough for single key presses to reach the
        // limit: Page Up gives 20 July and Left gives 19 July.
        now = QDateTime(QDate(622, 8, 20), QTime(10, 30));
        openCalendar();
        for (int page = 0; page < 3; ++page)
            months()->pageBack();
        // July is offered as a whole month although the era starts on its 19th day. The limit on
        // the selection is finer than the limit on paging.
        QCOMPARE(months()->firstVisibleMonth(), QDate(622, 7, 1));
        QTest::keyClick(months(), Qt::Key_PageUp);
        QCOMPARE(months()->selectedDate(), QDate(622, 7, 20));
        QTest::keyClick(months(), Qt::Key_Left);
        QCOMPARE(months()->selectedDate(), QDate(622, 7, 19));
        QVERIFY(calendar->lblTerpilih->text().contains("1 Muharam 1 H"));
        // Unchecked, these keys would lead to 18 July, 12 July and 19 June. A move past the limit
        // has to leave the selection on the 19th, whatever the size of the step.
        for (const int key : {Qt::Key_Left, Qt::Key_Up, Qt::Key_PageUp}) {
            QTest::keyClick(months(), Qt::Key(key));
            QCOMPARE(months()->selectedDate(), QDate(622, 7, 19));
        }
        QCOMPARE(months()->firstVisibleMonth(), QDate(622, 7, 1));
    }

    void theFootGoesBackToToday() {
        months()->pageForward();
        clickDate(months()->firstVisibleMonth().addDays(3));
        // The click goes to the middle of the strip, so the whole foot must answer and not just
        // the circle at its left.
        QTest::mouseClick(months(), Qt::LeftButton, {}, months()->footRect().center());
        QCOMPARE(months()->selectedDate(), now.date());
        QCOMPARE(months()->firstVisibleMonth(), QDate(2026, 12, 1));
    }

    void weeksStartOnTheLocalesFirstDay() {
        // Sunday the 13th and Monday the 14th of December 2026.
        const QDate sunday(2026, 12, 13), monday(2026, 12, 14);
        auto sundayFirst = indonesianFormat();
        sundayFirst.firstDayOfWeek = 7;
        norvat::setActiveLocaleFormat(sundayFirst);
        months()->update();
        // With Sunday first, the 13th opens a row and the 14th stands to its right in the same
        // row.
        QVERIFY(months()->dateRect(sunday).left() < months()->dateRect(monday).left());
        QCOMPARE(months()->dateRect(sunday).top(), months()->dateRect(monday).top());

        auto mondayFirst = indonesianFormat();
        mondayFirst.firstDayOfWeek = 1;
        norvat::setActiveLocaleFormat(mondayFirst);
        // With Monday first, the 13th closes its row at the far right and the 14th opens the next
        // one, so Sunday is now both further right and higher up.
        QVERIFY(months()->dateRect(sunday).left() > months()->dateRect(monday).left());
        QVERIFY(months()->dateRect(sunday).top() < months()->dateRect(monday).top());
    }

    void aDayHintGivesItsHijriDateAndHowItWasReckoned() {
        // Sends the help event straight to the widget instead of hovering and waiting for the
        // tooltip delay. sendEvent returns after the event is handled, so the text can be read at
        // once.
        const auto hintOf = [this](QDate day) {
            const QRect cell = months()->dateRect(day);
            QHelpEvent help(QEvent::ToolTip, cell.center(), months()->mapToGlobal(cell.center()));
            QApplication::sendEvent(months(), &help);
            return QToolTip::text();
        };
        QCOMPARE(hintOf(QDate(2026, 12, 15)), QString("6 Rajab 1448 H (hisab kriteria MABIMS)"));
        norvat::setHijriCalendar(norvat::HijriCalendar::Tabular);
        // The arithmetic reckoning runs a day behind here: 6 Rajab falls on the 15th when computed
        // and on the 16th by arithmetic. Asking about the next day shows that the date changes as
        // well as the note in brackets.
        QCOMPARE(hintOf(QDate(2026, 12, 16)), QString("6 Rajab 1448 H (aritmetika)"));
        // The reckoning is shared by the whole program and init() doesn't set it, so later tests
        // would get arithmetic dates without this line.
        norvat::setHijriCalendar(norvat::HijriCalendar::Computed);
    }

    void theSelectedDayAndItsHijriDateFollowTheKeyboard() {
        QCOMPARE(calendar->lblTerpilih->text(),
                 QString("Selasa, 15 Desember 2026 \u00B7 6 Rajab 1448 H (hisab kriteria MABIMS)"));
        QTest::keyClick(months(), Qt::Key_Right);
        QCOMPARE(calendar->lblTerpilih->text(),
                 QString("Rabu, 16 Desember 2026 \u00B7 7 Rajab 1448 H (hisab kriteria MABIMS)"));
        // Goes from 16 December to 16 January, so the label is also checked across a change of
        // month and year.
        QTest::keyClick(months(), Qt::Key_PageDown);
        QVERIFY(calendar->lblTerpilih->text().startsWith("Sabtu, 16 Januari 2027"));
        QTest::mouseClick(calendar->Button2, Qt::LeftButton);
        QVERIFY(calendar->lblTerpilih->text().startsWith("Selasa, 15 Desember 2026"));
    }

    void screenReadersHearTheSelectedDayAtEveryMove() {
        QAccessibleInterface* grid = QAccessible::queryAccessibleInterface(months());
        QVERIFY(grid);
        // Client is the role Qt gives a plain widget by default. Another role shows that the
        // calendar describes itself as something more.
        QVERIFY(grid->role() != QAccessible::Client);
        QVERIFY(grid->state().focusable);
        QCOMPARE(grid->text(QAccessible::Name), months()->selectedDateText());
        QVERIFY(grid->text(QAccessible::Name).startsWith("Selasa, 15 Desember 2026"));
        QVERIFY(grid->text(QAccessible::Description).contains("minggu 51"));
        QVERIFY(grid->text(QAccessible::Description).contains("Hari ini Selasa, 15 Desember 2026"));

        // What a screen reader reads when the calendar reports the move: the new day.
        QTest::keyClick(months(), Qt::Key_Down);
        QCOMPARE(months()->selectedDate(), QDate(2026, 12, 22));
        const QString spoken = QString("Selasa, 22 Desember 2026 \u00B7 13 Rajab 1448 H "
                                       "(hisab kriteria MABIMS)");
        // The interface was fetched before the key press, so its name must be worked out at each
        // request and not kept from the first one.
        QCOMPARE(grid->text(QAccessible::Name), spoken);
        QVERIFY(grid->text(QAccessible::Description).contains("minggu 52"));
        QCOMPARE(QApplication::focusWidget(), months());
        QTest::keyClick(months(), Qt::Key_PageUp);
        QVERIFY(grid->text(QAccessible::Name).startsWith("Minggu, 22 Nopember 2026"));
    }

    void eachSelectedDayIsAFocusOfItsOwn() {
        // A reader ignores a new focus report for the object it is on, so each day the
        // selection lands on must be an object of its own, and the same one when it returns.
        QAccessibleInterface* grid = QAccessible::queryAccessibleInterface(months());
        QCOMPARE(grid->childCount(), 1);
        // The only child stands for the selected day. The pointer is kept on purpose: it is asked
        // for its state after the selection has left and compared again when the selection comes
        // back, so the calendar must keep the object alive meanwhile.
        QAccessibleInterface* today = grid->child(0);
        QCOMPARE(today->text(QAccessible::Name), months()->selectedDateText());
        QCOMPARE(today->parent(), grid);
        QTest::keyClick(months(), Qt::Key_Right);
        QAccessibleInterface* tomorrow = grid->child(0);
        QVERIFY(tomorrow != today);
        QVERIFY(
            tomorrow->text(QAccessible::Name).startsWith("Rabu, 16 Desember 2026 \u00B7 7 Rajab"));
        QVERIFY(tomorrow->state().focused && tomorrow->state().selected);
        QVERIFY(!today->state().focused && !today->state().selected);
        QCOMPARE(grid->indexOfChild(tomorrow), 0);
        // Accessible rectangles are in screen coordinates, so the centre is mapped back before it
        // is compared with the widget's own area.
        QVERIFY(months()->rect().contains(months()->mapFromGlobal(tomorrow->rect().center())));
        QTest::keyClick(months(), Qt::Key_Left);
        QCOMPARE(grid->child(0), today);
    }

    void aLoneSundayRowCarriesItsOwnWeek() {
        auto sundayFirst = indonesianFormat();
        sundayFirst.firstDayOfWeek = 7;
        norvat::setActiveLocaleFormat(sundayFirst);
        // December 2023 ends with a row that shows Sunday the 31st alone: week 52.
        QCOMPARE(months()->weekNumberOfRow(QDate(2023, 12, 1), 5), 52);
        // Rows count from 0. With Sunday first, row 4 holds 24 to 30 December: its Sunday belongs
        // to ISO week 51 but the other six days to week 52, which is the number shown. Row 5 has
        // no such days to go by, as the Monday after the 31st already opens week 1 of 2024.
        QCOMPARE(months()->weekNumberOfRow(QDate(2023, 12, 1), 4), 52);
        QCOMPARE(months()->weekNumberOfRow(QDate(2023, 12, 1), 0), 48);
        // A screen reader gives the week shown beside the selected day's row: Sunday the
        // 13th of December 2026 heads the row numbered 51 (its own ISO week is 50).
        QTest::keyClick(months(), Qt::Key_Left);
        // The second step goes from Monday the 14th to Sunday the 13th, which share a row here.
        // The week number must therefore stay 51.
        QTest::keyClick(months(), Qt::Key_Left);
        QCOMPARE(months()->selectedDate(), QDate(2026, 12, 13));
        QVERIFY(months()->accessibleDescription().contains("minggu 51"));
    }

    // Under a dark scheme the week numbers read as text does and today's circle, in the
    // months and at the foot, is seen as a line must be.
    void weekNumbersAndTodayShowUnderADarkScheme() {
        const QPalette desktop = QApplication::palette();
        // The palette belongs to the application, and a failed check returns early. The guard puts
        // it back on every way out.
        const auto restore = qScopeGuard([&desktop] { QApplication::setPalette(desktop); });
        QApplication::setPalette(darkColourScheme());
        openCalendar();
        QTest::keyClick(months(), Qt::Key_Right); // the selection no longer covers today
        // The picture is measured with rectangles taken from the widget, which fits as long as one
        // widget unit is one pixel of the image.
        const QImage picture = months()->grab().toImage();
        const QPalette colours = months()->palette();

        // The week number left of the row of the 16th, a full row whatever the first day.
        const QRect row = months()->dateRect(QDate(2026, 12, 16));
        int rowLeft = INT_MAX;
        for (int day = 1; day <= 31; ++day) {
            const QRect cell = months()->dateRect(QDate(2026, 12, day));
            if (cell.top() == row.top())
                rowLeft = std::min(rowLeft, cell.left());
        }
        // The numbers have no rectangle of their own to ask for, so their place is worked out from
        // the cells. With digits 14 wide and the row starting at 40, the strip starts at 18, is 18
        // wide and ends four pixels short of the first day.
        const int digits = months()->fontMetrics().horizontalAdvance(QStringLiteral("00"));
        const QRect week(rowLeft - digits - 8, row.top(), digits + 4, row.height());
        QVERIFY(paintedTextContrast(picture.copy(week)) >= 4.5);

        // The most visible red of the circle against what lies behind it.
        const auto circleContrast = [&picture](const QRect& area, const QColor& behind) {
            // 1 is the lowest contrast there is, so an area without any red pixel fails the check
            // instead of passing unnoticed.
            double best = 1;
            for (int y = area.top(); y <= area.bottom(); ++y)
                for (int x = area.left(); x <= area.right(); ++x) {
                    const QColor pixel = picture.pixelColor(x, y);
                    // Red must be more than twice green and twice blue: (200, 60, 60) counts,
                    // (200, 110, 60) doesn't. Taking the best of them keeps the faded pixels at
                    // the edge of a smoothed line from deciding the result.
                    if (pixel.red() > 2 * pixel.green() && pixel.red() > 2 * pixel.blue())
                        best = std::max(best, norvat::contrastRatio(pixel, behind));
                }
            return best;
        };
        const QRect today = months()->dateRect(now.date());
        const QRect foot = months()->footRect();
        // The months and the foot have different backgrounds, so each circle is measured against
        // its own.
        QVERIFY(circleContrast(today, colours.color(QPalette::Base)) >= 3);
        QVERIFY(circleContrast(QRect(foot.left(), foot.top(), today.width() + 8, foot.height()),
                               colours.color(QPalette::Button)) >= 3);
    }

    void dayNamesCanBeRead_data() {
        QTest::addColumn<QString>("scheme");
        QTest::newRow("light") << "light";
        QTest::newRow("dark") << "dark";
        QTest::newRow("dark with a dim selection colour") << "dim";
    }

    // The day names are in the selection colour, which neither scheme makes readable on the
    // months by itself (Fusion's light blue on white, a dim blue on a dark grey).
    void dayNamesCanBeRead() {
        QFETCH(QString, scheme);
        const QPalette desktop = QApplication::palette();
        const auto restore = qScopeGuard([&desktop] { QApplication::setPalette(desktop); });
        if (scheme != "light") {
            // The dim case is the dark scheme with only the selection colour replaced, so a
            // failure there alone points to how the day names get their colour.
            QPalette dark = darkColourScheme();
            if (scheme == "dim")
                dark.setColor(QPalette::Highlight, QColor(38, 79, 120));
            QApplication::setPalette(dark);
        }
        openCalendar();
        const QImage picture = months()->grab().toImage();
        // The row of names lies over the first row of days, a line between them.
        QRect first = months()->dateRect(QDate(2026, 12, 1));
        // 1 December 2026 is a Tuesday, so the first row is not a full one: with Monday first it
        // holds the 1st to the 6th, and the 7th drops out because its top differs. No row reaches
        // past seven days.
        for (int day = 2; day <= 7; ++day)
            if (const QRect cell = months()->dateRect(QDate(2026, 12, day));
                cell.top() == first.top())
                first = first.united(cell);
        // Moves the strip up by its own height and two pixels more for the line. A row at 60 that
        // is 20 high gives a strip from 38, ending just above the line.
        const QRect names = first.translated(0, -first.height() - 2);
        const double contrast = paintedTextContrast(picture.copy(names));
        QVERIFY2(contrast >= 4.5, qPrintable(QString::number(contrast)));
    }

    void f1ShowsTheCalendarTopic() {
        QList<int> requests;
        // The handler writes to a local list by reference, so it must not stay installed after
        // this function.
        norvat::setHelpRequestHandler([&requests](int context) { requests << context; });
        const norvat::HelpKey helpKey(nullptr);
        QApplication::setActiveWindow(calendar.get());
        QVERIFY(QTest::qWaitForWindowActive(calendar.get()));
        for (QWidget* focus :
             {static_cast<QWidget*>(months()), static_cast<QWidget*>(calendar->Button2)}) {
            // F1 goes to whichever widget has the focus, so the months and a button are tried in
            // turn. Both must ask for the same topic.
            focus->setFocus();
            QTest::keyClick(focus, Qt::Key_F1);
        }
        norvat::setHelpRequestHandler(nullptr);
        QCOMPARE(requests, (QList<int>{16, 16}));

        QFile help(QStringLiteral(NORVAT_SOURCE_DIR "/resources/help/norvat.html"));
        QVERIFY(help.open(QIODevice::ReadOnly));
        const QString html = QString::fromUtf8(help.readAll());
        // The number passed to the handler and the anchor in the help page have to agree: context
        // 16 belongs to topik-16. Renumbering one means changing the other, along with the link to
        // it.
        QVERIFY(html.contains("<a name=\"topik-16\"></a>Kalender</h2>"));
        QVERIFY(html.contains("<a href=\"#topik-16\">Kalender</a>"));
    }

    void theOkButtonCloses() {
        QTest::mouseClick(calendar->Button1, Qt::LeftButton);
        QVERIFY(!calendar->isVisible());
    }
};

// The calendar as the main window opens it.
class CalendarCommandTest : public QObject {
    Q_OBJECT

    QTemporaryDir programDir;

private slots:
    // Opens the calendar from the toolbar and from the menu, and checks that looking at dates
    // leaves the main window's record and its Modified flag as they were.
    void opensAFreshCalendarAndChangesNothing() {
        // An empty folder of the test's own, so that no settings file lying elsewhere can
        // influence the window.
        norvat::setProgramDirectory(programDir.path());
        norvat::setActiveLocaleFormat(indonesianFormat());
        TfrmUtama window;
        window.setClock([] { return QDate(2004, 3, 5); });
        window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&window));
        const norvat::CalculationRecord before = window.currentRecord();

        for (QAction* command : {window.tlbKalender, window.ToolsCalendar}) {
            bool shown = false;
            // Has to be set up before trigger(), which doesn't return until the modal calendar is
            // closed.
            whenModalShown("frmCalendar", [&shown](QWidget* widget) {
                shown = true;
                auto* calendar = qobject_cast<TfrmCalendar*>(widget);
                QVERIFY(calendar);
                QCOMPARE(calendar->Kalender->selectedDate(), QDate(2004, 3, 5));
                // Browsing in one opening is forgotten by the next.
                calendar->Kalender->pageForward();
                // Closing the calendar lets trigger() return. Without it the test would hang in
                // the modal window.
                calendar->Button1->click();
            });
            command->trigger();
            // The checks on the calendar sit in the callback, so they prove nothing if it never
            // runs. The flag catches a command that opens no calendar.
            QVERIFY(shown);
        }
        QVERIFY(!window.Modified);
        QVERIFY(window.currentRecord() == before);
        QCOMPARE(dropPendingAnswers(), 0);
    }

    void theArithmeticChoiceInTheSettingsReachesTheCalendar() {
        QTemporaryDir folder;
        QFile settings(folder.filePath("Norvat.ini"));
        QVERIFY(settings.open(QIODevice::WriteOnly));
        settings.write("[Norvat]\r\nHijriCalendar=Tabular\r\n");
        // Closing writes the buffered text to disk, and the folder is named before the window is
        // made, so the window finds the setting in place.
        settings.close();
        norvat::setProgramDirectory(folder.path());
        norvat::setActiveLocaleFormat(indonesianFormat());
        TfrmUtama window;
        window.setClock([] { return QDate(2025, 5, 28); });
        window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&window));

        QString shown;
        whenModalShown("frmCalendar", [&shown](QWidget* widget) {
            auto* calendar = qobject_cast<TfrmCalendar*>(widget);
            shown = calendar->lblTerpilih->text();
            calendar->Button1->click();
        });
        window.tlbKalender->trigger();
        // Put back before the comparison, because a failed QCOMPARE leaves the function at once
        // and would pass the arithmetic reckoning on to later tests.
        norvat::setHijriCalendar(norvat::HijriCalendar::Computed);
        // The arithmetic calendar is a day behind the computed 1 Zulhijah here.
        QCOMPARE(shown, QString("Rabu, 28 Mei 2025 \u00B7 30 Zulkaidah 1446 H (aritmetika)"));
    }
};

int main(int argc, char** argv) {
    QApplication app(argc, argv);
    CalendarTest calendar;
    CalendarCommandTest command;
    // A single | runs both classes even when the first one fails, where || would stop. The exit
    // code is zero only if both pass. Otherwise it is a mix of the bits of two failure counts and
    // not their sum: 1 and 3 give 3.
    return QTest::qExec(&calendar, argc, argv) | QTest::qExec(&command, argc, argv);
}

#include "calendar_test.moc"
