// The house-ad network as the ad adapter meets it: answers on later frames, fill and no fill, the shown ad's
// countdown, close and call to action through real taps, rewards only for a video watched to its end, the
// ad over a game screen that must not react, its jingle only with sound on, and a scene load under it.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "platform/audio/Audio.h"
#include "platform/audio/SilentAudioBackend.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Input.h"
#include "platform/engine/Random.h"
#include "platform/engine/RectTransform.h"
#include "platform/engine/Scene.h"
#include "platform/engine/Time.h"
#include "platform/render/HeadlessBackend.h"
#include "platform/sdk/HouseAdNetwork.h"
#include "platform/ui/Button.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/EventSystem.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"
#include "tests/support/EngineTest.h"
#include "tests/support/Player.h"

using namespace wl;

namespace {

// Fixture for driving a HouseAdNetwork from outside. SetUp loads a game scene, Install puts a
// fresh network in place and subscribes to its events, and the tests then load, show and tap while
// stepping `world`. Each event becomes one string in `events`, so a test can compare both the
// order and the content of what the network reported. ShowLoaded covers the usual path from load
// to display, and Since cuts off the events a test has already dealt with.
class HouseAdTest : public wltest::EngineTest {
protected:
    // A game screen under the ad: its canvas, its event system and one full-screen button.
    static void BuildGameScene() {
        GameObject* canvas = GameObject::CreateUI("GameCanvas");
        // The interstitial test compares the ad's sorting order with this 1000, so the two numbers
        // must change together.
        canvas->AddComponent<Canvas>()->sortingOrder = 1000;
        GameObject::Create("EventSystem")->AddComponent<EventSystem>();
        GameObject* button = GameObject::CreateUI("GameButton", canvas->transform());
        button->rectTransform()->Stretch();
        // Stretched over the whole canvas and open to raycasts, the button counts a tap that gets
        // past the ad wherever it lands.
        button->AddComponent<Image>()->raycastTarget = true;
        button->AddComponent<Button>()->onClick.AddListener([] { ++gameClicks; });
    }

    void SetUp() override {
        // The counter is static and outlives a single test, so it has to start again from zero
        // here.
        gameClicks = 0;
        SceneManager::RegisterScene("AdTestGame", BuildGameScene);
        // The second scene uses the same builder, so after a load there is again a "GameButton" to
        // find by name and tap.
        SceneManager::RegisterScene("AdTestNext", BuildGameScene);
        SceneManager::LoadScene("AdTestGame");
        world.Step();
    }

    HouseAdNetwork& Install(HouseAdSettings settings = {}) {
        auto owned = std::make_unique<HouseAdNetwork>(settings);
        // The reference is taken before the move, because `owned` is null afterwards. Moving the
        // pointer does not move the network itself, so the reference still points at the installed
        // object.
        HouseAdNetwork& net = *owned;
        AdNetwork::Install(std::move(owned));
        // Makes a handler for one kind of event. It writes kind, type and tag with spaces between,
        // so "closed" for an interstitial tagged iadvert becomes "closed INTERSTITIAL iadvert".
        // The handler keeps the bare pointer `what`, which is fine for string literals but not for
        // a temporary string.
        auto record = [this](const char* what) {
            return [this, what](const AdEvent& e) {
                events.push_back(std::string(what) + " " + e.adType + " " + e.tag);
                frames.push_back(Time::frameCount());
            };
        };
        connections.push_back(net.onConfigurationLoaded.Subscribe([this] {
            events.push_back("configured");
            frames.push_back(Time::frameCount());
        }));
        connections.push_back(net.onAdAvailable.Subscribe(record("available")));
        connections.push_back(net.onAdNotAvailable.Subscribe(record("not-available")));
        connections.push_back(net.onAdWillDisplay.Subscribe(record("will-display")));
        connections.push_back(net.onAdDidDisplay.Subscribe(record("did-display")));
        connections.push_back(net.onAdClicked.Subscribe(record("clicked")));
        connections.push_back(net.onAdClosed.Subscribe(record("closed")));
        connections.push_back(net.onRewardValidated.Subscribe(record("validated")));
        // Errors get their own handler because the message matters too: "error INTERSTITIAL
        // iadvert: No ad loaded for iadvert".
        connections.push_back(net.onAdError.Subscribe([this](const AdEvent& e) {
            events.push_back("error " + e.adType + " " + e.tag + ": " + e.message);
            frames.push_back(Time::frameCount());
        }));
        return net;
    }

