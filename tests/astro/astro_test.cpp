// Checks of the astronomical engine: positions against worked examples, term and new-moon moments against
// published times, ΔT, civil time and the equation of time.
#include "astro/astro.h"
#include "astro/terms.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>

namespace {

using namespace mingshu::astro;

double Seconds(double days) {
    return days * 86400.0;
}

double Wrap180(double x) {
    x = std::fmod(x, 360.0);
    if (x < -180) {
        x += 360;
    }
    if (x >= 180) {
        x -= 360;
    }
    return x;
}

TEST(SunAndMoon, ApparentSolarLongitudeMatchesTheWorkedExample) {
    // 1992-10-13 0h TT: apparent longitude 199°54′21.56″ by the full planetary theory.
    double expected = 199 + 54 / 60.0 + 21.56 / 3600.0;
    EXPECT_NEAR(SunLongitude(TtToUt(2448908.5)), expected, 0.1 / 3600);
}

TEST(SunAndMoon, NewMoonOfAWorkedExampleInTerrestrialTime) {
    // New moon of 1977 February: JDE 2443192.65118 (18 February 03:37:42 TT); the lunar theory is good to
    // a few arcseconds, i.e. some seconds of time.
    double nm = NextNewMoon(TtToUt(2443192.0));
    EXPECT_NEAR(Seconds(UtToTt(nm) - 2443192.65118), 0, 30);
}

TEST(SolarTerms, AgreeWithPublishedBeijingTimesWithinAMinute) {
    // Published Beijing times to the second. Those tables were computed in advance with a predicted ΔT larger
    // than the one observed since, which puts them 10 to 25 seconds before ours in the 2020s.
    struct Case {
        int year, index;
        CivilTime published;
    };
    const Case cases[] = {
        {2024, 2, {2024, 2, 4, 16, 26, 53}},    {2023, 23, {2023, 12, 22, 11, 27, 9}},
        {2024, 23, {2024, 12, 21, 17, 20, 20}}, {2025, 23, {2025, 12, 21, 23, 2, 48}},
        {2026, 22, {2026, 12, 7, 10, 52, 14}},  {2022, 22, {2022, 12, 7, 11, 46, 4}},
        {2021, 23, {2021, 12, 21, 23, 59, 9}},  {2030, 23, {2030, 12, 22, 4, 9, 13}},
    };
    for (const auto &c : cases) {
        double diff = Seconds(SolarTermMoment(c.year, c.index) - FromCivil(c.published));
        EXPECT_GT(diff, -30) << c.year << " term " << c.index;
        EXPECT_LT(diff, 60) << c.year << " term " << c.index;
    }
}

TEST(SolarTerms, EveryYear1800To2200HasItsTermsInOrderAtTheRightLongitude) {
    for (int year = 1800; year <= 2200; ++year) {
        const auto &terms = YearTerms(year);
        CivilTime first = ToCivil(terms[0]);
        ASSERT_EQ(first.year, year);
        ASSERT_EQ(first.month, 1);
        ASSERT_TRUE(first.day >= 4 && first.day <= 7) << year;
        CivilTime last = ToCivil(terms[23]);
        ASSERT_EQ(last.month, 12);
        ASSERT_TRUE(last.day >= 20 && last.day <= 23) << year;
        for (int i = 0; i < 24; ++i) {
            double t = terms[static_cast<std::size_t>(i)];
            if (i > 0) {
                double gap = t - terms[static_cast<std::size_t>(i - 1)];
                ASSERT_TRUE(gap > 14.7 && gap < 15.8) << year << " term " << i << " gap " << gap;
            }
            if (year % 25 == 0) { // the longitude check costs a precise position: sample the years
                // 3e-6° is a quarter of a second of the Sun's motion.
                ASSERT_NEAR(Wrap180(SunLongitude(t) - SolarTermLongitude(i)), 0, 3e-6) << year << " term " << i;
            }
        }
    }
}

TEST(SolarTerms, YearAtOnceAgreesWithTheTermByTermSearch) {
    // SolarTermsOfYear carries the Earth between monthly full evaluations; SolarTermMoment evaluates it in full
    // at every step. The carried Earth is good to about 0.15 s of the Sun's motion, and the term-by-term search
    // stops within about 0.1 s of its own exact root.
    std::string flips;
    for (int year = 1800; year <= 2200; ++year) {
        const auto terms = SolarTermsOfYear(year);
        for (int i = 0; i < 24; ++i) {
            double reference = SolarTermMoment(year, i);
            double diff = std::fabs(Seconds(terms[static_cast<std::size_t>(i)] - reference));
            ASSERT_LT(diff, 0.3) << year << " term " << i;
            CivilTime a = ToCivilMinute(terms[static_cast<std::size_t>(i)]), b = ToCivilMinute(reference);
            if (year >= 1900 && year <= 2100 && (a.day != b.day || a.hour != b.hour || a.minute != b.minute)) {
                flips += std::to_string(year) + "/" + std::to_string(i) + " ";
                // Only a moment within a few hundredths of a second of the half minute may round either way.
                EXPECT_NEAR(ToCivil(reference).second, 30.0, 0.06) << year << " term " << i;
            }
        }
    }
    // These three lie within 0.05 s of hh:mm:30 by either computation, far inside the uncertainty of ΔT, so
    // which minute they round to is a coin toss: 1928 立冬 23:49:30, 1981 立冬 20:08:30, 2067 大寒 08:23:30.
    EXPECT_EQ(flips, "1928/20 1981/20 2067/1 ");
}

TEST(SolarTerms, GeneralSearchFindsTheFirstMomentAtOrAfter) {
    double lichun = SolarTermMoment(2024, 2);
    EXPECT_NEAR(Seconds(SunLongitudeMoment(315, lichun - 10) - lichun), 0, 0.5);
    EXPECT_NEAR(Seconds(SunLongitudeMoment(315, lichun - 1e-4) - lichun), 0, 0.5);
    // Just after the moment the next one is a year later.
    EXPECT_NEAR(SunLongitudeMoment(315, lichun + 1e-4) - SolarTermMoment(2025, 2), 0, 1e-5);
    EXPECT_EQ(SolarTermMoment(2024, 24), 0);
    EXPECT_EQ(SolarTermMoment(2024, -1), 0);
}

TEST(SolarTerms, TermOfACivilDayAndNeighbouringJie) {
    EXPECT_EQ(TermOnCivilDay(2026, 12, 7), 22);
    EXPECT_EQ(TermOnCivilDay(2026, 12, 8), -1);
    EXPECT_EQ(TermOnCivilDay(2024, 2, 4), 2);
    // 冬至 2021 fell at 23:59 Beijing time: on the 21st there, on the 21st too at the old Beijing meridian.
    EXPECT_EQ(TermOnCivilDay(2021, 12, 21), 23);
    TermRef before = TermAtOrBefore(FromCivil({2024, 2, 4, 16, 0, 0}), true);
    EXPECT_EQ(before.year, 2024);
    EXPECT_EQ(before.index, 0); // 小寒: 立春 is still ahead at 16:00
    TermRef after = TermAfter(FromCivil({2024, 2, 4, 16, 0, 0}), true);
    EXPECT_EQ(after.index, 2);
    TermRef any = TermAfter(FromCivil({2023, 12, 30, 0, 0, 0}), false);
    EXPECT_EQ(any.year, 2024);
    EXPECT_EQ(any.index, 0);
}

TEST(NewMoons, AreASynodicMonthApartAndAtZeroElongation) {
    double t = NextNewMoon(FromCivil({1800, 1, 1, 0, 0, 0}));
    double end = FromCivil({2200, 12, 31, 0, 0, 0});
    int count = 0;
    while (t < end) {
        double next = NextNewMoon(t + 1);
        ASSERT_TRUE(next - t > 29.2 && next - t < 29.9) << ToCivil(t).year;
        if (count % 200 == 0) {
            ASSERT_NEAR(Wrap180(MoonLongitude(t) - SunLongitude(t)), 0, 1e-5);
            ASSERT_NEAR(PreviousNewMoon(next - 1) - t, 0, 1e-6);
        }
        t = next;
        ++count;
    }
    double lunations = (end - FromCivil({1800, 1, 1, 0, 0, 0})) / 29.530589;
    EXPECT_NEAR(count, lunations, 1.0); // none skipped, none found twice
}

TEST(NewMoons, PublishedBeijingTimes) {
    // 2026-01-19 03:52, 2026-02-17 20:01, 2023-01-22 04:53 (Beijing time).
    const CivilTime cases[] = {{2026, 1, 19, 3, 52, 0}, {2026, 2, 17, 20, 1, 0}, {2023, 1, 22, 4, 53, 0}};
    for (const auto &c : cases) {
        double published = FromCivil(c);
        EXPECT_NEAR(Seconds(NextNewMoon(published - 5) - published), 0, 60) << c.year << "-" << c.month;
    }
}

TEST(DeltaT, FollowsTheRecordAndHasNoJumps) {
    EXPECT_NEAR(DeltaTSeconds(1900), -2.8, 0.5);
    EXPECT_NEAR(DeltaTSeconds(1950), 29.1, 0.5);
    EXPECT_NEAR(DeltaTSeconds(2000), 63.8, 0.2);
    EXPECT_NEAR(DeltaTSeconds(2020), 69.4, 0.2);
    EXPECT_GT(DeltaTSeconds(2200), DeltaTSeconds(2100));
    for (double y = 1700; y < 2300; y += 0.25) {
        ASSERT_LT(std::fabs(DeltaTSeconds(y + 0.25) - DeltaTSeconds(y)), 1.0) << y;
    }
    double tt = UtToTt(2460000.25);
    EXPECT_NEAR(Seconds(tt - 2460000.25), DeltaTSeconds(2023.15), 0.1);
    EXPECT_NEAR(Seconds(TtToUt(tt) - 2460000.25), 0, 1e-4);
}

TEST(CivilTime, RoundTripsAndRoundsToTheMinute) {
    CivilTime t{2024, 2, 29, 23, 59, 29.5};
    double jd = FromCivil(t);
    CivilTime back = ToCivil(jd);
    EXPECT_EQ(back.day, 29);
    EXPECT_EQ(back.minute, 59);
    EXPECT_NEAR(back.second, 29.5, 1e-3);
    CivilTime r = ToCivilMinute(jd);
    EXPECT_EQ(r.hour, 23);
    EXPECT_EQ(r.minute, 59);
    CivilTime up = ToCivilMinute(FromCivil({2024, 12, 31, 23, 59, 40}));
    EXPECT_EQ(up.year, 2025);
    EXPECT_EQ(up.month, 1);
    EXPECT_EQ(up.day, 1);
    EXPECT_EQ(up.hour, 0);
    EXPECT_EQ(up.minute, 0);
    // Beijing 08:00 is 00:00 UT; the old meridian is 14 min 20 s behind Beijing time.
    EXPECT_NEAR(FromCivil({2000, 1, 1, 8, 0, 0}), 2451544.5, 1e-9);
    CivilTime local = ToCivil(2451544.5, kBeijingMeridianOffsetMinutes);
    EXPECT_EQ(local.hour, 7);
    EXPECT_EQ(local.minute, 45);
    EXPECT_NEAR(local.second, 40, 1e-3);
    for (int n : {2378497, 2451545, 2524594}) {
        int y, m, d;
        FromDayNumber(n, y, m, d);
        EXPECT_EQ(DayNumber(y, m, d), n);
    }
    EXPECT_EQ(DayNumber(2000, 1, 1), 2451545);
    EXPECT_EQ(CivilDayNumber(FromCivil({2000, 1, 1, 23, 59, 59})), 2451545);
}

TEST(EquationOfTime, ExtremesAndZeros) {
    auto eot = [](int m, int d) { return EquationOfTimeMinutes(FromCivil({2026, m, d, 12, 0, 0}, 0)); };
    EXPECT_NEAR(eot(2, 11), -14.2, 0.3);
    EXPECT_NEAR(eot(11, 3), 16.4, 0.3);
    EXPECT_NEAR(eot(4, 15), 0, 0.6);
    EXPECT_NEAR(eot(6, 13), 0, 0.6);
    EXPECT_NEAR(eot(9, 1), 0, 0.6);
    EXPECT_NEAR(eot(12, 25), 0, 0.6);
    // True solar time at Ürümqi (87.6° E) for 12:00 Beijing time on 2026-11-03: about 09:50 + 16 min.
    CivilTime t = TrueSolarTime(FromCivil({2026, 11, 3, 12, 0, 0}), 87.6);
    EXPECT_EQ(t.hour, 10);
    EXPECT_NEAR(t.minute + t.second / 60, 6.8, 1.0);
}

} // namespace
