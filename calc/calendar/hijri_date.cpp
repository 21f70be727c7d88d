#include "calc/calendar/hijri_date.h"

#include "calc/calendar/hijri_month_starts.h"
#include "calc/text/month_names.h"
#include "calc/text/translated_text.h"

#include <QCalendar>
#include <QCoreApplication>

#include <atomic>
#include <optional>

namespace norvat {

namespace {

std::atomic<HijriCalendar> chosenCalendar{HijriCalendar::Computed};

HijriDate tabularDate(QDate date) {
    static const QCalendar calendar(QCalendar::System::IslamicCivil);
    const QCalendar::YearMonthDay parts = calendar.partsFromDate(date);
    if (!parts.isValid())
        return {};
    return {parts.year, parts.month, parts.day, true};
}

// Months counted from the start of the era, so that neighbours are one apart.
int monthIndex(int year, int month) {
    return year * 12 + month - 1;
}

std::optional<QDate> startOfMonth(int index) {
    return computedMonthStart(index / 12, index % 12 + 1);
}

// The computed date, found among the arithmetic month and its neighbours.
std::optional<HijriDate> computedDate(QDate date, const HijriDate& tabular) {
    const int guess = monthIndex(tabular.year, tabular.month);
    for (int index = guess - 1; index <= guess + 1; ++index) {
        const std::optional<QDate> start = startOfMonth(index);
        const std::optional<QDate> next = startOfMonth(index + 1);
        if (!start || !next)
            return std::nullopt;
        if (*start <= date && date < *next)
            return HijriDate{index / 12, index % 12 + 1, int(start->daysTo(date)) + 1, false};
    }
    return std::nullopt;
}

} // namespace

void setHijriCalendar(HijriCalendar calendar) {
    chosenCalendar = calendar;
}

HijriCalendar hijriCalendar() {
    return chosenCalendar;
}

HijriDate hijriDate(QDate date) {
    return hijriDate(date, hijriCalendar());
}

HijriDate hijriDate(QDate date, HijriCalendar calendar) {
    if (!date.isValid())
        return {};
    const HijriDate tabular = tabularDate(date);
    if (calendar == HijriCalendar::Tabular || tabular.month == 0 ||
        date.year() < firstComputedYear || date.year() > lastComputedYear)
        return tabular;
    return computedDate(date, tabular).value_or(tabular);
}

std::string hijriText(QDate date) {
    const HijriDate hijri = hijriDate(date);
    if (hijri.month == 0)
        return {};
    //: A Hijri date: %1 the day, %2 the month's name, %3 the year.
    const QString pattern = QCoreApplication::translate("HijriDate", "%1 %2 %3 H");
    return filledIn(pattern.toStdString(), {std::to_string(hijri.day), hijriMonthName(hijri.month),
                                            std::to_string(hijri.year)});
}

std::string hijriReckoning(const HijriDate& date) {
    return date.tabular
               ? QCoreApplication::translate("HijriDate", "aritmetika").toStdString()
               : QCoreApplication::translate("HijriDate", "hisab kriteria MABIMS").toStdString();
}

} // namespace norvat
