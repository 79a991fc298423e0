// Ads as a player meets them, through the real pointer path from a fresh data folder on the house network:
// the pacing ad between tasks with the music quiet under it, a rewarded video from the HUD paid once at its
// close, and with no inventory the fallback cascade ending in NO_ADS_AVAILABLE while the HUD plays on.
#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include "board/LetterButton.h"
#include "board/LetterContainer.h"
#include "board/WordItem.h"
#include "board/AnswersContainer.h"
#include "core/Constants.h"
#include "core/GameManager.h"
#include "core/LevelManager.h"
#include "core/UserPrefs.h"
#include "platform/audio/AudioSource.h"
#include <cstdlib>

#include "platform/engine/Application.h"
#include "platform/engine/Engine.h"
#include "platform/render/HeadlessBackend.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Image.h"
#include "platform/sdk/HouseAdNetwork.h"
#include "platform/ui/Text.h"
#include "scenes/GameScenes.h"
#include "services/AdsManager.h"
#include "services/TapdaqManager.h"
#include "services/TapdaqUIManager.h"
#include "support/RecordingAnalytics.h"
#include "support/DataFolderTest.h"
#include "support/CareerPlay.h"
#include "support/Player.h"
#include "ui/Hud.h"
#include "ui/PopUp.h"
#include "ui/SoundManager.h"

using namespace wl;

namespace {

class AdsScenarioTest : public wltest::DataFolderTest {
protected:
    // A fresh data folder, the house network with `fillRate`, and the game from its first scene to task 0.
    void StartApp(float fillRate) {
        network = new HouseAdNetwork(HouseAdSettings{fillRate, 0.5f, 7});
        AdNetwork::Install(std::unique_ptr<AdNetwork>(network));
        game_scenes::RegisterAll();
        SceneManager::LoadScene(game_scenes::kStartScene);
        world.Step();
        world.Step();
        wltest::PassStepTutorial();
        world.RunFor(4.1f);
        wltest::Tap(world, GameObject::Find("IntroCanvasRoot/SkipButton"));
        ASSERT_TRUE(world.RunUntil([&] { return State() == GameState::GAMEPLAY && SceneManager::GetActiveScene().name() == "GamePlay"; }, 10));
        WaitReady();
    }

    GameState State() const { return GameManager::Instance ? GameManager::Instance->currentState : GameState::INTRO; }
    LevelManager* Flow() const { return FindObjectOfType<LevelManager>(); }
    Hud* TheHud() const { return FindObjectOfType<Hud>(); }
    AudioSource* Music() const { return SoundManager::Instance ? SoundManager::Instance->backgroundMusic.Get() : nullptr; }
    bool MusicHeard() const { return Music() && Music()->isPlaying() && !Music()->mute(); }
    bool AdOnScreen() const { return GameObject::Find(HouseAdNetwork::kScreenName) != nullptr; }
    int Logged(const std::string& line, size_t from = 0) const {
        auto lines = log.Lines();
        int n = 0;
        for (size_t i = from; i < lines.size(); ++i) n += lines[i].text == line ? 1 : 0;
        return n;
    }

    bool Ready() const { return wltest::WheelReady(); }
    void WaitReady() { ASSERT_TRUE(world.RunUntil([&] { return Ready(); }, 8)) << "the wheel never became ready"; }
    void Spell(const std::string& word) {
        WaitReady();
        wltest::DragWord(world, word);
        world.RunFor(1.5f);
    }
    bool RowShown(const std::string& word) { return wltest::RowShown(word); }
    bool RowAppears(const std::string& word) {
        return world.RunUntil([&] { return RowShown(word); }, 4);
    }
    void SolveTask() {
        for (const std::string& w : Flow()->words()) {
            auto done = Flow()->wordsCompleted();
            if (std::find(done.begin(), done.end(), w) == done.end()) Spell(w);
        }
    }
    // The result state, then what the result panel's Next button calls.
    void FinishTask(GameState expected) {
        ASSERT_TRUE(world.RunUntil([&] { return State() == expected || State() == GameState::ENJOYING; }, 6));
        if (State() == GameState::ENJOYING) Flow()->SetLevelFinish();
        ASSERT_EQ(State(), expected);
        world.RunFor(3);
        PopUp* panel = nullptr;
        for (PopUp* p : FindObjectsOfType<PopUp>())
            if (p->MenuType == expected) panel = p;
        ASSERT_NE(panel, nullptr);
        ASSERT_TRUE(wltest::TapWhenLive(world, panel->nextBtn.Get()));  // the result panel's Next
    }
    void TapHud(const std::string& button) {
        GameObject* go = GameObject::Find("Canvas/Hud/BottomButtons/" + button);
        ASSERT_NE(go, nullptr) << button;
        wltest::Tap(world, go);
    }
    void TapAdClose() {
        GameObject* close = GameObject::Find(HouseAdNetwork::kCloseButtonName);
        ASSERT_TRUE(close && close->activeInHierarchy()) << "the ad's close button is not up";
        wltest::Tap(world, close);
    }

