// The story as a player meets it: a task's panel, Nell's reactions beside the puzzle, the intro's spoken lines,
// and (with WL_STORY_SHOTS=<folder>) the pictures of the panel, Nell mid-sentence and the street with cars.
#include <algorithm>
#include <cstdlib>
#include <set>
#include <tuple>

#include "core/Constants.h"
#include "core/GameManager.h"
#include "core/LevelManager.h"
#include "core/UserPrefs.h"
#include "platform/audio/SilentAudioBackend.h"
#include "platform/engine/Engine.h"
#include "platform/engine/Scene.h"
#include "platform/engine/Screen.h"
#include "platform/render/HeadlessBackend.h"
#include "platform/ui/Button.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/RectMask2D.h"
#include "board/WordItem.h"
#include "board/AnswersContainer.h"
#include "board/LetterContainer.h"
#include "scenes/CharacterKit.h"
#include "scenes/GameScenes.h"
#include "story/ExpressionManager.h"
#include "story/LevelDescription.h"
#include "story/NPCCarController.h"
#include "story/TimelineTracks.h"
#include "support/CareerPlay.h"
#include "support/DataFolderTest.h"
#include "support/NoDailyReward.h"
#include "support/Player.h"
#include "ui/Hud.h"
#include "ui/IntroScene.h"

using namespace wl;

