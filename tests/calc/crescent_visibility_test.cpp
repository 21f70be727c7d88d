#include "calc/calendar/crescent_visibility.h"
#include "calc/calendar/ephemeris.h"

#include <gtest/gtest.h>

#include <algorithm>

using namespace norvat;

// Worked examples of Meeus's "Astronomical Algorithms": a wrong coefficient in a series
// shows here first.
TEST(Ephemeris, AgreesWithTheBooksWorkedExamples) {
    // Example 47.a, 1992 April 12 at 0h TD: apparent longitude 133.167265, latitude
    // -3.229126, distance 368409.7 km.
    const astro::EclipticPosition moon = astro::moonPosition(2448724.5);
    EXPECT_NEAR(moon.longitude, 133.167265, 0.0001);
    EXPECT_NEAR(moon.latitude, -3.229126, 0.0001);
    EXPECT_NEAR(moon.distanceKm, 368409.7, 1.0);
    // Example 25.b, 1992 October 13 at 0h TD: apparent longitude 199 deg 54' 21.818",
    // distance 0.99760775 AU.
    const astro::EclipticPosition sun = astro::sunPosition(2448908.5);
    EXPECT_NEAR(sun.longitude, 199 + 54 / 60.0 + 21.818 / 3600, 0.0001);
    EXPECT_NEAR(sun.distanceKm / astro::astronomicalUnitKm, 0.99760775, 1e-7);
}

// The Ministry's own figures for Sabang.
TEST(CrescentVisibility, MatchesTheMinistrysFiguresAtSabang) {
    struct Case {
        QDate evening;
        double altitude;
        double elongation;
        bool met;
    };
    const Case cases[] = {
        {QDate(2024, 4, 9), 7 + 37 / 60.0 + 50 / 3600.0, 10 + 12 / 60.0 + 56 / 3600.0, true},
        {QDate(2026, 3, 19), 3.1, 6.1, false},
    };
    const Place& sabang = westernIndonesia().front();
    ASSERT_STREQ(sabang.name, "Sabang");
    for (const Case& c : cases) {
        SCOPED_TRACE(c.evening.toString(Qt::ISODate).toStdString());
        const double conjunction = conjunctionNear(double(c.evening.toJulianDay()));
        const std::optional<CrescentAtSunset> crescent =
            crescentAtSunset(c.evening, sabang, conjunction);
        ASSERT_TRUE(crescent);
        EXPECT_NEAR(crescent->altitude, c.altitude, 0.05);
        EXPECT_NEAR(crescent->elongation, c.elongation, 0.05);
        EXPECT_EQ(meetsCriterion(*crescent, 1445, 9), c.met);
    }
}

TEST(CrescentVisibility, TheBorderlineEveningOfRamadan1446IsMetInAceh) {
    // 28 February 2025: elongation 6.401 degrees at the tip of Sumatra, below 6.4 further
    // south and east.
    const QDate evening(2025, 2, 28);
    const double conjunction = conjunctionNear(double(evening.toJulianDay()));
    double best = 0;
    bool met = false;
    for (const Place& place : westernIndonesia()) {
        const auto crescent = crescentAtSunset(evening, place, conjunction);
        ASSERT_TRUE(crescent) << place.name;
        best = std::max(best, crescent->elongation);
        met = met || meetsCriterion(*crescent, 1446, 10);
    }
    EXPECT_NEAR(best, 6.401, 0.002);
    EXPECT_TRUE(met);
}

// MABIMS from Ramadan 1443 on; the months of 1443 before it kept the older rule.
TEST(CrescentVisibility, UsesTheCriterionOfTheMonth) {
    struct Case {
        double altitude, elongation, ageHours;
        int year, month;
        bool met;
    };
    const Case cases[] = {
        {3.0, 6.4, 10, 1443, 9, true},   {2.99, 7.0, 10, 1443, 9, false},
        {4.0, 6.39, 10, 1443, 9, false}, {2.5, 5.0, 10, 1443, 9, false},
        {2.5, 5.0, 10, 1444, 1, false},  {2.5, 5.0, 10, 1443, 8, true},
        {2.5, 5.0, 10, 1443, 7, true},   {2.5, 5.0, 10, 1442, 12, true},
        {2.0, 2.5, 8, 1442, 9, true},    {2.0, 2.5, 7.9, 1442, 9, false},
        {1.99, 9, 12, 1442, 9, false},   {5, 9, -0.1, 1442, 9, false},
        {5, 9, -0.1, 1445, 9, false},
    };
    for (const Case& c : cases) {
        CrescentAtSunset crescent;
        crescent.altitude = c.altitude;
        crescent.elongation = c.elongation;
        crescent.ageHours = c.ageHours;
        EXPECT_EQ(meetsCriterion(crescent, c.year, c.month), c.met)
            << c.altitude << " " << c.elongation << " " << c.ageHours << " " << c.year << "/"
            << c.month;
    }
}
