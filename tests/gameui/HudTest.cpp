// The HUD's own rules: the shared button guard, the coin count-up, the double-reward and surprise-card timers
// and which button the nudge shakes.
#include <algorithm>
#include <set>

#include "core/Constants.h"
#include "core/GameManager.h"
#include "core/LevelManager.h"
#include "core/UserPrefs.h"
#include "platform/engine/Engine.h"
#include "platform/engine/Random.h"
#include "platform/ui/Animator.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"
#include "services/AdsManager.h"
#include "support/DataFolderTest.h"
#include "support/RecordingAnalytics.h"
#include "support/ScriptedAdNetwork.h"
#include "ui/Hud.h"

using namespace wl;

namespace {

// Stands in for the level flow on "Manager": counts the messages the HUD sends it.
class FakeManager : public Behaviour {
public:
    // Messages find their target by these registered names, so they must match what the HUD sends.
    // Registering in the constructor makes them available as soon as the component exists.
    FakeManager() {
        RegisterMethod("GetHintString", [this] { ++hints; });
        RegisterMethod("OnClickGetAnswer", [this] { ++answers; });
        RegisterMethod("CheckCurrentWord", [this] { ++checks; });
    }
    int hints = 0, answers = 0, checks = 0;
};

class HudTest : public wltest::DataFolderTest {
protected:
    void SetUp() override {
        gm = GameObject::Create("GameManager")->AddComponent<GameManager>();
        gm->currentState = GameState::GAMEPLAY;
        manager = GameObject::Create("Manager")->AddComponent<FakeManager>();
        // Holds back Awake for what is created below until SetUp returns, so the Hud wakes with
        // its coin text, reward button and animators already in place. The two managers above are
        // made before it and wake at once.
        Engine::BuildScope scope;
        GameObject* root = GameObject::CreateUI("Hud");
        hud = root->AddComponent<Hud>();
        coins = GameObject::CreateUI("CoinsCount", root->transform())->AddComponent<Text>();
        hud->CoinsCount = coins;
        hud->inGame2XRewardButton = GameObject::CreateUI("Get2X", root->transform());
        for (auto* slot : {&hud->answerPopEffect, &hud->autoComplete, &hud->videoPopEffect}) {
            auto* animator = GameObject::CreateUI("Button", root->transform())->AddComponent<Animator>();
            // The tests read an enabled animator as a shaking button, so the three start at rest.
            animator->SetEnabled(false);
            *slot = animator;
        }
    }
    // Looks for the whole event string, not a part of it.
    bool Logged(const std::string& e) const { return std::find(events.begin(), events.end(), e) != events.end(); }

