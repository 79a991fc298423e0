// The crossword board: the generator's rules and results, the arrangement text, and the board in play.
#include <gtest/gtest.h>

#include <limits>
#include <stdexcept>
#include <string>
#include <vector>

#include "board/CrossedWord.h"
#include "board/CrosswordsAlgorithm.h"
#include "core/UserPrefs.h"
#include "platform/engine/Engine.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Random.h"
#include "platform/engine/RectTransform.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"
#include "support/EngineTest.h"

namespace {

using wl::GameObject;

CrossedWord Placed(const std::string& word, int x, int y, Direction d) {
    CrossedWord w(word, "");
    w.StartingPosition = {x, y};
    w.WordDirection = d;
    return w;
}

TEST(CrossedWordTest, CanAcceptScoresCandidatesBesideAPlacedWord) {
    const CrossedWord hello = Placed("HELLO", 0, 0, Direction::Horizontal);
    struct Case {
        CrossedWord candidate;
        int expected;
    } cases[] = {
        {Placed("LAP", 2, 0, Direction::Vertical), 1},     // crosses on the L
        {Placed("CAT", 5, 0, Direction::Vertical), -1},    // touches the end of HELLO
        {Placed("CAT", 6, 0, Direction::Vertical), 2},     // a cell apart
        {Placed("HAT", 0, 2, Direction::Horizontal), 0},   // two rows below
        {Placed("HAT", 1, 1, Direction::Horizontal), -1},  // right under it
        {Placed("CAT", 2, 0, Direction::Vertical), -1},    // crosses with another letter
        {Placed("CAT", 2, 1, Direction::Vertical), -1},    // hangs from its L
        {Placed("CAT", -1, 0, Direction::Vertical), -1},   // touches its start
    };
    for (const Case& c : cases)
        EXPECT_EQ(hello.CanAccept(c.candidate), c.expected)
            << c.candidate.Word << " at (" << c.candidate.StartingPosition.X << ", " << c.candidate.StartingPosition.Y << ")";
}

TEST(CrossedWordTest, GeometryOfAWordInTheGeneratorModel) {
    const CrossedWord down = Placed("LAP", 2, -1, Direction::Vertical);
    EXPECT_TRUE(down.isWordOverTile({2, 1}));
    EXPECT_FALSE(down.isWordOverTile({2, 2}));
    EXPECT_EQ(down.LetterOnTile({2, 0}), 'A');
    EXPECT_EQ(down.LetterOnTile({3, 0}), '0');
    EXPECT_EQ(down.TileAtWordPosition(2), Tile(2, 1));
    EXPECT_THROW(down.TileAtWordPosition(3), std::out_of_range);
    EXPECT_THROW(down.TileAtWordPosition(-1), std::out_of_range);
    CrossedWord odd = down;
    odd.WordDirection = static_cast<Direction>(2);
    EXPECT_FALSE(odd.isWordOverTile({2, -1}));
    EXPECT_THROW(odd.TileAtWordPosition(0), std::logic_error);
    // One list per letter of the candidate, this word's tiles in its own order.
    const auto lists = Placed("ALPACA", 0, 0, Direction::Horizontal).SimilarLetterTiles(CrossedWord("PAL", ""));
    ASSERT_EQ(lists.size(), 3u);
    EXPECT_EQ(lists[0], std::vector<Tile>({{2, 0}}));
    EXPECT_EQ(lists[1], std::vector<Tile>({{0, 0}, {3, 0}, {5, 0}}));
    EXPECT_EQ(lists[2], std::vector<Tile>({{1, 0}}));
    EXPECT_EQ(down.CompareTo(nullptr), 1);
    const CrossedWord longer("LONGER", "");
    EXPECT_EQ(down.CompareTo(&longer), -1);
}

// Word lists of every size the challenges use and the benchmarks draw.
const std::vector<std::vector<std::string>> kLists = {
    {"UNDER", "DUE", "RED"},
    {"DEVOID", "VIDEO", "DIVE", "ODD"},
    {"RIBBON", "IRON", "BORN", "BIN", "ION"},
    {"ASPECT", "SPACE", "CASE", "CAST", "PAST", "STEP"},
    {"REMOTE", "METER", "TERM", "TOME", "TORE", "MERE", "TOE"},
    {"STRANGE", "GARNETS", "ANGER", "RANGE", "STERN", "GATE", "SANG", "TEAR"},
};

TEST(CrosswordGeneratorTest, LayoutsAreConnectedUntouchingAndStoredAgainstTheAxes) {
    int placed = 0, total = 0;
    for (uint64_t seed = 1; seed <= 40; ++seed) {
        for (const auto& words : kLists) {
            wl::Random::InitState(seed);
            const auto layout = CrosswordsAlgorithm::Generate(words, 10, 20);
            EXPECT_EQ(CrosswordsAlgorithm::LayoutFault(layout.words), "") << CrosswordsAlgorithm::ArrangementText(layout.words);
            placed += static_cast<int>(layout.words.size());
            total += static_cast<int>(words.size());
        }
    }
    EXPECT_GE(placed * 100, total * 99) << placed << " of " << total << " words placed";
}

TEST(CrosswordGeneratorTest, AFixedSeedGivesAFixedLayout) {
    wl::Random::InitState(7);
    const auto first = CrosswordsAlgorithm::ArrangementText(CrosswordsAlgorithm::Generate(kLists[3], 10, 20).words);
    wl::Random::InitState(7);
    EXPECT_EQ(CrosswordsAlgorithm::ArrangementText(CrosswordsAlgorithm::Generate(kLists[3], 10, 20).words), first);
}

// Eight long words seldom fit the largest diagonal, so every pass runs: more passes on the same seed may
// find a better layout, never a worse one (a later pass that drops a word leaves the full one standing).
TEST(CrosswordGeneratorTest, MorePassesNeverPlaceFewerWords) {
    const std::vector<std::string> crowded{"RETAINS", "STAINER", "NASTIER", "RETINAS", "STEARIN", "ANESTRI",
                                           "ANTSIER", "RATINES"};
    for (uint32_t seed = 1; seed <= 12; ++seed) {
        size_t before = 0;
        for (int passes = 1; passes <= 20; ++passes) {
            wl::Random::InitState(seed);
            const size_t placed = CrosswordsAlgorithm::Generate(crowded, 10, passes).words.size();
            EXPECT_GE(placed, before) << "seed " << seed << ", " << passes << " passes";
            before = placed;
        }
    }
}

TEST(CrosswordGeneratorTest, EdgeCasesOfTheWordList) {
    // One word: horizontal at the origin, no candidates, its length less one as the diagonal.
    auto one = CrosswordsAlgorithm::Generate({"HELLO"}, 10, 5);
    EXPECT_EQ(CrosswordsAlgorithm::ArrangementText(one.words), "HELLO,,0,0,Horizontal");
    EXPECT_FLOAT_EQ(one.diagonal, 4);
    EXPECT_EQ(one.passes, 1);
    // Two words without a common letter: the second never goes in, and every pass is spent trying.
    auto apart = CrosswordsAlgorithm::Generate({"CAT", "DOG"}, 10, 5);
    ASSERT_EQ(apart.words.size(), 1u);
    EXPECT_EQ(apart.passes, 5);
}

TEST(CrosswordGeneratorTest, AnAttemptReplacesTheBestOnlyWithMoreWordsNotTooSpreadOut) {
    struct Case {
        int count;
        float diagonal;
        int bestCount;
        float bestScore;
        bool better;
    } cases[] = {
        {1, 4, 0, std::numeric_limits<float>::max(), true},  // the first attempt always counts
        {3, 6, 3, 9, false},                                 // as many words: never, however compact
        {4, 12.9f, 3, 9, true},                              // one more word buys four cells of diagonal
        {4, 13, 3, 9, false},
        {5, 16.5f, 3, 9, true},
        {2, 1, 3, 9, false},
    };
    for (const Case& c : cases)
        EXPECT_EQ(CrosswordsAlgorithm::ImprovesOn(c.count, c.diagonal, c.bestCount, c.bestScore), c.better)
            << c.count << " words over " << c.diagonal << " against " << c.bestCount << " over " << c.bestScore;
}

TEST(CrosswordArrangementTest, TextsLoadOrAreRefusedWhole) {
    std::vector<CrossedWord> layout;
    std::string why;
    ASSERT_TRUE(CrosswordsAlgorithm::ParseArrangement("CAT,,0,0,Horizontal:TOE,,2,0,Vertical", layout, why));
    ASSERT_EQ(layout.size(), 2u);
    EXPECT_EQ(layout[1].Word, "TOE");
    EXPECT_EQ(layout[1].StartingPosition, Tile(2, 0));
    EXPECT_EQ(layout[1].WordDirection, Direction::Vertical);
    EXPECT_EQ(CrosswordsAlgorithm::ArrangementText(layout), "CAT,,0,0,Horizontal:TOE,,2,0,Vertical");
    EXPECT_EQ(CrosswordsAlgorithm::GetWords("CAT,,0,0,Horizontal:TOE,,2,0,Vertical"), "CAT,TOE");
    // Any fifth field other than "Horizontal" reads as vertical.
    ASSERT_TRUE(CrosswordsAlgorithm::ParseArrangement("CAT,,0,-3,across", layout, why));
    EXPECT_EQ(layout[0].WordDirection, Direction::Vertical);
    EXPECT_EQ(layout[0].StartingPosition.Y, -3);

    for (const char* bad : {"CAT,,0,0", "CAT,,0,0,Horizontal:", "CAT,,x,0,Horizontal", "CAT,,0,1.5,Horizontal",
                            "CAT,,0,0,Horizontal:TOE,,2,,Vertical", ",,0,0,Horizontal", "CAT,,0,0,Horizontal,extra",
                            "CAT,,2147483647,0,Horizontal", "CAT,,0,-2147483648,Vertical"}) {
        EXPECT_FALSE(CrosswordsAlgorithm::ParseArrangement(bad, layout, why)) << bad;
        EXPECT_TRUE(layout.empty()) << bad;
        EXPECT_FALSE(why.empty()) << bad;
    }
}

// A board on a canvas, drawn from an arrangement as the challenge scene does.
class CrosswordBoardTest : public wltest::EngineTest {
protected:
    CrosswordsAlgorithm* Board(const std::string& arrangement) {
        wl::Engine::BuildScope scope;
        GameObject* canvas = GameObject::CreateUI("Canvas");
        canvas->AddComponent<wl::Canvas>();
        GameObject* area = GameObject::CreateUI("BoardArea", canvas->transform());
        area->rectTransform()->SetSizeDelta({1000, 600});
        GameObject* grid = GameObject::CreateUI("GridParent", area->transform());
        grid->rectTransform()->Stretch();
        auto* board = area->AddComponent<CrosswordsAlgorithm>();
        board->tile = wl::MakeTemplate("Tile", [](GameObject& root) {
            root.AddComponent<wl::Image>();
            GameObject::CreateUI("Text", root.transform())->AddComponent<wl::Text>();
        });
        board->GridParent = grid->transform();
        board->NormalColor = wl::Color::White();
        board->highlightColor = wl::Color(1, 1, 0, 1);
        board->colorOnGetAnswer = wl::Color(0, 0, 1, 1);
        board->textToSave(arrangement);
        area->SetActive(false);
        return board;
    }
    static bool Shown(const wl::Ref<GameObject>& tile) { return CrosswordsAlgorithm::TileText(tile.Get())->gameObject()->activeSelf(); }
    static wl::Color Tint(const wl::Ref<GameObject>& tile) { return tile->GetComponent<wl::Image>()->color; }
};

TEST_F(CrosswordBoardTest, DrawsSharedTilesCentredAndFitted) {
    CrosswordsAlgorithm* board = Board("HELLO,,0,0,Horizontal:HAT,,0,0,Vertical");
    board->gameObject()->SetActive(true);
    ASSERT_EQ(board->data.size(), 2u);
    EXPECT_EQ(board->tileslist.size(), 7u);  // five and two: the H is shared
    EXPECT_EQ(board->data[0].wordTiles[0], board->data[1].wordTiles[0]);
    EXPECT_EQ(CrosswordsAlgorithm::TileText(board->data[1].wordTiles[2].Get())->text(), "T");
    // Centred on the grid's origin: HELLO spans x -40..40 on the top row, HAT runs down from (-40, 20).
    EXPECT_EQ(board->data[0].wordTiles[4]->rectTransform()->anchoredPosition(), wl::Vector2(40, 20));
    EXPECT_EQ(board->data[1].wordTiles[2]->rectTransform()->anchoredPosition(), wl::Vector2(-40, -20));
    // The height is the tighter fit: 600 / (40 + 20), with a little margin.
    EXPECT_NEAR(board->GridParent->localScale().x, 600.0f / 60 * 0.98f, 1e-4);
    EXPECT_FALSE(Shown(board->data[0].wordTiles[0]));
    EXPECT_EQ(Tint(board->data[0].wordTiles[1]), board->highlightColor);  // the first word is lit
}

TEST_F(CrosswordBoardTest, AMalformedArrangementDrawsNoBoard) {
    expectErrors = true;
    CrosswordsAlgorithm* board = Board("HELLO,,0,0,Horizontal:HAT,,0,zero,Vertical");
    board->gameObject()->SetActive(true);
    EXPECT_TRUE(board->tileslist.empty());
    EXPECT_TRUE(board->data.empty());
    EXPECT_TRUE(log.ContainsSubstring("the arrangement cannot be read"));
    // The flow's questions find no word rather than failing.
    EXPECT_EQ(board->CheckCurrentWord("HELLO"), "NO:-1");
    EXPECT_FALSE(board->isAnswerAvailable());
    board->HighlightWord("HAT");
}

TEST_F(CrosswordBoardTest, PaidLettersPassOverCrossingsAndShowAgainOnHighlight) {
    CrosswordsAlgorithm* board = Board("HELLO,,0,0,Horizontal:HAT,,0,0,Vertical");
    board->gameObject()->SetActive(true);
    EXPECT_EQ(board->CheckCurrentWord("HELLO"), "Founded:0");
    EXPECT_EQ(board->CheckCurrentWord("HELLO"), "Already:-1");
    EXPECT_EQ(board->CheckCurrentWord("HOT"), "NO:-1");
    EXPECT_EQ(board->GetWordIndex("hot"), 0);
    board->ShowTextOnWordTile(0, false);
    board->HighlightWord("hat");
    EXPECT_EQ(board->currentHighlitedWord, 1);
    EXPECT_EQ(Tint(board->data[1].wordTiles[1]), board->highlightColor);
    EXPECT_EQ(Tint(board->data[0].wordTiles[1]), board->NormalColor);

    // The H already shows through HELLO: the first paid letter of HAT is its A.
    UserPrefs::dailChallengeGetHintIndex = "";
    ASSERT_TRUE(board->isAnswerAvailable());
    EXPECT_EQ(UserPrefs::dailChallengeGetHintIndex, "1");
    EXPECT_EQ(CrosswordsAlgorithm::TileText(board->data[1].wordTiles[1].Get())->color, board->colorOnGetAnswer);
    EXPECT_FALSE(board->isAnswerMaxLimitReach());
    ASSERT_TRUE(board->isAnswerAvailable());
    EXPECT_EQ(UserPrefs::dailChallengeGetHintIndex, "1,2");
    EXPECT_TRUE(board->isAnswerMaxLimitReach());
    EXPECT_FALSE(board->isAnswerAvailable());
    EXPECT_EQ(UserPrefs::dailChallengeGetHintIndex, "1,2");

    // Drawn again (a restart), the saved positions come back with the highlight; pieces that are not a letter
    // of the word are passed over one by one.
    CrosswordsAlgorithm* again = Board("HAT,,0,0,Vertical:HELLO,,0,0,Horizontal");
    UserPrefs::dailChallengeGetHintIndex = "x,2,9,-1,,1 ";
    again->gameObject()->SetActive(true);
    again->HighlightWord("HAT");
    EXPECT_FALSE(Shown(again->data[0].wordTiles[0]));
    EXPECT_TRUE(Shown(again->data[0].wordTiles[1]));
    EXPECT_TRUE(Shown(again->data[0].wordTiles[2]));
    again->HighlightWord("HELLO");  // the positions are the highlighted word's
    EXPECT_TRUE(Shown(again->data[1].wordTiles[1]));
    EXPECT_FALSE(Shown(again->data[1].wordTiles[3]));
}

TEST_F(CrosswordBoardTest, RevealingAllShowsEveryLetterThenCallsBack) {
    CrosswordsAlgorithm* board = Board("HELLO,,0,0,Horizontal:HAT,,0,0,Vertical");
    board->gameObject()->SetActive(true);
    bool done = false;
    board->ShowTextOnAllWordTileWithEffect([&] { done = true; });
    world.RunFor(2.0f);
    EXPECT_FALSE(done);
    ASSERT_TRUE(world.RunUntil([&] { return done; }, 2.0f));  // 8 letters and 2 word ends at 0.35 s
    for (const auto& tile : board->tileslist) EXPECT_TRUE(Shown(tile));
}

TEST_F(CrosswordBoardTest, ASolvedWordIsFoundUnderThePointer) {
    CrosswordsAlgorithm* board = Board("HELLO,,0,0,Horizontal:HAT,,0,0,Vertical");
    board->gameObject()->SetActive(true);
    world.Step();
    const auto corners = board->data[1].wordTiles[2]->rectTransform()->GetWorldCorners();
    const wl::Vector2 onT = wl::Canvas::CanvasToScreen({(corners[0].x + corners[2].x) / 2, (corners[0].y + corners[2].y) / 2});
    EXPECT_EQ(board->SolvedWordAt(onT), -1);
    board->ShowTextOnWordTile("hat");  // as a word found before a restart
    EXPECT_EQ(board->SolvedWordAt(onT), 1);
    EXPECT_EQ(board->CheckCurrentWord("HAT"), "Already:-1");
}

}  // namespace
