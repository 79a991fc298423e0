// How the career board reads on the screens players have, in the real scene through the real pointer path:
// the found-word and bonus-word effects, the miss and "Already Found" feedback, and long answer lists.
// WL_BOARD_SHOTS=<folder> also writes the frames looked at as pictures.
#include <algorithm>
#include <string>
#include <vector>

#include "board/AnswersContainer.h"
#include "board/LetterButton.h"
#include "board/LetterContainer.h"
#include "board/MoveText.h"
#include "board/WordContainer.h"
#include "board/WordItem.h"
#include "core/LevelManager.h"
#include "core/UserPrefs.h"
#include "platform/engine/RectTransform.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"
#include "scenes/GameScenes.h"
#include "support/DataFolderTest.h"
#include "support/LookScreen.h"
#include "support/CareerPlay.h"
#include "support/Player.h"
#include "ui/Hud.h"

using namespace wl;

namespace {

using wltest::Box;
using wltest::WorldBox;

// The career scene on one screen size, started on its own at a task as `wordloom --scene GamePlay` would.
class BoardOnScreens : public wltest::DataFolderTest, public ::testing::WithParamInterface<std::pair<int, int>> {
protected:
    void OpenAt(int task) {
        const int width = GetParam().first, height = GetParam().second;
        screen.Open(width, height);
        wltest::OpenCareerAt(world, task);
        ASSERT_TRUE(world.RunUntil([&] { return Ready(); }, 8));
        world.RunFor(3);  // every slot has appeared
        hud = FindObjectOfType<Hud>();
        flow = FindObjectOfType<LevelManager>();
    }
    bool Ready() { return wltest::WheelReady(); }
    // Drags through the word's letters by way of the wheel's centre, and lifts.
    void Spell(const std::string& word) {
        ASSERT_TRUE(world.RunUntil([&] { return Ready(); }, 8));
        wltest::DragWord(world, word);
    }

