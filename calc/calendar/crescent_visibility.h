#pragma once

#include <QDate>

#include <optional>
#include <span>

namespace norvat {

// A place on the earth: degrees north and east.
struct Place {
    const char* name;
    double latitude;
    double longitude;
};

// Places down the western edge of Indonesia, where the young moon stands highest after
// sunset: from Sabang down Sumatra's west coast.
std::span<const Place> westernIndonesia();

// The young moon at sunset on one evening at one place. With the sun to about 1" and the
// moon to about 10" (see ephemeris.h), altitude and elongation come out within a few
// thousandths of a degree: on 9 April 2024 at Sabang 0.004 and 0.0001 degrees from the
// Ministry's figures.
struct CrescentAtSunset {
    double sunsetJulianDay = 0; // UT
    double altitude = 0;        // the moon's apparent (refracted) topocentric altitude, degrees
    double elongation = 0;      // geocentric angle between sun and moon, degrees
    double ageHours = 0;        // since the conjunction; negative before it
};

// The geocentric conjunction (new moon) nearest to a Julian day, as a Julian day (UT).
double conjunctionNear(double julianDayUT);

// Sunset (the sun's upper limb on a sea-level horizon, refraction included) at a place on
// a civil date; nullopt where the sun does not set.
std::optional<double> sunsetJulianDay(QDate date, const Place& place);

// The moon at sunset of `date` at `place`, with its age since `conjunction`.
std::optional<CrescentAtSunset> crescentAtSunset(QDate date, const Place& place,
                                                 double conjunction);

// The Indonesian government's rules for a new month, by the Hijri month it begins: from
// Ramadan 1443 H the MABIMS criterion (altitude at least 3 degrees, elongation at least
// 6.4), before it altitude at least 2 degrees and elongation at least 3 or age at least 8
// hours. The Ministry's calendar for 2022 still began Rajab 1443 by the older rule.
bool meetsCriterion(const CrescentAtSunset& crescent, int hijriYear, int hijriMonth);

} // namespace norvat
