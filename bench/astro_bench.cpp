// The astronomical engine and the day's almanac: one day panel, the 24 terms of a year, `terms` for every year
// 1900–2100 in one process. Budgets: 50 µs, 1 ms and 1 s.
#include "astro/astro.h"
#include "calendar/day_almanac.h"

#include <benchmark/benchmark.h>

namespace {

namespace astro = mingshu::astro;
namespace cal = mingshu::calendar;

void BM_DayPanel(benchmark::State &state) {
    cal::Holidays holidays;
    int n = astro::DayNumber(2026, 1, 1);
    cal::BuildDayAlmanac(2026, 1, 1, &holidays); // the year's terms, once per process as in the window
    int i = 0;
    for (auto _ : state) {
        int y, m, d;
        astro::FromDayNumber(n + (i++ % 365), y, m, d);
        benchmark::DoNotOptimize(cal::BuildDayAlmanac(y, m, d, &holidays));
    }
}
BENCHMARK(BM_DayPanel)->Unit(benchmark::kMicrosecond);

// A different year each iteration: SolarTermsOfYear keeps nothing between calls, so each is a first
// computation (the program's own cache of years sits above it, in YearTerms).
void BM_TermsOfAYear(benchmark::State &state) {
    int year = 1900;
    for (auto _ : state) {
        benchmark::DoNotOptimize(astro::SolarTermsOfYear(year));
        year = year == 2100 ? 1900 : year + 1;
    }
}
BENCHMARK(BM_TermsOfAYear)->Unit(benchmark::kMillisecond);

// The same 24 moments term by term, each with full evaluations of the Earth (the reference the year's terms are
// checked against).
void BM_TermsOfAYearTermByTerm(benchmark::State &state) {
    int year = 1900;
    for (auto _ : state) {
        for (int i = 0; i < 24; ++i)
            benchmark::DoNotOptimize(astro::SolarTermMoment(year, i));
        year = year == 2100 ? 1900 : year + 1;
    }
}
BENCHMARK(BM_TermsOfAYearTermByTerm)->Unit(benchmark::kMillisecond);

void BM_TermsEveryYear1900To2100(benchmark::State &state) {
    for (auto _ : state)
        for (int year = 1900; year <= 2100; ++year)
            for (double moment : astro::SolarTermsOfYear(year))
                benchmark::DoNotOptimize(astro::ToCivilMinute(moment));
}
BENCHMARK(BM_TermsEveryYear1900To2100)->Unit(benchmark::kMillisecond)->Iterations(1);

} // namespace
