// Rewards as a player meets them, through the pointer path from the main menu, on the house-ad network and the
// test store, with the clock set per run: the daily reward opening by itself once a run, doubled by a video and
// paid once, the next day's and a missed day's rewards; the wheel's free spin, Tap To Stop and a spin for a video,
// the prize flown to the counter; the store's packs bought and cancelled, its free coins; the special offer after
// wrong words (as the level flow counts them), bought; a purchase cut short between payment and grant granted once at the next start; and a
// share from the main menu. WL_REWARD_SHOTS=<folder> writes the screens along the way.
#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <memory>
#include <string>

#include "core/GameManager.h"
#include "core/LevelManager.h"
#include "core/UserPrefs.h"
#include "platform/engine/Engine.h"
#include "platform/engine/base/Clock.h"
#include "platform/render/HeadlessBackend.h"
#include "platform/sdk/HouseAdNetwork.h"
#include "platform/sdk/LocalBilling.h"
#include "platform/storage/Stores.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Text.h"
#include "scenes/GameScenes.h"
#include "services/AdsManager.h"
#include "services/CoinMoveEffect.h"
#include "services/DailyRewards.h"
#include "services/IAPStoreManager.h"
#include "services/WheelOfFortune.h"
#include "support/CareerPlay.h"
#include "support/DataFolderTest.h"
#include "support/Player.h"
#include "support/RecordingAnalytics.h"
#include "ui/DailyRewardsInterface.h"
#include "ui/PopUp.h"
#include "ui/StorePopup.h"

using namespace wl;

namespace {

const DateTime kFirstLaunch(2026, 3, 2, 9, 0, 0, 0);

class RewardsScenarioTest : public wltest::DataFolderTest {
protected:
    RewardsScenarioTest() {
        if (const char* folder = std::getenv("WL_REWARD_SHOTS")) shots = folder;
    }
    void Launch(DateTime now, bool stopAfterPayment = false) {
        Restart();
        Clock::SetFixed(now);
        backend = std::make_unique<HeadlessBackend>(width, height);
        AdNetwork::Install(std::make_unique<HouseAdNetwork>(HouseAdSettings{1, 0.5f, 7}));
        auto billing = std::make_unique<LocalBilling>(LocalBillingSettings{dir, false, IAPStoreManager::TestStoreProducts()});
        billing->stopAfterPayment = stopAfterPayment;
        store = billing.get();
        Billing::Install(std::move(billing));
        analytics = &wltest::RecordingAnalytics::Install();
        game_scenes::RegisterAll();
        SceneManager::LoadScene(game_scenes::kStartScene);
        world.Step();
        world.Step();
    }
    void FirstLaunch() {
        Launch(kFirstLaunch);
        world.RunFor(4.1f);
        wltest::Tap(world, GameObject::Find("IntroCanvasRoot/SkipButton"));
        ASSERT_TRUE(world.RunUntil([&] { return State() == GameState::GAMEPLAY; }, 10));
    }
    void LaterLaunch(DateTime now, bool stopAfterPayment = false) {
        Launch(now, stopAfterPayment);
        ASSERT_TRUE(world.RunUntil([&] { return State() == GameState::MAINMENU && !GameObject::Find("Loading(Clone)"); }, 8));
    }
    GameState State() const { return GameManager::Instance ? GameManager::Instance->currentState : GameState::INTRO; }
    static GameObject* Named(Transform* t, const std::string& name) {
        if (!t) return nullptr;
        if (t->gameObject()->name() == name) return t->gameObject();
        for (Transform* c : t->children())
            if (GameObject* g = Named(c, name)) return g;
        return nullptr;
    }
    GameObject* MenuButton(const std::string& name) {
        GameObject* menu = GameObject::Find("MainMenu(Clone)");
        return menu ? Named(menu->transform(), name) : nullptr;
    }
    PopUp* Panel(GameState type) {
        for (PopUp* p : FindObjectsOfType<PopUp>())
            if (p->MenuType == type && !p->IsDestroying()) return p;
        return nullptr;
    }
    void TapPath(GameState type, const std::string& path) {
        PopUp* p = Panel(type);
        ASSERT_NE(p, nullptr) << GameStateName(type);
        Transform* t = p->transform()->Find(path);
        ASSERT_NE(t, nullptr) << path;
        ASSERT_TRUE(wltest::TapWhenLive(world, t->gameObject())) << path;
    }
    void TapNamed(const std::string& name) {
        GameObject* go = GameObject::Find(name);
        ASSERT_NE(go, nullptr) << name;
        ASSERT_TRUE(wltest::TapWhenLive(world, go)) << name;
    }
    // A rewarded house video watched to its end, then closed.
    void WatchVideo() {
        ASSERT_TRUE(world.RunUntil([] { return GameObject::Find(HouseAdNetwork::kScreenName) != nullptr; }, 6));
        world.RunFor(10.5f);
        TapNamed(HouseAdNetwork::kCloseButtonName);
        world.RunFor(0.5f);
    }
    bool CoinsFlying() const {
        if (!CoinMoveEffect::Instance) return false;
        for (auto& item : CoinMoveEffect::Instance->itemsPool)
            if (item && item->gameObject()->activeInHierarchy()) return true;
        return false;
    }
    void Shot(const std::string& name) {
        if (shots.empty() || !backend->ok()) return;
        backend->BeginFrame(Color::Black());
        Canvas::RenderAll(*backend);
        backend->Present();
        EXPECT_TRUE(backend->SaveScreenshot(shots + "/" + std::to_string(width) + "x" + std::to_string(height) + "-" +
                                            name + ".png"));
    }

