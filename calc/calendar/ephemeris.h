#pragma once

// Where the sun and the moon stand, seen from the earth's centre, after Jean Meeus,
// "Astronomical Algorithms" (2nd ed., 1998). Times are Julian days; "TT" marks terrestrial
// (dynamical) time, the rest is universal time. The sun comes within about 1" of its true
// place (truncated VSOP87), the moon within about 10" in longitude and 4" in latitude (the
// main terms of ELP-2000/82); nutation within 0.5".

namespace norvat::astro {

// Degrees and radians.
inline constexpr double pi = 3.14159265358979323846;
inline constexpr double radians(double degrees) {
    return degrees * pi / 180.0;
}
inline constexpr double degrees(double radians) {
    return radians * 180.0 / pi;
}
// An angle brought into [0, 360).
double normalizedDegrees(double degrees);
// An angle brought into [-180, 180).
double signedDegrees(double degrees);

// Julian centuries since J2000.0 (JD 2451545.0).
double centuriesSinceJ2000(double julianDay);

// Terrestrial time minus universal time, in seconds, for a Julian day (UT).
double deltaTSeconds(double julianDayUT);
double terrestrialTime(double julianDayUT);

// Positions in the ecliptic and equator of the date, apparent: nutation and, for the sun,
// aberration applied. Angles in degrees.
struct EclipticPosition {
    double longitude = 0;
    double latitude = 0;
    double distanceKm = 0;
};

struct Nutation {
    double longitude = 0;     // delta psi, degrees
    double obliquity = 0;     // delta epsilon, degrees
    double trueObliquity = 0; // epsilon, degrees
};

Nutation nutation(double julianDayTT);
EclipticPosition sunPosition(double julianDayTT);
EclipticPosition moonPosition(double julianDayTT);

struct EquatorialPosition {
    double rightAscension = 0; // degrees
    double declination = 0;    // degrees
};

EquatorialPosition toEquatorial(const EclipticPosition& position, double obliquity);

// Apparent sidereal time at Greenwich, degrees.
double apparentSiderealTime(double julianDayUT, const Nutation& nutation);

// The angle between two positions on the sky, degrees.
double angularSeparation(const EclipticPosition& a, const EclipticPosition& b);

// Mean radius of the earth's equator, km.
inline constexpr double earthRadiusKm = 6378.14;
inline constexpr double astronomicalUnitKm = 149597870.7;

} // namespace norvat::astro
