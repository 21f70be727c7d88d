/*
 * Shows a month calendar with a line naming the selected day, and centres itself when opened. The
 * constructor lays everything out, connects the label to the calendar's selection, scales the
 * layout and only then sets the dates from clock_, which must hold a callable because it is called
 * there and again for "Hari ini".
 */
#include "forms/ukalender.h"

#include "controls/desktop_scale.h"
#include "controls/help_context.h"
#include "controls/month_calendar.h"

#include <QLabel>
#include <QPushButton>
#include <QScreen>
#include <QShowEvent>

namespace norvat {

TfrmCalendar::TfrmCalendar(QWidget* parent, std::function<QDateTime()> clock)
    : QDialog(parent, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                          Qt::WindowCloseButtonHint | Qt::MSWindowsFixedSizeDialogHint),
      clock_(std::move(clock)) {
    setObjectName(QStringLiteral("frmCalendar"));
    setWindowTitle(tr("Kalender"));
    QFont verdana(QStringLiteral("Verdana"));
    verdana.setPixelSize(scaledToDesktop(11));
    setFont(verdana);
    setFixedSize(688, 351);

    Kalender = new MonthCalendar(this);
    Kalender->setObjectName(QStringLiteral("Kalender"));
    Kalender->setGeometry(0, 0, 688, 310);

    Button1 = new QPushButton(tr("OK"), this);
    Button1->setObjectName(QStringLiteral("Button1"));
    Button1->setGeometry(600, 315, 75, 25);
    Button1->setDefault(true);
    Button2 = new QPushButton(tr("&Hari ini"), this);
    Button2->setObjectName(QStringLiteral("Button2"));
    Button2->setGeometry(9, 315, 75, 25);
    connect(Button1, &QPushButton::clicked, this, &TfrmCalendar::Button1Click);
    connect(Button2, &QPushButton::clicked, this, &TfrmCalendar::Button2Click);

    // The selected day and its Hijri date, between the buttons, following the selection
    // whether it moves by mouse or by keyboard.
    lblTerpilih = new QLabel(this);
    lblTerpilih->setObjectName(QStringLiteral("lblTerpilih"));
    lblTerpilih->setGeometry(92, 315, 500, 25);
    lblTerpilih->setAlignment(Qt::AlignCenter);
    lblTerpilih->setWordWrap(true);
    // Connected before the first date is set below, so a change signalled there already reaches
    // the label.
    connect(Kalender, &MonthCalendar::selectionChanged, this,
            [this] { lblTerpilih->setText(Kalender->selectedDateText()); });
    setHelpContext(this, calendarHelpContext);
    scaleLayoutToDesktop(this);

    // Both of the calendar's dates start at now: the current month, today selected.
    const QDateTime now = clock_();
    // One reading of the clock serves both calls, so they agree even if midnight falls between
    // them.
    Kalender->setSelectedDate(now.date());
    Kalender->setToday(now);
    setTabOrder(Kalender, Button2);
    setTabOrder(Button2, Button1);
    Kalender->setFocus();
}

void TfrmCalendar::Button1Click() {
    accept();
}

void TfrmCalendar::Button2Click() {
    // The clock is read anew, so a window left open past midnight moves on to the new day.
    Kalender->setToday(clock_());
}

void TfrmCalendar::showEvent(QShowEvent* event) {
    QDialog::showEvent(event);
    // Restoring a minimised window is spontaneous and leaves it where the user put it.
    if (!event->spontaneous())
        centreOnScreen();
}

void TfrmCalendar::centreOnScreen() {
    if (const QScreen* shownOn = screen())
        move(shownOn->availableGeometry().center() - rect().center());
}

} // namespace norvat
