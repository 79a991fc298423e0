// Benchmark: what one design event costs the main thread with the desktop analytics installed, and how many
// events a second the writer gets onto the disk (formatted, appended and synced).
#include <benchmark/benchmark.h>
#include <stdlib.h>

#include <filesystem>
#include <memory>
#include <string>

#include "platform/engine/base/Debug.h"
#include "platform/sdk/LocalAnalytics.h"
#include "services/GAManager.h"

namespace {

std::filesystem::path TempFolder() {
    std::string pattern = (std::filesystem::temp_directory_path() / "wl-bench-XXXXXX").string();
    return ::mkdtemp(pattern.data());
}

// The call a screen makes; the name is longer than a short-string buffer, as most of the game's are.
void BM_DesignEventMainThread(benchmark::State& state) {
    wl::Debug::SetConsoleEnabled(false);
    const auto folder = TempFolder();
    auto made = std::make_unique<wl::LocalAnalytics>(folder);
    wl::LocalAnalytics* analytics = made.get();
    wl::Analytics::Install(std::move(made));
    int n = 0;
    for (auto _ : state) {
        GAManager::Instance().LogDesignEvent("GamePlay:LevelTask:Lv4:TaskStart:1");
        // Let the writer catch up now and then, as it does between a player's taps.
        if (++n % 4096 == 0) {
            state.PauseTiming();
            analytics->Flush();
            state.ResumeTiming();
        }
    }
    wl::Analytics::Install(nullptr);
    std::filesystem::remove_all(folder);
}
BENCHMARK(BM_DesignEventMainThread);

// Events a second from the first event of a burst until all of it is synced to the file.
void BM_WriterThroughput(benchmark::State& state) {
    wl::Debug::SetConsoleEnabled(false);
    const auto folder = TempFolder();
    const int burst = static_cast<int>(state.range(0));
    for (auto _ : state) {
        state.PauseTiming();
        auto analytics = std::make_unique<wl::LocalAnalytics>(folder);  // a fresh day's file each time
        state.ResumeTiming();
        for (int i = 0; i < burst; ++i) {
            analytics->DesignEvent("GamePlay:LevelTask:Lv4:TaskStart:1");
            analytics->ResourceEvent(wl::AnalyticsFlow::Sink, "Coin", 25, "Coin", "GamePlay_OnGetAns");
        }
        analytics->Flush();
        state.PauseTiming();
        analytics.reset();
        std::filesystem::remove_all(folder / wl::LocalAnalytics::FolderName);
        state.ResumeTiming();
    }
    state.SetItemsProcessed(state.iterations() * burst * 2);
    std::filesystem::remove_all(folder);
}
BENCHMARK(BM_WriterThroughput)->Arg(10000)->UseRealTime()->Unit(benchmark::kMillisecond);

}  // namespace
