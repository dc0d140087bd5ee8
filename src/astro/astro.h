// The astronomical engine: apparent geocentric ecliptic longitudes of the Sun and the Moon (on ERFA), ΔT and
// TT↔UT, the moments of the 24 solar terms and of new moons, Beijing civil time and the equation of time.
//
// Time arguments are Julian days. "UT" means Universal Time (UT1, taken equal to UTC to the second, which is far
// below the minute these moments are quoted to); "TT" is Terrestrial Time. Longitudes are in degrees, 0 ≤ L < 360,
// referred to the true equinox and ecliptic of date (what almanacs call the apparent longitude).
#pragma once

#include <array>

namespace mingshu::astro {

// The Julian day of J2000.0 (2000-01-01 12:00 TT).
constexpr double kJ2000 = 2451545.0;

// ΔT = TT − UT in seconds for a fractional Gregorian year (2026.5 is mid-2026). Observed values from 1973 to
// 2025 are tabulated; before that, and after it, standard polynomial fits to the historical record and their
// long-term parabola are used, joined without a jump.
double DeltaTSeconds(double year);
// TT from UT and back (Julian days).
double UtToTt(double jd_ut);
double TtToUt(double jd_tt);

// Apparent geocentric ecliptic longitude of the Sun (Earth from eraEpv00, annual aberration from the Earth's
// barycentric velocity, frame bias, precession and nutation to the true equinox and ecliptic of date).
double SunLongitude(double jd_ut);
// Apparent geocentric ecliptic longitude of the Moon (eraMoon98, corrected for light time, same frame).
double MoonLongitude(double jd_ut);
// Moon minus Sun, 0 ≤ E < 360: 0 at new moon.
double Elongation(double jd_ut);

// The first moment (UT) at or after `jd_ut` when the Sun's apparent longitude equals `longitude` degrees.
double SunLongitudeMoment(double longitude, double jd_ut);
// The 24 solar terms of a Gregorian year, in the order they fall in it: index 0 is 小寒 (285°), 1 大寒 (300°),
// 2 立春 (315°) … 22 大雪 (255°), 23 冬至 (270°). Returns the moment (UT, Julian day). Index outside 0–23 gives 0.
// Each term costs a full evaluation of the Earth's position (this is the reference SolarTermsOfYear is checked
// against).
double SolarTermMoment(int year, int index);
// All 24 terms of a year at once, same numbering, nothing kept between calls. The Earth's position is evaluated
// in full only at nodes about a month apart; between them the Earth–Moon barycentre follows its two-body
// orbit about the Sun, corrected by a Hermite interpolation of what the planets add, and the Moon's monthly pull
// comes from a short lunar series. The moments agree with SolarTermMoment within a quarter of a second
// (1800–2200) at a little over half the cost.
std::array<double, 24> SolarTermsOfYear(int year);
// The solar longitude of term `index` (same numbering): 285, 300, … 255, 270.
double SolarTermLongitude(int index);
// The first new moon (Moon and Sun at the same apparent longitude) at or after `jd_ut` (UT).
double NextNewMoon(double jd_ut);
// The last new moon at or before `jd_ut` (UT).
double PreviousNewMoon(double jd_ut);

// Broken-down civil time.
struct CivilTime {
    int year = 0;
    int month = 0;
    int day = 0;
    int hour = 0;
    int minute = 0;
    double second = 0;
};

// Offsets from UT in minutes: Beijing standard time (UTC+8) and the local mean time of the Beijing meridian
// (UTC+7:45:40), which the calendar used before 1929.
constexpr double kBeijingOffsetMinutes = 480.0;
constexpr double kBeijingMeridianOffsetMinutes = 465.0 + 40.0 / 60.0;

// Julian day (UT) → civil time at `offset_minutes` east of Greenwich (Beijing time by default), and back.
CivilTime ToCivil(double jd_ut, double offset_minutes = kBeijingOffsetMinutes);
double FromCivil(const CivilTime &t, double offset_minutes = kBeijingOffsetMinutes);
// The civil time rounded to the nearest minute (seconds 0); 23:59:40 rounds into the next day.
CivilTime ToCivilMinute(double jd_ut, double offset_minutes = kBeijingOffsetMinutes);

// Julian day number (at noon) of a Gregorian date and back; days between dates are differences of these.
int DayNumber(int year, int month, int day);
void FromDayNumber(int day_number, int &year, int &month, int &day);
// The civil day number (at the given offset) the moment `jd_ut` falls on.
int CivilDayNumber(double jd_ut, double offset_minutes = kBeijingOffsetMinutes);

// Equation of time in minutes at `jd_ut`: apparent solar time minus mean solar time (about −14 in February,
// +16 in early November). True solar time at longitude λ (east, degrees) = UT + λ/15 h + EoT.
double EquationOfTimeMinutes(double jd_ut);
// True solar time at `longitude_east` degrees for a Beijing-time moment: the broken-down local apparent time.
CivilTime TrueSolarTime(double jd_ut, double longitude_east);

} // namespace mingshu::astro
