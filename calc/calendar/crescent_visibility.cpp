#include "calc/calendar/crescent_visibility.h"

#include "calc/calendar/ephemeris.h"

#include <array>
#include <cmath>

namespace norvat {

using namespace astro;

namespace {

constexpr std::array<Place, 8> westernPlaces = {{
    {"Sabang", 5.894, 95.316},
    {"Banda Aceh", 5.549, 95.323},
    {"Meulaboh", 4.136, 96.128},
    {"Tapaktuan", 3.258, 97.183},
    {"Sibolga", 1.740, 98.780},
    {"Padang", -0.947, 100.354},
    {"Bengkulu", -3.792, 102.260},
    {"Krui", -5.190, 103.930},
}};

// The sun's centre is 50' below a sea-level horizon when its upper limb touches it: 16' of
// semi-diameter and 34' of refraction.
constexpr double sunsetAltitude = -50.0 / 60.0;

// The moon's mean motion away from the sun, degrees per day.
constexpr double synodicRate = 360.0 / 29.530588853;

double julianDayAtMidnight(QDate date) {
    return static_cast<double>(date.toJulianDay()) - 0.5;
}

// How far an altitude is lifted by refraction at sea level (Saemundsson's formula, Meeus
// chapter 16), degrees; nothing below a degree under the horizon, where it stops holding.
double refraction(double trueAltitude) {
    if (trueAltitude < -1.0)
        return 0;
    const double minutes = 1.02 / std::tan(radians(trueAltitude + 10.3 / (trueAltitude + 5.11)));
    return minutes / 60.0;
}

// The altitude of a body at a place and moment, corrected for parallax (Meeus chapter 40)
// when `distanceKm` is that of the body.
double topocentricAltitude(const EclipticPosition& body, const Nutation& n, double julianDayUT,
                           const Place& place) {
    const EquatorialPosition eq = toEquatorial(body, n.trueObliquity);
    const double phi = radians(place.latitude);
    // A sea-level observer on the flattened earth.
    const double u = std::atan(0.99664719 * std::tan(phi));
    const double rhoSin = 0.99664719 * std::sin(u);
    const double rhoCos = std::cos(u);
    const double sinParallax = earthRadiusKm / body.distanceKm;

    const double hourAngle =
        radians(apparentSiderealTime(julianDayUT, n) + place.longitude - eq.rightAscension);
    const double delta = radians(eq.declination);
    const double denominator = std::cos(delta) - rhoCos * sinParallax * std::cos(hourAngle);
    const double shift = std::atan2(-rhoCos * sinParallax * std::sin(hourAngle), denominator);
    const double topocentricDelta =
        std::atan2((std::sin(delta) - rhoSin * sinParallax) * std::cos(shift), denominator);
    const double topocentricHour = hourAngle - shift;
    return degrees(
        std::asin(std::sin(phi) * std::sin(topocentricDelta) +
                  std::cos(phi) * std::cos(topocentricDelta) * std::cos(topocentricHour)));
}

double sunAltitude(double julianDayUT, const Place& place) {
    const double tt = terrestrialTime(julianDayUT);
    return topocentricAltitude(sunPosition(tt), nutation(tt), julianDayUT, place);
}

} // namespace

std::span<const Place> westernIndonesia() {
    return westernPlaces;
}

double conjunctionNear(double julianDayUT) {
    double t = julianDayUT;
    for (int step = 0; step < 20; ++step) {
        const double tt = terrestrialTime(t);
        const double gap = signedDegrees(moonPosition(tt).longitude - sunPosition(tt).longitude);
        t -= gap / synodicRate;
        if (std::abs(gap) < 1e-7)
            break;
    }
    return t;
}

std::optional<double> sunsetJulianDay(QDate date, const Place& place) {
    if (!date.isValid())
        return std::nullopt;
    // Start six hours after local noon and follow the altitude down (Newton's method).
    double t = julianDayAtMidnight(date) + (18.0 - place.longitude / 15.0) / 24.0;
    constexpr double step = 1.0 / 1440.0;
    for (int round = 0; round < 10; ++round) {
        const double altitude = sunAltitude(t, place);
        const double slope = (sunAltitude(t + step, place) - altitude) / step;
        if (slope >= 0)
            return std::nullopt;
        const double correction = (altitude - sunsetAltitude) / slope;
        t -= correction;
        if (std::abs(correction) < 1e-6)
            return t;
    }
    return std::nullopt;
}

std::optional<CrescentAtSunset> crescentAtSunset(QDate date, const Place& place,
                                                 double conjunction) {
    const std::optional<double> sunset = sunsetJulianDay(date, place);
    if (!sunset)
        return std::nullopt;
    const double tt = terrestrialTime(*sunset);
    const EclipticPosition moon = moonPosition(tt);
    const EclipticPosition sun = sunPosition(tt);
    const double trueAltitude = topocentricAltitude(moon, nutation(tt), *sunset, place);
    CrescentAtSunset crescent;
    crescent.sunsetJulianDay = *sunset;
    crescent.altitude = trueAltitude + refraction(trueAltitude);
    crescent.elongation = angularSeparation(moon, sun);
    crescent.ageHours = (*sunset - conjunction) * 24.0;
    return crescent;
}

bool meetsCriterion(const CrescentAtSunset& crescent, int hijriYear, int hijriMonth) {
    if (crescent.ageHours <= 0)
        return false;
    constexpr int firstMabimsMonth = 1443 * 12 + 9; // Ramadan 1443
    if (hijriYear * 12 + hijriMonth >= firstMabimsMonth)
        return crescent.altitude >= 3.0 && crescent.elongation >= 6.4;
    return crescent.altitude >= 2.0 && (crescent.elongation >= 3.0 || crescent.ageHours >= 8.0);
}

} // namespace norvat
