#pragma once

#include <QDate>

namespace norvat {

// The rows of a month laid out in weeks that begin on `firstDayOfWeek` (1 = Monday ...
// 7 = Sunday), as a month calendar shows them.

// The first day of the row that holds the 1st of `month`.
QDate monthGridStart(QDate month, int firstDayOfWeek);

// How many rows the month's days fill (4 to 6).
int monthRowCount(QDate month, int firstDayOfWeek);

// The ISO week number a row carries: that of the month's own days the row shows, or of
// most of them where they span two weeks (the later week on a tie). A Sunday alone at the
// end of a Sunday-first month so keeps its own week rather than the next one.
int monthRowWeekNumber(QDate month, int row, int firstDayOfWeek);

} // namespace norvat