    std::string shots;
    int width = 1080, height = 1920;
    std::unique_ptr<HeadlessBackend> backend;
    LocalBilling* store = nullptr;
    wltest::RecordingAnalytics* analytics = nullptr;
};

TEST_F(RewardsScenarioTest, DailyRewardsAndTheWheelFromTheMainMenu) {
    if (const char* size = std::getenv("WL_REWARD_SIZE")) std::sscanf(size, "%dx%d", &width, &height);
    FirstLaunch();
    const int start = UserPrefs::TotalCoins;

    // The next day's first visit opens the daily reward by itself; day 1 doubled by a video, paid once.
    LaterLaunch(kFirstLaunch.AddDays(1));
    ASSERT_TRUE(world.RunUntil([&] { return State() == GameState::DAILYREWARD; }, 2)) << "opened by itself";
    ASSERT_TRUE(world.RunUntil([&] { return AdsManager::Instance && AdsManager::Instance->canShowRewardedVideo(); }, 8));
    world.RunFor(0.6f);
    Shot("daily-reward");
    auto* daily = FindObjectOfType<DailyRewardsInterface>();
    ASSERT_NE(daily, nullptr);
    TapNamed("DailyReward(Clone)/Card/Days/Day(Clone)/Face");
    ASSERT_TRUE(daily->panelReward->activeSelf());
    TapPath(GameState::DAILYREWARD, "Card/PrizePanel/DoubleRewardButton");
    WatchVideo();
    EXPECT_EQ(daily->RewardCoinsObj->transform()->Find("Amount")->gameObject()->GetComponent<Text>()->text(), "50");
    EXPECT_FALSE(daily->doubleRewardBtn->activeSelf()) << "doubled once";
    TapPath(GameState::DAILYREWARD, "Card/PrizePanel/ClaimButton");
    EXPECT_EQ(UserPrefs::TotalCoins, start + 50);
    EXPECT_TRUE(CoinsFlying());
    TapPath(GameState::DAILYREWARD, "Card/CloseButton");
    world.RunFor(1);
    EXPECT_EQ(UserPrefs::TotalCoins, start + 50) << "paid once";
    EXPECT_EQ(State(), GameState::MAINMENU);
    // Once a run: back on the menu nothing opens again.
    world.RunFor(1);
    EXPECT_EQ(State(), GameState::MAINMENU);

    // Day 2 the next day; then three days missed: day 3, in order.
    const int answers = UserPrefs::totalAutoCompleteCount;
    LaterLaunch(kFirstLaunch.AddDays(2).AddHours(1));
    ASSERT_TRUE(world.RunUntil([&] { return State() == GameState::DAILYREWARD; }, 2));
    EXPECT_EQ(DailyRewards::instance()->availableReward, 2);
    world.RunFor(0.6f);
    daily = FindObjectOfType<DailyRewardsInterface>();
    ASSERT_TRUE(wltest::TapWhenLive(world, daily->dailyRewardsGroup->children().at(1)->Find("Face")->gameObject()));
    TapPath(GameState::DAILYREWARD, "Card/PrizePanel/ClaimButton");
    EXPECT_EQ(UserPrefs::totalAutoCompleteCount, answers + 1);
    TapPath(GameState::DAILYREWARD, "Card/CloseButton");
    LaterLaunch(kFirstLaunch.AddDays(6));
    ASSERT_TRUE(world.RunUntil([&] { return State() == GameState::DAILYREWARD; }, 2));
    EXPECT_EQ(DailyRewards::instance()->availableReward, 3);
    world.RunFor(0.6f);
    TapPath(GameState::DAILYREWARD, "Card/CloseButton");
    ASSERT_TRUE(world.RunUntil([&] { return State() == GameState::MAINMENU; }, 2)) << GameStateName(State());

    // The wheel: the day's free spin, stopped by a tap, its prize paid and flown to the counter.
    world.RunFor(1);
    ASSERT_TRUE(wltest::TapWhenLive(world, MenuButton("WheelButton")));
    ASSERT_EQ(State(), GameState::WHEELOFFORTUNE);
    world.RunFor(0.6f);
    auto* wheel = FindObjectOfType<WheelOfFortune>();
    Shot("wheel-at-rest");
    TapPath(GameState::WHEELOFFORTUNE, "Card/StartStopButton");
    ASSERT_TRUE(wheel->isRotatingDial);
    world.RunFor(0.8f);
    EXPECT_EQ(wheel->startStopLabel->text(), "Tap To Stop");
    Shot("wheel-mid-spin");
    TapPath(GameState::WHEELOFFORTUNE, "Card/StartStopButton");
    EXPECT_GE(wheel->rotationTime, wheel->dialStopingTime);
    auto settle = [&] {
        ASSERT_TRUE(world.RunUntil([&] { return wheel->CongratulationsPanel->activeSelf() || wheel->WatchAdPanel->activeSelf(); }, 8));
        if (wheel->WatchAdPanel->activeSelf()) {
            TapPath(GameState::WHEELOFFORTUNE, "Card/WatchAdPanel/WatchButton");
            WatchVideo();
            ASSERT_TRUE(world.RunUntil([&] { return wheel->CongratulationsPanel->activeSelf(); }, 2));
        }
        Shot("wheel-prize");
        TapPath(GameState::WHEELOFFORTUNE, "Card/CongratulationsPanel/CollectButton");
    };
    const int before = UserPrefs::TotalCoins + UserPrefs::totalAnswerCount + UserPrefs::totalAutoCompleteCount;
    settle();
    EXPECT_GT(UserPrefs::TotalCoins + UserPrefs::totalAnswerCount + UserPrefs::totalAutoCompleteCount, before);
    EXPECT_NE(std::find(analytics->design.begin(), analytics->design.end(), "MainMenu:Spinner:Spin"), analytics->design.end());
    // The next spin costs a video, which spins the wheel at once.
    EXPECT_FALSE(wheel->canSpinDial);
    TapPath(GameState::WHEELOFFORTUNE, "Card/StartStopButton");
    WatchVideo();
    EXPECT_TRUE(wheel->isRotatingDial || wheel->isLock);
    settle();
    TapPath(GameState::WHEELOFFORTUNE, "Card/CloseButton");
    ASSERT_TRUE(world.RunUntil([&] { return State() == GameState::MAINMENU; }, 2));
}

TEST_F(RewardsScenarioTest, StoreOffersACutShortPurchaseAndSharing) {
    if (const char* size = std::getenv("WL_REWARD_SIZE")) std::sscanf(size, "%dx%d", &width, &height);
    FirstLaunch();
    UserPrefs::playingLevel = UserPrefs::currentLevel = UserPrefs::unlockedLevels = 3;  // past the first task's tutorial
    wltest::PassStepTutorial();
    UserPrefs::Save();
    Stores::EnginePrefs().SetInt(DailyRewards::LAST_REWARD, 1);
    Stores::EnginePrefs().SetString(DailyRewards::LAST_REWARD_TIME, kFirstLaunch.AddDays(2).ToRoundTrip());
    LaterLaunch(kFirstLaunch.AddDays(2));
    world.RunFor(1.5f);
    ASSERT_EQ(State(), GameState::MAINMENU);

    // Wrong words in play, as the level flow counts them, until the special offer comes; bought from its pop-up.
    ASSERT_TRUE(wltest::TapWhenLive(world, MenuButton("PlayButton")));
    ASSERT_TRUE(world.RunUntil([&] { return State() == GameState::GAMEPLAY && FindObjectOfType<LevelManager>(); }, 10));
    world.RunFor(2);
    wltest::PassStoryPanel();
    for (int i = 1; i <= 5; ++i) FindObjectOfType<LevelManager>()->wordTryCount(i);
    ASSERT_TRUE(world.RunUntil([&] { return State() == GameState::SPECIALOFFER; }, 3)) << "no offer after wrong words";
    world.RunFor(0.8f);
    Shot("special-offer");
    const int offerCoins = UserPrefs::TotalCoins;
    TapPath(GameState::SPECIALOFFER, "Card/BuyButton");
    TapNamed(std::string(LocalBilling::kSheetName) + "/Card/" + LocalBilling::kBuyButtonName);
    world.Step();
    world.Step();
    EXPECT_GT(UserPrefs::TotalCoins, offerCoins) << "the offer granted with no store open";
    ASSERT_TRUE(world.RunUntil([&] { return State() == GameState::GAMEPLAY; }, 4));
    LaterLaunch(kFirstLaunch.AddDays(2).AddHours(1));
    world.RunFor(1.5f);

    // A pack bought on the test store's sheet: granted once, the counter counting up.
    const int coins = UserPrefs::TotalCoins;
    ASSERT_TRUE(wltest::TapWhenLive(world, MenuButton("StoreButton")));
    ASSERT_EQ(State(), GameState::STORE);
    world.RunFor(0.8f);
    Shot("store");
    auto* shop = FindObjectOfType<StorePopup>();
    GameObject* small = shop->StoreList->children().at(1)->Find("PriceButton")->gameObject();
    ASSERT_TRUE(wltest::TapWhenLive(world, small));
    ASSERT_TRUE(store->SheetShown());
    world.Step();
    Shot("purchase-confirmation");
    TapNamed(std::string(LocalBilling::kSheetName) + "/Card/" + LocalBilling::kBuyButtonName);
    world.Step();
    world.Step();
    EXPECT_EQ(UserPrefs::TotalCoins, coins + 200);
    EXPECT_EQ(State(), GameState::PURCHASESUCCESS);
    Shot("purchase-success");
    ASSERT_TRUE(world.RunUntil([&] { return State() == GameState::STORE; }, 4)) << "the confirmation closes itself";
    ASSERT_TRUE(world.RunUntil([&] { return shop->coinsTxt->text() == std::to_string(coins + 200); }, 4));
    // Cancelled: nothing charged, nothing granted.
    const size_t orders = store->Orders().size();
    ASSERT_TRUE(wltest::TapWhenLive(world, small));
    TapNamed(std::string(LocalBilling::kSheetName) + "/Card/" + LocalBilling::kCancelButtonName);
    world.RunFor(1);
    EXPECT_EQ(UserPrefs::TotalCoins, coins + 200);
    EXPECT_EQ(store->Orders().size(), orders);
    // Free coins for a video.
    TapPath(GameState::STORE, "Header/TopButtons/FreeCoinsButton");
    WatchVideo();
    EXPECT_EQ(UserPrefs::TotalCoins, coins + 225);
    TapPath(GameState::STORE, "Header/TopButtons/CloseButton");
    ASSERT_TRUE(world.RunUntil([&] { return State() == GameState::MAINMENU; }, 2));

    // Share from the main menu: the files, and 2 coins three seconds later.
    ASSERT_TRUE(wltest::TapWhenLive(world, MenuButton("ShareButton")));
    ASSERT_EQ(State(), GameState::SHARE);
    TapPath(GameState::SHARE, "Card/MoreButton");
    const int shared = UserPrefs::TotalCoins;
    world.RunFor(3.5f);
    EXPECT_EQ(UserPrefs::TotalCoins, shared + 2);
    size_t files = 0;
    for (auto& e : std::filesystem::directory_iterator(dir / "Shared")) files += e.path().extension() == ".txt";
    EXPECT_EQ(files, 1u);

    // A purchase whose process dies between payment and grant: granted once at the next start.
    LaterLaunch(kFirstLaunch.AddDays(2).AddHours(2), true);
    world.RunFor(1.5f);
    const int beforeCut = UserPrefs::TotalCoins;
    ASSERT_TRUE(wltest::TapWhenLive(world, MenuButton("StoreButton")));
    world.RunFor(0.5f);
    shop = FindObjectOfType<StorePopup>();
    ASSERT_TRUE(wltest::TapWhenLive(world, shop->StoreList->children().at(1)->Find("PriceButton")->gameObject()));
    TapNamed(std::string(LocalBilling::kSheetName) + "/Card/" + LocalBilling::kBuyButtonName);
    world.RunFor(1);
    EXPECT_EQ(UserPrefs::TotalCoins, beforeCut) << "killed before the grant";
    LaterLaunch(kFirstLaunch.AddDays(2).AddHours(3));
    ASSERT_TRUE(world.RunUntil([&] { return UserPrefs::TotalCoins == beforeCut + 200; }, 3)) << "granted at the start";
    world.RunFor(6);  // past the consume
    LaterLaunch(kFirstLaunch.AddDays(2).AddHours(4));
    world.RunFor(6);
    EXPECT_EQ(UserPrefs::TotalCoins, beforeCut + 200) << "granted once";
}

}  // namespace
