#include "calc/calendar/hijri_date.h"

#include <gtest/gtest.h>

#include <ostream>

namespace norvat {
// Failures name the date, as "1 Ramadan 1446 (computed)".
void PrintTo(const HijriDate& date, std::ostream* out) {
    *out << date.day << " " << hijriMonthName(date.month) << " " << date.year
         << (date.tabular ? " (arithmetic)" : " (computed)");
}
} // namespace norvat

using norvat::HijriCalendar;
using norvat::hijriDate;
using norvat::HijriDate;
using norvat::hijriMonthName;
using norvat::hijriReckoning;
using norvat::hijriText;

namespace {

std::string iso(QDate date) {
    return date.toString(Qt::ISODate).toStdString();
}

} // namespace

// First days fixed by the Ministry of Religious Affairs' isbat sessions.
TEST(HijriDate, ComputedMonthsBeginOnTheOfficialFirstDays) {
    struct Case {
        QDate firstDay;
        int year;
        int month;
    };
    const Case cases[] = {
        {QDate(2019, 5, 6), 1440, 9},
        {QDate(2019, 6, 5), 1440, 10},
        {QDate(2019, 8, 2), 1440, 12},
        {QDate(2020, 4, 24), 1441, 9},
        {QDate(2020, 5, 24), 1441, 10},
        {QDate(2020, 7, 22), 1441, 12},
        {QDate(2021, 4, 13), 1442, 9},
        {QDate(2021, 5, 13), 1442, 10},
        {QDate(2021, 7, 11), 1442, 12},
        // Still by the older rule: the Ministry's calendar for 2022 switched at Ramadan.
        {QDate(2022, 2, 2), 1443, 7},
        {QDate(2022, 4, 3), 1443, 9},
        {QDate(2022, 5, 2), 1443, 10},
        {QDate(2022, 7, 1), 1443, 12},
        {QDate(2023, 3, 23), 1444, 9},
        {QDate(2023, 4, 22), 1444, 10},
        {QDate(2023, 6, 20), 1444, 12},
        {QDate(2024, 3, 12), 1445, 9},
        {QDate(2024, 4, 10), 1445, 10},
        {QDate(2024, 6, 8), 1445, 12},
        {QDate(2025, 3, 31), 1446, 10},
        {QDate(2026, 2, 19), 1447, 9},
        // Met only in Aceh: a calendar judged at Jakarta alone begins these a day late.
        {QDate(2025, 3, 1), 1446, 9},
        {QDate(2025, 5, 28), 1446, 12},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(iso(c.firstDay));
        EXPECT_EQ(hijriDate(c.firstDay, HijriCalendar::Computed),
                  (HijriDate{c.year, c.month, 1, false}));
        // The day before closes a month of 29 or 30 days.
        const HijriDate before = hijriDate(c.firstDay.addDays(-1), HijriCalendar::Computed);
        EXPECT_EQ(before.month, c.month - 1);
        EXPECT_TRUE(before.day == 29 || before.day == 30) << before.day;
    }
}

TEST(HijriDate, AMonthWhoseTwentyNinthEveningFailsRunsToThirtyDays) {
    // On 19 March 2026 the moon stood about 3.1 degrees high but only 6.1 from the sun.
    EXPECT_EQ(hijriDate(QDate(2026, 3, 19), HijriCalendar::Computed),
              (HijriDate{1447, 9, 29, false}));
    EXPECT_EQ(hijriDate(QDate(2026, 3, 20), HijriCalendar::Computed),
              (HijriDate{1447, 9, 30, false}));
    EXPECT_EQ(hijriDate(QDate(2026, 3, 21), HijriCalendar::Computed),
              (HijriDate{1447, 10, 1, false}));
}

TEST(HijriDate, IsraMikrajOf1443FellOnTheTwentySeventhOfRajab) {
    EXPECT_EQ(hijriDate(QDate(2022, 2, 28), HijriCalendar::Computed),
              (HijriDate{1443, 7, 27, false}));
}

TEST(HijriDate, OutsideTheComputedYearsFallsBackToTheArithmeticCalendar) {
    for (const QDate date : {QDate(1899, 12, 31), QDate(2101, 1, 1), QDate(2500, 6, 1)}) {
        SCOPED_TRACE(iso(date));
        const HijriDate computed = hijriDate(date, HijriCalendar::Computed);
        EXPECT_TRUE(computed.tabular);
        EXPECT_EQ(computed, hijriDate(date, HijriCalendar::Tabular));
    }
}

