// Cached solar terms: see terms.h.
#include "astro/terms.h"

#include "astro/astro.h"

#include <cmath>
#include <map>
#include <mutex>

namespace mingshu::astro {

const std::array<double, 24> &YearTerms(int year) {
    static std::mutex mutex;
    static std::map<int, std::array<double, 24>> cache;
    std::lock_guard lock(mutex);
    auto it = cache.find(year);
    if (it == cache.end()) {
        it = cache.emplace(year, SolarTermsOfYear(year)).first;
    }
    return it->second; // std::map never moves its elements
}

int TermOnCivilDay(int year, int month, int day, double offset_minutes) {
    int target = DayNumber(year, month, day);
    const auto &terms = YearTerms(year);
    for (int i = 0; i < 24; ++i) {
        if (CivilDayNumber(terms[static_cast<std::size_t>(i)], offset_minutes) == target) {
            return i;
        }
    }
    return -1;
}

TermRef TermAtOrBefore(double jd_ut, bool jie_only) {
    int y, m, d;
    FromDayNumber(static_cast<int>(std::floor(jd_ut + 0.5)), y, m, d);
    for (int year = y; year >= y - 1; --year) {
        const auto &terms = YearTerms(year);
        for (int i = 23; i >= 0; --i) {
            if ((!jie_only || IsJie(i)) && terms[static_cast<std::size_t>(i)] <= jd_ut) {
                return {year, i, terms[static_cast<std::size_t>(i)]};
            }
        }
    }
    return {};
}

TermRef TermAfter(double jd_ut, bool jie_only) {
    int y, m, d;
    FromDayNumber(static_cast<int>(std::floor(jd_ut + 0.5)), y, m, d);
    for (int year = y; year <= y + 1; ++year) {
        const auto &terms = YearTerms(year);
        for (int i = 0; i < 24; ++i) {
            if ((!jie_only || IsJie(i)) && terms[static_cast<std::size_t>(i)] > jd_ut) {
                return {year, i, terms[static_cast<std::size_t>(i)]};
            }
        }
    }
    return {};
}

} // namespace mingshu::astro
