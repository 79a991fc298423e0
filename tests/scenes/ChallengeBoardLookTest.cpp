// How the crossword board reads on the screens players have (9:16, 9:19.5 and 3:4), in the real challenge scene:
// boards of 3 to 8 words stay inside their area, clear of the HUD, with tiles large enough to read a letter.
// WL_BOARD_SHOTS=<folder> also writes the challenge at its start, half solved and complete as pictures.
#include <algorithm>
#include <string>
#include <vector>

#include "board/CrosswordsAlgorithm.h"
#include "core/DailyChallengeManager.h"
#include "core/LevelManager.h"
#include "core/UserPrefs.h"
#include "platform/engine/Random.h"
#include "platform/engine/RectTransform.h"
#include "platform/ui/EventSystem.h"
#include "scenes/GameScenes.h"
#include "support/DataFolderTest.h"
#include "support/LookScreen.h"
#include "ui/Hud.h"

using namespace wl;

namespace {

using wltest::Box;

Box WorldBox(GameObject* go) { return wltest::WorldBox(go->rectTransform()); }

class ChallengeBoardOnScreens : public wltest::DataFolderTest, public ::testing::WithParamInterface<std::pair<int, int>> {
protected:
    void Open(int challenge) {
        const int width = GetParam().first, height = GetParam().second;
        screen.Open(width, height, "challenge-");
        UserPrefs::dailyChallengeIndex = challenge;
        UserPrefs::isFirstlaunch = false;
        UserPrefs::Save();
        game_scenes::RegisterAll();
        SceneManager::LoadScene("DailyChallenge");
        ASSERT_TRUE(world.RunUntil([&] { return flow() && !flow()->correctWord.empty(); }, 3));
        world.RunFor(2);
        board = FindObjectOfType<CrosswordsAlgorithm>();
        hud = FindObjectOfType<Hud>();
    }
    static DailyChallengeManager* flow() { return FindObjectOfType<DailyChallengeManager>(); }
    // The board laid out again from these words, as a record without an arrangement would be.
    void LayOut(const std::vector<std::string>& words) {
        Random::InitState(3);
        board->textToSave(CrosswordsAlgorithm::ArrangementText(CrosswordsAlgorithm::Generate(words, 10, 200).words));
        ASSERT_TRUE(board->LoadString());
        board->DrawGameTileSet();
        world.Step();
    }
    // Every tile inside the board's area and clear of the HUD around it; returns the smallest tile in pixels.
    float CheckFit(const std::string& what) {
        const Box area = WorldBox(GameObject::Find("Canvas/Hud/BoardArea"));
        std::vector<Box> hudParts;
        for (const char* part : {"TopBar", "SideButtons/BonusButton", "SideButtons/WheelButton", "HintPanel", "PlayArea/WordDisplay"})
            if (GameObject* go = GameObject::Find(std::string("Canvas/Hud/") + part)) hudParts.push_back(WorldBox(go));
        EXPECT_GE(hudParts.size(), 4u);
        float smallest = 1e9f;
        for (auto& tile : board->tileslist) {
            const Box b = WorldBox(tile.Get());
            EXPECT_TRUE(b.Inside(area)) << what << ": a tile leaves the board's area";
            for (const Box& h : hudParts) EXPECT_FALSE(b.Overlaps(h)) << what << ": a tile under the HUD";
            const Vector2 p0 = EventSystem::CanvasToScreen({b.x0, b.y0}), p1 = EventSystem::CanvasToScreen({b.x1, b.y1});
            smallest = std::min(smallest, p1.x - p0.x);
        }
        return smallest;
    }
    void Solve(size_t word) {
        Hud::currentWord = board->data[word].word;
        flow()->CheckCurrentWord();
        world.RunFor(3);
    }

    wltest::LookScreen screen;
    CrosswordsAlgorithm* board = nullptr;
    Hud* hud = nullptr;
};

TEST_P(ChallengeBoardOnScreens, BoardsOfThreeToEightWordsFitAndReadWell) {
    // A letter is read at a glance on tiles of at least a sixteenth of a phone's width (a tablet's screen is
    // measured by the 9:16 part of it); boards of seven and eight words, which no challenge has yet, may go
    // down to a twenty-first.
    const float width = std::min(static_cast<float>(GetParam().first), static_cast<float>(GetParam().second) * 9 / 16);
    const float readable = width / 16, small = width / 21;
    // Challenges 1, 11 and 31 have three, four and five words; the 81st repeats record 46, of six.
    for (int challenge : {1, 11, 31, 81}) {
        Restart();
        Open(challenge);
        EXPECT_GE(CheckFit("challenge " + std::to_string(challenge)), readable) << "challenge " << challenge;
    }
    LayOut({"REMOTE", "METER", "TERM", "TOME", "TORE", "MERE", "TOE"});
    EXPECT_GE(CheckFit("seven words"), small);
    LayOut({"STRANGE", "GARNETS", "ANGER", "RANGE", "STERN", "GATE", "SANG", "TEAR"});
    EXPECT_GE(CheckFit("eight words"), small);
}

TEST_P(ChallengeBoardOnScreens, StartHalfSolvedAndComplete) {
    Open(81);
    ASSERT_EQ(board->data.size(), 6u);
    screen.Shot("start");
    Solve(1);
    Solve(3);
    Solve(4);
    // A bought letter of the target and its hint.
    flow()->OnClickGetAnswer();
    flow()->GetHintString();
    world.RunFor(1);
    screen.Shot("half");
    for (size_t i = 0; i < board->data.size(); ++i)
        if (!board->data[i].iscompleted) Solve(i);
    EXPECT_TRUE(LevelManager::isLevelCompleted);
    screen.Shot("complete");
}

INSTANTIATE_TEST_SUITE_P(Screens, ChallengeBoardOnScreens,
                         ::testing::Values(std::pair{1080, 1920}, std::pair{1080, 2340}, std::pair{1536, 2048}),
                         [](const auto& info) { return std::to_string(info.param.first) + "x" + std::to_string(info.param.second); });

}  // namespace
