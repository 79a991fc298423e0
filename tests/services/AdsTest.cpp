// Ad pacing and the ad adapter against a scripted network: the no-inventory cascade, the pacing counter, the
// skipped pacing ad, rewarded videos paid once at their close, the wait report, the music around an ad, the
// Amazon build, and the cross-promotion panels.
#include <algorithm>
#include <string>
#include <vector>

#include "core/Constants.h"
#include "core/GameManager.h"
#include "core/LevelManager.h"
#include "core/Reference.h"
#include "core/UserPrefs.h"
#include "platform/audio/AudioSource.h"
#include "platform/engine/Application.h"
#include "platform/engine/Engine.h"
#include "platform/engine/Time.h"
#include "platform/ui/Image.h"
#include "services/AdsManager.h"
#include "services/TapdaqGAHelper.h"
#include "services/TapdaqManager.h"
#include "services/TapdaqUIManager.h"
#include "support/DataFolderTest.h"
#include "support/RecordingAnalytics.h"
#include "support/ScriptedAdNetwork.h"
#include "support/TestSoundManager.h"
#include "ui/SoundManager.h"

using namespace wl;
using Requests = std::vector<std::string>;

namespace {

// Plays the ad network's side by hand and checks what the game asks of it, logs and pays. A game
// state change reaches the pacing code in ads, which reads the adapter's three stock flags and
// shows or loads through the adapter. The network double notes those calls until Take() hands them
// over and empties the list, so a test often calls Take() just to drop earlier requests. A close
// runs the stored completion, and a reward paid that way lands in paid. Later fixtures add the
// music and the cross-promotion panels to this same set-up.
class AdsTest : public wltest::DataFolderTest {
protected:
    // The network and analytics doubles are installed before any component is created, so what the
    // components do while being created already meets the doubles. The state is written directly,
    // which puts the game in play without reporting a state change.
    void SetUp() override {
        network = &wltest::ScriptedAdNetwork::Install();
        rec = &wltest::RecordingAnalytics::Install();
        gm = GameObject::Create("GameManager")->AddComponent<GameManager>();
        gm->currentState = GameState::GAMEPLAY;
        GameObject* root = GameObject::Create("AdsManager");
        ads = root->AddComponent<AdsManager>();
        adapter = root->AddComponent<TapdaqManager>();
        // The callback writes into the fixture's own paid list, so the connection is kept in a
        // member beside it and not in a local.
        rewards = AdsManager::rewardUser.Subscribe([this](RewardType t) { paid.push_back(t); });
    }
    // A finished word or task, as the level flow reports it.
    void Finish(GameState state = GameState::WORDCOMPLETE) {
        // Only the finished state goes through SetGameState, where the pacing code hears it. The
        // way back to GAMEPLAY is a plain write, so it counts as no second change and the next
        // call again starts from play.
        gm->SetGameState(state);
        gm->currentState = GameState::GAMEPLAY;
    }
    // The from state is written directly so that SetGameState sees it as the state being left. The
    // ads on leaving a pause or a challenge depend on that pair and not on the new state alone.
    void Enter(GameState from, GameState to) {
        gm->currentState = from;
        gm->SetGameState(to);
    }
    // Counts whole lines that match exactly, over everything since the last log.Clear(). A second
    // check in the same test therefore includes the lines of earlier steps.
    int Logged(const std::string& line) const {
        int n = 0;
        for (auto& l : log.Lines()) n += l.text == line ? 1 : 0;
        return n;
    }

