#pragma once

#include "calc/text/month_names.h" // hijriMonthName, with the other month names

#include <QDate>

#include <string>

namespace norvat {

// Which Hijri calendar the program counts in: the one computed by the Indonesian
// government's criterion from the sun and the moon, or the arithmetic (tabular) one.
enum class HijriCalendar { Computed, Tabular };

// The user's choice, for every later hijriDate(QDate); Computed until set.
void setHijriCalendar(HijriCalendar calendar);
HijriCalendar hijriCalendar();

// The Gregorian years the computed calendar covers; outside them it falls back to the
// arithmetic one. It takes over and hands back at the first days of months on which both
// agree, within the first and the last of these years.
inline constexpr int firstComputedYear = 1900;
inline constexpr int lastComputedYear = 2100;

// A day of the Hijri calendar, in which zakat years are counted.
struct HijriDate {
    int year = 0;
    int month = 0; // 1 for the first month of the Hijri year ... 12
    int day = 0;
    // True for a date of the arithmetic calendar: chosen, or where the computed one does
    // not reach or cannot decide.
    bool tabular = false;

    bool operator==(const HijriDate&) const = default;
};

// The first day of the era, 1 Muharram 1 H; no earlier day has a Hijri date.
QDate firstHijriDay();

// The Hijri day of a Gregorian date in the chosen calendar; all zero for an invalid date
// and for one before the era.
HijriDate hijriDate(QDate date);
HijriDate hijriDate(QDate date, HijriCalendar calendar);

// The day, the month's name (hijriMonthName), the year and "H", in the interface's language;
// empty for an invalid date.
std::string hijriText(QDate date);

// How a date was reckoned, to show beside it: "hisab kriteria MABIMS" or "aritmetika", in
// the interface's language.
std::string hijriReckoning(const HijriDate& date);

} // namespace norvat
