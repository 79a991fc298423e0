// The story panel: clip, freeze, the three lines letter by letter, Continue; once per task per run.
#include <algorithm>

#include "core/Constants.h"
#include "core/UserPrefs.h"
#include "platform/audio/SilentAudioBackend.h"
#include "platform/engine/GameObject.h"
#include "platform/render/RenderAssets.h"
#include "platform/ui/EventSystem.h"
#include "scenes/StoryKit.h"
#include "support/DataFolderTest.h"
#include "support/Player.h"
#include "support/TestSoundManager.h"

using namespace wl;

namespace {

// Drives the story panel through its whole life in a headless world and checks what a player would
// see and hear at each stage. The fixture builds the panel for a chosen task, counts its start,
// end and Continue notifications, and reads the played sounds back from the silent backend's event
// list. The tests then step simulated time to the freeze, the writing and the Continue button, so
// they depend on the order of those stages. A panel already opened for a task in the same run
// passes through all three notifications in its first step.
class LevelDescriptionTest : public wltest::DataFolderTest {
protected:
    void SetUp() override {
        RenderAssets::Install();
        GameObject::Create("EventSystem")->AddComponent<EventSystem>();
        wltest::MakeTestSoundManager({{SoundNames::TYPING, SoundType::ONESHOT, 0.05f},
                                      {SoundNames::GAMEPLAY_ITEM_APPEARED, SoundType::ONESHOT, 0.2f}});
    }
    // The task is set before the panel is built, and the listeners are attached before the first
    // step, because the panel can start, end and close within that step. Listeners added later
    // would miss those events.
    LevelDescription* Open(int task) {
        UserPrefs::playingLevel = task;
        panel = StoryKit::BuildLevelDescription();
        panel->OnStart.AddListener([this] { ++starts; });
        panel->OnEnd.AddListener([this] { ++ends; });
        closes = LevelDescription::onClickContinue.Subscribe([this] { ++closed; });
        world.Step();
        return panel;
    }
    // Counts over the backend's whole event list, so a result is a running total and not the
    // number since the last call.
    int Sounds(const char* name) const {
        const auto& e = SilentAudioBackend::Current()->events();
        return static_cast<int>(std::count_if(e.begin(), e.end(), [&](auto& ev) { return ev.clipName == name; }));
    }
    bool Shown(const Ref<GameObject>& go) const { return go && go->activeInHierarchy(); }

