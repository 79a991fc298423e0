// The rich-text markup of labels (texts from the configuration, the catalogue and the content): the runs it
// parses into, and a real label laying the text out with the game's font, wrapped and auto-sized.
#include <cmath>

#include "fuzz/FuzzSupport.h"
#include "platform/engine/Application.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/HeadlessWorld.h"
#include "platform/engine/RectTransform.h"
#include "platform/engine/Screen.h"
#include "platform/render/RenderAssets.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/RichText.h"
#include "platform/ui/Text.h"

using wl::RichText;
using wl::Text;

namespace {

// Built once, on the first input that passes the size check, and kept for the whole run, so the
// label still holds the previous input's settings when the next one arrives. Any label property
// the options byte drives must therefore be set again on every run. The world is declared first so
// that it exists before the constructor body creates objects.
struct Stage {
    wl::HeadlessWorld world;
    Text* label = nullptr;
    Stage() {
        wlfuzz::Scratch();
        wl::Application::SetDataPath(WL_FUZZ_DATA_DIR);
        wl::Screen::SetSize(540, 960);
        wl::RenderAssets::Install();
        wl::GameObject* canvas = wl::GameObject::CreateUI("Canvas");
        canvas->AddComponent<wl::Canvas>();
        wl::GameObject* go = wl::GameObject::CreateUI("Label", canvas->transform());
        go->rectTransform()->SetSizeDelta({600, 200});
        label = go->AddComponent<Text>();
    }
};

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    if (size < 1 || size > 4096) return 0;  // labels hold lines, not books
    static Stage stage;
    // The first byte picks the label's settings and the rest is the text, so a one-byte input
    // tests an empty label.
    const std::uint8_t options = data[0];
    std::string_view text = wlfuzz::Text(data + 1, size - 1);

    const auto runs = RichText::Parse(text, 36);
    std::string shown;
    for (const auto& r : runs) {
        WL_FUZZ_CHECK(!r.text.empty(), "no empty runs");
        WL_FUZZ_CHECK(std::isfinite(r.size) && r.size > 0, "a run's size is a positive number");
        WL_FUZZ_CHECK(r.alpha >= 0 && r.alpha <= 1, "a run's alpha is within 0..1");
        shown += r.text;
    }
    // Sizes are in bytes, summed over all runs, so a parser that repeated or expanded any part of
    // the text could fail here.
    WL_FUZZ_CHECK(shown.size() <= text.size(), "tags only ever take text away");
    (void)RichText::DecodeUtf8(text);

    Text* label = stage.label;
    label->wrap = options & 1;
    label->autoSize = options & 2;
    label->richText = !(options & 4);
    // The remainder keeps the value within 0 to 2. Options 0x0D, for example, turns wrap on,
    // auto-size off and rich text off, and gives 13 >> 3 = 1 here and 13 >> 5 = 0 for the vertical
    // alignment.
    label->alignment = static_cast<Text::HorizontalAlignment>((options >> 3) % 3);
    label->verticalAlignment = static_cast<Text::VerticalAlignment>((options >> 5) % 3);
    label->SetText(std::string(text));
    const auto& info = label->characterInfo();
    for (const auto& c : info)
        for (const auto& corner : c.localCorners)
            WL_FUZZ_CHECK(std::isfinite(corner.x) && std::isfinite(corner.y), "laid-out corners are numbers");
    const auto preferred = label->preferredSize();
    WL_FUZZ_CHECK(std::isfinite(preferred.x) && std::isfinite(preferred.y), "the preferred size is a number");
    return 0;
}
