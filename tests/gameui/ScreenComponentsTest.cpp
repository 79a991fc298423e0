// The loading screen's two paces, the fade on arrival at the main menu, the scrolling strip under
// pop-ups, the story typewriter and the self-removing effect.
#include <filesystem>

#include "core/Constants.h"
#include "core/GameManager.h"
#include "core/UserPrefs.h"
#include "platform/engine/Application.h"
#include "platform/video/DecoderProcess.h"
#include "story/LevelDescription.h"
#include "support/DataFolderTest.h"
#include "ui/DestroyAfter.h"
#include "ui/FadeController.h"
#include "ui/Loading.h"
#include "ui/SubMenuManager.h"
#include "ui/TranslateObjects.h"
#include "ui/VideoManager.h"

using namespace wl;

namespace {

// Each test builds a small scene by hand, advances it with world.Step or world.RunFor and checks
// what one screen component did. SetUp gives them two empty registered scenes and one GameManager,
// and tests that depend on the game state drive it through gm. Loading, FadeController and
// VideoManager get their references while an Engine::BuildScope is still open. Objects that may
// remove themselves are watched through a Ref, which reads false once its target is destroyed.
class ScreenComponentsTest : public wltest::DataFolderTest {
protected:
    void SetUp() override {
        SceneManager::RegisterScene("GamePlay", [] {});
        SceneManager::RegisterScene("MainMenu", [] {});
        gm = GameObject::Create("GameManager")->AddComponent<GameManager>();
        // The manager has to outlive the change to "GamePlay": the loading test goes on to its
        // next case with the same raw gm pointer.
        DontDestroyOnLoad(gm->gameObject());
    }
    // The scope closes on return, after loadingFill is set. The screen destroys itself when full,
    // so a caller that looks at it later must hold the result in a Ref.
    Loading* MakeLoading() {
        auto* go = GameObject::CreateUI("LoadingScreen");
        auto* fill = GameObject::CreateUI("Fill", go->transform())->AddComponent<Image>();
        Engine::BuildScope scope;
        auto* loading = go->AddComponent<Loading>();
        loading->loadingFill = fill;
        return loading;
    }
    GameManager* gm = nullptr;
};

TEST_F(ScreenComponentsTest, MovingOnFromAResultFillsTheBarAtOnceOnceTheSceneIsReady) {
    struct Case {
        GameState before;
        bool atOnce;
    };
    for (Case c : {Case{GameState::WORDCOMPLETE, true}, Case{GameState::LEVELCOMPLETE, true}, Case{GameState::MAINMENU, false}}) {
        SCOPED_TRACE(static_cast<int>(c.before));
        // The order of these two calls is the point of the test: the state left behind on entering
        // LOADING picks the pace, and nothing else differs between the cases.
        gm->SetGameState(c.before);
        gm->SetGameState(GameState::LOADING);
        Loading::SceneName = "GamePlay";
        SceneManager::SetLoadFrames(3);
        Ref<Loading> loading(MakeLoading());
        world.Step();
        // The story panel's clip starts decoding behind the screen (it has not been shown in this run).
        EXPECT_TRUE(DecoderProcess::Warmed(Application::dataPath() + "/" + LevelDescription::ClipForTask(UserPrefs::playingLevel)));
        world.RunFor(1.0f);  // "LoadScene" is due after 1 s
        world.RunFor(0.1f);  // the scene is active by now
        if (c.atOnce) {
            EXPECT_FALSE(loading);  // full at once; with no fade in this scene it goes when full
        } else {
            ASSERT_TRUE(loading);
            EXPECT_GT(loading->fill(), 0);
            // About 0.1 s of filling at 150 to 200 %/s gives 15 to 20, so 30 leaves room for frame
            // rounding. Even the slower rate covers the remainder in the further second below.
            EXPECT_LT(loading->fill(), 30);  // running at 150 %/s, then 200 %/s
            world.RunFor(1.0f);
            EXPECT_FALSE(loading);
        }
    }
}

TEST_F(ScreenComponentsTest, ArrivingAtTheMainMenuFromLoadingRunsTheFadeUncovered) {
    auto* go = GameObject::CreateUI("Fade");
    auto* img = GameObject::CreateUI("Image", go->transform())->AddComponent<Image>();
    auto clip = std::make_shared<AnimationClip>("FadeIn");
    clip->AddEvent(0.1f, "OnBecomeVisible");
    // This event sits at the very end of the clip, so onFadeEnd fires only if playback reaches the
    // full 0.2 s. The 0.3 s runs below cover both events.
    clip->AddEvent(0.2f, "OnFadeComplete");
    clip->SetLength(0.2f);
    FadeController* fade;
    {
        Engine::BuildScope scope;
        auto* animator = go->AddComponent<Animator>();
        animator->AddState("FadeIn", clip);
        fade = go->AddComponent<FadeController>();
        fade->animator = animator;
        fade->img = img;
    }
    int ends = 0, visible = 0;
    fade->onFadeEnd = [&] { ++ends; };
    fade->onBecomeVisible = [&] { ++visible; };
    gm->SetGameState(GameState::GAMEPLAY);
    fade->SetFadeIn();
    EXPECT_TRUE(img->enabled());
    world.RunFor(0.3f);
    EXPECT_EQ(visible, 1);
    EXPECT_EQ(ends, 1);
    // Passing through LOADING is what sets this fade apart from the first one; the SetFadeIn call
    // itself is the same.
    gm->SetGameState(GameState::LOADING);
    gm->SetGameState(GameState::MAINMENU);
    fade->SetFadeIn();
    // Only the covering image is switched off. The clip still plays, which the running count shows
    // by going from 1 to 2.
    EXPECT_FALSE(img->enabled());
    world.RunFor(0.3f);
    EXPECT_EQ(ends, 2);  // the callback still runs
}

TEST_F(ScreenComponentsTest, TheStripStandsStillUnderAPopupAndResumesWithinATenthOfASecond) {
    auto* smm = GameObject::Create("SubMenuManager")->AddComponent<SubMenuManager>();
    auto* canvas = GameObject::CreateUI("Canvas");
    canvas->rectTransform()->SetSizeDelta({1080, 1920});
    auto* strip = canvas->AddComponent<TranslateObjects>();
    for (int i = 0; i < 3; ++i) {
        auto* rt = GameObject::CreateUI("Car" + std::to_string(i), canvas->transform())->rectTransform();
        rt->SetSizeDelta({400, 100});
        // The cars are 400 wide and start at x = 0, -400 and -800, edge to edge, with the leading
        // one at the front of the list.
        rt->SetAnchoredPosition({-400.0f * static_cast<float>(i), 0});
        strip->moveAbleObjects.push_back({rt, 200, {1, 0, 0}});
    }
    strip->switchPoint = 500;
    // At 200 units/s the leader has covered at most 210 here, short of the switch point. After two
    // more seconds it would be at 610 at most and the second car at 210, so exactly one wrap is
    // expected.
    world.RunFor(1.05f);
    EXPECT_TRUE(strip->isMoving());
    // Wrapping reorders the list, so the car is remembered by object and not by index.
    Ref<RectTransform> first = strip->moveAbleObjects.front().obj;
    world.RunFor(2.0f);  // the leading car passes x = 500 and wraps behind the last one
    EXPECT_NE(strip->moveAbleObjects.front().obj, first);
    EXPECT_EQ(strip->moveAbleObjects.back().obj, first);
    smm->currentSubMenu = GameObject::Create("Panel");
    // The strip may take up to a tenth of a second to notice the panel, so the run is a little
    // longer than that before the position is sampled.
    world.RunFor(0.15f);
    EXPECT_FALSE(strip->isMoving());
    float x = strip->moveAbleObjects.front().obj->anchoredPosition().x;
    world.RunFor(0.5f);
    EXPECT_EQ(strip->moveAbleObjects.front().obj->anchoredPosition().x, x);
    // The test does not clear currentSubMenu itself: a destroyed panel has to count as no panel
    // for the strip to move again.
    Destroy(smm->currentSubMenu.Get());
    world.RunFor(0.12f);
    EXPECT_TRUE(strip->isMoving());
}

TEST_F(ScreenComponentsTest, TheTypewriterShowsEachStoryLineWholeBeforeItsPause) {
    auto* go = GameObject::CreateUI("Video");
    auto* text = GameObject::CreateUI("Text", go->transform())->AddComponent<Text>();
    auto* cont = GameObject::CreateUI("Continue", go->transform());
    VideoManager* video;
    {
        Engine::BuildScope scope;
        video = go->AddComponent<VideoManager>();
        video->text = text;
        video->continueButton = cont;
    }
    cont->SetActive(false);
    // The length of this line sets the frame count: 10 characters would take 30 frames, plus 4
    // spare. The spare frames eat into the pause, which is why the next run stops at 0.7 s.
    const std::string& first = Constants::storyText[0];
    // Three frames a character: the first line is whole after 3 x its length frames.
    for (size_t f = 0; f < 3 * first.size() + 4; ++f) world.Step();
    EXPECT_EQ(text->text(), first);
    world.RunFor(0.7f);  // inside the 0.8 s pause: still the whole first line
    EXPECT_EQ(text->text(), first);
    // Long enough for the rest of the pause and the whole second line, which then stays on screen
    // while the hidden button appears.
    world.RunFor(30);
    EXPECT_EQ(text->text(), Constants::storyText[1]);
    EXPECT_TRUE(cont->activeSelf());
}

TEST_F(ScreenComponentsTest, AnEffectRemovesItselfAfterItsTime) {
    auto* go = GameObject::Create("Burst");
    go->AddComponent<DestroyAfter>()->timeToDestroy = 0.5f;
    Ref<GameObject> ref(go);
    // The two checks bracket the 0.5 s lifetime: still there at 0.45 s, gone by 0.55 s.
    world.RunFor(0.45f);
    EXPECT_TRUE(ref);
    world.RunFor(0.1f);
    EXPECT_FALSE(ref);
}

}  // namespace
