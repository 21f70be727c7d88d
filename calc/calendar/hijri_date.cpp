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

const QCalendar& tabularCalendar() {
    static const QCalendar calendar(QCalendar::System::IslamicCivil);
    return calendar;
}

HijriDate tabularDate(QDate date) {
    const QCalendar::YearMonthDay parts = tabularCalendar().partsFromDate(date);
    // Before the era's first day there is no Hijri date to give.
    if (!parts.isValid() || parts.year < 1)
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

QDate tabularStartOfMonth(int index) {
    return tabularCalendar().dateFromParts(index / 12, index % 12 + 1, 1);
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

// The first day of a month on which both calendars agree, searched from the month of
// `from` onwards (step 1) or backwards (step -1); nullopt when none is near.
std::optional<QDate> agreeingMonthStart(QDate from, int step) {
    constexpr int monthsSearched = 12;
    const HijriDate month = tabularDate(from);
    int index = monthIndex(month.year, month.month);
    if (step > 0 && tabularStartOfMonth(index) < from)
        ++index;
    for (int searched = 0; searched < monthsSearched; ++searched, index += step) {
        const QDate tabular = tabularStartOfMonth(index);
        if (startOfMonth(index) == tabular)
            return tabular;
    }
    return std::nullopt;
}

// The days the computed calendar counts, from `first` up to, not including, `end`. Both
// are first days of months on which the two calendars agree, so handing over from the
// arithmetic calendar and back skips no day and counts none twice.
struct ComputedSpan {
    QDate first;
    QDate end;
};

const ComputedSpan& computedSpan() {
    static const ComputedSpan span = [] {
        const QDate rangeStart(firstComputedYear, 1, 1);
        const QDate rangeEnd(lastComputedYear + 1, 1, 1);
        return ComputedSpan{agreeingMonthStart(rangeStart, 1).value_or(rangeStart),
                            agreeingMonthStart(rangeEnd.addDays(-1), -1).value_or(rangeEnd)};
    }();
    return span;
}

bool isComputedDay(QDate date) {
    if (date.year() < firstComputedYear || date.year() > lastComputedYear)
        return false;
    // The hand-over lies within a year of either end; only there is it worked out.
    if (date.year() > firstComputedYear + 1 && date.year() < lastComputedYear - 1)
        return true;
    const ComputedSpan& span = computedSpan();
    return span.first <= date && date < span.end;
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
    if (calendar == HijriCalendar::Tabular || tabular.month == 0 || !isComputedDay(date))
        return tabular;
    return computedDate(date, tabular).value_or(tabular);
}

QDate firstHijriDay() {
    return tabularCalendar().dateFromParts(1, 1, 1);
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
