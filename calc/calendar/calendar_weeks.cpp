#include "calc/calendar/calendar_weeks.h"

namespace norvat {

namespace {

QDate firstOfMonth(QDate date) {
    return QDate(date.year(), date.month(), 1);
}

} // namespace

QDate monthGridStart(QDate month, int firstDayOfWeek) {
    const QDate first = firstOfMonth(month);
    const int back = (first.dayOfWeek() - firstDayOfWeek + 7) % 7;
    return first.addDays(-back);
}

int monthRowCount(QDate month, int firstDayOfWeek) {
    const QDate first = firstOfMonth(month);
    const QDate last = first.addMonths(1).addDays(-1);
    return static_cast<int>(monthGridStart(first, firstDayOfWeek).daysTo(last)) / 7 + 1;
}

int monthRowWeekNumber(QDate month, int row, int firstDayOfWeek) {
    const QDate first = firstOfMonth(month);
    const QDate rowStart = monthGridStart(first, firstDayOfWeek).addDays(row * 7);
    // A row spans at most two ISO weeks: count the shown days of each.
    int earlierWeek = 0, earlierDays = 0, laterWeek = 0, laterDays = 0;
    for (int column = 0; column < 7; ++column) {
        const QDate day = rowStart.addDays(column);
        if (day.month() != first.month() || day.year() != first.year())
            continue;
        const int week = day.weekNumber();
        if (earlierDays == 0 || week == earlierWeek) {
            earlierWeek = week;
            ++earlierDays;
        } else {
            laterWeek = week;
            ++laterDays;
        }
    }
    return laterDays >= earlierDays && laterDays > 0 ? laterWeek : earlierWeek;
}

} // namespace norvat
