// The step tutorial's requests and its stored progress: a step shown in order stores the next index, one already
// passed shows for a moment and leaves it, a completion for a step not on screen only fades the backdrop, and
// requests it cannot show show nothing.
#include <vector>

#include "board/TutorialManager.h"
#include "core/UserPrefs.h"
#include "platform/engine/Engine.h"
#include "platform/engine/GameObject.h"
#include "platform/storage/Stores.h"
#include "platform/ui/AnimationClip.h"
#include "platform/ui/Animator.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"
#include "support/DataFolderTest.h"

using namespace wl;

namespace {

// Drives a TutorialManager through timed requests on a small canvas holding a row of four step
// buttons. The constructor wires buttons, hands, grey backdrop and text while the manager is
// inactive, then wakes it and listens for completions. A test asks for a step with an index and a
// delay in seconds, advances the world's clock, and reads the result from the manager, the static
// UserPrefs and the list of reported steps. The tests expect the stored index to start at 0, which
// the constructor does not set.
class TutorialManagerTest : public wltest::DataFolderTest {
protected:
    TutorialManagerTest() {
        GameObject* canvas = GameObject::CreateUI("Canvas");
        canvas->AddComponent<Canvas>();
        GameObject* row = GameObject::CreateUI("Row", canvas->transform());
        // The position in this array is the step index the tests pass to ShowTutorial: 0 ANSWERS,
        // 1 HINTS, 2 AUTOCOMPLETE, 3 SHUFFLE.
        const TutorialType types[] = {TutorialType::ANSWERS, TutorialType::HINTS, TutorialType::AUTOCOMPLETE,
                                      TutorialType::SHUFFLE};
        std::vector<Tutorial> steps;
        for (int i = 0; i < 4; ++i) {
            GameObject* button = GameObject::CreateUI(TutorialTypeName(types[i]), row->transform());
            auto* animator = button->AddComponent<Animator>();
            animator->AddState("Shake", AnimationClip::Shake("Shake", 0.8f, 12, 4));
            // Off at the start, so a test can read from enabled() whether the shake is running.
            animator->SetEnabled(false);
            GameObject* hand = GameObject::CreateUI("Hand", button->transform());
            hand->SetActive(false);
            // The type's name also serves as the step's text, which is why the text field is later
            // expected to read "ANSWERS".
            steps.push_back({button->transform(), types[i], i, animator, TutorialTypeName(types[i]), hand, 300});
        }
        GameObject* go = GameObject::CreateUI("TutorialManager", row->transform());
        go->SetActive(false);  // wired before it wakes, as a scene builds it
        manager = go->AddComponent<TutorialManager>();
        manager->tutorials = steps;
        manager->greyImage = GameObject::CreateUI("Grey", go->transform())->AddComponent<Image>();
        // Transparent and disabled at first, so any grey a test sees was put there by the manager.
        manager->greyImage->color.a = 0;
        manager->greyImage->SetEnabled(false);
        manager->textPlaceholder = GameObject::CreateUI("Panel", go->transform());
        manager->tutorialTextField = manager->textPlaceholder->AddComponent<Text>();
        manager->textPlaceholder->SetActive(false);
        manager->BlockHeaderObject = GameObject::CreateUI("Block", canvas->transform());
        UserPrefs::isDialTutorialFinished = true;
        UserPrefs::playingLevel = 20;  // past the first tasks: no overlays, no nudge
        go->SetActive(true);
        // The signal is a static member and the handler captures this fixture, so the returned
        // connection is kept beside the list it fills.
        completed = TutorialManager::onCompletedTute.Subscribe([this](TutorialType t) { done.push_back(t); });
        world.Step();
    }
    // The index is not checked and must be 0 to 3.
    bool HandShown(int step) { return manager->tutorials[static_cast<size_t>(step)].handObject->activeSelf(); }

