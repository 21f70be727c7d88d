#pragma once

#include <QDate>

#include <optional>

namespace norvat {

// The first day of a Hijri month (1 = Muharram) as the Indonesian government's criterion
// fixes it: the day after the first evening after the conjunction on which, somewhere on
// the western edge of the country, the young moon at sunset meets the criterion of that
// year. Worked out once per month and kept. Nullopt when the computation cannot decide
// (no such evening, or a start far from the arithmetic calendar's).
std::optional<QDate> computedMonthStart(int hijriYear, int hijriMonth);

} // namespace norvat