    wltest::LookScreen screen;
    Hud* hud = nullptr;
    LevelManager* flow = nullptr;
};

// Every tile of the current word and every flying letter, in draw order, with the letter index it stands for.
struct Tile {
    int index;
    RectTransform* rect;
    Text* label;
};
std::vector<Tile> TilesInDrawOrder(Hud* hud) {
    std::vector<Tile> out;
    int i = 0;
    for (Transform* slot : hud->wordContainer->transform()->children()) {
        auto* image = slot->gameObject()->GetComponent<Image>();
        if (slot->gameObject()->activeInHierarchy() && image && image->enabled())
            out.push_back({i, slot->AsRect(), slot->gameObject()->GetComponentInChildren<Text>()});
        ++i;
    }
    // The flying letters draw above the display, in the order they were sent.
    std::vector<MoveText*> flying = FindObjectsOfType<MoveText>();
    std::sort(flying.begin(), flying.end(), [](MoveText* a, MoveText* b) {
        return a->transform()->GetSiblingIndex() < b->transform()->GetSiblingIndex();
    });
    for (MoveText* m : flying) {
        auto* image = m->GetComponent<Image>();
        if (image && image->enabled()) out.push_back({m->letterIndex, m->transform()->AsRect(), m->gameObject()->GetComponentInChildren<Text>()});
    }
    return out;
}

// Letters whose glyph a tile drawn later (standing for another letter) covers, as "B under E".
std::vector<std::string> CoveredLetters(Hud* hud) {
    std::vector<std::string> out;
    std::vector<Tile> tiles = TilesInDrawOrder(hud);
    for (size_t a = 0; a < tiles.size(); ++a) {
        Text* label = tiles[a].label;
        if (!label || label->text().empty() || label->characterCount() == 0) continue;
        auto g = label->GetCharacterCorners(0);
        const Box glyph{g[0].x, g[0].y, g[2].x, g[2].y};
        for (size_t b = a + 1; b < tiles.size(); ++b) {
            if (tiles[b].index == tiles[a].index) continue;  // the letter's own flight leaving its tile
            if (WorldBox(tiles[b].rect).Overlaps(glyph))
                out.push_back(label->text() + " under " + (tiles[b].label ? tiles[b].label->text() : "a tile"));
        }
    }
    return out;
}

TEST_P(BoardOnScreens, FoundAndBonusWordsKeepEveryLetterWholeThroughTheirEffects) {
    struct Case {
        int task;
        const char* word;
        size_t tiles;  // flying tiles the word sends
    };
    for (const Case& c : {Case{7, "BET", 3}, Case{9, "RIDE", 4}, Case{15, "AT", 2}}) {
        SCOPED_TRACE(c.word);
        Restart();
        OpenAt(c.task);
        Spell(c.word);
        std::vector<std::string> covered;
        size_t most = 0;
        for (int f = 0; f < 150; ++f) {
            world.Step(1.0f / 60);
            for (const std::string& s : CoveredLetters(hud))
                if (std::find(covered.begin(), covered.end(), s) == covered.end()) covered.push_back(s);
            size_t flying = 0;
            for (const Tile& t : TilesInDrawOrder(hud)) flying += t.rect->GetComponent<MoveText>() ? 1 : 0;
            most = std::max(most, flying);
            if (f == 24 || f == 70) screen.Shot(std::string(c.word) + "-" + std::to_string(f));
        }
        EXPECT_EQ(covered, std::vector<std::string>{});
        EXPECT_EQ(most, c.tiles) << "one tile per letter of the word";
    }
}

TEST_P(BoardOnScreens, AlreadyFoundLeavesTheRowsInSightAndTheRepeatShakesClearly) {
    OpenAt(273);  // eight answers: the rows reach the bottom of the board
    const std::string word = flow->words()[0];
    Spell(word);
    world.RunFor(2.5f);
    Spell(word);
    GameObject* toast = hud->BonusDisplayText->transform()->parent()->gameObject();
    ASSERT_TRUE(toast->activeInHierarchy());
    EXPECT_EQ(hud->BonusDisplayText->text(), "Already Found");
    const Box note = WorldBox(toast->transform()->AsRect());
    for (const std::string& w : flow->words())
        for (WordItem* slot : hud->answersContainer->SlotsOf(w))
            EXPECT_FALSE(WorldBox(slot->transform()->AsRect()).Overlaps(note)) << w;
    // The shaking word stays in sight, and its letters swing far enough to read as a no at a glance.
    std::vector<float> home, swing;
    for (auto& label : hud->wordContainer->allTextFields) {
        home.push_back(label->transform()->position().x);
        swing.push_back(0);
        if (!label->text().empty()) {
            EXPECT_FALSE(WorldBox(label->transform()->parent()->AsRect()).Overlaps(note));
        }
    }
    for (int f = 0; f < 30; ++f) {
        world.Step(1.0f / 60);
        for (size_t i = 0; i < home.size(); ++i)
            swing[i] = std::max(swing[i], std::abs(hud->wordContainer->allTextFields[i]->transform()->position().x - home[i]));
        if (f == 6) screen.Shot("already-found");
    }
    for (size_t i = 0; i < word.size(); ++i) EXPECT_GE(swing[i], 12.0f) << "letter " << i << " of " << word;
}

TEST_P(BoardOnScreens, LongAnswerListsUseTheBoardsWidthAndKeepTheirSlotsReadable) {
    OpenAt(262);  // eight answers of four to seven letters
    ASSERT_EQ(flow->words().size(), 8u);
    screen.Shot("rows-262");
    const Box board = WorldBox(hud->answersContainer->transform()->AsRect());
    std::vector<Box> slots;
    for (const std::string& w : flow->words())
        for (WordItem* slot : hud->answersContainer->SlotsOf(w)) slots.push_back(WorldBox(slot->transform()->AsRect()));
    float smallest = 1e9f;
    for (size_t a = 0; a < slots.size(); ++a) {
        const Box& s = slots[a];
        smallest = std::min(smallest, s.x1 - s.x0);
        EXPECT_TRUE(s.x0 >= board.x0 - 0.5f && s.x1 <= board.x1 + 0.5f && s.y0 >= board.y0 - 0.5f && s.y1 <= board.y1 + 0.5f)
            << "slot " << a << " outside the board";
        for (size_t b = a + 1; b < slots.size(); ++b) EXPECT_FALSE(s.Overlaps(slots[b])) << a << " and " << b;
    }
    // Canvas units on the 1080-wide reference: 80 is about 5 mm on a phone.
    EXPECT_GE(smallest, 80.0f);
}

INSTANTIATE_TEST_SUITE_P(Screens, BoardOnScreens,
                         ::testing::Values(std::make_pair(1080, 1920), std::make_pair(1080, 2340),
                                           std::make_pair(1536, 2048)),
                         [](const auto& info) {
                             return std::to_string(info.param.first) + "x" + std::to_string(info.param.second);
                         });

}  // namespace