    TutorialManager* manager = nullptr;
    std::vector<TutorialType> done;
    // Declared after done, so it is destroyed before the list the handler writes to.
    Connection completed;
};

TEST_F(TutorialManagerTest, TheStepInOrderStoresTheNextIndexAndACompletionForAnotherStepOnlyFades) {
    manager->ShowTutorial(0, 1);
    // The request is due after 1 second: at 0.9 nothing shows, at 1.2 the step is up.
    world.RunFor(0.9f);
    EXPECT_EQ(manager->currentTutorialState, TutorialType::NONE);  // a second after the request
    world.RunFor(0.3f);
    ASSERT_EQ(manager->currentTutorialState, TutorialType::ANSWERS);
    EXPECT_TRUE(HandShown(0));
    EXPECT_EQ(manager->tutorialTextField->text(), "ANSWERS");
    world.RunFor(0.5f);
    EXPECT_FLOAT_EQ(manager->greyImage->color.a, 0.7f);
    EXPECT_TRUE(manager->greyImage->raycastTarget);
    // The row starts as four buttons at 0 to 3 and the manager at 4. Showing ANSWERS moves its
    // button to the end, 4, and leaves the manager at 3.
    EXPECT_EQ(manager->transform()->GetSiblingIndex(), 3) << "the manager under the step's button";
    EXPECT_EQ(manager->tutorials[0].tutorialButton->GetSiblingIndex(), 4);

    // HINTS is not on screen, so the backdrop goes but the step stays, nothing is stored and no
    // completion is reported.
    manager->TutorialComplete(TutorialType::HINTS);
    EXPECT_EQ(manager->currentTutorialState, TutorialType::ANSWERS);
    EXPECT_FALSE(manager->greyImage->enabled());
    EXPECT_EQ(UserPrefs::currentTutorialIndex, 0);
    EXPECT_TRUE(done.empty());

    manager->TutorialComplete(TutorialType::ANSWERS);
    EXPECT_EQ(manager->currentTutorialState, TutorialType::NONE);
    EXPECT_FALSE(HandShown(0));
    EXPECT_EQ(UserPrefs::currentTutorialIndex, 1);
    // The static field and the settings store are both checked, since the new index has to reach
    // the stored progress too.
    EXPECT_EQ(Stores::Settings().GetInt("currentTutorialIndex"), 1);
    EXPECT_EQ(done, std::vector<TutorialType>{TutorialType::ANSWERS});
    // The shake clip lasts 0.8 seconds, so one second covers its whole cycle.
    world.RunFor(1);
    EXPECT_FALSE(manager->tutorials[0].animator->enabled()) << "the shake ends with its cycle";
}

TEST_F(TutorialManagerTest, AStepAlreadyPassedShowsForSixSecondsAndLeavesTheStoredIndex) {
    // With 2 stored, step 1 counts as passed.
    UserPrefs::currentTutorialIndex = 2;
    manager->ShowTutorial(1, 0);
    world.Step();
    ASSERT_EQ(manager->currentTutorialState, TutorialType::HINTS);
    EXPECT_FALSE(manager->greyImage->enabled()) << "a passed step waits for nothing";
    // One step plus 5.9 seconds is still inside the six, and the next 0.2 goes past them.
    world.RunFor(5.9f);
    EXPECT_EQ(manager->currentTutorialState, TutorialType::HINTS);
    world.RunFor(0.2f);
    EXPECT_EQ(manager->currentTutorialState, TutorialType::NONE);
    // The step ended without a call to TutorialComplete, yet it is reported like any other
    // completion.
    EXPECT_EQ(done, std::vector<TutorialType>{TutorialType::HINTS});
    EXPECT_EQ(UserPrefs::currentTutorialIndex, 2);
}

TEST_F(TutorialManagerTest, RequestsItCannotShowShowNothing) {
    struct Case {
        const char* what;
        int index;
        bool dialDone;
        bool cleared;
        TutorialType shown;
    };
    const Case cases[] = {
        {"a step beyond the configured ones", 4, true, false, TutorialType::NONE},
        {"before the hand was first closed", 0, false, false, TutorialType::NONE},
        {"the shuffle step, which needs no closed hand", 3, false, false, TutorialType::SHUFFLE},
        {"a request cleared before it was due", 0, true, true, TutorialType::NONE},
    };
    // The cases share one manager, so each must end with no step on screen before the next begins.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        UserPrefs::isDialTutorialFinished = c.dialDone;
        manager->ShowTutorial(c.index, 0.5f);
        // ShowNextTutorial(0) drops the request that is still waiting out its half second.
        if (c.cleared) manager->ShowNextTutorial(0);
        world.RunFor(0.6f);
        EXPECT_EQ(manager->currentTutorialState, c.shown);
        EXPECT_EQ(HandShown(3), c.shown == TutorialType::SHUFFLE);
        if (c.shown != TutorialType::NONE) manager->TutorialComplete(c.shown);
        EXPECT_EQ(manager->currentTutorialState, TutorialType::NONE);
    }
    EXPECT_EQ(UserPrefs::currentTutorialIndex, 0) << "the shuffle step is not the next in order";
}

}  // namespace
