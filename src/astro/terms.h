// The solar terms of whole years, computed once per year and kept for the life of the process, and the term
// that falls on a civil day.
#pragma once

#include <array>

namespace mingshu::astro {

// The 24 term moments (UT Julian days) of Gregorian year `year`, 小寒 first, 冬至 last (see SolarTermsOfYear).
// Thread-safe; the first call for a year computes it.
const std::array<double, 24> &YearTerms(int year);
// The term index 0–23 whose moment falls on civil date y-m-d at `offset_minutes` east of Greenwich (Beijing
// time by default), or -1.
int TermOnCivilDay(int year, int month, int day, double offset_minutes = 480.0);

// 节 are the even indices (小寒, 立春, 惊蛰 … 大雪), 中气 the odd ones (大寒, 雨水 … 冬至).
constexpr bool IsJie(int index) {
    return index % 2 == 0;
}

// The term moment at or before / after `jd_ut` among 节 only (`jie_only`) or all terms: year and index.
struct TermRef {
    int year = 0;
    int index = 0;
    double jd_ut = 0;
};
TermRef TermAtOrBefore(double jd_ut, bool jie_only);
TermRef TermAfter(double jd_ut, bool jie_only);

} // namespace mingshu::astro
