// The analytics wrapper and its vocabularies: the coin events of every source and sink, the business event,
// the Amazon build's silence, and GAInitializer with the player's "analytics" setting.
#include <gtest/gtest.h>

#include <filesystem>
#include <memory>

#include "core/UserPrefs.h"
#include "platform/engine/Application.h"
#include "platform/engine/Engine.h"
#include "platform/engine/GameObject.h"
#include "platform/sdk/LocalAnalytics.h"
#include "platform/storage/Stores.h"
#include "services/AllGAEvents.h"
#include "services/GAInitializer.h"
#include "services/GAManager.h"
#include "services/TapdaqGAHelper.h"
#include "support/DataFolderTest.h"
#include "support/RecordingAnalytics.h"

namespace {

using wltest::RecordingAnalytics;

// Calls the analytics wrapper as the game would and reads back what reaches the installed service.
// Most tests use the recording double, whose lists are compared with the expected events; the last
// one uses the real local service and looks for its folder on disk. The wrapper is a shared
// instance, so each test installs its service before sending anything. GAInitializer comes in at
// the end, since it starts the service on its first frame and applies the player's stored choice.
class AnalyticsTest : public wltest::DataFolderTest {};

TEST_F(AnalyticsTest, EveryCoinSourceAndSinkSendsItsCoinResourceEvent) {
    auto& rec = RecordingAnalytics::Install();
    struct Case {
        // A pointer to the member function lets one loop call every sender in the table through
        // the shared instance.
        void (AllGAEvents::*send)(int);
        bool sink;
        const char* itemId;
    };
    const Case cases[] = {
        {&AllGAEvents::ResourceEvent_WheelOfFortune, false, "WheelOfFortune"},
        {&AllGAEvents::ResourceEvent_HUDFreeCoin, false, "HUDFree_Coin"},
        {&AllGAEvents::ResourceEvent_StoreFreeCoin, false, "StoreFree_Coin"},
        {&AllGAEvents::ResourceEvent_OfferPurchased, false, "OfferPurchase"},
        {&AllGAEvents::ResourceEvent_StoreItemPurchased, false, "IAP_Store"},
        {&AllGAEvents::ResourceEvent_DailyReward, false, "DailyReward"},
        {&AllGAEvents::ResourceEvent_OnLevelComplete, false, "OnLevelComplete"},
        {&AllGAEvents::ResourceEvent_OnTaskComplete, false, "OnTaskComplete"},
        {&AllGAEvents::ResourceEvent_OnBonusWordFound, false, "OnBonusWordFound"},
        {&AllGAEvents::ResourceEvent_OnFBLogin, false, "OnFBLogin"},
        {&AllGAEvents::ResourceEvent_OnFBShare, false, "OnFBShare"},
        {&AllGAEvents::ResourceEvent_OnTwitterShare, false, "OnTwitterShare"},
        {&AllGAEvents::ResourceEvent_OnIntentShare, false, "OnIntentShare"},
        {&AllGAEvents::ResourceEvent_DoubleReward, false, "DoubleReward"},
        {&AllGAEvents::ResourceEvent_DailyChallengeComplete, false, "ChallengeComplete"},
        {&AllGAEvents::ResourceEvent_InGameChallengeComplete, false, "InGameChallengeComplete"},
        {&AllGAEvents::ResourceEvent_OnBonusWordCountMatch, false, "OnBonusWordCountMatch"},
        {&AllGAEvents::ResourceEvent_OnGetHintDailyChallenge, true, "DailyChallenge_GetHint"},
        {&AllGAEvents::ResourceEvent_OnGetAnsDailyChallenge, true, "DailyChallenge_OnGetAns"},
        {&AllGAEvents::ResourceEvent_OnGetHintGamePlay, true, "GamePlay_GetHint"},
        {&AllGAEvents::ResourceEvent_OnGetAnsGamePlay, true, "GamePlay_OnGetAns"},
        {&AllGAEvents::ResourceEvent_OnSkipLevel, true, "GamePlay_LevelSkip"},
        {&AllGAEvents::ResourceEvent_OnGetAutoAns, true, "GamePlay_AutoAns"},
    };
    // The amount grows by 7 per row, 150, then 157, then 164, so an amount fixed in a sender or
    // left over from the row before would show up.
    int amount = 150;
    for (const Case& c : cases) {
        rec.resources.clear();
        (AllGAEvents::Instance().*c.send)(amount);
        // Checked with ASSERT because the next line reads the first entry, which must exist. It
        // also rules out a sender that reports twice.
        ASSERT_EQ(rec.resources.size(), 1u) << c.itemId;
        const auto& r = rec.resources[0];
        EXPECT_EQ(r.sink, c.sink) << c.itemId;
        EXPECT_EQ(r.currency, "Coin") << c.itemId;
        EXPECT_EQ(r.itemType, "Coin") << c.itemId;
        EXPECT_EQ(r.itemId, c.itemId);
        EXPECT_EQ(r.amount, amount) << c.itemId;
        amount += 7;
    }
}

TEST_F(AnalyticsTest, AStorePackSendsItsPriceInCentsInDollarsWithTheShopCart) {
    auto& rec = RecordingAnalytics::Install();
    // The caller gives the price in cents, the pack's name and id, the receipt and the signature.
    // The currency USD and the cart name Shop in the expected line are added by the wrapper.
    GAManager::Instance().LogBusinessEvent(499, "Big Pack", "com.wordloom.bigpack", "{\"orderId\":\"GPA.1\"}", "c2ln");
    EXPECT_EQ(rec.business,
              std::vector<std::string>{"USD 499 Big Pack com.wordloom.bigpack Shop {\"orderId\":\"GPA.1\"} c2ln"});
    // An error event must not turn up among the design events.
    GAManager::Instance().LogErrorEvent("anything");
    EXPECT_TRUE(rec.design.empty());
}

TEST_F(AnalyticsTest, AnAmazonBuildSendsNoEventOfAnyKind) {
    auto& rec = RecordingAnalytics::Install();
    // One call of each kind follows, some made directly and some through the two helper
    // vocabularies, so a helper that went round the wrapper's check would be caught.
    UserPrefs::isAmazonBuild = true;
    GAManager::Instance().LogDesignEvent("MainMenu:Play");
    GAManager::Instance().LogResourceEvent(true, "Coin", 10, "Coin", "GamePlay_AutoAns");
    GAManager::Instance().LogBusinessEvent(499, "Big Pack", "id", "receipt", "signature");
    GAManager::Instance().LogProgressionEvent(GAProgressionStatus::Start, "w", "p", "ph", 1);
    AllGAEvents::Instance().ResourceEvent_OnSkipLevel(150);
    TapdaqGAHelper::Log(TapdaqGAEvents::Initializing);
    TapdaqGAHelper::LogGAEvent("Tapdaq:Init");
    EXPECT_TRUE(rec.design.empty());
    EXPECT_TRUE(rec.resources.empty());
    EXPECT_TRUE(rec.business.empty());
    EXPECT_TRUE(rec.progression.empty());

    // The same instance sends again as soon as the flag is down, so the flag is read at each call.
    // The list holds only the new event: the Start from above was dropped and not kept for later.
    // The leading 2 is the Complete status as a number.
    UserPrefs::isAmazonBuild = false;
    GAManager::Instance().LogProgressionEvent(GAProgressionStatus::Complete, "w", "p", "ph", 3);
    EXPECT_EQ(rec.progression, std::vector<std::string>{"2 w p ph 3"});
}

// ---- GAInitializer and the "analytics" setting

TEST_F(AnalyticsTest, TheStarterSetsTheBuildOnCreationInitialisesOnItsFirstFrameAndExistsOnce) {
    auto& rec = RecordingAnalytics::Install();
    // Creating the component already sets the build, while the initialising waits for the first
    // frame. That order matters to a service that wants its build before it starts.
    wl::GameObject::Create("GAInitializer")->AddComponent<GAInitializer>();
    EXPECT_EQ(rec.build, wl::Application::version());
    EXPECT_EQ(rec.initialised, 0);
    world.Step();
    EXPECT_EQ(rec.initialised, 1);

    wl::GameObject::Create("GAInitializer")->AddComponent<GAInitializer>();  // the menu scene built again
    // Two frames give the second starter time to act and to be removed. The first one survives,
    // and the service is not initialised again.
    world.Step();
    world.Step();
    EXPECT_EQ(rec.initialised, 1);
    EXPECT_EQ(wl::FindObjectsOfType<GAInitializer>().size(), 1u);
}

TEST_F(AnalyticsTest, TheSettingIsOnByDefaultAndOffStopsWritingFromTheFirstFrameAndAfterARestart) {
    EXPECT_TRUE(GAInitializer::IsAnalyticsEnabled());
    // Ownership moves into Analytics, so the plain pointer is taken before the move and serves
    // only to call Flush and enabled on the installed service. It has to be fetched anew after
    // each install.
    auto install = [&] {
        auto made = std::make_unique<wl::LocalAnalytics>(dir);
        auto* service = made.get();
        wl::Analytics::Install(std::move(made));
        return service;
    };
    const std::filesystem::path events = dir / "analytics";

    wl::LocalAnalytics* service = install();
    wl::GameObject::Create("GAInitializer")->AddComponent<GAInitializer>();
    world.Step();
    GAManager::Instance().LogDesignEvent("MainMenu:Settings");
    service->Flush();
    // The folder must exist here, or its absence further down would prove nothing about the
    // switch.
    ASSERT_TRUE(std::filesystem::exists(events));

    // The settings panel's switch: off at once, and stored.
    GAInitializer::SetAnalyticsEnabled(false);
    // The folder is deleted after switching off, so if it comes back, something was still written.
    // A design and a resource event are both tried, with a flush to force out anything held back.
    std::filesystem::remove_all(events);
    GAManager::Instance().LogDesignEvent("Settings:CrossButton");
    AllGAEvents::Instance().ResourceEvent_DailyReward(50);
    service->Flush();
    EXPECT_FALSE(std::filesystem::exists(events));

    Restart();  // the choice outlives the run, and the next run's starter applies it
    EXPECT_FALSE(GAInitializer::IsAnalyticsEnabled());
    // A new service stands for the next run. It is the starter's first frame that turns it off
    // from the stored choice, before the menu event is sent.
    service = install();
    wl::GameObject::Create("GAInitializer")->AddComponent<GAInitializer>();
    world.Step();
    EXPECT_FALSE(service->enabled());
    GAManager::Instance().LogDesignEvent("MainMenu:Play");
    service->Flush();
    EXPECT_FALSE(std::filesystem::exists(events));

    // Switching on works within the same run, with no new starter or service: the next event
    // brings the folder back.
    GAInitializer::SetAnalyticsEnabled(true);
    GAManager::Instance().LogDesignEvent("MainMenu:Play");
    service->Flush();
    EXPECT_TRUE(std::filesystem::exists(events));
}

}  // namespace