    HouseAdNetwork* network = nullptr;  // owned by the installed slot
};

TEST_F(AdsScenarioTest, APacingAdComesAtTheThresholdWithTheMusicQuietAndAHudVideoPaysOnceAtItsClose) {
    StartApp(1);
    AdsManager* ads = AdsManager::Instance.Get();
    ASSERT_NE(ads, nullptr);
    TapdaqManager* adapter = TapdaqManager::Instance();
    ASSERT_EQ(ads->showAdAfterTasks, 2);
    EXPECT_TRUE(adapter->IsRewardedAdLoaded);  // asked for once the network was ready
    EXPECT_FALSE(adapter->IsVideoAdLoaded);

    // Task 0: the first step counts.
    SolveTask();
    FinishTask(GameState::LEVELCOMPLETE);
    EXPECT_EQ(ads->adsCount, 1);
    EXPECT_EQ(Logged("GT>> Add Increment: 1/3"), 1);
    WaitReady();
    EXPECT_FALSE(AdOnScreen());
    ASSERT_EQ(UserPrefs::playingLevel, 3);

    // Task 3: the free-coins button's rewarded video pays when it closes, and once.
    ASSERT_TRUE(MusicHeard());
    const int coins = UserPrefs::TotalCoins;
    TapHud("FreeCoinsButton");
    ASSERT_TRUE(world.RunUntil([&] { return AdOnScreen(); }, 1));
    world.RunFor(2);
    EXPECT_FALSE(MusicHeard());
    EXPECT_TRUE(SoundManager::Instance->soundeffect->mute());
    EXPECT_EQ(UserPrefs::TotalCoins, coins);  // nothing while it plays
    TapAdClose();
    world.RunFor(0.5f);
    EXPECT_FALSE(AdOnScreen());
    EXPECT_EQ(UserPrefs::TotalCoins, coins + Constants::coinReward_FreeCoins());
    EXPECT_TRUE(MusicHeard());
    world.RunFor(2);
    EXPECT_EQ(UserPrefs::TotalCoins, coins + Constants::coinReward_FreeCoins());

    // The second step finds nothing in stock: it stops one short and asks for a video.
    SolveTask();
    FinishTask(GameState::LEVELCOMPLETE);
    EXPECT_EQ(ads->adsCount, 1);
    EXPECT_EQ(Logged("GT>> Request for video ad"), 1);
    WaitReady();
    EXPECT_FALSE(AdOnScreen());
    ASSERT_EQ(UserPrefs::playingLevel, 6);
    EXPECT_TRUE(adapter->IsVideoAdLoaded);

    // Task 6: with the video in stock the count reaches the threshold, and the next task comes up under the ad.
    SolveTask();
    FinishTask(GameState::WORDCOMPLETE);
    const int coinsUnderTheAd = UserPrefs::TotalCoins;
    EXPECT_EQ(Logged("GT>> Add Increment: 2/3"), 1);
    EXPECT_EQ(Logged("GT>> Show video ad"), 1);
    EXPECT_EQ(ads->adsCount, 0);
    ASSERT_TRUE(world.RunUntil([&] { return AdOnScreen(); }, 1));
    world.RunFor(1);
    EXPECT_EQ(State(), GameState::GAMEPLAY);
    EXPECT_EQ(UserPrefs::playingLevel, 7);
    EXPECT_FALSE(MusicHeard());  // quiet under the ad, though the task's GAMEPLAY came meanwhile
    world.RunFor(4.5f);  // a video's close comes after 5 s
    TapAdClose();
    world.RunFor(0.5f);
    EXPECT_FALSE(AdOnScreen());
    EXPECT_TRUE(MusicHeard());
    EXPECT_EQ(UserPrefs::TotalCoins, coinsUnderTheAd);  // a pacing ad pays nothing
    WaitReady();
    Spell(Flow()->words()[0]);
    EXPECT_TRUE(RowAppears(Flow()->words()[0]));
}

TEST_F(AdsScenarioTest, WithNoInventoryAHudVideoCascadesToNoAdsAvailableAndTheHudPlaysOn) {
    StartApp(0);
    SolveTask();
    FinishTask(GameState::LEVELCOMPLETE);
    WaitReady();
    ASSERT_EQ(UserPrefs::playingLevel, 3);

    const int coins = UserPrefs::TotalCoins;
    const size_t from = log.Lines().size();
    TapHud("FreeCoinsButton");
    EXPECT_EQ(State(), GameState::NO_ADS_AVAILABLE);
    world.RunFor(2);  // each answer of the network takes half a second
    for (const char* line :
         {"GT >> isRewardedAdready : False", "No Ads Available : Rewarded Video", "Load Rewarded Video",
          "GT >> LoadRewardedVideo", "GT >> On Ad Not Available: radvert[REWARD_AD]", "GT >> LoadVideo",
          "GT >> On Ad Not Available: vadvert[VIDEO]", "GT >> LoadInterstitial",
          "GT >> On Ad Not Available: iadvert[INTERSTITIAL]"})
        EXPECT_GE(Logged(line, from), 1) << line;
    {
        // In that order, and the cascade stops at the interstitial.
        auto lines = log.Lines();
        std::vector<std::string> cascade;
        for (size_t i = from; i < lines.size(); ++i)
            if (lines[i].text.rfind("GT >> Load", 0) == 0) cascade.push_back(lines[i].text);
        EXPECT_EQ(cascade, (std::vector<std::string>{"GT >> LoadRewardedVideo", "GT >> LoadVideo", "GT >> LoadInterstitial"}));
    }
    EXPECT_FALSE(AdOnScreen());
    EXPECT_EQ(UserPrefs::TotalCoins, coins);
    EXPECT_EQ(State(), GameState::NO_ADS_AVAILABLE);

    // The notice closes with its OK, back to play: the wheel, the item buttons and the task's end all answer.
    PopUp* notice = nullptr;
    for (PopUp* p : FindObjectsOfType<PopUp>())
        if (p->MenuType == GameState::NO_ADS_AVAILABLE) notice = p;
    ASSERT_NE(notice, nullptr);
    ASSERT_TRUE(wltest::TapWhenLive(world, notice->transform()->Find("Card/OkButton")->gameObject()));
    EXPECT_EQ(State(), GameState::GAMEPLAY);
    world.RunFor(0.5f);
    Hud* hud = TheHud();
    std::vector<Vector3> before;
    for (auto& b : hud->letterContainer->allButtons) before.push_back(b->targetPosition);
    TapHud("ShuffleButton");
    std::vector<Vector3> after;
    for (auto& b : hud->letterContainer->allButtons) after.push_back(b->targetPosition);
    EXPECT_NE(before, after);
    const std::string first = Flow()->words()[0];
    Spell(first);
    EXPECT_TRUE(RowAppears(first));
    SolveTask();
    FinishTask(GameState::LEVELCOMPLETE);
    WaitReady();
    EXPECT_EQ(UserPrefs::playingLevel, 6);
    EXPECT_EQ(State(), GameState::GAMEPLAY);
    EXPECT_EQ(UserPrefs::TotalCoins, coins + Constants::coinReward_OnCompleteLevel());
}

// The cross-promotion panels are never switched on by the game itself; when one is up, its buttons work by touch.
TEST_F(AdsScenarioTest, TheCategoryPanelsButtonsWorkByTouchAndCoverTheGameUnderThem) {
    auto& rec = wltest::RecordingAnalytics::Install();
    std::vector<std::string> opened;
    Application::SetOpenUrlHandler([&](const std::string& url) { opened.push_back(url); });
    // A picture backend, so the creative's sprite loads; WL_SCENARIO_SHOTS=<folder> also writes the panel there.
    auto backend = std::make_unique<HeadlessBackend>(540, 960);
    const char* shots = std::getenv("WL_SCENARIO_SHOTS");
    AdNetwork::Install(std::make_unique<HouseAdNetwork>(HouseAdSettings{1, 0.5f, 7}));
    game_scenes::RegisterAll();
    SceneManager::LoadScene("GamePlay");  // started alone, as --scene GamePlay does
    world.RunFor(1);
    wltest::PassStoryPanel();
    auto* panels = FindObjectOfType<TapdaqUIManager>(true);
    ASSERT_NE(panels, nullptr);
    GameObject* category = panels->Category.Get();
    ASSERT_NE(category, nullptr);
    EXPECT_EQ(category->name(), "Category");
    EXPECT_FALSE(category->activeSelf());

    UserPrefs::currentLevel = 0;
    panels->ShowCategory();  // our creative into the panel's picture (the panel itself stays off)
    EXPECT_EQ(panels->categoryImg->sprite, TapdaqManager::Instance()->DefaultCPImageLarge);
    ASSERT_TRUE(panels->categoryImg->sprite);
    category->SetActive(true);
    if (shots && backend->ok()) {
        backend->BeginFrame(Color::Black());
        Canvas::RenderAll(*backend);
        backend->Present();
        EXPECT_TRUE(backend->SaveScreenshot(std::string(shots) + "/category-panel.png"));
    }
    wltest::Tap(world, GameObject::Find("Canvas/Hud/TopBar/PauseButton"));  // under the panel: not reached
    EXPECT_EQ(State(), GameState::GAMEPLAY);
    rec.design.clear();
    wltest::Tap(world, GameObject::Find("AdsManager/Category/Card/GetItNowButton"));
    EXPECT_EQ(rec.design, std::vector<std::string>{"Tapdaq:Category:Click"});
    EXPECT_EQ(opened, std::vector<std::string>{Constants::ANDROID_RATEUS_LINK()});
    EXPECT_FALSE(category->activeSelf());

    category->SetActive(true);
    rec.design.clear();
    wltest::Tap(world, GameObject::Find("AdsManager/Category/Card/CancelButton"));
    EXPECT_FALSE(category->activeSelf());
    EXPECT_TRUE(rec.design.empty());
    wltest::Tap(world, GameObject::Find("Canvas/Hud/TopBar/PauseButton"));  // the game answers again
    EXPECT_EQ(State(), GameState::PAUSED);
}

}  // namespace