    GameManager* gm = nullptr;
    FakeManager* manager = nullptr;
    Hud* hud = nullptr;
    Text* coins = nullptr;
    // Bound while the fixture is being constructed, which comes before SetUp, so the recorder is
    // in place before the first HUD or manager object exists.
    std::vector<std::string>& events = wltest::RecordingAnalytics::Install().design;
};

// Each handler either does its work (a state, a design event, a message to the level flow) or nothing.
TEST_F(HudTest, SharedGuardKillsTheListedButtonsOnTheFirstTaskAndEveryButtonButTwoDuringASkip) {
    // One row per button handler, held as a member pointer so that the same steps can run for
    // each. deadOnTaskZero marks the six buttons that must do nothing on the first task.
    struct Case {
        const char* name;
        void (Hud::*click)();
        bool deadOnTaskZero;
    };
    const Case cases[] = {
        {"pause", &Hud::OnClickPause, false},           {"store", &Hud::OnClickAddCoin, true},
        {"bonus", &Hud::OnClickBonusCount, true},       {"challenge", &Hud::OnClickPlayInGameChallenge, false},
        {"wheel", &Hud::OnClickWheelBtn, false},        {"levels", &Hud::OnLevelSelectionBtnClick, false},
        {"free coins", &Hud::OnClickRewardedVideo, true}, {"2x", &Hud::OnClickGet2XReward, false},
        {"skip", &Hud::OnClickSkipLevel, false},        {"shuffle", &Hud::OnClickShuffleLetters, true},
        {"hint", &Hud::OnClickGetHint, false},          {"answer", &Hud::OnClickGetAnswer, true},
        {"auto-answer", &Hud::OnClickGetAutoFill, true},
    };
    // The video buttons reach the ad pacing, which asks the adapter for an ad.
    auto& network = wltest::ScriptedAdNetwork::Install();
    GameObject::Create("AdsManager")->AddComponent<AdsManager>();
    // Lets the new ads manager and the HUD have a first frame before the clicks begin.
    world.Step();
    Hud* h = hud;
    // Clicks one handler and reports whether it left a trace: another game state, a design event,
    // an ad request, or a hint or answer message. State, events and requests are reset first, so
    // the effect of an earlier click is not taken for this one's.
    auto responded = [this, h, &network](const Case& c) {
        gm->currentState = GameState::GAMEPLAY;
        events.clear();
        network.requests.clear();
        // The message counters run on through the test, so a click is judged by the change and not
        // by the total.
        int hints = manager->hints, answers = manager->answers;
        // Set again before each click, so whatever an earlier click did to this flag does not
        // carry over.
        h->enableGetAutoAns = true;
        (h->*c.click)();
        return gm->currentState != GameState::GAMEPLAY || !events.empty() || !network.requests.empty() ||
               manager->hints != hints || manager->answers != answers;
    };
    UserPrefs::TotalCoins = 500;
    for (const Case& c : cases) {
        UserPrefs::playingLevel = 0;
        EXPECT_EQ(responded(c), !c.deadOnTaskZero) << c.name << " on task 0";
        UserPrefs::playingLevel = 3;
        EXPECT_TRUE(responded(c)) << c.name << " on task 3";
        hud->isLevelSkiped = true;
        // Only the level list and the hint button keep working during a skip. The same pair is
        // expected on a complete task, so the value serves both checks.
        bool alive = c.click == &Hud::OnLevelSelectionBtnClick || c.click == &Hud::OnClickGetHint;
        EXPECT_EQ(responded(c), alive) << c.name << " during a skip";
        hud->isLevelSkiped = false;
        LevelManager::isLevelCompleted = true;
        EXPECT_EQ(responded(c), alive) << c.name << " on a complete task";
        // A static flag: left set, it would block the buttons in the next row as well.
        LevelManager::isLevelCompleted = false;
    }
}

TEST_F(HudTest, AnAnswerCostingExactlyTheBalanceIsBoughtAndOneCoinShortOpensTheStore) {
    UserPrefs::playingLevel = 3;
    UserPrefs::totalAnswerCount = 0;
    world.Step();
    UserPrefs::TotalCoins = Hud::AnswerPrice();
    hud->OnClickGetAnswer();
    EXPECT_EQ(manager->answers, 1);
    EXPECT_EQ(gm->currentState, GameState::GAMEPLAY);
    // The price is asked for again instead of being kept from above, so the balance is one coin
    // short of whatever the second answer costs after the first purchase.
    UserPrefs::TotalCoins = Hud::AnswerPrice() - 1;
    hud->OnClickGetAnswer();
    EXPECT_EQ(manager->answers, 1);
    EXPECT_EQ(gm->currentState, GameState::STORE);
}

TEST_F(HudTest, CoinsCountUpAfterAWaitAndSpeedUpForGainsAbove150ForTheRestOfTheScene) {
    UserPrefs::TotalCoins = 50;
    world.Step();  // the first frame shows the balance at once
    EXPECT_EQ(coins->text(), "50");
    EXPECT_FALSE(hud->coinFillerRoutine.IsRunning());

    // A gain of 200, above the 150 at which the count-up changes to the fast speed.
    UserPrefs::TotalCoins = 250;
    hud->UpdateUIData();
    world.RunFor(0.95f);
    EXPECT_EQ(coins->text(), "50");  // waiting for the flying coins
    EXPECT_FLOAT_EQ(hud->coinFillerSpeed, 50);
    world.RunFor(0.25f);
    EXPECT_FLOAT_EQ(hud->coinFillerSpeed, 500);
    // Caught in mid-count: the wait ends between the two checks, and 200 coins at 500 a second
    // take 0.4 s, so the text must lie strictly between the old and the new balance.
    int midway = std::stoi(coins->text());
    EXPECT_GT(midway, 50);
    EXPECT_LT(midway, 250);
    world.RunFor(0.3f);
    EXPECT_EQ(coins->text(), "250");

    // A small gain later in the scene keeps the fast speed.
    UserPrefs::TotalCoins = 260;
    hud->UpdateUIData();
    // With a wait of about one second this leaves roughly 0.05 s for 10 coins. At 500 a second
    // they take 0.02 s, at 50 a second they would take 0.2 s and the text would fall short.
    world.RunFor(1.05f);
    EXPECT_EQ(coins->text(), "260");
}

TEST_F(HudTest, SpendingCountsDownAtTwiceTheSpeedWithoutWaiting) {
    UserPrefs::TotalCoins = 100;
    world.Step();
    UserPrefs::TotalCoins = 75;
    hud->UpdateUIData();
    world.RunFor(0.1f);  // 2 x 50 coins a second: about 10 coins gone
    int shown = std::stoi(coins->text());
    // A count that waited first would still show 100 here. At 100 coins a second about 90 is left,
    // and the margin of 2 allows for whole frames.
    EXPECT_GE(shown, 88);
    EXPECT_LE(shown, 92);
    // The 25 coins take 0.25 s, so 0.3 s in total is enough to settle on the new balance.
    world.RunFor(0.2f);
    EXPECT_EQ(coins->text(), "75");
}

TEST_F(HudTest, DoubleRewardCheckWaitsTheTimeLeftAtTheLastTaskEndButAtLeastTenSeconds) {
    UserPrefs::playingLevel = Constants::showInGame2XAfterlevel();
    world.Step();
    struct Case {
        float leftAtEnd, expectedWait;
    };
    // One remainder below the ten-second minimum and one above it: 4 is raised to 10, while 20 is
    // kept.
    for (Case c : {Case{4, 10}, Case{20, 20}}) {
        hud->inGame2XRewardButton->SetActive(false);
        // Cleared along with the button, so the second case starts from the same state as the
        // first.
        hud->ActiveInGame2XRewardButtonTimer = 0;
        hud->InvokeActiveInGame2XRewardButton(30);
        // Stops with the wanted time left: 26 s of running leave 4, and 10 s leave 20.
        world.RunFor(30 - c.leftAtEnd);
        hud->OnLevelComplete();
        EXPECT_NEAR(hud->InGame2XRewardButtonTimeRemaingOnLevelComplete, c.leftAtEnd, 0.05f);
        // Completing a task cancels the pending check, and the remainder is kept in the field read
        // above.
        EXPECT_FALSE(hud->IsInvoking("ActiveInGame2XRewardButton"));
        // Asks for 30 s again, but the remembered remainder decides: the button must come after 10
        // or 20 s.
        hud->InvokeActiveInGame2XRewardButton(30);
        // The two runs bracket the expected moment, with the button still hidden 0.1 s before it
        // and shown 0.1 s after.
        world.RunFor(c.expectedWait - 0.1f);
        EXPECT_FALSE(hud->inGame2XRewardButton->activeSelf()) << c.leftAtEnd;
        world.RunFor(0.2f);
        EXPECT_TRUE(hud->inGame2XRewardButton->activeSelf()) << c.leftAtEnd;
        EXPECT_TRUE(Logged("GamePlay:2XReward:ShowButton"));
        // Removes any check still pending, which could otherwise show the button during the next
        // case.
        hud->CancelInvoke();
    }
}

TEST_F(HudTest, DoubleRewardButtonStaysHiddenOnEarlyTasksAndWhileAPeriodRuns) {
    world.Step();
    for (bool periodRuns : {false, true}) {
        // Two separate reasons to stay hidden: first a task just below the threshold, then task 9
        // with a reward period that has just begun.
        UserPrefs::playingLevel = periodRuns ? 9 : Constants::showInGame2XAfterlevel() - 1;
        if (periodRuns) UserPrefs::Set2XRewardAvailedTime();
        hud->ActiveInGame2XRewardButtonTimer = 0;
        hud->InvokeActiveInGame2XRewardButton(30);
        // Four times the 30 s delay, so the button has to stay hidden through repeated checks and
        // not only the first.
        world.RunFor(120);
        EXPECT_FALSE(hud->inGame2XRewardButton->activeSelf()) << periodRuns;
        EXPECT_TRUE(hud->IsInvoking("ActiveInGame2XRewardButton"));  // it keeps checking
    }
    EXPECT_FALSE(Logged("GamePlay:2XReward:ShowButton"));
}

TEST_F(HudTest, SurpriseCardIsScheduledOnTheThirdStepOfAChapterThatReachedTheCounter) {
    world.Step();
    struct Case {
        int level, showAt;
        bool showCard, scheduled;
    };
    // The first row meets the conditions, and each later row changes a single input, which shows
    // that level, counter and turn can each prevent the card on its own.
    const Case cases[] = {
        {10, 4, true, true},    // chapter 3, step 2, 3 + 1 >= 4
        {9, 4, true, false},    // step 1
        {10, 5, true, false},   // the counter is not reached yet
        {10, 4, false, false},  // the in-game challenge's turn
    };
    for (const Case& c : cases) {
        // Without this the call scheduled by the first row would still be pending and the next
        // rows would read as scheduled.
        hud->CancelInvoke();
        UserPrefs::playingLevel = c.level;
        UserPrefs::showCardSelectPanelAtLevelIndex = c.showAt;
        UserPrefs::ShowCardOrChallenge = c.showCard;
        hud->InvokeShowInGameCardSelect(8);
        EXPECT_EQ(hud->IsInvoking("ShowInGameCardSelect"), c.scheduled) << c.level << " " << c.showAt;
    }
    // The last row left the turn with the challenge, so the passing values are set again before
    // the delay is run out.
    UserPrefs::showCardSelectPanelAtLevelIndex = 4;
    UserPrefs::ShowCardOrChallenge = true;
    hud->InvokeShowInGameCardSelect(8);
    world.RunFor(8.1f);
    EXPECT_EQ(gm->currentState, GameState::SELECTCARD);
    // Showing the card moves the counter on by the configured step and hands the next turn to the
    // challenge.
    EXPECT_EQ(UserPrefs::showCardSelectPanelAtLevelIndex, 4 + Constants::showCardSelectWithIncreamentWith());
    EXPECT_FALSE(UserPrefs::ShowCardOrChallenge);
    EXPECT_TRUE(Logged("GamePlay:SurpriseCard:ShowPanel"));
}

TEST_F(HudTest, SurpriseCardInAChallengeComesOnceAtTheFirstTaskThenFollowsTheCareerCounters) {
    UserPrefs::currentGameType = UserPrefs::GameType::DailyChallenge;
    UserPrefs::playingLevel = 9;  // step 1: the career rule says no
    world.Step();
    hud->InvokeShowInGameCardSelect(8);
    // Set when the card is scheduled, not when it is shown, since no time has passed since the
    // call.
    EXPECT_TRUE(hud->isCardDisplayed);
    EXPECT_TRUE(hud->IsInvoking("ShowInGameCardSelect"));
    hud->CancelInvoke("ShowInGameCardSelect");
    // The one card of the challenge is used up, so the career rule decides now and refuses step 1.
    // The cancel above makes sure that a pending call could come only from this one.
    hud->InvokeShowInGameCardSelect(8);
    EXPECT_FALSE(hud->IsInvoking("ShowInGameCardSelect"));
}

TEST_F(HudTest, NudgeNeverShakesOnTaskZeroButKeepsReschedulingEvery15Seconds) {
    UserPrefs::playingLevel = 0;
    world.Step();
    hud->InitLevelData();
    for (int i = 0; i < 4; ++i) {
        // The first nudge is due after 10 s and the later ones 15 s apart, so the checks fall at
        // about 10.1, 25.1, 40.1 and 55.1 s.
        world.RunFor(i == 0 ? 10.1f : 15);
        EXPECT_TRUE(hud->IsInvoking("PlayBrainBulbButtonAnimation")) << i;
        for (auto* a : {&hud->answerPopEffect, &hud->autoComplete, &hud->videoPopEffect})
            EXPECT_FALSE((*a)->enabled()) << i;
    }
}

TEST_F(HudTest, NudgeShakesOneButtonForSixSecondsThenRestsItAndComesBackAfter15) {
    UserPrefs::playingLevel = 3;
    world.Step();
    hud->InitLevelData();
    world.RunFor(10.1f);
    EXPECT_TRUE(hud->videoPopEffect->enabled());
    // The next nudge is not scheduled while the button shakes; that happens only when it comes to
    // rest.
    EXPECT_FALSE(hud->IsInvoking("PlayBrainBulbButtonAnimation"));
    world.RunFor(6.1f);
    EXPECT_FALSE(hud->videoPopEffect->enabled());
    // Stopping the animator in mid-shake could leave the button enlarged or shrunk, so the scale
    // must be back at exactly 1.
    EXPECT_EQ(hud->videoPopEffect->transform()->localScale().x, 1);
    EXPECT_TRUE(hud->IsInvoking("PlayBrainBulbButtonAnimation"));
    // Counted from the rest and not from the start of the shake: rest comes at about 16 s and the
    // next shake at about 31 s.
    world.RunFor(15.1f);
    EXPECT_TRUE(hud->videoPopEffect->enabled());
}

TEST_F(HudTest, NudgeChoosesTheButtonByTaskAndBalanceAgainstTheBasePrices) {
    world.Step();
    const int answer = Constants::coinConsume_OnGetAnswer(), autoFill = Constants::coinConsume_OnGetAutoFill();
    // The table relies on this order: with exactly the answer's price in hand, the auto-answer
    // must be out of reach.
    ASSERT_LT(answer, autoFill);
    Animator* A = hud->answerPopEffect.Get();
    Animator* Auto = hud->autoComplete.Get();
    Animator* V = hud->videoPopEffect.Get();
    struct Case {
        int level, coins;
        // The full set of buttons the random choice may return. The comparison is exact, so a
        // missing button fails the row just as an unexpected one does.
        std::set<Animator*> possible;
    };
    const std::vector<Case> cases = {
        {5, 10000, {V}},               // the first tasks always offer the free coins
        {7, 0, {V}},                   // nothing affordable
        {7, answer, {A, V}},           // draw 0: answer; draw 1: the answer needs task 9, the auto-answer is too dear
        {7, autoFill, {A, Auto}},      // draw 0: answer; draw 1: auto-answer
        {9, autoFill, {A}},            // both draws take the answer past task 8
        {9, answer, {A}},
    };
    for (const Case& c : cases) {
        UserPrefs::playingLevel = c.level;
        UserPrefs::TotalCoins = c.coins;
        std::set<Animator*> seen;
        // Repeats the random choice often enough to see each outcome. With two equally likely
        // results, the chance of missing one in 64 draws is 1 in 2^63.
        for (int i = 0; i < 64; ++i) seen.insert(hud->GetCurrentShakeAnimator());
        EXPECT_EQ(seen, c.possible) << "task " << c.level << ", " << c.coins << " coins";
    }
    // A wrong attempt with less than 45 coins always offers the free coins, and re-arms the nudge.
    UserPrefs::playingLevel = 9;
    // One coin below the limit of 45. At task 9 the table above never offers the free coins to a
    // player who can pay, so the low balance has to be what selects them here.
    UserPrefs::TotalCoins = 44;
    hud->PlayBrainBulbBtnOnWrongAttempt();
    EXPECT_TRUE(V->enabled());
    EXPECT_FALSE(A->enabled());
    EXPECT_TRUE(hud->IsInvoking("PlayBrainBulbButtonAnimation"));
}

}  // namespace

