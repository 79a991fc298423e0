// Benchmark: one flush of a 60-key settings store (mixed types) to a temporary folder.
#include <benchmark/benchmark.h>
#include <stdlib.h>

#include <filesystem>
#include <string>

#include "platform/engine/base/Debug.h"
#include "platform/storage/SettingsStore.h"

namespace {

void BM_FlushSixtyKeys(benchmark::State& state) {
    std::string pattern = (std::filesystem::temp_directory_path() / "wl-bench-XXXXXX").string();
    std::filesystem::path folder = ::mkdtemp(pattern.data());
    wl::SettingsStore store(folder, "settings.json");
    const wl::DateTime when(2026, 12, 30, 1, 4, 29, 60);
    for (int i = 0; i < 60; ++i) {
        std::string key = "key" + std::to_string(i);
        switch (i % 4) {
            case 0: store.SetBool(key, i % 8 == 0); break;
            case 1: store.SetInt(key, i * 1000); break;
            case 2: store.SetString(key, "value of " + key); break;
            default: store.SetDateTime(key, when.AddMinutes(i)); break;
        }
    }
    int coins = 0;
    for (auto _ : state) {
        store.SetInt("TotalCoins", ++coins);  // a change, so every flush really writes
        if (!store.Flush()) state.SkipWithError("flush failed");
    }
    std::filesystem::remove_all(folder);
}
BENCHMARK(BM_FlushSixtyKeys)->Unit(benchmark::kMicrosecond);

}  // namespace