    // Loads and shows an ad of `tag` until it is on the screen and displayed.
    GameObject* ShowLoaded(HouseAdNetwork& net, void (HouseAdNetwork::*load)(const std::string&),
                           void (HouseAdNetwork::*show)(const std::string&), const std::string& tag) {
        (net.*load)(tag);
        // EXPECT is used because ASSERT cannot be used in a function that returns a value. After a
        // failed wait the helper carries on and returns whatever screen the network has, so
        // callers that need the screen check it for null.
        EXPECT_TRUE(world.RunUntil([&] { return net.IsReady(tag); }, 2));
        (net.*show)(tag);
        // `rfind(..., 0) == 0` tests for a prefix. Since did-display has to be the last event, a
        // caller that takes `events.size()` right after this helper counts just what follows the
        // display.
        EXPECT_TRUE(world.RunUntil([&] { return !events.empty() && events.back().rfind("did-display", 0) == 0; }, 1));
        return net.screen();
    }

    static GameObject* Child(const char* name) { return GameObject::Find(name); }
    // A missing object and an inactive one both give false, as does an active object under a
    // hidden parent.
    static bool Shown(const char* name) {
        GameObject* go = Child(name);
        return go && go->activeInHierarchy();
    }
    // `from` must be a size taken from `events` earlier, with no clear in between. If nothing has
    // happened since, the result is empty.
    std::vector<std::string> Since(size_t from) const { return {events.begin() + static_cast<long>(from), events.end()}; }

