// The astronomical engine on ERFA: see astro.h.
#include "astro/astro.h"

#include <erfa.h>
#include <erfam.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdint>
#include <optional>

namespace mingshu::astro {
namespace {

constexpr double kPi = 3.14159265358979323846;
constexpr double kDegPerRad = 180.0 / kPi;
// Speed of light in au per day.
constexpr double kLightAuPerDay = ERFA_CMPS * 86400.0 / ERFA_DAU;
// Mean daily motions (degrees per day) used for first guesses only.
constexpr double kSunRate = 360.0 / 365.2422;
constexpr double kSynodicRate = 360.0 / 29.530589;

// ΔT on 1 January of 1973 … 2025 (seconds), as observed.
constexpr int kObservedFirst = 1973;
constexpr std::array<double, 53> kObservedDeltaT = {
    43.37, 44.49, 45.48, 46.46, 47.52, 48.53, 49.59, 50.54, 51.38, 52.17, 52.96, 53.79, 54.34, 54.87,
    55.32, 55.82, 56.30, 56.86, 57.57, 58.31, 59.12, 59.98, 60.78, 61.63, 62.30, 62.97, 63.47, 63.83,
    64.09, 64.30, 64.47, 64.57, 64.69, 64.85, 65.15, 65.46, 65.78, 66.07, 66.32, 66.60, 66.91, 67.28,
    67.64, 68.10, 68.59, 68.97, 69.22, 69.36, 69.36, 69.29, 69.20, 69.18, 69.11,
};
constexpr int kObservedLast = kObservedFirst + static_cast<int>(kObservedDeltaT.size()) - 1;

// Polynomial fits to the historical record (seconds) for the years before the observed table.
double HistoricalDeltaT(double y) {
    if (y < 1700) {
        double u = (y - 1820) / 100;
        return -20 + 32 * u * u;
    }
    if (y < 1800) {
        double t = y - 1700;
        return 8.83 + 0.1603 * t - 0.0059285 * t * t + 0.00013336 * t * t * t - t * t * t * t / 1174000;
    }
    if (y < 1860) {
        double t = y - 1800;
        return 13.72 - 0.332447 * t + 0.0068612 * t * t + 0.0041116 * std::pow(t, 3) - 0.00037436 * std::pow(t, 4) +
               0.0000121272 * std::pow(t, 5) - 0.0000001699 * std::pow(t, 6) + 0.000000000875 * std::pow(t, 7);
    }
    if (y < 1900) {
        double t = y - 1860;
        return 7.62 + 0.5737 * t - 0.251754 * t * t + 0.01680668 * std::pow(t, 3) - 0.0004473624 * std::pow(t, 4) +
               std::pow(t, 5) / 233174;
    }
    if (y < 1920) {
        double t = y - 1900;
        return -2.79 + 1.494119 * t - 0.0598939 * t * t + 0.0061966 * std::pow(t, 3) - 0.000197 * std::pow(t, 4);
    }
    if (y < 1941) {
        double t = y - 1920;
        return 21.20 + 0.84493 * t - 0.076100 * t * t + 0.0020936 * std::pow(t, 3);
    }
    if (y < 1961) {
        double t = y - 1950;
        return 29.07 + 0.407 * t - t * t / 233 + std::pow(t, 3) / 2547;
    }
    double t = y - 1975;
    return 45.45 + 1.067 * t - t * t / 260 - std::pow(t, 3) / 718;
}

double Wrap360(double x) {
    x = std::fmod(x, 360.0);
    return x < 0 ? x + 360.0 : x;
}

double Wrap180(double x) {
    x = Wrap360(x);
    return x >= 180.0 ? x - 360.0 : x;
}

// The rotation from GCRS to the true equator and equinox of date, and the true obliquity.
struct Frame {
    double rbpn[3][3];
    double obliquity;
};

Frame FrameAt(double jd_tt) {
    Frame f{};
    double dpsi, deps, epsa, rb[3][3], rp[3][3], rbp[3][3], rn[3][3];
    eraPn00b(kJ2000, jd_tt - kJ2000, &dpsi, &deps, &epsa, rb, rp, rbp, rn, f.rbpn);
    f.obliquity = epsa + deps;
    return f;
}

// Ecliptic longitude (degrees) of a GCRS direction, in the true ecliptic and equinox of date.
double EclipticLongitude(Frame &f, double p[3]) {
    double q[3];
    eraRxp(f.rbpn, p, q);
    double y = q[1] * std::cos(f.obliquity) + q[2] * std::sin(f.obliquity);
    return Wrap360(std::atan2(y, q[0]) * kDegPerRad);
}

// The rate (degrees per day) of the ecliptic longitude of date of a body at GCRS position and velocity `pv`:
// its own motion plus the general precession (50.29″ a year).
double LongitudeRate(Frame &f, double pv[2][3]) {
    double q[3], w[3];
    eraRxp(f.rbpn, pv[0], q);
    eraRxp(f.rbpn, pv[1], w);
    double c = std::cos(f.obliquity), s = std::sin(f.obliquity);
    double y = q[1] * c + q[2] * s, vy = w[1] * c + w[2] * s;
    return (q[0] * vy - y * w[0]) / (q[0] * q[0] + y * y) * kDegPerRad + 50.29 / 3600.0 / 365.25;
}

// The apparent direction of the Sun from the Earth (GCRS, unit vector).
void SunDirection(double jd_tt, double out[3]) {
    double pvh[2][3], pvb[2][3];
    eraEpv00(kJ2000, jd_tt - kJ2000, pvh, pvb);
    double p[3] = {-pvh[0][0], -pvh[0][1], -pvh[0][2]};
    double dist, unit[3];
    eraPn(p, &dist, unit);
    double v[3];
    eraSxp(1.0 / kLightAuPerDay, pvb[1], v);
    double bm1 = std::sqrt(1.0 - eraPdp(v, v));
    eraAb(unit, v, dist, bm1, out);
}

// The Moon's geocentric direction (GCRS) as seen, i.e. where it was one light time ago.
void MoonDirection(double jd_tt, double out[3]) {
    double pv[2][3];
    eraMoon98(kJ2000, jd_tt - kJ2000, pv);
    double tau = eraPm(pv[0]) / kLightAuPerDay;
    for (int i = 0; i < 3; ++i) {
        out[i] = pv[0][i] - pv[1][i] * tau;
    }
}

double YearOfJd(double jd) {
    return 2000.0 + (jd - kJ2000) / 365.2425;
}

// A rough apparent solar longitude (degrees, some arcseconds off) and its rate (degrees per day): the Sun's mean
// longitude and anomaly with the equation of the centre, aberration, the main nutation term and the monthly
// swing of the Earth about the Earth–Moon barycentre (6.4″ sin D, with a constant fitted against the precise
// position). It gives first guesses and the rate for the Newton steps on the precise position: from a guess a
// few minutes off, one precise evaluation is then exact to a few hundredths of a second.
double RoughSunLongitude(double jd_ut, double *rate = nullptr) {
    double t = (jd_ut - kJ2000) / 36525.0;
    double l0 = 280.46646 + 36000.76983 * t + 0.0003032 * t * t;
    double m = (357.52911 + 35999.05029 * t - 0.0001537 * t * t) / kDegPerRad;
    double c = (1.914602 - 0.004817 * t) * std::sin(m) + (0.019993 - 0.000101 * t) * std::sin(2 * m) +
               0.000289 * std::sin(3 * m);
    double omega = (125.04 - 1934.136 * t) / kDegPerRad;
    double d = (297.8501921 + 445267.1114034 * t) / kDegPerRad;
    double moon = (6.44 * std::sin(d) - 5.3) / 3600.0;
    if (rate != nullptr) {
        double dm = 35999.05029 / 36525.0 / kDegPerRad;
        double dc = (1.914602 * std::cos(m) + 2 * 0.019993 * std::cos(2 * m) + 3 * 0.000289 * std::cos(3 * m)) * dm;
        double dd = 445267.1114034 / 36525.0 / kDegPerRad;
        *rate = 36000.76983 / 36525.0 + dc + 6.44 / 3600.0 * std::cos(d) * dd;
    }
    return Wrap360(l0 + c - 0.00569 - 0.00478 * std::sin(omega) + moon);
}

// The rough solution of the apparent solar longitude equal to `longitude` near `guess` (UT), a few minutes
// off; `rate` gets the rough model's rate there.
double RoughSunMoment(double longitude, double guess, double *rate) {
    double t = guess;
    for (int i = 0; i < 4; ++i) {
        t -= Wrap180(RoughSunLongitude(t, rate) - longitude) / *rate;
    }
    return t;
}

// The moment near `guess` (within a few days) when the apparent solar longitude equals `longitude`: the rough
// model is solved first, then Newton steps on the precise position with the rough rate until a step is under a
// quarter of an hour (the next would move the moment by well under 0.1 s). The frame is taken once, at the rough
// solution: over the minutes the steps move it changes by far less than a milliarcsecond.
double SunMomentNear(double longitude, double guess) {
    double rate = kSunRate;
    double t = RoughSunMoment(longitude, guess, &rate);
    double tt_offset = UtToTt(t) - t;
    Frame f = FrameAt(t + tt_offset);
    for (int i = 0; i < 3; ++i) {
        double p[3];
        SunDirection(t + tt_offset, p);
        double step = Wrap180(EclipticLongitude(f, p) - longitude) / rate;
        t -= step;
        if (std::fabs(step) < 0.01) {
            break;
        }
    }
    return t;
}

// ---- The Sun between monthly evaluations of eraEpv00 -------------------------------------------------------
//
// A whole year of terms needs the Earth at 24 moments, and eraEpv00 (nearly two thousand periodic terms) is
// almost all of the cost of each. SolarTermsOfYear evaluates it at 12 nodes a month apart instead and carries
// the Earth between them: its monthly swing about the Earth–Moon barycentre is taken off with a short lunar
// series, the barycentre follows the two-body orbit about the Sun from a node, and what the planets add to that
// orbit (smooth over weeks) is a polynomial in time through its value and rate at the four nearest nodes. The
// swing is put back at the moment wanted. At the nodes this is the precise Earth; between them it stays within
// a few kilometres, under 0.006″ of the Sun's longitude (0.15 s of time), against the 0.04″ a second of time
// would take.
constexpr int kTermNodeIntervals = 11;

// The Moon's share of the Earth–Moon mass: the Earth sits this fraction of the Moon's geocentric vector from
// the barycentre (Earth/Moon mass ratio 81.30057).
constexpr double kMoonMassFraction = 1.0 / (1.0 + 81.30057);
// GM of the Sun plus the Earth–Moon system, au³/day² (the Gaussian constant squared times 1 + 1/328900.56).
constexpr double kGmSunEarthMoon = 0.01720209895 * 0.01720209895 * (1.0 + 1.0 / 328900.56);
constexpr double kKmPerAu = ERFA_DAU / 1000.0;

// The main periodic terms of the Moon's geocentric longitude (sin, 1e-6°) and distance (cos, metres) in the
// multiples of the mean elongation D, the Sun's mean anomaly M, the Moon's mean anomaly M' and its argument of
// latitude F. Terms in M are scaled by the decreasing eccentricity of the Earth's orbit.
struct LunarTerm {
    signed char d, m, mp, f;
    double longitude, distance;
};
constexpr LunarTerm kLunarLongitudeDistance[] = {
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
// The main terms of the Moon's latitude (sin, 1e-6°).
struct LatitudeTerm {
    signed char d, m, mp, f;
    double latitude;
};
constexpr LatitudeTerm kLunarLatitude[] = {
    {0, 0, 0, 1, 5128122}, {0, 0, 1, 1, 280602},  {0, 0, 1, -1, 277693}, {2, 0, 0, -1, 173237}, {2, 0, -1, 1, 55413},
    {2, 0, -1, -1, 46271}, {2, 0, 0, 1, 32573},   {0, 0, 2, 1, 17198},   {2, 0, 1, -1, 9266},   {0, 0, 2, -1, 8822},
    {2, -1, 0, -1, 8216},  {2, 0, -2, -1, 4324},  {2, 0, 1, 1, 4200},    {2, 1, 0, -1, -3359},  {2, -1, -1, 1, 2463},
    {2, -1, 0, 1, 2211},   {2, -1, -1, -1, 2065}, {0, 1, -1, -1, -1870}, {4, 0, -1, -1, 1828},  {0, 1, 0, 1, -1794},
    {0, 0, 0, 3, -1749},   {0, 1, -1, 1, -1565},  {1, 0, 0, 1, -1491},   {0, 1, 1, 1, -1475},   {0, 1, 1, -1, -1410},
    {0, 1, 0, -1, -1344},  {1, 0, 0, -1, -1335},  {0, 0, 3, 1, 1107},    {4, 0, 0, -1, 1021},   {4, 0, -1, 1, 833},
};

// cos x + i sin x of the multiples −4 … 4 of an angle, from one sine and cosine.
struct Multiples {
    double c[9], s[9];
    explicit Multiples(double x) {
        c[4] = 1;
        s[4] = 0;
        c[5] = std::cos(x);
        s[5] = std::sin(x);
        for (int k = 2; k <= 4; ++k) {
            c[4 + k] = c[4 + k - 1] * c[5] - s[4 + k - 1] * s[5];
            s[4 + k] = s[4 + k - 1] * c[5] + c[4 + k - 1] * s[5];
        }
        for (int k = 1; k <= 4; ++k) {
            c[4 - k] = c[4 + k];
            s[4 - k] = -s[4 + k];
        }
    }
};

// cos and sin of d·D + m·M + mp·M' + f·F.
inline void Argument(const Multiples (&x)[4], int d, int m, int mp, int f, double &c, double &s) {
    double c1 = x[0].c[4 + d], s1 = x[0].s[4 + d];
    double c2 = x[1].c[4 + m], s2 = x[1].s[4 + m];
    double c12 = c1 * c2 - s1 * s2, s12 = s1 * c2 + c1 * s2;
    double c3 = x[2].c[4 + mp], s3 = x[2].s[4 + mp];
    double c4 = x[3].c[4 + f], s4 = x[3].s[4 + f];
    double c34 = c3 * c4 - s3 * s4, s34 = s3 * c4 + c3 * s4;
    c = c12 * c34 - s12 * s34;
    s = s12 * c34 + c12 * s34;
}

// The Moon's geocentric position (au) and velocity (au/day) from the series above, good to a minute of arc and
// some tens of kilometres: a few hundred metres once scaled down to the Earth's swing. Referred to the J2000
// equator (GCRS axes; the frame bias, 23 milliarcseconds, is nothing at this scale): the longitude of the
// equinox of date is moved back by the precession since J2000. The slow turn of the ecliptic (47″ a century)
// tilts the vector out of the ecliptic only and is left out.
void RoughMoon(double jd_tt, double pv[2][3]) {
    double t = (jd_tt - kJ2000) / 36525.0;
    constexpr double r = 1.0 / kDegPerRad;
    // Mean arguments (radians) and their rates (radians per day).
    double lp = (218.3164477 + 481267.88123421 * t - 0.0015786 * t * t) * r;
    const Multiples args[4] = {Multiples((297.8501921 + 445267.1114034 * t - 0.0018819 * t * t) * r),
                               Multiples((357.5291092 + 35999.0502909 * t - 0.0001536 * t * t) * r),
                               Multiples((134.9633964 + 477198.8675055 * t + 0.0087414 * t * t) * r),
                               Multiples((93.2720950 + 483202.0175233 * t - 0.0036539 * t * t) * r)};
    constexpr double rates[4] = {445267.1114034 * r / 36525, 35999.0502909 * r / 36525, 477198.8675055 * r / 36525,
                                 483202.0175233 * r / 36525};
    double e = 1.0 - 0.002516 * t - 0.0000074 * t * t;
    double lon = 0, dlon = 0, dist = 385000.56, ddist = 0;
    for (const auto &term : kLunarLongitudeDistance) {
        double c, s;
        Argument(args, term.d, term.m, term.mp, term.f, c, s);
        double rate = term.d * rates[0] + term.m * rates[1] + term.mp * rates[2] + term.f * rates[3];
        double scale = term.m == 0 ? 1.0 : (term.m == 1 || term.m == -1 ? e : e * e);
        lon += scale * term.longitude * s;
        dlon += scale * term.longitude * c * rate;
        dist += scale * term.distance * 1e-3 * c;
        ddist -= scale * term.distance * 1e-3 * s * rate;
    }
    double lat = 0, dlat = 0;
    for (const auto &term : kLunarLatitude) {
        double c, s;
        Argument(args, term.d, term.m, term.mp, term.f, c, s);
        double rate = term.d * rates[0] + term.m * rates[1] + term.mp * rates[2] + term.f * rates[3];
        double scale = term.m == 0 ? 1.0 : e;
        lat += scale * term.latitude * s;
        dlat += scale * term.latitude * c * rate;
    }
    // Venus, Jupiter and the flattening of the Earth.
    double a1 = (119.75 + 131.849 * t) * r, a2 = (53.09 + 479264.290 * t) * r, a3 = (313.45 + 481266.484 * t) * r;
    double f_arg = (93.2720950 + 483202.0175233 * t) * r, mp_arg = (134.9633964 + 477198.8675055 * t) * r;
    lon += 3958 * std::sin(a1) + 1962 * std::sin(lp - f_arg) + 318 * std::sin(a2);
    lat += -2235 * std::sin(lp) + 382 * std::sin(a3) + 175 * std::sin(a1 - f_arg) + 175 * std::sin(a1 + f_arg) +
           127 * std::sin(lp - mp_arg) - 115 * std::sin(lp + mp_arg);
    // General precession in longitude since J2000.
    double precession = (5028.796195 * t + 1.1054348 * t * t) * ERFA_DAS2R;
    double lambda = lp + lon * 1e-6 * r - precession;
    double lambda_rate = 481267.88123421 * r / 36525 + dlon * 1e-6 * r - 5028.796195 * ERFA_DAS2R / 36525;
    double beta = lat * 1e-6 * r;
    double beta_rate = dlat * 1e-6 * r;
    double rho = dist / kKmPerAu;
    double rho_rate = ddist / kKmPerAu;
    double cl = std::cos(lambda), sl = std::sin(lambda), cb = std::cos(beta), sb = std::sin(beta);
    // Ecliptic of J2000 (position and velocity), then about the x axis by the J2000 obliquity to the equator.
    double p[3] = {rho * cb * cl, rho * cb * sl, rho * sb};
    double v[3] = {rho_rate * cb * cl - rho * (sb * cl * beta_rate + cb * sl * lambda_rate),
                   rho_rate * cb * sl - rho * (sb * sl * beta_rate - cb * cl * lambda_rate),
                   rho_rate * sb + rho * cb * beta_rate};
    constexpr double eps0 = 84381.406 * ERFA_DAS2R;
    const double ce = std::cos(eps0), se = std::sin(eps0);
    pv[0][0] = p[0];
    pv[0][1] = p[1] * ce - p[2] * se;
    pv[0][2] = p[1] * se + p[2] * ce;
    pv[1][0] = v[0];
    pv[1][1] = v[1] * ce - v[2] * se;
    pv[1][2] = v[1] * se + v[2] * ce;
}

double Dot(const double a[3], const double b[3]) {
    return a[0] * b[0] + a[1] * b[1] + a[2] * b[2];
}

// Two-body motion about the Sun: the state `dt` days after `pv0` (au, au/day) on the ellipse it starts, by the
// f and g functions of the change in eccentric anomaly.
void Kepler(const double pv0[2][3], double dt, double pv[2][3]) {
    const double mu = kGmSunEarthMoon;
    double r0 = std::sqrt(Dot(pv0[0], pv0[0]));
    double v2 = Dot(pv0[1], pv0[1]);
    double a = 1.0 / (2.0 / r0 - v2 / mu);
    double n = std::sqrt(mu / (a * a * a));
    double sigma = Dot(pv0[0], pv0[1]) / std::sqrt(mu);
    double c0 = 1.0 - r0 / a, s0 = sigma / std::sqrt(a);
    // Kepler's equation in the change of eccentric anomaly x: n dt = x − c0 sin x + s0 (1 − cos x).
    double x = n * dt, sx = 0, cx = 1;
    for (int i = 0; i < 8; ++i) {
        sx = std::sin(x);
        cx = std::cos(x);
        double f = x - c0 * sx + s0 * (1 - cx) - n * dt;
        double step = f / (1 - c0 * cx + s0 * sx);
        x -= step;
        if (std::fabs(step) < 1e-15) {
            break;
        }
    }
    sx = std::sin(x);
    cx = std::cos(x);
    double r = a + (r0 - a) * cx + sigma * std::sqrt(a) * sx;
    double f = 1 - a / r0 * (1 - cx);
    double g = dt + (sx - x) / n;
    double fdot = -std::sqrt(mu * a) * sx / (r * r0);
    double gdot = 1 - a / r * (1 - cx);
    for (int i = 0; i < 3; ++i) {
        pv[0][i] = f * pv0[0][i] + g * pv0[1][i];
        pv[1][i] = fdot * pv0[0][i] + gdot * pv0[1][i];
    }
}

// A precise evaluation: the barycentre's heliocentric state and the Sun's barycentric velocity.
struct SunNode {
    double tt = 0;
    double barycentre[2][3] = {};
    double sun_velocity[3] = {};
};

SunNode PreciseNode(double jd_tt) {
    SunNode node;
    node.tt = jd_tt;
    double pvh[2][3], pvb[2][3], moon[2][3];
    eraEpv00(kJ2000, jd_tt - kJ2000, pvh, pvb);
    RoughMoon(jd_tt, moon);
    for (int k = 0; k < 2; ++k) {
        for (int i = 0; i < 3; ++i) {
            node.barycentre[k][i] = pvh[k][i] + kMoonMassFraction * moon[k][i];
        }
    }
    for (int i = 0; i < 3; ++i) {
        node.sun_velocity[i] = pvb[1][i] - pvh[1][i];
    }
    return node;
}

// The Earth about a run of nodes: the barycentre's two-body orbit from one of them (the base), plus the
// polynomial in time that takes it through every node's position and velocity (Hermite interpolation, degree 7
// on four nodes), minus the Moon's swing.
class EarthNearNodes {
public:
    static constexpr int kMaxNodes = 4;

    EarthNearNodes(const SunNode *nodes, int count, int base) : nodes_(nodes), count_(count), base_(base) {
        const SunNode &b = nodes[base];
        scale_ = (nodes[count - 1].tt - nodes[0].tt) / (count - 1);
        // Divided differences on the doubled abscissae (each node's miss and its rate), in units of `scale_`.
        const int n = 2 * count;
        double q[2 * kMaxNodes][3], rate[kMaxNodes][3];
        for (int j = 0; j < count; ++j) {
            z_[2 * j] = z_[2 * j + 1] = (nodes[j].tt - b.tt) / scale_;
            double kep[2][3];
            Kepler(b.barycentre, nodes[j].tt - b.tt, kep);
            for (int i = 0; i < 3; ++i) {
                q[2 * j][i] = q[2 * j + 1][i] = nodes[j].barycentre[0][i] - kep[0][i];
                rate[j][i] = (nodes[j].barycentre[1][i] - kep[1][i]) * scale_;
            }
        }
        for (int order = 1; order < n; ++order) {
            for (int k = n - 1; k >= order; --k) {
                double dz = z_[k] - z_[k - order];
                for (int i = 0; i < 3; ++i) {
                    q[k][i] = dz == 0 ? rate[k / 2][i] : (q[k][i] - q[k - 1][i]) / dz;
                }
            }
        }
        for (int k = 0; k < n; ++k) {
            for (int i = 0; i < 3; ++i) {
                coeff_[k][i] = q[k][i];
            }
        }
    }

    // The apparent direction of the Sun (GCRS unit vector) at `jd_tt`, as SunDirection gives it, and the
    // geometric position and velocity of the Sun seen from the Earth (au, au/day).
    void SunDirection(double jd_tt, double out[3], double geometric[2][3]) const {
        const SunNode &b = nodes_[base_];
        double kep[2][3], moon[2][3];
        Kepler(b.barycentre, jd_tt - b.tt, kep);
        RoughMoon(jd_tt, moon);
        // The interpolating polynomial and its derivative by nested multiplication.
        double x = (jd_tt - b.tt) / scale_;
        double miss[3], miss_rate[3];
        for (int i = 0; i < 3; ++i) {
            miss[i] = coeff_[2 * count_ - 1][i];
            miss_rate[i] = 0;
        }
        for (int k = 2 * count_ - 2; k >= 0; --k) {
            for (int i = 0; i < 3; ++i) {
                miss_rate[i] = miss_rate[i] * (x - z_[k]) + miss[i];
                miss[i] = miss[i] * (x - z_[k]) + coeff_[k][i];
            }
        }
        // The Sun's own barycentric velocity (about 13 m/s, 0.01″ of aberration) changes over decades: taken
        // linearly between the nodes on either side.
        int right = 1;
        while (right < count_ - 1 && nodes_[right].tt < jd_tt) {
            ++right;
        }
        const SunNode &l = nodes_[right - 1], &r = nodes_[right];
        double s = (jd_tt - l.tt) / (r.tt - l.tt);
        double p[3], v[3];
        for (int i = 0; i < 3; ++i) {
            double earth = kep[0][i] + miss[i] - kMoonMassFraction * moon[0][i];
            double earth_rate = kep[1][i] + miss_rate[i] / scale_ - kMoonMassFraction * moon[1][i];
            double sun = l.sun_velocity[i] + s * (r.sun_velocity[i] - l.sun_velocity[i]);
            p[i] = -earth;
            geometric[0][i] = -earth;
            geometric[1][i] = -earth_rate;
            v[i] = (earth_rate + sun) / kLightAuPerDay;
        }
        double dist, unit[3];
        eraPn(p, &dist, unit);
        double bm1 = std::sqrt(1.0 - eraPdp(v, v));
        eraAb(unit, v, dist, bm1, out);
    }

private:
    const SunNode *nodes_;
    int count_;
    int base_;
    double scale_;
    double z_[2 * kMaxNodes];
    double coeff_[2 * kMaxNodes][3];
};

// Solves f(x) = 0 by secant steps from x0, with `rate` the expected slope (degrees per day).
template <typename F> double SolveAngle(F f, double x0, double rate) {
    double f0 = f(x0);
    double x1 = x0 - f0 / rate;
    for (int i = 0; i < 20; ++i) {
        double f1 = f(x1);
        if (std::fabs(f1) < 1e-9 || f1 == f0) {
            return x1;
        }
        double x2 = x1 - f1 * (x1 - x0) / (f1 - f0);
        x0 = x1;
        f0 = f1;
        x1 = x2;
        if (std::fabs(x1 - x0) < 1e-9) {
            return x1;
        }
    }
    return x1;
}

} // namespace

double DeltaTSeconds(double year) {
    if (year < kObservedFirst) {
        return HistoricalDeltaT(year);
    }
    if (year >= kObservedLast) {
        // From the last observed value the long-term parabola's curvature (32 s per century squared).
        double t = year - kObservedLast;
        return kObservedDeltaT.back() + 0.0032 * t * t;
    }
    int i = static_cast<int>(std::floor(year)) - kObservedFirst;
    double frac = year - std::floor(year);
    const auto at = static_cast<std::size_t>(i);
    return kObservedDeltaT[at] * (1 - frac) + kObservedDeltaT[at + 1] * frac;
}

double UtToTt(double jd_ut) {
    return jd_ut + DeltaTSeconds(YearOfJd(jd_ut)) / 86400.0;
}

double TtToUt(double jd_tt) {
    // ΔT changes by well under a second a day: one correction step is exact to the microsecond.
    double ut = jd_tt - DeltaTSeconds(YearOfJd(jd_tt)) / 86400.0;
    return jd_tt - DeltaTSeconds(YearOfJd(ut)) / 86400.0;
}

double SunLongitude(double jd_ut) {
    double tt = UtToTt(jd_ut);
    double p[3];
    SunDirection(tt, p);
    Frame f = FrameAt(tt);
    return EclipticLongitude(f, p);
}

double MoonLongitude(double jd_ut) {
    double tt = UtToTt(jd_ut);
    double p[3];
    MoonDirection(tt, p);
    Frame f = FrameAt(tt);
    return EclipticLongitude(f, p);
}

double Elongation(double jd_ut) {
    double tt = UtToTt(jd_ut);
    Frame f = FrameAt(tt);
    double s[3], m[3];
    SunDirection(tt, s);
    MoonDirection(tt, m);
    return Wrap360(EclipticLongitude(f, m) - EclipticLongitude(f, s));
}

double SunLongitudeMoment(double longitude, double jd_ut) {
    double ahead = Wrap360(longitude - RoughSunLongitude(jd_ut));
    if (ahead < 0.5 || ahead > 359.5) {
        // Within a few hours of the moment the rough guess cannot tell before from after: ask the precise one.
        double t = SunMomentNear(longitude, jd_ut + Wrap180(ahead) / kSunRate);
        if (t >= jd_ut) {
            return t;
        }
        ahead = 360.0;
    }
    double t = SunMomentNear(longitude, jd_ut + ahead / kSunRate);
    return t >= jd_ut ? t : SunMomentNear(longitude, t + 365.2422);
}

double SolarTermLongitude(int index) {
    return Wrap360(285.0 + 15.0 * index);
}

double SolarTermMoment(int year, int index) {
    if (index < 0 || index > 23) {
        return 0;
    }
    // 小寒 falls on 5 or 6 January; start a week before the term's mean date.
    double start = DayNumber(year, 1, 1) - 0.5 + 5.5 + index * (365.2422 / 24) - 7;
    return SunLongitudeMoment(SolarTermLongitude(index), start);
}

std::array<double, 24> SolarTermsOfYear(int year) {
    // Rough moments first; then nodes evenly spread from a day before the first term to a day after the last.
    std::array<double, 24> rough{};
    double rate = 0;
    for (std::size_t i = 0; i < 24; ++i) {
        double mean = DayNumber(year, 1, 1) - 0.5 + 5.5 + static_cast<double>(i) * (365.2422 / 24);
        rough[i] = RoughSunMoment(SolarTermLongitude(static_cast<int>(i)), mean, &rate);
    }
    double tt_offset = UtToTt(rough[0]) - rough[0];
    double first = rough[0] + tt_offset - 1.0;
    double last = rough[23] + (UtToTt(rough[23]) - rough[23]) + 1.0;
    constexpr int kIntervals = kTermNodeIntervals;
    double h = (last - first) / kIntervals;
    std::array<SunNode, kIntervals + 1> nodes;
    for (int k = 0; k <= kIntervals; ++k) {
        nodes[static_cast<std::size_t>(k)] = PreciseNode(first + k * h);
    }
    std::array<double, 24> terms{};
    int fitted = -1;
    std::optional<EarthNearNodes> near;
    for (std::size_t i = 0; i < 24; ++i) {
        double longitude = SolarTermLongitude(static_cast<int>(i));
        double t = rough[i];
        double offset = UtToTt(t) - t;
        int k = std::clamp(static_cast<int>((t + offset - first) / h), 0, kIntervals - 1);
        if (k != fitted) {
            // The interval's two nodes and one more on each side (at the ends of the year, two on the inner side).
            int lo = std::clamp(k - 1, 0, kIntervals - 3);
            near.emplace(&nodes[static_cast<std::size_t>(lo)], 4, k - lo);
            fitted = k;
        }
        // Newton steps with the rate of the geometric longitude in the frame of date plus the precession: the
        // rate of the apparent longitude to a few parts in 1e5 (nutation and aberration change by less than
        // that). From the rough moment the first step is a few minutes, which leaves milliseconds.
        Frame f = FrameAt(t + offset);
        for (int n = 0; n < 3; ++n) {
            double p[3], sun[2][3];
            near->SunDirection(t + offset, p, sun);
            double step = Wrap180(EclipticLongitude(f, p) - longitude) / LongitudeRate(f, sun);
            t -= step;
            if (std::fabs(step) < 0.01) {
                break;
            }
        }
        terms[i] = t;
    }
    return terms;
}

double NextNewMoon(double jd_ut) {
    double e = Elongation(jd_ut);
    if (e < 1e-9) {
        return jd_ut;
    }
    double guess = jd_ut + (360.0 - e) / kSynodicRate;
    double t = SolveAngle([](double x) { return Wrap180(Elongation(x)); }, guess, kSynodicRate);
    return t < jd_ut ? NextNewMoon(jd_ut + 1) : t;
}

double PreviousNewMoon(double jd_ut) {
    double e = Elongation(jd_ut);
    double guess = jd_ut - e / kSynodicRate;
    double t = SolveAngle([](double x) { return Wrap180(Elongation(x)); }, guess, kSynodicRate);
    return t > jd_ut ? PreviousNewMoon(jd_ut - 1) : t;
}

int DayNumber(int year, int month, int day) {
    int a = (14 - month) / 12;
    int y = year + 4800 - a;
    int m = month + 12 * a - 3;
    return day + (153 * m + 2) / 5 + 365 * y + y / 4 - y / 100 + y / 400 - 32045;
}

void FromDayNumber(int day_number, int &year, int &month, int &day) {
    int a = day_number + 32044;
    int b = (4 * a + 3) / 146097;
    int c = a - 146097 * b / 4;
    int d = (4 * c + 3) / 1461;
    int e = c - 1461 * d / 4;
    int m = (5 * e + 2) / 153;
    day = e - (153 * m + 2) / 5 + 1;
    month = m + 3 - 12 * (m / 10);
    year = 100 * b + d - 4800 + m / 10;
}

int CivilDayNumber(double jd_ut, double offset_minutes) {
    return static_cast<int>(std::floor(jd_ut + offset_minutes / 1440.0 + 0.5));
}

CivilTime ToCivil(double jd_ut, double offset_minutes) {
    double j = jd_ut + offset_minutes / 1440.0 + 0.5;
    double z = std::floor(j);
    double seconds = (j - z) * 86400.0;
    CivilTime t;
    FromDayNumber(static_cast<int>(z), t.year, t.month, t.day);
    t.hour = static_cast<int>(seconds / 3600);
    seconds -= t.hour * 3600.0;
    t.minute = static_cast<int>(seconds / 60);
    t.second = seconds - t.minute * 60.0;
    return t;
}

CivilTime ToCivilMinute(double jd_ut, double offset_minutes) {
    auto total = static_cast<std::int64_t>(std::floor((jd_ut + offset_minutes / 1440.0 + 0.5) * 1440.0 + 0.5));
    CivilTime t;
    FromDayNumber(static_cast<int>(total / 1440), t.year, t.month, t.day);
    t.hour = static_cast<int>(total % 1440) / 60;
    t.minute = static_cast<int>(total % 60);
    return t;
}

double FromCivil(const CivilTime &t, double offset_minutes) {
    return DayNumber(t.year, t.month, t.day) - 0.5 + (t.hour * 3600.0 + t.minute * 60.0 + t.second) / 86400.0 -
           offset_minutes / 1440.0;
}

double EquationOfTimeMinutes(double jd_ut) {
    double tt = UtToTt(jd_ut);
    double p[3], q[3];
    SunDirection(tt, p);
    Frame f = FrameAt(tt);
    eraRxp(f.rbpn, p, q);
    double alpha = std::atan2(q[1], q[0]);
    double gast = eraGst00b(jd_ut, 0.0);
    double ut_angle = 2 * kPi * (jd_ut - 0.5 - std::floor(jd_ut - 0.5));
    double e = eraAnpm(gast - alpha - ut_angle + kPi);
    return e * 720.0 / kPi;
}

CivilTime TrueSolarTime(double jd_ut, double longitude_east) {
    return ToCivil(jd_ut, longitude_east * 4.0 + EquationOfTimeMinutes(jd_ut));
}

} // namespace mingshu::astro
