// The special offer's rule and clock: the growing wrong-word thresholds, the day-count gate, an offer already
// running, and an offer's 24 hours in the store to the last second.
#include <memory>
#include <string>
#include <vector>

#include "core/GameManager.h"
#include "core/UserPrefs.h"
#include "platform/engine/Engine.h"
#include "platform/engine/Random.h"
#include "platform/engine/base/Clock.h"
#include "platform/sdk/LocalBilling.h"
#include "platform/storage/Stores.h"
#include "platform/ui/Text.h"
#include "scenes/GameScenes.h"
#include "services/IAPStoreManager.h"
#include "services/RewardScreens.h"
#include "services/SpecialOffersDetails.h"
#include "support/DataFolderTest.h"
#include "support/RecordingAnalytics.h"
#include "ui/StorePopup.h"

using namespace wl;

namespace {

class OffersTest : public wltest::DataFolderTest {
protected:
    void SetUp() override {
        rec = &wltest::RecordingAnalytics::Install();
        gm = GameObject::Create("GameManager")->AddComponent<GameManager>();
        gm->currentState = GameState::GAMEPLAY;
        states = GameManager::onStateChange.Subscribe([this](GameState s) {
            if (s == GameState::SPECIALOFFER) offersShown.push_back(wrongWords);
            gm->currentState = GameState::GAMEPLAY;  // the pop-up comes and goes
        });
        offers = GameObject::Create("SpecialOffersDetails")->AddComponent<SpecialOffersDetails>();
        UserPrefs::dayCount = 1;  // the day after the first start: offers are on
        world.Step();
    }
    void WrongWords(int n) {
        for (int i = 0; i < n; ++i) offers->MadeIncorrectWord(++wrongWords);
    }

    wltest::RecordingAnalytics* rec = nullptr;
    GameManager* gm = nullptr;
    SpecialOffersDetails* offers = nullptr;
    Connection states;
    int wrongWords = 0;
    std::vector<int> offersShown;
};

TEST_F(OffersTest, TheOfferComesAfterGrowingRunsOfWrongWordsOnlyFromTheSetDayAndNotWhileOneRuns) {
    WrongWords(40);
    EXPECT_EQ(offersShown, (std::vector<int>{5, 13, 24, 38}));
    // A reset of the level flow's count (0) counts nothing.
    offers->MadeIncorrectWord(0);
    EXPECT_EQ(offers->currentOfferCount, 2);

    // A running offer raises the threshold but opens nothing.
    offersShown.clear();
    UserPrefs::isOfferAvailable = true;
    WrongWords(15);  // reaches 17 of 17
    EXPECT_TRUE(offersShown.empty());
    EXPECT_EQ(offers->showSpecialOfferPanelAfterWord, 20);

    // Before the set day count, wrong words never count.
    UserPrefs::isOfferAvailable = false;
    UserPrefs::dayCount = 0;
    const int before = offers->currentOfferCount;
    WrongWords(30);
    EXPECT_EQ(offers->currentOfferCount, before);
    EXPECT_TRUE(offersShown.empty());
}

TEST_F(OffersTest, AnOfferLastsItsDayInTheStoreToTheLastSecond) {
    game_scenes::RegisterAll();
    Clock::SetFixed(DateTime(2026, 3, 1, 10, 0, 0, 0));
    Random::InitState(3);
    const Offers offer = *offers->GetCurrentAvailableOffer();
    EXPECT_TRUE(UserPrefs::isOfferAvailable);
    EXPECT_EQ(UserPrefs::currentOfferTime, Clock::Now());

    Clock::SetFixed(DateTime(2026, 3, 2, 9, 59, 59, 0));
    GameObject* panel = Instantiate(Resources::LoadTemplate("Panels/Store"));
    auto* store = panel->GetComponent<StorePopup>();
    world.Step();
    ASSERT_TRUE(store->specialOffer_Panel->activeSelf()) << "a second is left";
    EXPECT_EQ(store->specialOffer_TimerTxt->text(), "AVAILABLE TILL : 00:00:01");
    EXPECT_EQ(store->specialOffer_purchaseButtonTxt->text(), reward_screens::Price("$ ", offer.newPrice));
    EXPECT_EQ(offers->GetCurrentAvailableOffer()->offerId, offer.offerId) << "the same offer all day";

    Clock::Advance(TimeSpan::FromMilliseconds(200));  // 0.8 s left: no whole second
    world.Step();
    EXPECT_FALSE(store->specialOffer_Panel->activeSelf());
    EXPECT_FALSE(UserPrefs::isOfferAvailable);
    // The next offer starts afresh.
    offers->GetCurrentAvailableOffer();
    EXPECT_EQ(UserPrefs::currentOfferTime, Clock::Now());
}

}  // namespace
