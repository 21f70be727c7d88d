#include "calc/calendar/calendar_weeks.h"

#include <gtest/gtest.h>

#include <map>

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

TEST(CalendarWeeks, EveryRowOfACenturyCarriesTheWeekOfMostOfItsDays) {
    for (const int firstDay : {sunday, saturday, monday}) {
        for (QDate month(2000, 1, 1); month.year() < 2100; month = month.addMonths(1)) {
            const int rows = monthRowCount(month, firstDay);
            ASSERT_GE(rows, 4);
            ASSERT_LE(rows, 6);
            for (int row = 0; row < rows; ++row) {
                std::map<int, int> daysOfWeek;
                const QDate start = monthGridStart(month, firstDay).addDays(row * 7);
                for (int column = 0; column < 7; ++column) {
                    const QDate day = start.addDays(column);
                    if (day.month() == month.month())
                        ++daysOfWeek[day.weekNumber()];
                }
                const int label = monthRowWeekNumber(month, row, firstDay);
                const std::string where = month.toString(Qt::ISODate).toStdString() + " row " +
                                          std::to_string(row) + " first day " +
                                          std::to_string(firstDay);
                ASSERT_FALSE(daysOfWeek.empty()) << where;
                ASSERT_TRUE(daysOfWeek.count(label)) << where << " label " << label;
                for (const auto& [week, count] : daysOfWeek)
                    ASSERT_LE(count, daysOfWeek[label]) << where;
            }
        }
    }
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
