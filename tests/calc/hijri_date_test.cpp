#include "calc/hijri_date.h"

#include <gtest/gtest.h>

using norvat::hijriDate;
using norvat::HijriDate;
using norvat::hijriMonthName;
using norvat::hijriText;

TEST(HijriDate, CountsInTheIslamicCivilCalendar) {
    struct Case {
        QDate date;
        HijriDate hijri;
    };
    const Case cases[] = {
        {QDate(2024, 4, 10), {1445, 10, 1}}, // 1 Syawal
        {QDate(2025, 3, 1), {1446, 9, 1}},   // 1 Ramadan
        {QDate(2026, 12, 15), {1448, 7, 5}},
        {QDate(2024, 7, 7), {1445, 12, 30}}, // the leap day at the end of a leap year
    };
    for (const Case& c : cases)
        EXPECT_EQ(hijriDate(c.date), c.hijri) << c.date.toString(Qt::ISODate).toStdString();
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
