// A challenge's stored arrangement text ("WORD,clue,X,Y,Horizontal:..."), as a changed database may hold it:
// read, checked, written back and read again, then laid out and drawn on a real board the way the challenge
// screen does it.
#include <cmath>

#include "board/CrosswordsAlgorithm.h"
#include "fuzz/FuzzSupport.h"
#include "platform/engine/Application.h"
#include "platform/engine/Engine.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/HeadlessWorld.h"
#include "platform/engine/RectTransform.h"
#include "platform/engine/Resources.h"
#include "platform/engine/Screen.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"

namespace {

struct Stage {
    wl::HeadlessWorld world;
    wl::GameObject* area = nullptr;
    wl::TemplateRef tile;
    Stage() {
        wlfuzz::Scratch();
        wl::Application::SetDataPath(WL_FUZZ_DATA_DIR);
        wl::Screen::SetSize(540, 960);
        wl::GameObject* canvas = wl::GameObject::CreateUI("Canvas");
        canvas->AddComponent<wl::Canvas>();
        area = wl::GameObject::CreateUI("BoardArea", canvas->transform());
        area->rectTransform()->SetSizeDelta({1000, 800});
        tile = wl::MakeTemplate("CrosswordTile", [](wl::GameObject& root) {
            root.AddComponent<wl::Image>();
            wl::GameObject* text = wl::GameObject::CreateUI("Text", root.transform());
            text->AddComponent<wl::Text>();
            text->SetActive(false);
        });
    }
};

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    if (size > 4096) return 0;  // a challenge holds a handful of words
    static Stage stage;
    const std::string text(wlfuzz::Text(data, size));

    std::vector<CrossedWord> layout;
    std::string why;
    if (!CrosswordsAlgorithm::ParseArrangement(text, layout, why)) {
        WL_FUZZ_CHECK(layout.empty() && !why.empty(), "a refused text says why and gives no words");
        return 0;
    }
    (void)CrosswordsAlgorithm::LayoutFault(layout);
    (void)CrosswordsAlgorithm::GetWords(text);
    for (const CrossedWord& w : layout)
        for (int i = 0; i < w.Size(); ++i) (void)w.LetterOnTile(w.TileAtWordPosition(i));

    // What is written back reads as the same words in the same places.
    std::vector<CrossedWord> again;
    const std::string written = CrosswordsAlgorithm::ArrangementText(layout);
    bool same = CrosswordsAlgorithm::ParseArrangement(written, again, why) && again.size() == layout.size();
    for (size_t i = 0; same && i < layout.size(); ++i)
        same = again[i].Word == layout[i].Word && again[i].StartingPosition == layout[i].StartingPosition &&
               again[i].WordDirection == layout[i].WordDirection;
    // A word or clue holding ',' or ':' cannot be written back in this form; the reader never yields one.
    WL_FUZZ_CHECK(same, "the written arrangement reads back the same");

    // The board as the challenge screen builds it.
    wl::GameObject* go = wl::GameObject::CreateUI("CrosswordBoard", stage.area->transform());
    go->SetActive(false);
    wl::GameObject* grid = wl::GameObject::CreateUI("GridParent", go->transform());
    auto* board = go->AddComponent<CrosswordsAlgorithm>();
    board->tile = stage.tile;
    board->GridParent = grid->transform();
    board->cellSize = 120;
    board->textToSave(text);
    go->SetActive(true);
    for (const auto& t : board->tileslist) {
        const wl::Vector2 at = t->rectTransform()->anchoredPosition();
        WL_FUZZ_CHECK(std::isfinite(at.x) && std::isfinite(at.y), "tiles stand at numbers");
    }
    wl::Destroy(go);
    stage.world.Step();
    return 0;
}
