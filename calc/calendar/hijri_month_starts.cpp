#include "calc/calendar/hijri_month_starts.h"

#include "calc/calendar/crescent_visibility.h"

#include <QCalendar>

#include <cmath>
#include <map>
#include <mutex>

namespace norvat {

namespace {

// Western Indonesian Time, in which the conjunction's day is counted.
constexpr double indonesianWestOffsetDays = 7.0 / 24.0;

// A computed start more than this far from the arithmetic one means something went wrong.
constexpr qint64 largestDriftDays = 3;

// Evenings tried after the conjunction's day: the second one always meets the criterion
// in practice, the third is a margin.
constexpr int eveningsTried = 3;

std::optional<QDate> findMonthStart(int hijriYear, int hijriMonth) {
    static const QCalendar tabularCalendar(QCalendar::System::IslamicCivil);
    const QDate tabular = tabularCalendar.dateFromParts(hijriYear, hijriMonth, 1);
    if (!tabular.isValid())
        return std::nullopt;
    // The conjunction falls within a couple of days before the arithmetic first day.
    const double conjunction = conjunctionNear(static_cast<double>(tabular.toJulianDay()) - 1.0);
    const QDate conjunctionDay = QDate::fromJulianDay(
        static_cast<qint64>(std::floor(conjunction + 0.5 + indonesianWestOffsetDays)));

    for (int evening = 0; evening < eveningsTried; ++evening) {
        const QDate day = conjunctionDay.addDays(evening);
        for (const Place& place : westernIndonesia()) {
            const std::optional<CrescentAtSunset> crescent =
                crescentAtSunset(day, place, conjunction);
            if (crescent && meetsCriterion(*crescent, hijriYear, hijriMonth)) {
                const QDate start = day.addDays(1);
                if (std::abs(start.daysTo(tabular)) > largestDriftDays)
                    return std::nullopt;
                return start;
            }
        }
    }
    return std::nullopt;
}

} // namespace

std::optional<QDate> computedMonthStart(int hijriYear, int hijriMonth) {
    static std::mutex guard;
    static std::map<std::pair<int, int>, std::optional<QDate>> known;
    const std::lock_guard lock(guard);
    const auto key = std::make_pair(hijriYear, hijriMonth);
    if (const auto found = known.find(key); found != known.end())
        return found->second;
    const std::optional<QDate> start = findMonthStart(hijriYear, hijriMonth);
    known.emplace(key, start);
    return start;
}

} // namespace norvat
