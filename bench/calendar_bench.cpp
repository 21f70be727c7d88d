// Times the computed Hijri calendar: one month start worked out from the sun and the moon
// (each month is computed once and kept, so every timed month is a new one), and opening
// the calendar window up to its first paint, on dates whose months are new (cold) and
// again on the same date (warm), on the offscreen platform.
//   calendar_bench [RUNS]   (default 100)
#include "calc/calendar/hijri_month_starts.h"
#include "controls/month_calendar.h"
#include "forms/ukalender.h"

#include <QApplication>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <vector>

namespace {

using Clock = std::chrono::steady_clock;

double microsecondsSince(Clock::time_point start) {
    return std::chrono::duration<double, std::micro>(Clock::now() - start).count();
}

double median(std::vector<double> values) {
    std::sort(values.begin(), values.end());
    return values[values.size() / 2];
}

double openCalendarMicroseconds(QDate day) {
    const auto start = Clock::now();
    norvat::TfrmCalendar calendar(nullptr, [day] { return QDateTime(day, QTime(9, 0)); });
    calendar.show();
    calendar.Kalender->grab(); // the first paint, with every shown day's Hijri date
    return microsecondsSince(start);
}

} // namespace

int main(int argc, char** argv) {
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    const int runs = argc > 1 ? std::max(1, std::atoi(argv[1])) : 100;

    std::vector<double> monthStarts;
    for (int i = 0; i < runs; ++i) {
        const int year = 1330 + i / 12;
        const auto start = Clock::now();
        if (!norvat::computedMonthStart(year, i % 12 + 1))
            std::abort(); // a month the calendar could not compute: the bench is wrong
        monthStarts.push_back(microsecondsSince(start));
    }

    std::vector<double> cold, warm;
    for (int i = 0; i < runs; ++i) {
        // A year apart: none of the shown months has been computed yet.
        const QDate day = QDate(1920, 6, 15).addYears(i % 150);
        cold.push_back(openCalendarMicroseconds(day));
        warm.push_back(openCalendarMicroseconds(day));
    }

    std::printf("%-30s %10s\n", "case", "median us");
    std::printf("%-30s %10.1f\n", "MonthStart (new month)", median(monthStarts));
    std::printf("%-30s %10.1f\n", "OpenCalendar (new months)", median(cold));
    std::printf("%-30s %10.1f\n", "OpenCalendar (months known)", median(warm));
    return 0;
}