    wltest::ScriptedAdNetwork* network = nullptr;
    wltest::RecordingAnalytics* rec = nullptr;
    GameManager* gm = nullptr;
    AdsManager* ads = nullptr;
    TapdaqManager* adapter = nullptr;
    std::vector<RewardType> paid;
    Connection rewards;
};

// ---- the adapter

TEST_F(AdsTest, NoInventoryFallsBackFromRewardedToVideoToInterstitialAndStopsThere) {
    // A failed kind asks for the next one down only if that one is not already in stock: radvert
    // failing with no video loads vadvert, but with a video ready it loads nothing. iadvert is the
    // end of the chain, and the two cross-promotion tags have no fallback.
    struct Case {
        const char* failing;
        bool videoLoaded, interstitialLoaded;
        Requests next;
        const char* event;
    } cases[] = {
        {"radvert", false, false, {"load vadvert"}, "Tapdaq:rAd:NoInventory"},
        {"radvert", true, false, {}, "Tapdaq:rAd:NoInventory"},
        {"vadvert", false, false, {"load iadvert"}, "Tapdaq:vAd:NoInventory"},
        {"vadvert", false, true, {}, "Tapdaq:vAd:NoInventory"},
        {"iadvert", false, false, {}, "Tapdaq:iAd:NoInventory"},
        {"category", false, false, {}, "Tapdaq:Category:NoInventory"},
        {"overall", false, false, {}, "Tapdaq:Overall:NoInventory"},
    };
    for (const Case& c : cases) {
        // Rewarded starts in stock in every case, so the checks below can tell a cleared flag from
        // one that was unset all along.
        adapter->IsRewardedAdLoaded = true;
        adapter->IsVideoAdLoaded = c.videoLoaded;
        adapter->IsInterstitialAdLoaded = c.interstitialLoaded;
        network->Take();
        rec->design.clear();
        network->NotAvailable(c.failing);
        EXPECT_EQ(network->Take(), c.next) << c.failing;
        ASSERT_FALSE(rec->design.empty()) << c.failing;
        // Only the first event is compared, because a fallback load that follows can record a
        // request event of its own.
        EXPECT_EQ(rec->design[0], c.event) << c.failing;
        const std::string failing = c.failing;
        EXPECT_EQ(adapter->IsRewardedAdLoaded, failing != "radvert") << failing;  // only the failing kind is cleared
        EXPECT_EQ(adapter->IsVideoAdLoaded, c.videoLoaded && failing != "vadvert") << failing;
        EXPECT_EQ(adapter->IsInterstitialAdLoaded, c.interstitialLoaded && failing != "iadvert") << failing;
    }

    // The whole chain from one rewarded request, with the adapter's own lines.
    adapter->IsRewardedAdLoaded = adapter->IsVideoAdLoaded = adapter->IsInterstitialAdLoaded = false;
    // With the three flags down nothing cuts the chain short, and with the old requests dropped
    // the list below holds just this chain.
    network->Take();
    log.Clear();
    // One request is made here; the other two loads come from the adapter's answers to the
    // failures. The third failure must add nothing, or the chain would go round again.
    adapter->LoadAd(AdTypes::Rewarded);
    network->NotAvailable("radvert");
    network->NotAvailable("vadvert");
    network->NotAvailable("iadvert");
    EXPECT_EQ(network->Take(), (Requests{"load radvert", "load vadvert", "load iadvert"}));
    for (const char* line : {"GT >> LoadRewardedVideo", "GT >> On Ad Not Available: radvert[REWARD_AD]", "GT >> LoadVideo",
                             "GT >> On Ad Not Available: vadvert[VIDEO]", "GT >> LoadInterstitial",
                             "GT >> On Ad Not Available: iadvert[INTERSTITIAL]"})
        EXPECT_EQ(Logged(line), 1) << line;
}

// The network's Available sets the stock flag, and LoadAd looks at that flag first: with a video
// ready it only logs the ready line.
TEST_F(AdsTest, ALoadOfAKindInStockAsksTheNetworkForNothing) {
    network->Available("vadvert");
    EXPECT_TRUE(adapter->IsVideoAdLoaded);
    network->Take();
    adapter->LoadAd(AdTypes::Video);
    adapter->LoadAd(AdTypes::CPOverAll);  // not a full-screen kind
    EXPECT_TRUE(network->Take().empty());
    EXPECT_EQ(Logged("Video Ad is Ready. Call Show"), 1);
}

// There is one completion slot for the adapter, not one per ad kind. The rewarded show fills it,
// the plain video show leaves it alone, and so the close of vadvert runs the callback given for
// radvert: first goes from 0 to 1. Running it also empties the slot, so the further closes find
// nothing.
TEST_F(AdsTest, TheCloseFiresTheStoredCompletionOnceAndAVideoWithoutOneKeepsTheOlder) {
    int first = 0, second = 0;
    network->Available("radvert");
    adapter->ShowRewardedVideo([&] { ++first; });
    EXPECT_EQ(network->Take().back(), "show radvert");
    // That video never closes; a video ad shown without a completion keeps the rewarded one's.
    network->Available("vadvert");
    adapter->ShowVideo();
    // A display alone must not run the completion; only a close does.
    network->Display("vadvert");
    EXPECT_EQ(first, 0);
    network->Close("vadvert");
    EXPECT_EQ(first, 1);
    network->Close("vadvert");  // no new show: nothing is called again
    // Stands in for a close without going through the scripted network, and finds the same empty
    // slot.
    adapter->TestAddClose();
    EXPECT_EQ(first, 1);

    // A completion given replaces the stored one; a rewarded show always replaces it, also with none.
    adapter->ShowInterstitial([&] { ++second; });
    // Nothing is in stock, so no ad appears, yet the call still overwrites the slot with no
    // completion. The close that follows has nothing to run and second stays 0.
    adapter->ShowRewardedVideo();
    adapter->TestAddClose();
    EXPECT_EQ(second, 0);
    // This flag is static, so it belongs to the class and not to one adapter; it must be down once
    // the close is done.
    EXPECT_FALSE(TapdaqManager::NotifyReward);
}

// Without stock a show sends nothing to the network and only logs that the ad was not ready. With
// stock the flag falls at the show call itself, before any display event, so a second call cannot
// use the same ad twice.
TEST_F(AdsTest, AShowOfAKindNotInStockShowsNothingAndEveryShowClearsItsFlag) {
    adapter->ShowInterstitial();
    adapter->ShowVideo();
    adapter->ShowRewardedVideo();
    EXPECT_TRUE(network->Take().empty());
    EXPECT_EQ(Logged("GT >> ShowVideo: False"), 1);
    EXPECT_EQ(Logged("GT >> Rewarded Video With Tag:radvert Not Ready"), 1);
    network->Available("iadvert");
    adapter->ShowInterstitial();
    EXPECT_EQ(Logged("GT >> ShowInterstitial: True"), 1);
    EXPECT_FALSE(adapter->IsInterstitialAdLoaded);
    EXPECT_EQ(network->Take(), Requests{"show iadvert"});
}

TEST_F(AdsTest, TheAdapterHearsTheNetworkOnlyWhileEnabled) {
    adapter->SetEnabled(false);
    // The adapter is deaf while disabled: this announcement leaves the flag down, and the tag has
    // to be announced again after enabling.
    network->Available("vadvert");
    EXPECT_FALSE(adapter->IsVideoAdLoaded);
    adapter->SetEnabled(true);
    network->Available("vadvert");
    EXPECT_TRUE(adapter->IsVideoAdLoaded);
    network->Display("vadvert");  // a displayed ad is no longer in stock
    EXPECT_FALSE(adapter->IsVideoAdLoaded);
    EXPECT_EQ(rec->Count("Tapdaq:vAd:Displayed"), 1);
    // Raised before the error event, because the adapter's error line is wanted here and the base
    // fixture has to know beforehand.
    expectErrors = true;
    // The fields are the kind, the tag and the message; the log line carries only the message.
    network->onAdError.Invoke({"VIDEO", "vadvert", "No ad loaded for vadvert"});
    EXPECT_EQ(Logged("GT >> On Ad Error: No ad loaded for vadvert"), 1);
    // AdError has no analytics event of its own, so the last recorded one is still the display
    // from above.
    TapdaqGAHelper::Log(TapdaqGAEvents::AdError);
    EXPECT_EQ(rec->Count(""), 0);
    EXPECT_EQ(rec->design.back(), "Tapdaq:vAd:Displayed");
}

// ---- pacing

TEST_F(AdsTest, TheCounterStopsOneShortOfTheThresholdUntilAnAdIsInStock) {
    // The first finish counts from 0 to 1 with nothing in stock and asks for no ad, since 1 of 3
    // is still short of the point where an ad is needed.
    Finish();
    EXPECT_EQ(ads->adsCount, 1);
    EXPECT_EQ(Logged("GT>> Add Increment: 1/3"), 1);
    EXPECT_TRUE(network->Take().empty());
    // Each of these two finishes would bring the count to 2, where an ad falls due. With nothing
    // in stock the counter is held at 1 and a video is requested each time, hence the two equal
    // loads.
    Finish(GameState::LEVELCOMPLETE);
    Finish();
    EXPECT_EQ(ads->adsCount, 1);
    EXPECT_FALSE(ads->isAdCountMatch());
    EXPECT_EQ(network->Take(), (Requests{"load vadvert", "load vadvert"}));
    EXPECT_EQ(Logged("GT>> Request for video ad"), 2);

    network->Available("iadvert");  // any full-screen ad in stock lets it count on, also past the threshold
    Finish();
    EXPECT_EQ(ads->adsCount, 2);
    // The match already holds at 2 of 3, because the step about to be taken counts as well; at 1
    // it did not.
    EXPECT_TRUE(ads->isAdCountMatch());
    Finish();
    EXPECT_EQ(ads->adsCount, 3);
    // With an ad in stock, counting on requests nothing.
    EXPECT_TRUE(network->Take().empty());
}

// The video wins when both kinds are ready, and the interstitial is used only without it. The
// counter goes back to 0 even in the third case, where nothing could be shown, so the next attempt
// has to be counted up to again.
TEST_F(AdsTest, ATaskAdResetsTheCounterAndShowsTheVideoBeforeTheInterstitial) {
    struct Case {
        bool video, interstitial;
        Requests shown;
        const char* line;
    } cases[] = {
        {true, true, {"show vadvert"}, "GT>> Show video ad"},
        {false, true, {"show iadvert"}, "GT>> Show Interstitial ad"},
        {false, false, {}, "No Ads Available : video Ad On level End"},
    };
    for (const Case& c : cases) {
        adapter->IsVideoAdLoaded = c.video;
        adapter->IsInterstitialAdLoaded = c.interstitial;
        // Preset to a paying kind so that the reset can be seen. A pacing ad that is shown turns
        // it into None, since no reward is due for it; with no ad shown the kind stays.
        ads->rewardType = RewardType::HUD_FreeCoins;
        ads->adsCount = 2;
        log.Clear();
        network->Take();
        ads->ShowAdOnTask();
        EXPECT_EQ(network->Take(), c.shown) << c.line;
        EXPECT_EQ(Logged(c.line), 1);
        EXPECT_EQ(Logged("GT>> Add Show: 0/3"), 1) << c.line;
        EXPECT_EQ(ads->adsCount, 0) << c.line;
        EXPECT_EQ(ads->rewardType, c.shown.empty() ? RewardType::HUD_FreeCoins : RewardType::None) << c.line;
    }
    ads->adsCount = 1;  // below the threshold: nothing
    adapter->IsVideoAdLoaded = true;
    ads->ShowAdOnTask();
    EXPECT_TRUE(network->Take().empty());
    EXPECT_EQ(ads->adsCount, 1);
}

// The flag trades one pacing ad for the video just watched. The first call at count 2 spends the
// flag and keeps the count, so the second call finds the threshold still reached, shows the ad and
// only then resets to 0.
TEST_F(AdsTest, ARewardedVideoWatchedAtTheThresholdSkipsOnePacingAd) {
    adapter->IsVideoAdLoaded = true;
    ads->adsCount = 2;
    ads->isRewardedAdViewBefore = true;
    ads->ShowAdOnTask();
    EXPECT_TRUE(network->Take().empty());
    EXPECT_EQ(Logged("Skip..."), 1);
    EXPECT_FALSE(ads->isRewardedAdViewBefore);
    EXPECT_EQ(ads->adsCount, 2);  // the ad follows at the end of the next task
    ads->ShowAdOnTask();
    EXPECT_EQ(network->Take(), Requests{"show vadvert"});
    EXPECT_EQ(ads->adsCount, 0);

    ads->isRewardedAdViewBefore = true;  // below the threshold the flag is spent all the same
    ads->ShowAdOnTask();
    EXPECT_FALSE(ads->isRewardedAdViewBefore);
}

TEST_F(AdsTest, LeavingAPausedLevelOrAFinishedChallengeRunsTheirAds) {
    // From the pause with the threshold reached: one more step, then the task ad.
    adapter->IsVideoAdLoaded = true;
    // At 2 the match holds, so leaving the pause counts to 3, as the log line shows, and then runs
    // the task ad, which resets to 0.
    ads->adsCount = 2;
    Enter(GameState::PAUSED, GameState::LOADING);
    EXPECT_EQ(Logged("GT>> Add Increment: 3/3"), 1);
    EXPECT_EQ(network->Take(), Requests{"show vadvert"});
    EXPECT_EQ(ads->adsCount, 0);
    // Below the threshold: nothing.
    adapter->IsVideoAdLoaded = true;
    // At 1 there is no match, and the step is not counted either: the counter stays at 1 although
    // an ad is ready.
    ads->adsCount = 1;
    Enter(GameState::PAUSED, GameState::LOADING);
    EXPECT_EQ(ads->adsCount, 1);
    EXPECT_TRUE(network->Take().empty());

    // After a challenge, whatever the counter, unless a video was just watched.
    ads->adsCount = 0;
    // Only the interstitial is ready, so the ad after a challenge falls back from the video in the
    // same order as the task ad.
    adapter->IsVideoAdLoaded = false;
    adapter->IsInterstitialAdLoaded = true;
    Enter(GameState::DAILYCHALLENGECOMPLETE, GameState::LOADING);
    EXPECT_EQ(network->Take(), Requests{"show iadvert"});
    EXPECT_EQ(Logged("GT>> Add Show ChallengeComplete: "), 1);
    adapter->IsInterstitialAdLoaded = true;
    // The watched video cancels this ad as well and the flag is spent by it, while the pacing
    // counter stays out of the matter at 0.
    ads->isRewardedAdViewBefore = true;
    Enter(GameState::DAILYCHALLENGECOMPLETE, GameState::LOADING);
    EXPECT_TRUE(network->Take().empty());
    EXPECT_EQ(Logged("GT>> Add Skip ChallengeComplete: "), 1);
    EXPECT_FALSE(ads->isRewardedAdViewBefore);
    EXPECT_EQ(ads->adsCount, 0);
}

// ---- rewarded videos

TEST_F(AdsTest, ARewardedRequestShowsTheBestReadyAdAndPaysOnceWhenItCloses) {
    struct Case {
        const char* inStock;  // tags loaded, best first
        const char* shown;
    } cases[] = {{"radvert vadvert iadvert", "radvert"}, {"vadvert iadvert", "vadvert"}, {"iadvert", "iadvert"}};
    for (const Case& c : cases) {
        // None of the three tags is contained in another, so a plain text search in the list is
        // enough to pick the ones to announce.
        for (const char* tag : {"radvert", "vadvert", "iadvert"})
            if (std::string(c.inStock).find(tag) != std::string::npos) network->Available(tag);
        paid.clear();
        network->Take();
        // Any full-screen kind in stock makes a rewarded request possible, the interstitial alone
        // included, as the third case shows.
        EXPECT_TRUE(ads->canShowRewardedVideo());
        ads->ShowRewardedVideo(RewardType::HUD_FreeCoins);
        EXPECT_EQ(network->Take(), Requests{std::string("show ") + c.shown});
        network->Display(c.shown);
        EXPECT_TRUE(paid.empty()) << c.shown;  // nothing before the close
        network->Close(c.shown);
        EXPECT_EQ(paid, std::vector<RewardType>{RewardType::HUD_FreeCoins}) << c.shown;
        // The second close finds the completion already used and must not pay again.
        network->Close(c.shown);
        EXPECT_EQ(paid.size(), 1u) << c.shown;
        EXPECT_EQ(network->Take(), Requests{"load radvert"}) << c.shown;  // the next one is preloaded
        // The first case leaves vadvert and iadvert in stock; cleared here, they cannot be picked
        // in a later case that does not list them.
        adapter->IsRewardedAdLoaded = adapter->IsVideoAdLoaded = adapter->IsInterstitialAdLoaded = false;
    }
    EXPECT_EQ(gm->currentState, GameState::GAMEPLAY);
}

TEST_F(AdsTest, WithNothingReadyARewardedRequestEndsInNoAdsAvailableWithoutAReward) {
    EXPECT_FALSE(ads->canShowRewardedVideo());
    // With nothing to show, the request turns into a load and the game moves to NO_ADS_AVAILABLE,
    // with the state it came from kept in previousState. The wait is not reported, because no ad
    // ended it.
    ads->ShowRewardedVideo(RewardType::HUD_FreeCoins);
    EXPECT_EQ(gm->currentState, GameState::NO_ADS_AVAILABLE);
    EXPECT_EQ(gm->previousState, GameState::GAMEPLAY);
    EXPECT_EQ(network->Take(), Requests{"load radvert"});
    EXPECT_EQ(Logged("No Ads Available : Rewarded Video"), 1);
    EXPECT_EQ(rec->Count("rAdShowTime:0"), 0);
    adapter->TestAddClose();  // a stray close pays nothing either
    EXPECT_TRUE(paid.empty());
}

TEST_F(AdsTest, TheWaitBeforeARewardedVideoIsReportedInWholeMinutesWithHalvesToEven) {
    // A quarter second has an exact binary value, so eight steps give exactly 2.0 and the
    // comparisons below need no tolerance.
    for (int i = 0; i < 8; ++i) world.Step(0.25f);  // two seconds of game time, exactly
    ASSERT_EQ(Time::timeAsDouble(), 2.0);
    ads->LoadRewardedVideo();
    EXPECT_EQ(ads->rewardRequestTime, 2.0f);  // the wait starts at the first request...
    ads->rewardRequestTime = 1.0f;
    ads->LoadRewardedVideo();
    EXPECT_EQ(ads->rewardRequestTime, 1.0f);  // ...and later requests leave it alone

    // The seconds are divided by 60 and rounded, an exact half going to the even neighbour: 30 s
    // is 0.5 and gives 0, 90 s is 1.5 and gives 2, 150 s is 2.5 and gives 2, 210 s is 3.5 and
    // gives 4. The neighbours 31 and 149 are ordinary roundings, to 1 and 2.
    struct Case {
        float waited;
        const char* event;
    } cases[] = {{0, "rAdShowTime:0"},    {29, "rAdShowTime:0"},   {30, "rAdShowTime:0"},
                 {31, "rAdShowTime:1"},   {90, "rAdShowTime:2"},   {150, "rAdShowTime:2"},
                 {210, "rAdShowTime:4"},  {149, "rAdShowTime:2"},  {3600, "rAdShowTime:60"}};
    for (const Case& c : cases) {
        // Put back in stock for each case, because the show before it cleared the flag and only a
        // request that finds an ad reports its wait.
        adapter->IsInterstitialAdLoaded = true;
        // The start is moved back while the clock stays at 2 s. For 3600 it becomes -3598, which
        // does no harm as only the difference counts.
        ads->rewardRequestTime = 2.0f - c.waited;
        rec->design.clear();
        ads->ShowRewardedVideo(RewardType::Store_FreeCoins);
        EXPECT_EQ(rec->design.front(), c.event) << c.waited;
        EXPECT_EQ(ads->rewardRequestTime, 2.0f) << c.waited;  // the next wait starts now
    }
}

TEST_F(AdsTest, AnAmazonBuildNeitherAsksForNorShowsAdsNorPays) {
    // Two kinds are announced after the switch, so the silence below is not simply the network
    // having nothing to offer.
    UserPrefs::isAmazonBuild = true;
    network->Available("radvert");
    network->Available("vadvert");
    network->Take();
    rec->design.clear();
    ads->ShowRewardedVideo(RewardType::HUD_FreeCoins);
    // The request stops before its kind is taken over: rewardType does not become HUD_FreeCoins,
    // and the game does not go to NO_ADS_AVAILABLE.
    EXPECT_EQ(ads->rewardType, RewardType::UnlockLevel);
    EXPECT_EQ(gm->currentState, GameState::GAMEPLAY);
    ads->adsCount = 2;
    ads->ShowAdOnTask();
    ads->RequestForAd();
    // Called directly, without an ad, to show that the paying step itself refuses in this build.
    ads->RewardVideoShown();
    EXPECT_TRUE(network->Take().empty());
    EXPECT_TRUE(paid.empty());
    EXPECT_TRUE(rec->design.empty());
}

// ---- music around an ad

class AdsSoundTest : public AdsTest {
protected:
    void SetUp() override {
        AdsTest::SetUp();
        // Made after the base set-up, with one looping game-play track for the state change to
        // start.
        sm = wltest::MakeTestSoundManager({{SoundNames::GAMEPLAYBG, SoundType::LOOP, 20}});
    }
    SoundManager* sm = nullptr;
};

TEST_F(AdsSoundTest, MusicAndEffectsAreQuietFromTheShowToTheCloseWhateverTheGameDoesUnderneath) {
    world.Step();
    gm->SetGameState(GameState::GAMEPLAY);
    ASSERT_FALSE(sm->backgroundMusic->mute());
    network->Available("vadvert");
    adapter->ShowVideo();
    EXPECT_TRUE(sm->backgroundMusic->mute());  // from the show request on
    network->Display("vadvert");
    EXPECT_TRUE(sm->soundeffect->mute());
    // Entering GAMEPLAY is what starts this track, so without a lasting mute the music would come
    // back while the ad is still on screen.
    gm->SetGameState(GameState::GAMEPLAY);  // the next task comes up under the ad
    EXPECT_TRUE(sm->backgroundMusic->mute());
    EXPECT_TRUE(sm->soundeffect->mute());
    network->Close("vadvert");
    EXPECT_FALSE(sm->backgroundMusic->mute());
    EXPECT_TRUE(sm->backgroundMusic->isPlaying());
    EXPECT_FALSE(sm->soundeffect->mute());
    // The quiet is made on the audio sources and not through the player's settings; those must
    // come out unchanged, or a run ended during an ad could keep them off.
    EXPECT_TRUE(UserPrefs::isMusic);
    EXPECT_TRUE(UserPrefs::isSound);
    EXPECT_TRUE(network->soundAllowed);

    // With the player's sound off the ad's own sound is off too.
    UserPrefs::isSound = false;
    // The setting is changed before the show because the show hands it on to the network.
    network->Available("iadvert");
    adapter->ShowInterstitial();
    EXPECT_FALSE(network->soundAllowed);
}

// ---- cross-promotion

TEST_F(AdsTest, CrossPromotionActionsLogTheirKindAndGetItNowOpensOurLink) {
    std::vector<std::string> opened;
    Application::SetOpenUrlHandler([&](const std::string& url) { opened.push_back(url); });
    adapter->DefaultCPURL = "market://details?id=com.wordloom.game";
    // The action decides whether the link opens and the kind decides whether an event is sent, so
    // GetItNow on a Video opens the link without an event. Names are matched with their case:
    // getitnow does nothing.
    struct Case {
        const char* action;
        AdTypes kind;
        const char* event;  // nullptr: none
        bool opens;
    } cases[] = {
        {"GetItNow", AdTypes::CPOverAll, "Tapdaq:Overall:Click", true},
        {"GetItNow", AdTypes::CPCategory, "Tapdaq:Category:Click", true},
        {"GetItNow", AdTypes::Video, nullptr, true},
        {"Cancel", AdTypes::CPOverAll, "Tapdaq:Overall:Close", false},
        {"Cancel", AdTypes::CPCategory, "Tapdaq:Category:Close", false},
        {"Cancel", AdTypes::Rewarded, nullptr, false},
        {"", AdTypes::CPOverAll, nullptr, false},
        {"getitnow", AdTypes::CPOverAll, nullptr, false},
    };
    for (const Case& c : cases) {
        rec->design.clear();
        opened.clear();
        adapter->CrosspromotionAction(c.action, c.kind);
        EXPECT_EQ(rec->design, c.event ? Requests{c.event} : Requests{}) << c.action;
        EXPECT_EQ(opened, c.opens ? Requests{"market://details?id=com.wordloom.game"} : Requests{}) << c.action;
    }
    adapter->DefaultCPURL.clear();  // an empty link still reports the click and opens nothing
    adapter->CrosspromotionAction("GetItNow", AdTypes::CPCategory);
    EXPECT_EQ(rec->design.back(), "Tapdaq:Category:Click");
    EXPECT_TRUE(opened.empty());
}

TEST_F(AdsTest, OurDefaultCreativeIsShownOnlyAtTheLargeSize) {
    auto* image = GameObject::CreateUI("Creative")->AddComponent<Image>();
    auto creative = std::make_shared<Sprite>();
    // Only the large slot is filled, and the loop below confirms that the network serves no
    // picture of its own at any size, so every show here has to fall back to ours.
    adapter->DefaultCPImageLarge = creative;
    for (AdTypes kind : {AdTypes::CPOverAll, AdTypes::CPCategory})
        for (AdSizes size : {AdSizes::Small, AdSizes::Medium, AdSizes::Large}) EXPECT_FALSE(adapter->IsCPLoaded(kind, size));
    adapter->ShowCrosspromotionAd(image, AdTypes::CPCategory, AdSizes::Small);
    EXPECT_EQ(image->sprite, nullptr);
    EXPECT_EQ(Logged("GT >> Could not show Default CP. Image is Probably No Setup"), 1);
    adapter->ShowCrosspromotionAd(image, AdTypes::CPCategory, AdSizes::Large);
    EXPECT_EQ(image->sprite, creative);
    // Two, because the small attempt logged the same line before it found no picture for its size.
    EXPECT_EQ(Logged("GT >> Cp Not Laoded. Showing Default CP"), 2);
    adapter->ShowCrosspromotionAd(image, AdTypes::CPOverAll, AdSizes::Large);
    // Two events for three shows: the small one put up no picture and is not reported. The kind
    // picks the word in the middle.
    EXPECT_EQ(rec->design, (Requests{"Tapdaq:Category:Show_D", "Tapdaq:Overall:Show_D"}));
}

// Adds the two cross-promotion panels and a level flow, so that closing the category panel can be
// followed on into the end of the level.
class PanelsTest : public AdsTest {
protected:
    void SetUp() override {
        AdsTest::SetUp();
        Application::SetOpenUrlHandler([this](const std::string& url) { opened.push_back(url); });
        adapter->DefaultCPURL = "market://details?id=com.wordloom.game";
        adapter->DefaultCPImageLarge = std::make_shared<Sprite>();
        // The panels, their images and the Reference to the flow are wired inside this scope,
        // before a test takes its first world step.
        Engine::BuildScope scope;
        panels = GameObject::Create("Panels")->AddComponent<TapdaqUIManager>();
        panels->Overall = GameObject::CreateUI("Overall");
        panels->Category = GameObject::CreateUI("Category");
        panels->overallImg = panels->Overall->AddComponent<Image>();
        panels->categoryImg = panels->Category->AddComponent<Image>();
        // The career flow at the end of a task, where the category panel stands; it asks for the rate-us prompt.
        GameObject* flowGo = GameObject::Create("Manager");
        flowGo->SetActive(false);  // never starts a task; only its finish step is reached
        flow = flowGo->AddComponent<LevelManager>();
        GameObject::Create("Reference")->AddComponent<Reference>()->levelManager = flow;
    }
    // Sets what the finish step needs to end in ENJOYING: the rate-us prompt still wanted and the
    // play count at its mark. It is called again for each case, because the finish leaves the
    // state changed, and it puts the panel up so that its hiding can be seen.
    void AtLevelEnd() {
        gm->currentState = GameState::LEVELCOMPLETE;
        UserPrefs::showRateUs = true;
        UserPrefs::gamePlayCount = Constants::requiredCount_ToShowEnjoying();
        panels->Category->SetActive(true);
    }
    TapdaqUIManager* panels = nullptr;
    LevelManager* flow = nullptr;
    std::vector<std::string> opened;
};

TEST_F(PanelsTest, StartingAsksForTheFirstRewardedVideoOnceTheNetworkIsReady) {
    // The first frame only starts the network. The rewarded load waits for Configured, so at this
    // point init stands alone.
    world.Step();
    EXPECT_EQ(network->Take(), Requests{"init"});
    EXPECT_EQ(rec->design, Requests{"Tapdaq:Init"});
    EXPECT_TRUE(panels->HiddenOverall);
    network->Configured();
    EXPECT_EQ(network->Take(), Requests{"load radvert"});
    EXPECT_EQ(rec->design, (Requests{"Tapdaq:Init", "Tapdaq:Initialized", "Tapdaq:rAd:Request"}));
    network->Available("radvert");
    network->Configured();  // with one in stock nothing more is asked for
    EXPECT_TRUE(network->Take().empty());
}

TEST_F(PanelsTest, GetItNowOnTheCategoryPanelClicksByTheLevelsParityAndTheLevelFinishGoesOn) {
    // The button sits on the category panel, but the level chooses the kind that is reported: 4 is
    // even and counts as Category, 5 is odd and counts as Overall.
    struct Case {
        int level;
        const char* event;
    } cases[] = {{4, "Tapdaq:Category:Click"}, {5, "Tapdaq:Overall:Click"}};
    for (const Case& c : cases) {
        UserPrefs::currentLevel = c.level;
        AtLevelEnd();
        rec->design.clear();
        opened.clear();
        panels->GetitNowCategory();
        EXPECT_EQ(rec->design, Requests{c.event}) << c.level;
        EXPECT_EQ(opened, Requests{"market://details?id=com.wordloom.game"});
        EXPECT_FALSE(panels->Category->activeSelf());
        EXPECT_EQ(gm->currentState, GameState::ENJOYING) << c.level;  // the level finish went on
    }
    AtLevelEnd();
    rec->design.clear();
    // Cancelling records no event, yet it hides the panel and continues the level finish just as
    // the click does; otherwise the player would be stuck at the end of the level.
    panels->CancelCategory();
    EXPECT_TRUE(rec->design.empty());
    EXPECT_FALSE(panels->Category->activeSelf());
    EXPECT_EQ(gm->currentState, GameState::ENJOYING);
}

TEST_F(PanelsTest, ResultScreensHideTheOverallPanelAndLeaveTheCategoryPanel) {
    world.Step();
    panels->Overall->SetActive(true);
    panels->Category->SetActive(true);
    // Set as if the overall panel were on show, so that the result screen has something to hide
    // and the flag a change to make.
    panels->HiddenOverall = false;
    gm->SetGameState(GameState::WORDCOMPLETE);
    EXPECT_FALSE(panels->Overall->activeSelf());
    EXPECT_TRUE(panels->HiddenOverall);
    EXPECT_TRUE(panels->Category->activeSelf());
    gm->SetGameState(GameState::MAINMENU);  // no served picture: the overall panel is never shown
    EXPECT_FALSE(panels->Overall->activeSelf());
    EXPECT_FALSE(panels->Category->activeSelf());

    // The alternating show puts our creative into the category panel's image, by the level's parity.
    UserPrefs::currentLevel = 3;
    // Level 3 is odd, so the overall kind is chosen, but the picture goes into the category
    // panel's image and the overall image stays empty. Level 4 then takes the category kind, which
    // leaves one Show_D event for each.
    ads->ShowAlternateCategoryOrOverall();
    EXPECT_EQ(Logged("GT>> Overall Shown"), 1);
    EXPECT_EQ(panels->categoryImg->sprite, adapter->DefaultCPImageLarge);
    EXPECT_EQ(panels->overallImg->sprite, nullptr);
    UserPrefs::currentLevel = 4;
    ads->ShowAlternateCategoryOrOverall();
    EXPECT_EQ(Logged("GT>> Category Shown"), 1);
    EXPECT_EQ(rec->Count("Tapdaq:Overall:Show_D"), 1);
    EXPECT_EQ(rec->Count("Tapdaq:Category:Show_D"), 1);
}

}  // namespace
