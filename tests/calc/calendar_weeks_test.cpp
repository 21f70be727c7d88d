#include "calc/calendar/calendar_weeks.h"

#include <gtest/gtest.h>

using norvat::monthGridStart;
using norvat::monthRowCount;
using norvat::monthRowWeekNumber;

namespace {

constexpr int monday = 1, saturday = 6, sunday = 7;

// The row of its month that shows `day`.
int rowOf(QDate day, int firstDayOfWeek) {
    return static_cast<int>(monthGridStart(day, firstDayOfWeek).daysTo(day)) / 7;
}

} // namespace

TEST(CalendarWeeks, ALoneSundayKeepsItsOwnWeek) {
    struct Case {
        QDate day;
        int week;
    };
    // The last rows of Sunday-first months that show only a Sunday.
    const Case cases[] = {
        {QDate(2023, 12, 31), 52}, {QDate(2024, 3, 31), 13},  {QDate(2024, 6, 30), 26},
        {QDate(2025, 8, 31), 35},  {QDate(2025, 11, 30), 48}, {QDate(2026, 5, 31), 22},
        {QDate(2027, 1, 31), 4},   {QDate(2027, 2, 28), 8},
    };
    for (const Case& c : cases)
        EXPECT_EQ(monthRowWeekNumber(c.day, rowOf(c.day, sunday), sunday), c.week)
            << c.day.toString(Qt::ISODate).toStdString();
}

// Rows whose days of the month fall in two ISO weeks carry the week of most of them, the
// later one on a tie; worked out on a printed calendar.
TEST(CalendarWeeks, ARowSpanningTwoWeeksCarriesTheWeekOfMostOfItsDays) {
    struct Case {
        QDate month;
        int firstDay;
        int row;
        int week;
        const char* days; // the month's days in the row and their weeks
    };
    const Case cases[] = {
        {QDate(2026, 1, 1), saturday, 0, 1, "Thu 1, Fri 2: week 1"},
        {QDate(2026, 1, 1), saturday, 1, 2, "Sat 3, Sun 4: week 1; Mon 5 to Fri 9: week 2"},
        {QDate(2026, 1, 1), saturday, 5, 5, "Sat 31 alone: week 5"},
        {QDate(2026, 2, 1), saturday, 0, 6, "Sun 1: week 5; Mon 2 to Fri 6: week 6"},
        {QDate(2025, 3, 1), saturday, 4, 13, "Sat 29, Sun 30: week 13; Mon 31: week 14"},
        {QDate(2026, 3, 1), saturday, 4, 14, "Sat 28, Sun 29: week 13; Mon 30, Tue 31: 14"},
        {QDate(2026, 8, 1), sunday, 0, 31, "Sat 1 alone: week 31"},
        {QDate(2026, 8, 1), sunday, 5, 36, "Sun 30: week 35; Mon 31: week 36"},
        {QDate(2024, 12, 1), sunday, 4, 1, "Sun 29: week 52; Mon 30, Tue 31: week 1 of 2025"},
        {QDate(2021, 1, 1), monday, 0, 53, "Fri 1 to Sun 3: week 53 of 2020"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(monthRowWeekNumber(c.month, c.row, c.firstDay), c.week)
            << c.month.toString(Qt::ISODate).toStdString() << " row " << c.row << ": " << c.days;
}

TEST(CalendarWeeks, MondayFirstRowsAreTheIsoWeeks) {
    // 2026 begins on a Thursday: its first row is week 1, and 29 December 2025 belongs to it.
    EXPECT_EQ(monthRowWeekNumber(QDate(2026, 1, 1), 0, monday), 1);
    EXPECT_EQ(monthRowWeekNumber(QDate(2025, 12, 1), 4, monday), 1);
    // 2027 begins on a Friday: its first days are week 53 of 2026.
    EXPECT_EQ(monthRowWeekNumber(QDate(2027, 1, 1), 0, monday), 53);
    EXPECT_EQ(monthRowCount(QDate(2015, 2, 1), sunday), 4);
    EXPECT_EQ(monthRowCount(QDate(2026, 8, 1), sunday), 6);
}
