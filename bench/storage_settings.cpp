// Benchmark: saving a 60-key settings store (mixed types) to a temporary folder, in full on the calling
// thread and as the frame sees a background save.
#include <benchmark/benchmark.h>
#include <stdlib.h>

#include <filesystem>
#include <string>

#include "platform/engine/base/Debug.h"
#include "platform/storage/SettingsStore.h"

namespace {

template <typename SaveFn>
void SaveSixtyKeys(benchmark::State& state, SaveFn save) {
    std::string pattern = (std::filesystem::temp_directory_path() / "wl-bench-XXXXXX").string();
    std::filesystem::path folder = ::mkdtemp(pattern.data());
    {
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
            store.SetInt("TotalCoins", ++coins);  // a change, so every save really writes
            save(state, store);
        }
    }
    std::filesystem::remove_all(folder);
}

void BM_FlushSixtyKeys(benchmark::State& state) {
    SaveSixtyKeys(state, [](benchmark::State& s, wl::SettingsStore& store) {
        if (!store.Flush()) s.SkipWithError("flush failed");
    });
}
BENCHMARK(BM_FlushSixtyKeys)->Unit(benchmark::kMicrosecond);

// What the frame pays: the copy handed to the writer thread (saves asked for meanwhile are merged).
void BM_FlushInBackgroundSixtyKeys(benchmark::State& state) {
    SaveSixtyKeys(state, [](benchmark::State&, wl::SettingsStore& store) { store.FlushInBackground(); });
}
BENCHMARK(BM_FlushInBackgroundSixtyKeys)->Unit(benchmark::kMicrosecond);

}  // namespace