    LevelDescription* panel = nullptr;
    Connection closes;
    int starts = 0, ends = 0, closed = 0;
};

TEST_F(LevelDescriptionTest, TheClipFreezesNearItsEndThenTheLinesAreWrittenAndContinueCloses) {
    // Tasks count from zero: task 9 is headed "Chapter 10" and takes entry 9 of the description
    // table.
    Open(9);
    VideoPlayer* video = panel->videoPlayer.Get();
    ASSERT_TRUE(video->isPrepared());
    EXPECT_EQ(starts, 1);
    EXPECT_EQ(panel->rawImage->texture, video->texture());
    EXPECT_FALSE(Shown(panel->continueButton));
    EXPECT_EQ(panel->ChapterText->text(), "");

    // Skipping during the clip does nothing.
    panel->OnClickSkip();
    EXPECT_FALSE(panel->isSkiped);
    world.RunUntil([&] { return panel->once; }, 6);
    EXPECT_EQ(video->frame(), video->frameCount() - 5);
    EXPECT_FALSE(video->isPlaying());
    EXPECT_TRUE(Shown(panel->lastFrame));

    // The heading letter by letter, 0.035 s apart, with the pencil on the letter just written.
    world.RunFor(LevelDescription::kLetterTime * 3.5f, LevelDescription::kLetterTime / 4);
    // After 3.5 letter times four letters stand: the first at once, then one after each of three
    // full intervals. The extra half interval keeps the check away from the moment a letter
    // changes.
    EXPECT_EQ(panel->ChapterText->text(), "Chap");
    Vector3 tip = panel->drawingPencil->position();
    Vector3 letter = LevelDescription::LetterPosition(panel->ChapterText.Get(), 4);
    EXPECT_NEAR(tip.x, letter.x, 0.5f);
    EXPECT_NEAR(tip.y, letter.y, 0.5f);
    EXPECT_TRUE(Shown(GameObject::Find("StoryCanvas")->transform()->Find("LevelDescription/Pencil")->gameObject()));

    ASSERT_TRUE(world.RunUntil([&] { return Shown(panel->continueButton); }, 10));
    EXPECT_EQ(panel->ChapterText->text(), "Chapter 10");
    EXPECT_EQ(panel->descriptionText->text(), Constants::levelDescriptions[9]);
    EXPECT_EQ(panel->LastLineText->text(), panel->lastLineString);
    EXPECT_TRUE(Shown(panel->LastLineText->transform()->GetChild(0)->gameObject()));
    EXPECT_FALSE(Shown(panel->drawingPencil->gameObject()));
    EXPECT_GT(Sounds("TYPING"), 10);
    EXPECT_EQ(Sounds("GAMEPLAY_ITEM_APPEARED"), 1);

    wltest::Tap(world, panel->continueButton.Get());
    EXPECT_FALSE(panel->gameObject()->activeSelf());
    EXPECT_EQ(ends, 1);
    EXPECT_EQ(closed, 1);
}

TEST_F(LevelDescriptionTest, SkippingWritesEachRemainingLineAtOnceAndSoundOffIsSilent) {
    UserPrefs::isSound = false;
    Open(50);
    // A skip before the freeze is ignored, so the test has to reach the writing stage first.
    world.RunUntil([&] { return panel->once; }, 6);
    world.RunFor(0.1f);
    panel->OnClickSkip();
    EXPECT_TRUE(panel->isSkiped);
    // Three lines of one step each, no pauses between them, then the short wait.
    world.RunFor(0.2f);
    EXPECT_EQ(panel->descriptionText->text(), Constants::levelDescriptions[0]) << "past the table: the first line";
    EXPECT_EQ(panel->LastLineText->text(), panel->lastLineString);
    ASSERT_TRUE(world.RunUntil([&] { return Shown(panel->continueButton); }, 0.5f));
    EXPECT_EQ(Sounds("TYPING"), 0);
    EXPECT_EQ(Sounds("GAMEPLAY_ITEM_APPEARED"), 0);
}

TEST_F(LevelDescriptionTest, TheSameTaskAgainInTheRunClosesAtOnceAndADamagedClipGoesStraightToTheWriting) {
    // The unreadable clip below logs an error, which the base fixture's TearDown would otherwise
    // turn into a failure.
    expectErrors = true;
    Open(4);
    world.RunFor(0.5f);
    Destroy(panel->canvas->gameObject());
    world.Step();
    // The first opening has already raised the counters, so they go back to zero for the second
    // one to be counted alone. Continue was not pressed before the panel was destroyed: opening it
    // was enough to use up the task's story.
    starts = ends = closed = 0;

    Open(4);
    EXPECT_FALSE(panel->gameObject()->activeSelf());
    EXPECT_FALSE(panel->canvas->enabled());
    EXPECT_EQ(starts, 1);
    EXPECT_EQ(ends, 1);
    EXPECT_EQ(closed, 1);
    Destroy(panel->canvas->gameObject());
    world.Step();

    // A clip that cannot be read: one clear line, then the story is written as ever.
    UserPrefs::playingLevel = 5;
    // Built without Open, since that would step the world before the clip's path could be
    // replaced. Task 5 is used because task 4 has had its story in this run and would close at
    // once.
    panel = StoryKit::BuildLevelDescription();
    panel->videoPlayer->url = "video/no_such_clip.webm";
    world.Step();
    EXPECT_TRUE(log.ContainsSubstring("Video clip \"video/no_such_clip.webm\" cannot be played"));
    ASSERT_TRUE(world.RunUntil([&] { return Shown(panel->continueButton); }, 12));
    EXPECT_EQ(panel->descriptionText->text(), Constants::levelDescriptions[5]);
}

}  // namespace