    static inline int gameClicks = 0;
    std::vector<std::string> events;
    // Filled together with `events`, so the same index gives the frame in which that event
    // arrived.
    std::vector<uint64_t> frames;
    // Tests that install a network in each pass of a loop empty this at the end of the pass,
    // before the next network's subscriptions are added.
    std::vector<Connection> connections;
};

TEST_F(HouseAdTest, LoadsAnswerOnALaterFrameWithTheTypeAndTag) {
    struct Case {
        float fill;
        float delay;
        std::vector<std::string> expected;
        bool ready;
    };
    const Case cases[] = {
        {1, 0, {"configured", "available INTERSTITIAL iadvert", "available VIDEO vadvert", "available REWARD_AD radvert"}, true},
        {1, 0.5f, {"configured", "available INTERSTITIAL iadvert", "available VIDEO vadvert", "available REWARD_AD radvert"}, true},
        {0, 0, {"configured", "not-available INTERSTITIAL iadvert", "not-available VIDEO vadvert", "not-available REWARD_AD radvert"}, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "fill " << c.fill << ", delay " << c.delay);
        events.clear();
        frames.clear();
        // The settings are the fill rate, the load delay in seconds and the seed of the network's
        // generator.
        HouseAdNetwork& net = Install({c.fill, c.delay, 1});
        world.Step();
        const uint64_t requested = Time::frameCount();
        net.Initialise(AdPrivacy{});
        net.LoadInterstitial("iadvert");
        net.LoadVideo("vadvert");
        net.LoadRewardedVideo("radvert");
        EXPECT_TRUE(events.empty()) << "nothing answers inside the request";
        // For a delay of 0.5 this runs 0.4 s, still too early for an answer. The second run adds
        // 0.15 s and ends at 0.55 s, just past the delay.
        world.RunFor(c.delay * 0.8f);
        if (c.delay > 0) {
            EXPECT_TRUE(events.empty()) << "answers wait for the load delay";
        }
        world.RunFor(c.delay * 0.2f + 0.05f);
        EXPECT_EQ(events, c.expected);
        // Strictly greater: an answer in the frame of the request would fail.
        for (uint64_t f : frames) EXPECT_GT(f, requested);
        EXPECT_EQ(net.IsReady("iadvert"), c.ready);
        EXPECT_EQ(net.IsReady("radvert"), c.ready);
        EXPECT_FALSE(net.IsReady("other"));
        connections.clear();
    }
}

TEST_F(HouseAdTest, AFlakyNetworkFillsAboutHalfFromItsOwnGenerator) {
    auto fills = [&](uint64_t seed) {
        events.clear();
        HouseAdNetwork& net = Install({0.5f, 0, seed});
        // The game's generator is seeded after the install and again after the loads. If a load
        // drew from it, `afterLoads` would be a later number of the sequence than the first one
        // drawn after the second seeding.
        Random::InitState(99);
        for (int i = 0; i < 200; ++i) net.LoadVideo("vadvert");
        const float afterLoads = Random::value();
        Random::InitState(99);
        EXPECT_EQ(afterLoads, Random::value()) << "the game's own shuffles see the same numbers with or without ads";
        world.Step();
        int n = 0;
        for (auto& e : events) n += e == "available VIDEO vadvert" ? 1 : 0;
        // Every load gets its own answer, filled or not, although all 200 share one tag. No
        // "configured" is among them because Initialise is not called here.
        EXPECT_EQ(events.size(), 200u);
        connections.clear();
        return n;
    };
    const int first = fills(7);
    // With a fill of 0.5, 200 loads give 100 on average with a standard deviation of about 7, so
    // the limits lie more than four deviations out.
    EXPECT_GT(first, 70);
    EXPECT_LT(first, 130);
    EXPECT_EQ(fills(7), first) << "the same seed fills the same loads";
}

TEST_F(HouseAdTest, AnInterstitialCountsDownShowsItsCloseAfterTwoSecondsAndClosesOnATap) {
    HouseAdNetwork& net = Install({1, 0, 1});
    net.LoadInterstitial("iadvert");
    world.Step();
    ASSERT_TRUE(net.IsReady("iadvert"));
    net.ShowInterstitial("iadvert");
    // Readiness ends inside the show call, before any frame has passed, while the display events
    // come one by one in the next two steps.
    EXPECT_FALSE(net.IsReady("iadvert")) << "a shown ad is used up";
    EXPECT_TRUE(net.IsShowing());
    const size_t start = events.size();
    world.Step();
    EXPECT_EQ(Since(start), (std::vector<std::string>{"will-display INTERSTITIAL iadvert"}));
    GameObject* screen = net.screen();
    ASSERT_NE(screen, nullptr);
    EXPECT_GT(screen->GetComponent<Canvas>()->sortingOrder, 1000) << "above every canvas of the game";
    world.Step();
    EXPECT_EQ(Since(start), (std::vector<std::string>{"will-display INTERSTITIAL iadvert", "did-display INTERSTITIAL iadvert"}));

    EXPECT_EQ(Child(HouseAdNetwork::kCountdownName)->GetComponent<Text>()->text(), "Ad ends in 5 s");
    world.RunFor(1.8f);
    EXPECT_FALSE(Shown(HouseAdNetwork::kCloseButtonName)) << "no close in the first two seconds";
    // The ad covers the game: a tap anywhere below reaches nothing of it.
    wltest::Tap(world, Child("GameButton"));
    EXPECT_EQ(gameClicks, 0);
    world.RunFor(0.2f);
    ASSERT_TRUE(Shown(HouseAdNetwork::kCloseButtonName));
    // About 2 of the 5 seconds have run, which leaves 3 on the label.
    EXPECT_EQ(Child(HouseAdNetwork::kCountdownName)->GetComponent<Text>()->text(), "Ad ends in 3 s");

    // Played to its end it waits for the player, close button shown, countdown gone.
    world.RunFor(3.5f);
    EXPECT_TRUE(net.IsShowing());
    EXPECT_TRUE(Shown(HouseAdNetwork::kCloseButtonName));
    EXPECT_FALSE(Shown(HouseAdNetwork::kCountdownName));
    // Still just the two display events: running out of time does not close an interstitial or
    // report anything.
    EXPECT_EQ(Since(start).size(), 2u);

    wltest::Tap(world, Child(HouseAdNetwork::kCloseButtonName));
    // The network stops showing with the tap itself, the closed event is checked one step later
    // and the removal of the screen one step after that.
    EXPECT_FALSE(net.IsShowing());
    world.Step();
    EXPECT_EQ(events.back(), "closed INTERSTITIAL iadvert");
    EXPECT_EQ(Since(start).size(), 3u);
    world.Step();
    EXPECT_EQ(net.screen(), nullptr);
    // The same tap as the one made under the ad. That it counts now shows that the ad, and not a
    // badly aimed tap, kept the earlier count at zero.
    wltest::Tap(world, Child("GameButton"));
    EXPECT_EQ(gameClicks, 1) << "the game takes taps again once the ad is gone";
}

TEST_F(HouseAdTest, ARewardedVideoIsValidatedOnlyWhenWatchedToItsEnd) {
    struct Case {
        float watched;
        std::vector<std::string> after;
    };
    // Three of the ten seconds earn nothing, while 10.2 s pass the end. The validation must come
    // before the close, so a listener knows of the reward by the time the ad is reported closed.
    const Case cases[] = {
        {3, {"closed REWARD_AD radvert"}},
        {10.2f, {"validated REWARD_AD radvert", "closed REWARD_AD radvert"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "watched " << c.watched << " s");
        events.clear();
        HouseAdNetwork& net = Install({1, 0, 1});
        ASSERT_NE(ShowLoaded(net, &HouseAdNetwork::LoadRewardedVideo, &HouseAdNetwork::ShowRewardedVideo, "radvert"), nullptr);
        EXPECT_TRUE(Shown(HouseAdNetwork::kCloseButtonName)) << "a rewarded video may be closed from the start";
        EXPECT_EQ(Child(HouseAdNetwork::kCountdownName)->GetComponent<Text>()->text(), "Reward in 10 s");
        const size_t start = events.size();
        world.RunFor(c.watched);
        EXPECT_EQ(Shown("RewardEarned"), c.watched >= 10);
        wltest::Tap(world, Child(HouseAdNetwork::kCloseButtonName));
        world.Step();
        EXPECT_EQ(Since(start), c.after);
        connections.clear();
    }
}

TEST_F(HouseAdTest, TheAdOwnsTheKeyboardAndTheBackKeyClosesItOnceItsCloseIsOffered) {
    HouseAdNetwork& net = Install({1, 0, 1});
    int gameKeys = 0;
    Connection keys = Input::onKeyDown.Subscribe([&](KeyCode) { ++gameKeys; });
    // Holds the key for one step, then releases it and types a letter in the next. The result
    // tells whether the game can see the release or the text in that last frame; key presses are
    // counted separately in `gameKeys`.
    auto press = [&](KeyCode key) {
        Input::EnqueueKey(key, true);
        world.Step();
        Input::EnqueueKey(key, false);
        Input::EnqueueText("e");
        world.Step();
        return Input::GetKeyUp(key) || !Input::inputString().empty();
    };
    ASSERT_NE(ShowLoaded(net, &HouseAdNetwork::LoadInterstitial, &HouseAdNetwork::ShowInterstitial, "iadvert"), nullptr);
    EXPECT_FALSE(press(KeyCode::Escape)) << "the back key does not reach the game under the ad";
    EXPECT_FALSE(press(KeyCode::E)) << "nor do typed letters";
    EXPECT_EQ(gameKeys, 0);
    EXPECT_TRUE(net.IsShowing()) << "before its close is offered, back does nothing";
    world.RunFor(2.1f);
    press(KeyCode::Escape);
    EXPECT_FALSE(net.IsShowing());
    world.Step();
    EXPECT_EQ(events.back(), "closed INTERSTITIAL iadvert");
    EXPECT_TRUE(press(KeyCode::Escape)) << "with the ad gone the game has its keys again";
    // One press out of four: the Escape that closed the ad was used up by it and did not reach the
    // game as well.
    EXPECT_EQ(gameKeys, 1);
}

TEST_F(HouseAdTest, TheCallToActionIsAClickAndTheAdStays) {
    HouseAdNetwork& net = Install({1, 0, 1});
    ShowLoaded(net, &HouseAdNetwork::LoadVideo, &HouseAdNetwork::ShowVideo, "vadvert");
    const size_t start = events.size();
    wltest::Tap(world, Child(HouseAdNetwork::kActionButtonName));
    world.Step();
    EXPECT_EQ(Since(start), (std::vector<std::string>{"clicked VIDEO vadvert"}));
    EXPECT_TRUE(net.IsShowing());
    EXPECT_EQ(gameClicks, 0);
    // 4.5 s stay below the five-second wait, and the further 0.6 s take the total past it.
    world.RunFor(4.5f);
    EXPECT_FALSE(Shown(HouseAdNetwork::kCloseButtonName)) << "a video's close waits five seconds";
    world.RunFor(0.6f);
    EXPECT_TRUE(Shown(HouseAdNetwork::kCloseButtonName));
}

TEST_F(HouseAdTest, EachAdBringsTheNextCreative) {
    HouseAdNetwork& net = Install({1, 0, 1});
    std::vector<std::string> sponsors;
    // One ad more than there are creatives, so the last one must come round to the first sponsor
    // again.
    for (int i = 0; i < HouseAdNetwork::kCreativeCount + 1; ++i) {
        ShowLoaded(net, &HouseAdNetwork::LoadInterstitial, &HouseAdNetwork::ShowInterstitial, "iadvert");
        sponsors.push_back(Child("Sponsor")->GetComponent<Text>()->text());
        world.RunFor(2.1f);
        wltest::Tap(world, Child(HouseAdNetwork::kCloseButtonName));
        world.Step();
    }
    for (int i = 0; i < HouseAdNetwork::kCreativeCount; ++i) EXPECT_EQ(sponsors[i], HouseAdNetwork::kCreatives[i].sponsor);
    EXPECT_EQ(sponsors.back(), sponsors.front());
}

TEST_F(HouseAdTest, ShowingWithNothingLoadedOrOverAnotherAdIsAnError) {
    HouseAdNetwork& net = Install({1, 0, 1});
    net.ShowInterstitial("iadvert");
    EXPECT_FALSE(net.IsShowing());
    // Errors wait for a later step just as load answers do, so a caller is not called back from
    // inside its own show call.
    EXPECT_TRUE(events.empty());
    world.Step();
    EXPECT_EQ(events, (std::vector<std::string>{"error INTERSTITIAL iadvert: No ad loaded for iadvert"}));
    EXPECT_EQ(net.screen(), nullptr);

    net.LoadVideo("vadvert");
    net.LoadInterstitial("iadvert");
    world.Step();
    net.ShowVideo("vadvert");
    // Asked for in the same frame as the video: the first show already counts as showing, although
    // its screen has not been displayed yet.
    net.ShowInterstitial("iadvert");
    world.RunFor(0.1f);
    // Searched for in the whole list, because the video's own display events arrive in the same
    // stretch and the error need not be the last.
    EXPECT_NE(std::find(events.begin(), events.end(), "error INTERSTITIAL iadvert: An ad is already showing"), events.end());
    EXPECT_TRUE(net.IsReady("iadvert")) << "the refused ad is kept for later";
    // Both refusals would fit here, as the video is on the screen and its load is used up. The
    // expected message shows that the missing load is reported ahead of the ad already showing.
    net.ShowVideo("vadvert");
    world.Step();
    EXPECT_EQ(events.back(), "error VIDEO vadvert: No ad loaded for vadvert") << "a shown ad is not shown twice";
}

TEST_F(HouseAdTest, TheJinglePlaysOnlyWhenSoundIsAllowed) {
    for (bool allowed : {false, true}) {
        SCOPED_TRACE(allowed ? "sound on" : "sound off");
        auto* silent = SilentAudioBackend::Current();
        ASSERT_NE(silent, nullptr);
        // Drops what was recorded before, so the second pass does not count sounds from the first.
        silent->ClearEvents();
        HouseAdNetwork& net = Install({1, 0, 1});
        net.SetSoundAllowed(allowed);
        ShowLoaded(net, &HouseAdNetwork::LoadInterstitial, &HouseAdNetwork::ShowInterstitial, "iadvert");
        world.RunFor(1);
        int played = 0;
        // The jingle is recognised by its source, which carries the name of the ad's screen; other
        // sounds are not counted.
        for (auto& e : silent->events()) played += e.sourceName == HouseAdNetwork::kScreenName ? 1 : 0;
        EXPECT_EQ(played, allowed ? 1 : 0);
        connections.clear();
    }
}

TEST_F(HouseAdTest, TheAdStaysOverASceneLoadAndStillCloses) {
    HouseAdNetwork& net = Install({1, 0, 1});
    GameObject* screen = ShowLoaded(net, &HouseAdNetwork::LoadRewardedVideo, &HouseAdNetwork::ShowRewardedVideo, "radvert");
    SceneManager::LoadScene("AdTestNext");
    world.RunFor(0.5f);
    // The same object as before the load, not a new screen built for the new scene.
    EXPECT_EQ(net.screen(), screen);
    // Half a second has run, so about 9.5 s remain, which the label still gives as 10.
    EXPECT_EQ(Child(HouseAdNetwork::kCountdownName)->GetComponent<Text>()->text(), "Reward in 10 s");
    wltest::Tap(world, Child("GameButton"));
    EXPECT_EQ(gameClicks, 0) << "the new scene's screen is covered too";
    wltest::Tap(world, Child(HouseAdNetwork::kCloseButtonName));
    world.Step();
    EXPECT_EQ(events.back(), "closed REWARD_AD radvert");
}

// WL_AD_SHOTS=<folder> writes an interstitial and a rewarded video in progress on two phone shapes.
TEST_F(HouseAdTest, Screenshots) {
    const char* folder = std::getenv("WL_AD_SHOTS");
    if (!folder) GTEST_SKIP() << "set WL_AD_SHOTS to a folder to write the pictures";
    std::filesystem::create_directories(folder);
    for (auto [w, h] : {std::pair{1080, 1920}, std::pair{1080, 2340}}) {
        HeadlessBackend backend(w, h);
        ASSERT_TRUE(backend.ok());
        HouseAdNetwork& net = Install({1, 0, 1});
        for (int i = 0; i < HouseAdNetwork::kCreativeCount; ++i) {
            // Odd numbers are rewarded videos, so the pictures alternate between the two kinds
            // while going through the creatives.
            const bool rewarded = i % 2 == 1;
            if (rewarded)
                ShowLoaded(net, &HouseAdNetwork::LoadRewardedVideo, &HouseAdNetwork::ShowRewardedVideo, "radvert");
            else
                ShowLoaded(net, &HouseAdNetwork::LoadInterstitial, &HouseAdNetwork::ShowInterstitial, "iadvert");
            // 2.4 s is past the interstitial's two-second wait, so its close button is in the
            // picture and can be tapped below. 3.2 s leaves the rewarded video in the middle of
            // its ten.
            world.RunFor(rewarded ? 3.2f : 2.4f);
            backend.BeginFrame(Color::Black());
            Canvas::RenderAll(backend);
            backend.Present();
            // Gives names such as ad_1_rewarded_1080x1920.png; the size keeps the two shapes from
            // overwriting each other.
            const std::string name = std::string(folder) + "/ad_" + std::to_string(i) + (rewarded ? "_rewarded_" : "_interstitial_") +
                                     std::to_string(w) + "x" + std::to_string(h) + ".png";
            EXPECT_TRUE(backend.SaveScreenshot(name));
            // The ad has to be closed before the next pass, since a show over another ad is
            // refused and ShowLoaded would wait in vain.
            wltest::Tap(world, Child(HouseAdNetwork::kCloseButtonName));
            world.RunFor(0.1f);
        }
        // A rewarded video played to its end.
        ShowLoaded(net, &HouseAdNetwork::LoadRewardedVideo, &HouseAdNetwork::ShowRewardedVideo, "radvert");
        world.RunFor(10.5f);
        backend.BeginFrame(Color::Black());
        Canvas::RenderAll(backend);
        backend.Present();
        EXPECT_TRUE(backend.SaveScreenshot(std::string(folder) + "/ad_rewarded_end_" + std::to_string(w) + "x" + std::to_string(h) + ".png"));
        connections.clear();
    }
}

}  // namespace