namespace {

TEST_F(HudTest, ChapterPicturesChangeAtChapters3And8ThenEveryTenChaptersAndWrapAround) {
    // Four pictures, so the cases after bg3 show the choice starting again at bg0.
    hud->bgSprites = {"bg0", "bg1", "bg2", "bg3"};
    struct Case {
        int level;  // task index; chapter = ceil((index + 1) / 3)
        const char* sprite;
    };
    // Most rows sit on the two sides of a change. Index 5 is chapter 2 and keeps bg0, while index
    // 6 gives ceil(7 / 3) = 3 and bg1. The next changes come at index 21 (chapter 8), 42 (chapter
    // 15) and 72 (chapter 25), where the pictures wrap to bg0; index 102 is chapter 35 and shows
    // bg1.
    const Case cases[] = {{0, "bg0"},  {5, "bg0"},  {6, "bg1"},  {20, "bg1"}, {21, "bg2"},
                          {41, "bg2"}, {42, "bg3"}, {71, "bg3"}, {72, "bg0"}, {102, "bg1"}};
    for (const Case& c : cases) {
        UserPrefs::playingLevel = c.level;
        EXPECT_EQ(hud->GetLevelBG(), c.sprite) << "task " << c.level;
    }
}

TEST_F(HudTest, BonusTargetOfZeroBecomesFourBeforeTheFill) {
    Engine::BuildScope scope;
    hud->BonusCountFill = GameObject::CreateUI("Fill", hud->transform())->AddComponent<Image>();
    // A target of zero would make the fill a division by zero. The update must store 4 first, and
    // one new word then fills 1 / 4 = 0.25.
    UserPrefs::bonusWordCount = 0;
    UserPrefs::newWordsCount = 1;
    hud->UpdateUIData();
    EXPECT_EQ(UserPrefs::bonusWordCount, 4);
    EXPECT_FLOAT_EQ(hud->BonusCountFill->fillAmount, 0.25f);
}

}  // namespace
