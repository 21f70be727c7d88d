#include "controls/calculator_dialog.h"
#include "forms/ukalender.h"
#include "forms/uutama.h"

namespace norvat {

// The side tools: neither reads nor changes the calculation.

void TfrmUtama::tlbKalkulatorClick() {
    Kalkulator->execute(this);
}

void TfrmUtama::ToolsCaculatorClick() {
    tlbKalkulatorClick();
}

void TfrmUtama::tlbKalenderClick() {
    // A new window at every opening, so it starts again at the current date.
    TfrmCalendar calendar(this, [this] { return QDateTime(clock_(), QTime::currentTime()); });
    calendar.exec();
}

void TfrmUtama::ToolsCalendarClick() {
    tlbKalenderClick();
}

} // namespace norvat
