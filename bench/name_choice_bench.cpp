// Time of choosing a given name: every two-character name over the whole name list, the twenty best as
// mingshu-cli names prints them, and how soon the first suggestion comes. Run from the build folder after a build;
// it reads the databases of the program directory. Without a name list there it searches a stand-in list of the
// first 1,600 characters of GB 2312, all suiting both sexes, which is more candidates than the real list gives.
#include "common/codec.h"
#include "common/errors.h"
#include "common/fake_platform.h"
#include "numerology/name_choice.h"
#include "numerology/name_grids.h"
#include "numerology/nickname.h"

#include <benchmark/benchmark.h>

#include <cstdio>
#include <memory>
#include <string>

namespace {

namespace num = mingshu::numerology;

// Read on first use, under the caller's platform (the program directory).
const num::NameBook &Book() {
    static std::unique_ptr<num::NameBook> book = [] {
        try {
            auto loaded = std::make_unique<num::NameBook>(num::NameBook::Load());
            std::fprintf(stderr, "name list of the program directory: %zu characters\n", loaded->chars().size());
            return loaded;
        } catch (const mingshu::SilentAbort &) {
        }
        std::vector<num::NameChar> chars;
        for (int lead = 0xB0; lead <= 0xF7 && chars.size() < 1600; ++lead)
            for (int trail = 0xA1; trail <= 0xFE && chars.size() < 1600; ++trail) {
                num::NameChar c;
                c.hanzi = mingshu::FromGbk(std::string{static_cast<char>(lead), static_cast<char>(trail)});
                c.strokes = num::GetStrokeCount(c.hanzi);
                const int syllable =
                    num::PinyinSyllableNumber(static_cast<unsigned char>(lead), static_cast<unsigned char>(trail));
                if (c.strokes <= 0 || syllable <= 0)
                    continue;
                c.syllable = std::string(num::PinyinSyllable(syllable));
                c.tone = static_cast<int>(chars.size() % 4) + 1;
                c.element = std::string(num::kNameElements[chars.size() % 5]);
                c.sex = "通";
                chars.push_back(std::move(c));
            }
        std::fprintf(stderr, "no name list in the program directory: a stand-in list of %zu characters\n",
                     chars.size());
        return std::make_unique<num::NameBook>(std::move(chars), num::ReadTalentVerdicts());
    }();
    return *book;
}

// Every candidate of a two-character name, each suggestion handed on as the window takes it.
void BM_AllTwoCharacterNames(benchmark::State &state) {
    mingshu::testing::RecordingPlatform platform;
    const auto &book = Book();
    std::size_t found = 0, examined = 0;
    for (auto _ : state) {
        num::NameSearch search(book, {"张", "男", 2, "", ""});
        while (search.Step(1 << 20, [&](num::NameSuggestion s) {
            ++found;
            benchmark::DoNotOptimize(s);
        }))
            ;
        examined = search.Examined();
    }
    state.counters["candidates"] = static_cast<double>(examined);
    state.counters["suggestions"] = static_cast<double>(found) / static_cast<double>(state.iterations());
}

// The whole search kept to the best twenty, as the command line prints them.
void BM_TwentyBest(benchmark::State &state) {
    mingshu::testing::RecordingPlatform platform;
    const auto &book = Book();
    for (auto _ : state) {
        auto best = num::SuggestNames(book, {"欧阳", "女", 2, "水", ""}, 20);
        benchmark::DoNotOptimize(best);
    }
}

// From the wish to the first suggestion, in the window's steps.
void BM_FirstSuggestion(benchmark::State &state) {
    mingshu::testing::RecordingPlatform platform;
    const auto &book = Book();
    for (auto _ : state) {
        num::NameSearch search(book, {"张", "男", 2, "", ""});
        bool got = false;
        while (!got && search.Step(4096, [&](num::NameSuggestion) { got = true; }))
            ;
        benchmark::DoNotOptimize(got);
    }
}

BENCHMARK(BM_AllTwoCharacterNames)->Repetitions(5)->ReportAggregatesOnly(true)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_TwentyBest)->Repetitions(5)->ReportAggregatesOnly(true)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_FirstSuggestion)->Repetitions(5)->ReportAggregatesOnly(true)->Unit(benchmark::kMicrosecond);

} // namespace