namespace {

// Plays tasks and the intro as a player would, stepping the world until something shows, then
// reads what the story displays and says. The helpers turn live state into plain values to
// compare: the visible bubble text, the lines the character kit holds for a state, and counts of
// clips by name in the silent audio backend's event log. The scene must be entered and the wheel
// ready before words are spelt, and the event log runs on through a test, so voice checks compare
// totals or count from a remembered position.
class StoryScenarioTest : public wltest::DataFolderTest {
protected:
    // The career scene entered at `task`, as Play from the menu would; the story panel is left to the test.
    void EnterTask(int task) {
        wltest::OpenCareerAt(world, task);
    }
    // The true also finds an inactive panel, which the tests need because they look it up again
    // after it has closed.
    LevelDescription* Panel() { return FindObjectOfType<LevelDescription>(true); }
    ExpressionManager* Nell() { return ExpressionManager::Instance.Get(); }
    // A hidden bubble can still hold its last text, so the text counts only while its parent, the
    // bubble, is active in the hierarchy. An empty result therefore means that nothing is on show.
    std::string Bubble() {
        Text* t = Nell()->message.Get();
        return t && t->transform()->parent()->gameObject()->activeInHierarchy() ? t->text() : "";
    }
    // Gathers the messages listed for one state, so that a test accepts whichever of them was
    // picked instead of expecting a fixed one.
    std::set<std::string> LinesOf(StateForExpression s) {
        std::set<std::string> out;
        for (auto& e : CharacterKit::Lines())
            if (e.state == s)
                for (auto& l : e.detail) out.insert(l.message);
        return out;
    }
    // Searching backwards from position 0 matches only at the start of the name, so "voice_miss_"
    // counts "voice_miss_2" but not "old_voice_miss_2". The total covers the whole log, not just
    // what followed the last call.
    int Voiced(const std::string& prefix) {
        int n = 0;
        for (auto& e : SilentAudioBackend::Current()->events()) n += e.clipName.rfind(prefix, 0) == 0 ? 1 : 0;
        return n;
    }
    // A word of the wheel's letters that is no word at all.
    std::string NonWord() {
        Hud* hud = FindObjectOfType<Hud>();
        std::string l = hud->allLetters;
        // next_permutation visits each order just once only when it starts from the sorted one:
        // ACT, ATC, CAT, CTA, TAC, TCA, then it returns false and the loop ends.
        std::sort(l.begin(), l.end());
        do {
            // The dictionary is asked in lower case, while the word returned keeps the wheel's own
            // case for dragging.
            std::string w = l.substr(0, 3), lower = w;
            for (char& c : lower) c = static_cast<char>(std::tolower(c));
            if (!GameManager::Instance->DictionaryDb()->SearchFormDictionary(lower)) return w;
        } while (std::next_permutation(l.begin(), l.end()));
        // Reached when each three-letter pick is a word; callers must check for the empty result
        // before spelling it.
        return "";
    }
    // The wheel may be busy after the previous word, hence the wait before dragging. A failed wait
    // leaves only this helper: the test is marked as failed but its next lines still run.
    void Spell(const std::string& word) {
        ASSERT_TRUE(world.RunUntil([] { return wltest::WheelReady(); }, 8));
        wltest::DragWord(world, word);
        world.RunFor(0.3f);
    }
};

TEST_F(StoryScenarioTest, ATaskOpensWithItsStoryAndNellReactsToThePlay) {
    EnterTask(9);
    // The panel is tested first because it may not exist yet on the early frames.
    ASSERT_TRUE(world.RunUntil([&] { return Panel() && Panel()->videoPlayer->isPrepared(); }, 1));
    LevelDescription* panel = Panel();
    ASSERT_TRUE(panel->gameObject()->activeInHierarchy());
    VideoPlayer* clip = panel->videoPlayer.Get();
    EXPECT_EQ(clip->url, "video/chapter_town.webm");
    ASSERT_TRUE(world.RunUntil([&] { return panel->once; }, 6));
    // The clip rests five frames before its end: with 120 frames it would stand at frame 115.
    EXPECT_EQ(clip->frame(), clip->frameCount() - 5);
    ASSERT_TRUE(world.RunUntil([&] { return panel->continueButton->activeInHierarchy(); }, 12));
    // Tasks count from zero, so task 9 is headed Chapter 10 and takes the description at index 9.
    EXPECT_EQ(panel->ChapterText->text(), "Chapter 10");
    EXPECT_EQ(panel->descriptionText->text(), Constants::levelDescriptions[9]);
    EXPECT_EQ(panel->LastLineText->text(), panel->lastLineString);
    wltest::Tap(world, panel->continueButton.Get());
    EXPECT_FALSE(panel->gameObject()->activeSelf());
    EXPECT_TRUE(LinesOf(StateForExpression::LevelStart).count(Bubble())) << Bubble();

    // A miss while she still speaks brings no reaction; from then on every third miss a grumble.
    const std::string miss = NonWord();
    // Without a real miss the reaction checks below would prove nothing.
    ASSERT_FALSE(miss.empty());
    const std::string greeting = Bubble();
    // The next miss has to fall within the greeting, or an unchanged bubble would say nothing
    // about her holding back.
    ASSERT_TRUE(Nell()->lipSync->isTalking());
    Spell(miss);
    EXPECT_EQ(Bubble(), greeting);
    ASSERT_TRUE(world.RunUntil([&] { return !Nell()->lipSync->isTalking(); }, 6));
    world.RunFor(1);
    // The miss made during the greeting does not count towards the three: these two stay
    // unanswered and the next one, the fourth spelt in all, brings the grumble.
    for (int i = 0; i < 2; ++i) Spell(miss);
    EXPECT_EQ(Bubble(), "");
    Spell(miss);
    EXPECT_TRUE(LinesOf(StateForExpression::IncorrectAnswer).count(Bubble())) << Bubble();
    EXPECT_GE(Voiced("voice_miss_"), 1);

    // The same task entered again in this run: the panel closes at once and the task goes on.
    SceneManager::LoadScene("GamePlay");
    world.Step();
    world.Step();
    ASSERT_TRUE(Panel());
    EXPECT_FALSE(Panel()->gameObject()->activeSelf());
    ASSERT_TRUE(world.RunUntil([] { return wltest::WheelReady(); }, 8));

    // With sound off the last word is cheered in silence, the mouth held half open.
    ASSERT_TRUE(world.RunUntil([&] { return !Nell()->lipSync->isTalking(); }, 6));
    // Switched off only after she has fallen silent, so that no line begun with sound on reaches
    // into the stretch counted below.
    UserPrefs::isSound = false;
    const int voices = static_cast<int>(SilentAudioBackend::Current()->events().size());
    LevelManager* flow = FindObjectOfType<LevelManager>();
    for (const std::string& w : flow->words()) {
        // Read again for each word, since spelling one changes the list, and words already
        // completed are skipped.
        auto done = flow->wordsCompleted();
        if (std::find(done.begin(), done.end(), w) == done.end()) Spell(w);
    }
    EXPECT_TRUE(LinesOf(StateForExpression::LevelComplete).count(Bubble())) << Bubble();
    world.RunFor(1);
    EXPECT_EQ(Nell()->lipSync->mouth->sprite->name, "char_mouth_mid");
    EXPECT_FALSE(Nell()->lipSync->isTalking());
    int voicedSince = 0;
    const auto& events = SilentAudioBackend::Current()->events();
    // Starts at the log's earlier length, so with 12 events before, index 12 is the first one
    // looked at. Other sounds may appear there; only names starting with "voice_" count.
    for (size_t i = static_cast<size_t>(voices); i < events.size(); ++i) voicedSince += events[i].clipName.rfind("voice_", 0) == 0;
    EXPECT_EQ(voicedSince, 0);
}

// Samples the timeline on either side of each change: at 1.3 the first line is unspoken and at
// 1.45 it has been, and likewise at 13.7 and 14.45 for the second.
TEST_F(StoryScenarioTest, TheIntroSpeaksAndSubtitlesItsLinesAtTheirTimes) {
    wltest::NoDailyRewardWaiting();
    game_scenes::RegisterAll();
    SceneManager::LoadScene(game_scenes::kStartScene);
    ASSERT_TRUE(world.RunUntil([] { return FindObjectOfType<IntroScene>(true) != nullptr; }, 2));
    auto* intro = FindObjectOfType<IntroScene>(true);
    ASSERT_TRUE(world.RunUntil([&] { return intro->introTimeline && intro->introTimeline->state() == TimelineDirector::PlayState::Playing; }, 6));
    TimelineDirector* director = intro->introTimeline.Get();
    auto* writer = FindObjectOfType<TimelineTextTypeWriter>();
    ASSERT_TRUE(writer);
    // Waits for the timeline's own clock to reach t, possibly passing it by part of a frame. It
    // cannot go back, so the times must be given in rising order.
    auto at = [&](double t) { world.RunUntil([&] { return director->time() >= t; }, 30); };

    at(1.3);
    EXPECT_LT(writer->text->color.a, 0.05f) << "the first half of the fade-in";
    EXPECT_EQ(Voiced("voice_intro_1"), 0);
    at(1.45);
    EXPECT_EQ(Voiced("voice_intro_1"), 1);
    at(2.0);
    EXPECT_EQ(writer->text->text(), Constants::storyText[0]);
    EXPECT_GT(writer->text->color.a, 0.9f);
    EXPECT_GT(writer->box->alpha, 0.9f);
    at(13.7);
    EXPECT_LT(writer->box->alpha, 0.01f) << "no empty box between the lines";
    EXPECT_EQ(Voiced("voice_intro_2"), 0);
    at(14.45);
    EXPECT_EQ(Voiced("voice_intro_2"), 1);
    at(15.0);
    EXPECT_EQ(writer->text->text(), Constants::storyText[1]);
    // The count runs from the start of the intro, so 1 here shows that the second line did not set
    // off the first again.
    EXPECT_EQ(Voiced("voice_intro_1"), 1) << "each line once";
}

// Nell and her bubble stand clear of the wheel's letters, the answer rows and every HUD button on a 9:16, a
// 9:19.5 and a 3:4 screen.
TEST_F(StoryScenarioTest, NellAndHerBubbleCoverNothingThePlayerUses) {
    // The first entry spells out its type so that the bare braces after it can be read as the same
    // tuple.
    for (auto [w, h, task] : {std::tuple{1080, 1920, 10}, {1080, 1920, 12}, {1080, 2340, 10}, {1536, 2048, 12}}) {
        SCOPED_TRACE(std::to_string(w) + "x" + std::to_string(h) + " task " + std::to_string(task));
        Restart();
        // Set before the task is entered, so the scene is laid out for this screen from the
        // beginning.
        Screen::SetSize(w, h);
        EnterTask(task);
        ASSERT_TRUE(world.RunUntil([] { return wltest::WheelReady(); }, 8));
        world.RunFor(1);  // the slide-in
        Nell()->PlaySound(StateForExpression::LevelComplete);
        GameObject* bubble = Nell()->message->transform()->parent()->gameObject();
        ASSERT_TRUE(bubble->activeInHierarchy());
        // The comparisons are strict, so rectangles that merely share an edge do not overlap: one
        // ending at x 100 and one starting at 100 pass.
        auto overlap = [](Rect a, Rect b) {
            return a.x < b.x + b.width && b.x < a.x + a.width && a.y < b.y + b.height && b.y < a.y + a.height;
        };
        std::vector<GameObject*> used;
        Hud* hud = FindObjectOfType<Hud>();
        for (auto& l : hud->letterContainer->allButtons) used.push_back(l->gameObject());
        // The false leaves out inactive buttons, which the player cannot press and Nell may cover.
        for (Button* b : GameObject::Find("Canvas/Hud")->GetComponentsInChildren<Button>(false)) used.push_back(b->gameObject());
        for (WordItem* slot : hud->answersContainer->gameObject()->GetComponentsInChildren<WordItem>(false))
            used.push_back(slot->gameObject());
        // Guards against a nearly empty list, with which the loops below would pass without
        // comparing much.
        ASSERT_GT(used.size(), 10u);
        for (GameObject* mine : {Nell()->obj->transform()->Find("Face")->gameObject(), bubble})
            for (GameObject* u : used)
                EXPECT_FALSE(overlap(CanvasBoundsOf(mine), CanvasBoundsOf(u))) << mine->name() << " covers " << u->name();
    }
}

// The pictures to look at: WL_STORY_SHOTS=<folder>.
TEST_F(StoryScenarioTest, Screenshots) {
    const char* folder = std::getenv("WL_STORY_SHOTS");
    if (!folder) GTEST_SKIP() << "set WL_STORY_SHOTS to a folder to write the pictures";
    for (auto [w, h] : {std::pair{1080, 1920}, {1080, 2340}}) {
        Restart();
        HeadlessBackend backend(w, h);
        Screen::SetSize(w, h);
        // Draws the canvases as they stand without advancing the world, so the moment waited for
        // is the one in the picture.
        auto shot = [&](const std::string& name) {
            backend.BeginFrame(Color::Black());
            Canvas::RenderAll(backend);
            backend.Present();
            EXPECT_TRUE(backend.SaveScreenshot(std::string(folder) + "/" + name + "-" + std::to_string(w) + "x" +
                                               std::to_string(h) + ".png"));
        };
        EnterTask(10);
        LevelDescription* panel = Panel();
        // More than 18 characters catches the description while it is being written. The result of
        // the wait is not checked, so a picture is taken even if the time runs out.
        world.RunUntil([&] { return panel->descriptionText->text().size() > 18; }, 12);
        shot("story-panel-writing");
        wltest::PassStoryPanel();
        world.RunUntil([&] { return Nell()->lipSync->isTalking() && Bubble().size() > 0; }, 4);
        world.RunFor(0.6f);
        shot("nell-speaking");
        world.RunUntil([] { return FindObjectsOfType<NPCCarController>().size() >= 3; }, 10);
        // Hidden so that the bubble does not cover the street in the last picture.
        Nell()->message->transform()->parent()->gameObject()->SetActive(false);
        world.RunFor(2.5f);
        shot("street-with-cars");
    }
}

}  // namespace
