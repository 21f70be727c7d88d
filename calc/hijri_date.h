#pragma once

#include <QDate>

#include <string>

namespace norvat {

// A day of the Islamic civil (tabular) calendar, in which zakat years are counted.
struct HijriDate {
    int year = 0;
    int month = 0; // 1 = Muharram ... 12 = Zulhijah
    int day = 0;

    bool operator==(const HijriDate&) const = default;
};

// The Hijri day of a Gregorian date; all zero for an invalid date.
HijriDate hijriDate(QDate date);

// The Indonesian name of a Hijri month (1..12), empty for any other number.
std::string hijriMonthName(int month);

// "5 Rajab 1448 H"; empty for an invalid date.
std::string hijriText(QDate date);

} // namespace norvat
