// Audio costs: reading a clip's length from its header, and a frame of one-shots on the silent backend.
#include <benchmark/benchmark.h>

#include <filesystem>
#include <fstream>
#include <iterator>

#include "platform/audio/AudioClip.h"
#include "platform/audio/AudioSource.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/HeadlessWorld.h"
#include "platform/engine/base/Debug.h"

namespace {

std::vector<uint8_t> Packaged(const char* name) {
    std::ifstream in(std::filesystem::path(WL_SOURCE_DIR) / "data" / "audio" / name, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

// The longest packaged track: the length comes from its last page, found from the end.
void BM_ReadOggLength(benchmark::State& state) {
    auto bytes = Packaged("gameplaybg.ogg");
    if (bytes.empty()) {
        state.SkipWithError("no packaged gameplaybg.ogg");
        return;
    }
    for (auto _ : state) benchmark::DoNotOptimize(wl::AudioClip::ReadLength(bytes));
    state.SetBytesProcessed(static_cast<int64_t>(state.iterations() * bytes.size()));
}
BENCHMARK(BM_ReadOggLength);

// A busy frame: four sources, each starting `range(0)` one-shots, then one stepped frame.
void BM_SilentOneShotsPerFrame(benchmark::State& state) {
    wl::Debug::SetConsoleEnabled(false);
    wl::HeadlessWorld world;
    auto clip = wl::AudioClip::FromLength("buttonclick", 0.1f);
    std::vector<wl::AudioSource*> sources;
    for (const char* name : {"backgroundMusic", "soundeffect", "popupSounds", "loopingSounds"})
        sources.push_back(wl::GameObject::Create(name)->AddComponent<wl::AudioSource>());
    for (auto _ : state) {
        for (auto* s : sources)
            for (int i = 0; i < state.range(0); ++i) s->PlayOneShot(clip);
        world.Step();
        benchmark::DoNotOptimize(sources[1]->playingOneShots());
    }
}
BENCHMARK(BM_SilentOneShotsPerFrame)->Arg(1)->Arg(8);

}  // namespace