// From before the computed years to after them, each day follows the one before: the
// arithmetic calendar hands over to the computed one and takes back without a day lost or
// counted twice, and every month has 29 or 30 days.
TEST(HijriDate, EveryDayFollowsTheOneBeforeAcrossTheComputedYears) {
    QDate day(1899, 11, 1);
    HijriDate previous = hijriDate(day, HijriCalendar::Computed);
    int length = 0; // the first month is only partly walked
    int computedDays = 0;
    for (day = day.addDays(1); day < QDate(2101, 3, 1); day = day.addDays(1)) {
        const HijriDate current = hijriDate(day, HijriCalendar::Computed);
        if (current.day == 1) {
            const int nextMonth = previous.month % 12 + 1;
            ASSERT_EQ(current.month, nextMonth) << iso(day);
            ASSERT_EQ(current.year, previous.year + (nextMonth == 1 ? 1 : 0)) << iso(day);
            ASSERT_TRUE(length == 0 || length == 29 || length == 30) << iso(day);
            length = 1;
        } else {
            ASSERT_EQ((HijriDate{previous.year, previous.month, previous.day + 1, current.tabular}),
                      current)
                << iso(day);
            if (length > 0)
                ++length;
        }
        // The computed calendar holds for the whole range but its first and last weeks.
        if (QDate(1900, 2, 1) <= day && day < QDate(2100, 12, 1)) {
            ASSERT_FALSE(current.tabular) << iso(day);
        }
        computedDays += current.tabular ? 0 : 1;
        previous = current;
    }
    EXPECT_GT(computedDays, 0);
    // Where a day used to go missing: 27 Syakban 1317, then 28 Syakban.
    EXPECT_EQ(hijriDate(QDate(1899, 12, 31), HijriCalendar::Computed).day, 27);
    EXPECT_EQ(hijriDate(QDate(1900, 1, 1), HijriCalendar::Computed).day, 28);
}

TEST(HijriDate, NoDateBeforeTheEra) {
    EXPECT_EQ(norvat::firstHijriDay(), QDate(622, 7, 19)); // 16 July 622 in the Julian calendar
    EXPECT_EQ(hijriDate(QDate(622, 7, 19), HijriCalendar::Computed), (HijriDate{1, 1, 1, true}));
    for (const QDate date : {QDate(622, 7, 18), QDate(1, 1, 1), QDate(-100, 3, 1)}) {
        SCOPED_TRACE(iso(date));
        EXPECT_EQ(hijriDate(date, HijriCalendar::Computed), HijriDate{});
        EXPECT_EQ(hijriDate(date, HijriCalendar::Tabular), HijriDate{});
    }
    norvat::setHijriCalendar(HijriCalendar::Computed);
    EXPECT_EQ(hijriText(QDate(600, 1, 1)), "");
}

TEST(HijriDate, TheArithmeticChoiceCountsInTheIslamicCivilCalendar) {
    struct Case {
        QDate date;
        HijriDate hijri;
    };
    const Case cases[] = {
        {QDate(2024, 4, 10), {1445, 10, 1, true}}, // 1 Syawal
        {QDate(2025, 3, 1), {1446, 9, 1, true}},   // 1 Ramadan
        {QDate(2026, 12, 15), {1448, 7, 5, true}},
        {QDate(2024, 7, 7), {1445, 12, 30, true}}, // the leap day at the end of a leap year
    };
    for (const Case& c : cases)
        EXPECT_EQ(hijriDate(c.date, HijriCalendar::Tabular), c.hijri) << iso(c.date);
    EXPECT_EQ(hijriDate(QDate(), HijriCalendar::Tabular), HijriDate{});
    EXPECT_EQ(hijriDate(QDate(), HijriCalendar::Computed), HijriDate{});
}

TEST(HijriDate, FollowsTheChosenCalendar) {
    // 2025-05-28 begins Zulhijah in the computed calendar, a day later in the arithmetic.
    norvat::setHijriCalendar(HijriCalendar::Tabular);
    EXPECT_EQ(hijriText(QDate(2025, 5, 28)), "30 Zulkaidah 1446 H");
    EXPECT_EQ(hijriReckoning(hijriDate(QDate(2025, 5, 28))), "aritmetika");
    norvat::setHijriCalendar(HijriCalendar::Computed);
    EXPECT_EQ(hijriText(QDate(2025, 5, 28)), "1 Zulhijah 1446 H");
    EXPECT_EQ(hijriReckoning(hijriDate(QDate(2025, 5, 28))), "hisab kriteria MABIMS");
}

TEST(HijriDate, WritesTheIndonesianMonthNames) {
    EXPECT_EQ(hijriMonthName(1), "Muharam");
    EXPECT_EQ(hijriMonthName(9), "Ramadan");
    EXPECT_EQ(hijriMonthName(12), "Zulhijah");
    EXPECT_EQ(hijriMonthName(0), "");
    EXPECT_EQ(hijriMonthName(13), "");
    EXPECT_EQ(hijriText(QDate(2024, 4, 10)), "1 Syawal 1445 H");
    EXPECT_EQ(hijriText(QDate()), "");
}
