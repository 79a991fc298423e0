// Video cost: decoding the next frame of a story clip into its texture (640 x 360, VP8), and how long Prepare
// waits for a decoder program started that same moment.
#include <benchmark/benchmark.h>

#include "platform/engine/Application.h"
#include "platform/engine/Engine.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/HeadlessWorld.h"
#include "platform/engine/base/Debug.h"
#include "platform/video/VideoPlayer.h"

namespace {

// One frame of playing: the clock passes one clip frame, so the player decodes and converts one picture.
// The clip loops, so the key frame at its start is decoded as often as it is in play.
void BM_DecodeOneFrameToTexture(benchmark::State& state) {
    wl::Debug::SetConsoleEnabled(false);
    wl::HeadlessWorld world;
    wl::Application::SetDataPath(WL_SOURCE_DIR "/data");
    auto* player = wl::GameObject::Create("Video")->AddComponent<wl::VideoPlayer>();
    player->url = "video/chapter_meadow.webm";
    player->isLooping = true;
    player->Play();
    if (!player->isPrepared()) {
        state.SkipWithError("the clip cannot be opened");
        return;
    }
    const float frame = static_cast<float>(1.0 / player->frameRate());
    for (auto _ : state) {
        world.Step(frame);
        benchmark::DoNotOptimize(player->frame());
    }
    state.SetLabel("640x360");
}
BENCHMARK(BM_DecodeOneFrameToTexture)->Unit(benchmark::kMillisecond);

// Cold: the url is set after the player was enabled, so Prepare starts the decoder and waits for its header and
// the first frame. Ending the decoder (the object's destroy) is not counted.
void BM_PrepareWithTheDecoderJustStarted(benchmark::State& state) {
    wl::Debug::SetConsoleEnabled(false);
    wl::HeadlessWorld world;
    wl::Application::SetDataPath(WL_SOURCE_DIR "/data");
    for (auto _ : state) {
        auto* go = wl::GameObject::Create("Video");
        auto* player = go->AddComponent<wl::VideoPlayer>();
        player->url = "video/chapter_meadow.webm";
        player->Prepare();
        if (!player->isPrepared()) {
            state.SkipWithError("the clip cannot be opened");
            return;
        }
        state.PauseTiming();
        wl::Destroy(go);
        world.Step();
        state.ResumeTiming();
    }
}
BENCHMARK(BM_PrepareWithTheDecoderJustStarted)->Unit(benchmark::kMillisecond);

}  // namespace
