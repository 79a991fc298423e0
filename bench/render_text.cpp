// Benchmark: laying out a 40-character rich-text label (parse, measure, wrap, align) once per iteration.
#include <benchmark/benchmark.h>

#include "platform/engine/GameObject.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Image.h"
#include "platform/ui/RichText.h"
#include "platform/ui/Text.h"
#include "platform/engine/HeadlessWorld.h"
#include "platform/engine/RectTransform.h"
#include "platform/engine/base/Debug.h"
#include "platform/render/RenderAssets.h"

namespace {

// Measures rich text at two depths: BM_LayoutRichLabel redoes a label's whole layout through
// ForceMeshUpdate, while BM_ParseRichText only parses the same string at the same size, so the gap
// between them is roughly the cost of what follows parsing. Only the layout needs a world, the
// render assets and a canvas.
void BM_LayoutRichLabel(benchmark::State& state) {
    wl::Debug::SetConsoleEnabled(false);
    wl::HeadlessWorld world;
    wl::RenderAssets::Install();
    auto* canvas = wl::GameObject::CreateUI("Canvas");
    canvas->AddComponent<wl::Canvas>();
    auto* go = wl::GameObject::CreateUI("Label", canvas->transform());
    go->rectTransform()->SetSizeDelta({420, 300});
    auto* text = go->AddComponent<wl::Text>();
    text->fontSize = 48;
    text->alignment = wl::Text::HorizontalAlignment::Center;
    // 40 characters shown, with colour, alpha, size and a line break.
    text->SetText("<color=#ffd54a>Chapter 3</color> <size=60>Task 2</size><br><color=\"white\"><alpha=#cf>the harbour wakes up...");
    text->ForceMeshUpdate();  // warms the glyph metrics cache
    // The visible text is 9 + 1 + 6 characters on the first line and 23 on the second; the line
    // break counts as one more, giving 40. A different total means the tags were not read as
    // expected.
    if (text->characterCount() != 40) state.SkipWithError("the label is not 40 characters long");
    for (auto _ : state) {
        text->ForceMeshUpdate();
        benchmark::DoNotOptimize(text->characterInfo().data());
    }
}
BENCHMARK(BM_LayoutRichLabel)->Unit(benchmark::kMicrosecond)->Repetitions(7)->ReportAggregatesOnly(true);

void BM_ParseRichText(benchmark::State& state) {
    // Built outside the loop so that its allocation is not timed.
    const std::string s =
        "<color=#ffd54a>Chapter 3</color> <size=60>Task 2</size><br><color=\"white\"><alpha=#cf>the harbour wakes up...";
    for (auto _ : state) benchmark::DoNotOptimize(wl::RichText::Parse(s, 48));
}
BENCHMARK(BM_ParseRichText)->Unit(benchmark::kMicrosecond)->Repetitions(7)->ReportAggregatesOnly(true);

}  // namespace
