// Cost of one definition look-up on the main thread, as the card asks for it (budget: 50 µs).
#include <benchmark/benchmark.h>

#include <string>
#include <vector>

#include "core/WordDefinitions.h"
#include "platform/engine/base/Debug.h"

namespace {

void BM_DefinitionLookup(benchmark::State& state) {
    wl::Debug::SetConsoleEnabled(false);
    WordDefinitions lookup;
    lookup.UseFile(std::string(WL_SOURCE_DIR) + "/data/Dictionary.db");
    // Found words as they come: answers, an inflected bonus word and one WordNet lacks.
    const std::vector<std::string> words = {"STONE", "tea", "cats", "ran", "the", "notes"};
    if (lookup.Lookup("stone").empty()) state.SkipWithError("no meaning of stone in the shipped dictionary");
    size_t i = 0;
    for (auto _ : state) {
        auto meanings = lookup.Lookup(words[i++ % words.size()]);
        benchmark::DoNotOptimize(meanings);
    }
}
BENCHMARK(BM_DefinitionLookup);

}  // namespace
