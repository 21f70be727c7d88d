/*
 * Converts Gregorian dates to the tabular Islamic calendar through QCalendar and writes them out
 * with Indonesian month names. hijriText builds on the other two functions and takes month 0,
 * which hijriDate gives for a date it cannot convert, as the sign to return an empty text.
 */
#include "calc/hijri_date.h"

#include <QCalendar>

#include <array>

namespace norvat {

namespace {

// The month names as Indonesian writes them.
constexpr std::array<const char*, 12> monthNames = {
    "Muharam", "Safar",   "Rabiulawal", "Rabiulakhir", "Jumadilawal", "Jumadilakhir",
    "Rajab",   "Syakban", "Ramadan",    "Syawal",      "Zulkaidah",   "Zulhijah",
};

} // namespace

HijriDate hijriDate(QDate date) {
    if (!date.isValid())
        return {};
    static const QCalendar calendar(QCalendar::System::IslamicCivil);
    const QCalendar::YearMonthDay parts = calendar.partsFromDate(date);
    if (!parts.isValid())
        return {};
    return {parts.year, parts.month, parts.day};
}

std::string hijriMonthName(int month) {
    if (month < 1 || month > int(monthNames.size()))
        return {};
    // Months count from 1, the array from 0: month 9 is index 8, "Ramadan".
    return monthNames[month - 1];
}

std::string hijriText(QDate date) {
    const HijriDate hijri = hijriDate(date);
    if (hijri.month == 0)
        return {};
    return std::to_string(hijri.day) + " " + hijriMonthName(hijri.month) + " " +
           std::to_string(hijri.year) + " H";
}

} // namespace norvat
