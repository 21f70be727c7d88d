#include "calc/calendar/ephemeris.h"

#include <algorithm>
#include <cmath>
#include <initializer_list>

namespace norvat::astro {

namespace {

// One term of a VSOP87 series: amplitude * cos(phase + frequency * tau).
struct VsopTerm {
    double amplitude;
    double phase;
    double frequency;
};

// The earth's heliocentric longitude, latitude and distance from VSOP87D as truncated in
// Meeus's appendix III: about 1" in the sun's longitude over these centuries.
constexpr VsopTerm earthL0[] = {
    {175347046, 0, 0},           {3341656, 4.6692568, 6283.07585},
    {34894, 4.6261, 12566.1517}, {3497, 2.7441, 5753.3849},
    {3418, 2.8289, 3.5231},      {3136, 3.6277, 77713.7715},
    {2676, 4.4181, 7860.4194},   {2343, 6.1352, 3930.2097},
    {1324, 0.7425, 11506.7698},  {1273, 2.0371, 529.691},
    {1199, 1.1096, 1577.3435},   {990, 5.233, 5884.927},
    {902, 2.045, 26.298},        {857, 3.508, 398.149},
    {780, 1.179, 5223.694},      {753, 2.533, 5507.553},
    {505, 4.583, 18849.228},     {492, 4.205, 775.523},
    {357, 2.92, 0.067},          {317, 5.849, 11790.629},
    {284, 1.899, 796.298},       {271, 0.315, 10977.079},
    {243, 0.345, 5486.778},      {206, 4.806, 2544.314},
    {205, 1.869, 5573.143},      {202, 2.458, 6069.777},
    {156, 0.833, 213.299},       {132, 3.411, 2942.463},
    {126, 1.083, 20.775},        {115, 0.645, 0.98},
    {103, 0.636, 4694.003},      {102, 0.976, 15720.839},
    {102, 4.267, 7.114},         {99, 6.21, 2146.17},
    {98, 0.68, 155.42},          {86, 5.98, 161000.69},
    {85, 1.3, 6275.96},          {85, 3.67, 71430.7},
    {80, 1.81, 17260.15},        {79, 3.04, 12036.46},
    {75, 1.76, 5088.63},         {74, 3.5, 3154.69},
    {74, 4.68, 801.82},          {70, 0.83, 9437.76},
    {62, 3.98, 8827.39},         {61, 1.82, 7084.9},
    {57, 2.78, 6286.6},          {56, 4.39, 14143.5},
    {56, 3.47, 6279.55},         {52, 0.19, 12139.55},
    {52, 1.33, 1748.02},         {51, 0.28, 5856.48},
    {49, 0.49, 1194.45},         {41, 5.37, 8429.24},
    {41, 2.4, 19651.05},         {39, 6.17, 10447.39},
    {37, 6.04, 10213.29},        {37, 2.57, 1059.38},
    {36, 1.71, 2352.87},         {36, 1.78, 6812.77},
    {33, 0.59, 17789.85},        {30, 0.44, 83996.85},
    {30, 2.74, 1349.87},         {25, 3.16, 4690.48},
};
constexpr VsopTerm earthL1[] = {
    {628331966747, 0, 0},       {206059, 2.678235, 6283.07585},
    {4303, 2.6351, 12566.1517}, {425, 1.59, 3.523},
    {119, 5.796, 26.298},       {109, 2.966, 1577.344},
    {93, 2.59, 18849.23},       {72, 1.14, 529.69},
    {68, 1.87, 398.15},         {67, 4.41, 5507.55},
    {59, 2.89, 5223.69},        {56, 2.17, 155.42},
    {45, 0.4, 796.3},           {36, 0.47, 775.52},
    {29, 2.65, 7.11},           {21, 5.34, 0.98},
    {19, 1.85, 5486.78},        {19, 4.97, 213.3},
    {17, 2.99, 6275.96},        {16, 0.03, 2544.31},
    {16, 1.43, 2146.17},        {15, 1.21, 10977.08},
    {12, 2.83, 1748.02},        {12, 3.26, 5088.63},
    {12, 5.27, 1194.45},        {12, 2.08, 4694},
    {11, 0.77, 553.57},         {10, 1.3, 6286.6},
    {10, 4.24, 1349.87},        {9, 2.7, 242.73},
    {9, 5.64, 951.72},          {8, 5.3, 2352.87},
    {6, 2.65, 9437.76},         {6, 4.67, 4690.48},
};
constexpr VsopTerm earthL2[] = {
    {52919, 0, 0},     {8720, 1.0721, 6283.0758}, {309, 0.867, 12566.152}, {27, 0.05, 3.52},
    {16, 5.19, 26.3},  {16, 3.68, 155.42},        {10, 0.76, 18849.23},    {9, 2.06, 77713.77},
    {7, 0.83, 775.52}, {5, 4.66, 1577.34},        {4, 1.03, 7.11},         {4, 3.44, 5573.14},
    {3, 5.14, 796.3},  {3, 6.05, 5507.55},        {3, 1.19, 242.73},       {3, 6.12, 529.69},
    {3, 0.31, 398.15}, {3, 2.28, 553.57},         {2, 4.38, 5223.69},      {2, 3.75, 0.98},
};
constexpr VsopTerm earthL3[] = {
    {289, 5.844, 6283.076}, {35, 0, 0},         {17, 5.49, 12566.15}, {3, 5.2, 155.42},
    {1, 4.72, 3.52},        {1, 5.3, 18849.23}, {1, 5.97, 242.73},
};
constexpr VsopTerm earthL4[] = {{114, 3.142, 0}, {8, 4.13, 6283.08}, {1, 3.84, 12566.15}};
constexpr VsopTerm earthL5[] = {{1, 3.14, 0}};
constexpr VsopTerm earthB0[] = {
    {280, 3.199, 84334.662}, {102, 5.422, 5507.553}, {80, 3.88, 5223.69},
    {44, 3.7, 2352.87},      {32, 4, 1577.34},
};
constexpr VsopTerm earthB1[] = {{9, 3.9, 5507.55}, {6, 1.73, 5223.69}};
constexpr VsopTerm earthR0[] = {
    {100013989, 0, 0},
    {1670700, 3.0984635, 6283.07585},
    {13956, 3.05525, 12566.1517},
    {3084, 5.1985, 77713.7715},
    {1628, 1.1739, 5753.3849},
    {1576, 2.8469, 7860.4194},
    {925, 5.453, 11506.77},
    {542, 4.564, 3930.21},
    {472, 3.661, 5884.927},
    {346, 0.964, 5507.553},
    {329, 5.9, 5223.694},
    {307, 0.299, 5573.143},
    {243, 4.273, 11790.629},
    {212, 5.847, 1577.344},
    {186, 5.022, 10977.079},
    {175, 3.012, 18849.228},
    {110, 5.055, 5486.778},
    {98, 0.89, 6069.78},
    {86, 5.69, 15720.84},
    {86, 1.27, 161000.69},
    {65, 0.27, 17260.15},
    {63, 0.92, 529.69},
    {57, 2.01, 83996.85},
    {56, 5.24, 71430.7},
    {49, 3.25, 2544.31},
    {47, 2.58, 775.52},
    {45, 5.54, 9437.76},
    {43, 6.01, 6275.96},
    {39, 5.36, 4694},
    {38, 2.39, 8827.39},
    {37, 0.83, 19651.05},
    {37, 4.9, 12139.55},
    {36, 1.67, 12036.46},
    {35, 1.84, 2942.46},
    {33, 0.24, 7084.9},
    {32, 0.18, 5088.63},
    {32, 1.78, 398.15},
    {28, 1.21, 6286.6},
    {28, 1.9, 6279.55},
    {26, 4.59, 10447.39},
};
constexpr VsopTerm earthR1[] = {
    {103019, 1.10749, 6283.07585},
    {1721, 1.0644, 12566.1517},
    {702, 3.142, 0},
    {32, 1.02, 18849.23},
    {31, 2.84, 5507.55},
    {25, 1.32, 5223.69},
    {18, 1.42, 1577.34},
    {10, 5.91, 10977.08},
    {9, 1.42, 6275.96},
    {9, 0.27, 5486.78},
};
constexpr VsopTerm earthR2[] = {
    {4359, 5.7846, 6283.0758}, {124, 5.579, 12566.152}, {12, 3.14, 0},
    {9, 3.63, 77713.77},       {6, 1.87, 5573.14},      {3, 5.47, 18849.23},
};
constexpr VsopTerm earthR3[] = {{145, 4.273, 6283.076}, {7, 3.92, 12566.15}};
constexpr VsopTerm earthR4[] = {{4, 2.56, 6283.08}};

template <std::size_t N> double vsopSum(const VsopTerm (&terms)[N], double tau) {
    double sum = 0;
    for (const VsopTerm& term : terms)
        sum += term.amplitude * std::cos(term.phase + term.frequency * tau);
    return sum;
}

// One term of the moon's periodic series: multiples of D, M, M' and F, and the
// coefficients of the sine (longitude, latitude, 1e-6 degree) or cosine (distance, 1e-3 km).
struct LunarTerm {
    signed char d, m, mPrime, f;
    double longitude;
    double distance;
};

// Meeus's table 47.A: the moon's longitude and distance (the main terms of Chapront's
// ELP-2000/82). With table 47.B it gives the longitude to about 10" and the latitude to
// about 4", a few thousandths of a degree.
constexpr LunarTerm lunarLongitudeDistance[] = {
    {0, 0, 1, 0, 6288774, -20905355},
    {2, 0, -1, 0, 1274027, -3699111},
    {2, 0, 0, 0, 658314, -2955968},
    {0, 0, 2, 0, 213618, -569925},
    {0, 1, 0, 0, -185116, 48888},
    {0, 0, 0, 2, -114332, -3149},
    {2, 0, -2, 0, 58793, 246158},
    {2, -1, -1, 0, 57066, -152138},
    {2, 0, 1, 0, 53322, -170733},
    {2, -1, 0, 0, 45758, -204586},
    {0, 1, -1, 0, -40923, -129620},
    {1, 0, 0, 0, -34720, 108743},
    {0, 1, 1, 0, -30383, 104755},
    {2, 0, 0, -2, 15327, 10321},
    {0, 0, 1, 2, -12528, 0},
    {0, 0, 1, -2, 10980, 79661},
    {4, 0, -1, 0, 10675, -34782},
    {0, 0, 3, 0, 10034, -23210},
    {4, 0, -2, 0, 8548, -21636},
    {2, 1, -1, 0, -7888, 24208},
    {2, 1, 0, 0, -6766, 30824},
    {1, 0, -1, 0, -5163, -8379},
    {1, 1, 0, 0, 4987, -16675},
    {2, -1, 1, 0, 4036, -12831},
    {2, 0, 2, 0, 3994, -10445},
    {4, 0, 0, 0, 3861, -11650},
    {2, 0, -3, 0, 3665, 14403},
    {0, 1, -2, 0, -2689, -7003},
    {2, 0, -1, 2, -2602, 0},
    {2, -1, -2, 0, 2390, 10056},
    {1, 0, 1, 0, -2348, 6322},
    {2, -2, 0, 0, 2236, -9884},
    {0, 1, 2, 0, -2120, 5751},
    {0, 2, 0, 0, -2069, 0},
    {2, -2, -1, 0, 2048, -4950},
    {2, 0, 1, -2, -1773, 4130},
    {2, 0, 0, 2, -1595, 0},
    {4, -1, -1, 0, 1215, -3958},
    {0, 0, 2, 2, -1110, 0},
    {3, 0, -1, 0, -892, 3258},
    {2, 1, 1, 0, -810, 2616},
    {4, -1, -2, 0, 759, -1897},
    {0, 2, -1, 0, -713, -2117},
    {2, 2, -1, 0, -700, 2354},
    {2, 1, -2, 0, 691, 0},
    {2, -1, 0, -2, 596, 0},
    {4, 0, 1, 0, 549, -1423},
    {0, 0, 4, 0, 537, -1117},
    {4, -1, 0, 0, 520, -1571},
    {1, 0, -2, 0, -487, -1739},
    {2, 1, 0, -2, -399, 0},
    {0, 0, 2, -2, -381, -4421},
    {1, 1, 1, 0, 351, 0},
    {3, 0, -2, 0, -340, 0},
    {4, 0, -3, 0, 330, 0},
    {2, -1, 2, 0, 327, 0},
    {0, 2, 1, 0, -323, 1165},
    {1, 1, -1, 0, 299, 0},
    {2, 0, 3, 0, 294, 0},
    {2, 0, -1, -2, 0, 8752},
};

// Meeus's table 47.B: the moon's latitude.
constexpr LunarTerm lunarLatitude[] = {
    {0, 0, 0, 1, 5128122, 0}, {0, 0, 1, 1, 280602, 0},  {0, 0, 1, -1, 277693, 0},
    {2, 0, 0, -1, 173237, 0}, {2, 0, -1, 1, 55413, 0},  {2, 0, -1, -1, 46271, 0},
    {2, 0, 0, 1, 32573, 0},   {0, 0, 2, 1, 17198, 0},   {2, 0, 1, -1, 9266, 0},
    {0, 0, 2, -1, 8822, 0},   {2, -1, 0, -1, 8216, 0},  {2, 0, -2, -1, 4324, 0},
    {2, 0, 1, 1, 4200, 0},    {2, 1, 0, -1, -3359, 0},  {2, -1, -1, 1, 2463, 0},
    {2, -1, 0, 1, 2211, 0},   {2, -1, -1, -1, 2065, 0}, {0, 1, -1, -1, -1870, 0},
    {4, 0, -1, -1, 1828, 0},  {0, 1, 0, 1, -1794, 0},   {0, 0, 0, 3, -1749, 0},
    {0, 1, -1, 1, -1565, 0},  {1, 0, 0, 1, -1491, 0},   {0, 1, 1, 1, -1475, 0},
    {0, 1, 1, -1, -1410, 0},  {0, 1, 0, -1, -1344, 0},  {1, 0, 0, -1, -1335, 0},
    {0, 0, 3, 1, 1107, 0},    {4, 0, 0, -1, 1021, 0},   {4, 0, -1, 1, 833, 0},
    {0, 0, 1, -3, 777, 0},    {4, 0, -2, 1, 671, 0},    {2, 0, 0, -3, 607, 0},
    {2, 0, 2, -1, 596, 0},    {2, -1, 1, -1, 491, 0},   {2, 0, -2, 1, -451, 0},
    {0, 0, 3, -1, 439, 0},    {2, 0, 2, 1, 422, 0},     {2, 0, -3, -1, 421, 0},
    {2, 1, -1, 1, -366, 0},   {2, 1, 0, 1, -351, 0},    {4, 0, 0, 1, 331, 0},
    {2, -1, 1, 1, 315, 0},    {2, -2, 0, -1, 302, 0},   {0, 0, 1, 3, -283, 0},
    {2, 1, 1, -1, -229, 0},   {1, 1, 0, -1, 223, 0},    {1, 1, 0, 1, 223, 0},
    {0, 1, -2, -1, -220, 0},  {2, 1, -1, -1, -220, 0},  {1, 0, 1, 1, -185, 0},
    {2, -1, -2, -1, 181, 0},  {0, 1, 2, 1, -177, 0},    {4, 0, -2, -1, 176, 0},
    {4, -1, -1, -1, 166, 0},  {1, 0, 1, -1, -164, 0},   {4, 0, 1, -1, 132, 0},
    {1, 0, -1, -1, -119, 0},  {4, -1, 0, -1, 115, 0},   {2, -2, 0, 1, 107, 0},
};

// A polynomial in t with the coefficients from the constant term up.
double polynomial(std::initializer_list<double> coefficients, double t) {
    double sum = 0;
    double power = 1;
    for (double c : coefficients) {
        sum += c * power;
        power *= t;
    }
    return sum;
}

} // namespace

double normalizedDegrees(double angle) {
    const double reduced = std::fmod(angle, 360.0);
    return reduced < 0 ? reduced + 360.0 : reduced;
}

double signedDegrees(double angle) {
    const double reduced = normalizedDegrees(angle);
    return reduced >= 180.0 ? reduced - 360.0 : reduced;
}

double centuriesSinceJ2000(double julianDay) {
    return (julianDay - 2451545.0) / 36525.0;
}

// Espenak and Meeus's polynomials (NASA's "Five Millennium Canon of Solar Eclipses"),
// for the years this calendar computes; a few seconds off at most, which moves the moon by
// about 2".
double deltaTSeconds(double julianDayUT) {
    const double year = 2000.0 + (julianDayUT - 2451544.5) / 365.2425;
    if (year < 1900) {
        const double t = year - 1860;
        return polynomial({7.62, 0.5737, -0.251754, 0.01680668, -0.0004473624, 1.0 / 233174}, t);
    }
    if (year < 1920)
        return polynomial({-2.79, 1.494119, -0.0598939, 0.0061966, -0.000197}, year - 1900);
    if (year < 1941)
        return polynomial({21.20, 0.84493, -0.076100, 0.0020936}, year - 1920);
    if (year < 1961)
        return polynomial({29.07, 0.407, -1.0 / 233, 1.0 / 2547}, year - 1950);
    if (year < 1986)
        return polynomial({45.45, 1.067, -1.0 / 260, -1.0 / 718}, year - 1975);
    if (year < 2005)
        return polynomial({63.86, 0.3345, -0.060374, 0.0017275, 0.000651814, 0.00002373599},
                          year - 2000);
    if (year < 2050)
        return polynomial({62.92, 0.32217, 0.005589}, year - 2000);
    if (year < 2150) {
        const double u = (year - 1820) / 100;
        return -20 + 32 * u * u - 0.5628 * (2150 - year);
    }
    const double u = (year - 1820) / 100;
    return -20 + 32 * u * u;
}

double terrestrialTime(double julianDayUT) {
    return julianDayUT + deltaTSeconds(julianDayUT) / 86400.0;
}

// Meeus chapter 22, the shorter series: 0.5" in longitude, 0.1" in obliquity.
Nutation nutation(double julianDayTT) {
    const double t = centuriesSinceJ2000(julianDayTT);
    const double node = radians(polynomial({125.04452, -1934.136261, 0.0020708, 1.0 / 450000}, t));
    const double sunMean = radians(280.4665 + 36000.7698 * t);
    const double moonMean = radians(218.3165 + 481267.8813 * t);
    Nutation result;
    result.longitude = (-17.20 * std::sin(node) - 1.32 * std::sin(2 * sunMean) -
                        0.23 * std::sin(2 * moonMean) + 0.21 * std::sin(2 * node)) /
                       3600.0;
    result.obliquity = (9.20 * std::cos(node) + 0.57 * std::cos(2 * sunMean) +
                        0.10 * std::cos(2 * moonMean) - 0.09 * std::cos(2 * node)) /
                       3600.0;
    const double meanObliquity =
        23.0 + 26.0 / 60 + polynomial({21.448, -46.8150, -0.00059, 0.001813}, t) / 3600.0;
    result.trueObliquity = meanObliquity + result.obliquity;
    return result;
}

// Meeus chapters 25 and 32: the earth's heliocentric position turned round, brought to
// the FK5 frame, with nutation and aberration.
EclipticPosition sunPosition(double julianDayTT) {
    const double tau = (julianDayTT - 2451545.0) / 365250.0;
    const double l =
        (vsopSum(earthL0, tau) +
         tau * (vsopSum(earthL1, tau) +
                tau * (vsopSum(earthL2, tau) +
                       tau * (vsopSum(earthL3, tau) +
                              tau * (vsopSum(earthL4, tau) + tau * vsopSum(earthL5, tau)))))) /
        1e8;
    const double b = (vsopSum(earthB0, tau) + tau * vsopSum(earthB1, tau)) / 1e8;
    const double r = (vsopSum(earthR0, tau) +
                      tau * (vsopSum(earthR1, tau) +
                             tau * (vsopSum(earthR2, tau) +
                                    tau * (vsopSum(earthR3, tau) + tau * vsopSum(earthR4, tau))))) /
                     1e8;

    const double t = centuriesSinceJ2000(julianDayTT);
    double longitude = degrees(l) + 180.0;
    double latitude = -degrees(b);
    const double shifted = radians(longitude - 1.397 * t - 0.00031 * t * t);
    longitude += -0.09033 / 3600.0;
    latitude += 0.03916 / 3600.0 * (std::cos(shifted) - std::sin(shifted));

    const Nutation n = nutation(julianDayTT);
    const double aberration = -20.4898 / 3600.0 / r;
    return {normalizedDegrees(longitude + n.longitude + aberration), latitude,
            r * astronomicalUnitKm};
}

// Meeus chapter 47.
EclipticPosition moonPosition(double julianDayTT) {
    const double t = centuriesSinceJ2000(julianDayTT);
    const double meanLongitude =
        polynomial({218.3164477, 481267.88123421, -0.0015786, 1.0 / 538841, -1.0 / 65194000}, t);
    const double d = radians(
        polynomial({297.8501921, 445267.1114034, -0.0018819, 1.0 / 545868, -1.0 / 113065000}, t));
    const double m =
        radians(polynomial({357.5291092, 35999.0502909, -0.0001536, 1.0 / 24490000}, t));
    const double mPrime = radians(
        polynomial({134.9633964, 477198.8675055, 0.0087414, 1.0 / 69699, -1.0 / 14712000}, t));
    const double f = radians(
        polynomial({93.2720950, 483202.0175233, -0.0036539, -1.0 / 3526000, 1.0 / 863310000}, t));
    const double a1 = radians(119.75 + 131.849 * t);
    const double a2 = radians(53.09 + 479264.290 * t);
    const double a3 = radians(313.45 + 481266.484 * t);
    // The sun's orbit grows rounder: terms with M shrink by E per multiple.
    const double e = 1 - 0.002516 * t - 0.0000074 * t * t;
    const auto eccentricityFactor = [e](int multiple) {
        return multiple == 0 ? 1.0 : std::abs(multiple) == 1 ? e : e * e;
    };

    double sumL = 0, sumR = 0, sumB = 0;
    for (const LunarTerm& term : lunarLongitudeDistance) {
        const double argument = term.d * d + term.m * m + term.mPrime * mPrime + term.f * f;
        const double factor = eccentricityFactor(term.m);
        sumL += term.longitude * factor * std::sin(argument);
        sumR += term.distance * factor * std::cos(argument);
    }
    for (const LunarTerm& term : lunarLatitude) {
        const double argument = term.d * d + term.m * m + term.mPrime * mPrime + term.f * f;
        sumB += term.longitude * eccentricityFactor(term.m) * std::sin(argument);
    }
    const double lPrime = radians(meanLongitude);
    // Venus, Jupiter and the earth's flattening.
    sumL += 3958 * std::sin(a1) + 1962 * std::sin(lPrime - f) + 318 * std::sin(a2);
    sumB += -2235 * std::sin(lPrime) + 382 * std::sin(a3) + 175 * std::sin(a1 - f) +
            175 * std::sin(a1 + f) + 127 * std::sin(lPrime - mPrime) -
            115 * std::sin(lPrime + mPrime);

    const Nutation n = nutation(julianDayTT);
    return {normalizedDegrees(meanLongitude + sumL / 1e6 + n.longitude), sumB / 1e6,
            385000.56 + sumR / 1000.0};
}

// Meeus chapter 13.
EquatorialPosition toEquatorial(const EclipticPosition& position, double obliquity) {
    const double lambda = radians(position.longitude);
    const double beta = radians(position.latitude);
    const double epsilon = radians(obliquity);
    const double ra =
        std::atan2(std::sin(lambda) * std::cos(epsilon) - std::tan(beta) * std::sin(epsilon),
                   std::cos(lambda));
    const double dec = std::asin(std::sin(beta) * std::cos(epsilon) +
                                 std::cos(beta) * std::sin(epsilon) * std::sin(lambda));
    return {normalizedDegrees(degrees(ra)), degrees(dec)};
}

// Meeus chapter 12.
double apparentSiderealTime(double julianDayUT, const Nutation& n) {
    const double t = centuriesSinceJ2000(julianDayUT);
    const double mean = 280.46061837 + 360.98564736629 * (julianDayUT - 2451545.0) +
                        0.000387933 * t * t - t * t * t / 38710000.0;
    return normalizedDegrees(mean + n.longitude * std::cos(radians(n.trueObliquity)));
}

double angularSeparation(const EclipticPosition& a, const EclipticPosition& b) {
    // The haversine form keeps its precision at small angles.
    const double dLat = radians(b.latitude - a.latitude);
    const double dLon = radians(b.longitude - a.longitude);
    const double h = std::pow(std::sin(dLat / 2), 2) + std::cos(radians(a.latitude)) *
                                                           std::cos(radians(b.latitude)) *
                                                           std::pow(std::sin(dLon / 2), 2);
    return degrees(2 * std::asin(std::min(1.0, std::sqrt(h))));
}

} // namespace norvat::astro
