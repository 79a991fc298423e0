// The pop-up panel component on small panels built here: the dispatcher, back and close along the state stack,
// the video buttons, the result panels' rewards and double rewards, the bonus-word claim, the surprise card
// and the special offer's timer.
#include <algorithm>
#include <functional>
#include <set>

#include "core/DailyChallengeManager.h"
#include "core/Constants.h"
#include "core/GameData.h"
#include "core/GameManager.h"
#include "core/UserPrefs.h"
#include "platform/audio/SilentAudioBackend.h"
#include "platform/engine/Engine.h"
#include "platform/engine/Input.h"
#include "platform/engine/Random.h"
#include "platform/engine/Scene.h"
#include "platform/engine/base/Clock.h"
#include "platform/render/HeadlessBackend.h"
#include "platform/ui/Button.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/GridLayoutGroup.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"
#include "platform/ui/VerticalLayoutGroup.h"
#include "platform/engine/RectTransform.h"
#include "platform/engine/Screen.h"
#include "platform/engine/Application.h"
#include "services/AdsManager.h"
#include "services/GAInitializer.h"
#include "services/IAPStoreManager.h"
#include "services/SocialManager.h"
#include "services/SpecialOffersDetails.h"
#include "platform/sdk/LocalBilling.h"
#include "support/RecordingShareSheet.h"
#include "support/DataFolderTest.h"
#include "support/RecordingAnalytics.h"
#include "ui/PopUp.h"
#include "ui/SoundManager.h"
#include "ui/SubMenuManager.h"
#include "ui/Toast.h"

using namespace wl;

namespace {

// Drives the panel component through real state changes: a test fills the registry with synthetic
// templates, sets a sequence of game states, and takes the panel the sub-menu manager then shows.
// From there it presses buttons by name, sends the back key or fires the reward event. The outcome
// is read from the game state, the counters in UserPrefs, the recorded analytics events and the
// panel's own texts and objects. Registry must run before Open, because the manager it creates is
// what Open reads the panel from. UserPrefs is static, so coin checks compare a value taken
// beforehand with one taken after.
const std::string kX2 = "<color=#ff0000>x2</color>";

// One template per state, every field of the component wired to a plain object, so each panel type can run.
TemplateRef Panel(GameState type) {
    // The builder captures type by value, so it still holds its own copy once Panel has returned.
    return MakeTemplate("Panel" + GameStateName(type), [type](GameObject& root) {
        auto* p = root.AddComponent<PopUp>();
        p->MenuType = type;
        auto node = [&](const std::string& name, Transform* parent = nullptr) {
            return GameObject::CreateUI(name, parent ? parent : root.transform());
        };
        // Each text sits in a row of its own, hidden until a panel shows it.
        auto text = [&](const std::string& name) {
            // The row is switched off, not the text inside it, so whether a text shows is read
            // from its parent's activeSelf. The surprise card test depends on this to tell which
            // prize is on screen.
            GameObject* row = node(name + "Row");
            row->SetActive(false);
            return node(name, row->transform())->AddComponent<Text>();
        };
        // Music, Sound and Vibration share this parent, while Analytics hangs directly from the
        // root. The bonus-word test reaches the group as Music's parent, so moving Music elsewhere
        // would make that check look at the wrong object.
        GameObject* toggles = node("Toggles");
        p->Music = node("Music", toggles->transform());
        p->Sound = node("Sound", toggles->transform());
        p->Vibration = node("Vibration", toggles->transform());
        p->Analytics = node("Analytics");
        for (auto& t : {p->Music, p->Sound, p->Vibration, p->Analytics}) t->AddComponent<Image>();
        // Each of these on/off pairs uses a different button shape, so a switch that picked up
        // another one's sprite shows up as a wrong name in the settings test.
        p->AnalyticsEnable = "sprites/button_round_primary", p->AnalyticsDisable = "sprites/button_round_disabled";
        p->MusicEnable = "sprites/button_pill_green", p->MusicDisable = "sprites/button_pill_disabled";
        p->SoundEnable = "sprites/button_rect_green", p->SoundDisable = "sprites/button_rect_disabled";
        p->versionText = text("Version");
        p->completionrewardText = text("Completion");
        p->doubleRewardText = text("Double");
        p->coinsTxt = text("Coins");
        p->answersTxt = text("Answers");
        p->hintsTxt = text("Hints");
        p->timerTxt = text("Timer");
        p->levelNumberTxt = text("Level");
        p->ProgressFill = node("Fill")->AddComponent<Image>();
        p->nextBtn = node("Next");
        p->nextBtn->AddComponent<Button>();
        p->homeBtn = node("Home");
        p->doubleRewardBtn = node("DoubleReward");
        p->coinStartPosition = node("CoinStart")->transform();
        p->coinEndPosition = node("CoinEnd")->transform();
        p->SelectCardPanel = node("SelectCard");
        p->CardSelectedPanel = node("CardSelected");
        p->SelectedCardRewardPanel = node("CardReward");
        // The three cards start active, so the surprise card test's count of one proves that the
        // panel hid the other two.
        for (int i = 0; i < 3; ++i) p->cardsToSelect.push_back(node("Card" + std::to_string(i)));
        // Levels and Restart each get a parent of their own carrying a layout group, because the
        // pause test reads the spacing from that parent. The starting values, 20 and 40, differ
        // from the 60 and -120 expected later, so an untouched layout fails the check.
        p->levelSelection = node("Levels", node("Grid")->transform());
        p->levelSelection->transform()->parent()->gameObject()->AddComponent<GridLayoutGroup>()->spacing = {20, 0};
        p->restartBtn = node("Restart", node("List")->transform());
        p->restartBtn->transform()->parent()->gameObject()->AddComponent<VerticalLayoutGroup>()->spacing = 40;
        // Starts stretched over its parent, which gives anchorMin (0, 0). The last test tells a
        // centred card from an untouched one by that value.
        GameObject* bg = node("Background");
        bg->rectTransform()->Stretch();
        p->popupBG = bg->rectTransform();
        p->FreePlayGroup = node("FreePlay");
        p->RewardedVideoGroup = node("RewardedVideo");
    });
}

// Shared setup for the panel tests. The fixture provides the templates and the game manager; the
// registry is left to each test, since many of them change its entries first.
class PopUpTest : public wltest::DataFolderTest {
protected:
    // The recorder goes in first, so events logged by anything created later are captured. The
    // scenes have empty builders because only their names matter here, and the step lets the load
    // finish before objects are created in the scene. Each template is registered under "Test/"
    // plus its state name, the same path Registry writes into its entries.
    void SetUp() override {
        rec = &wltest::RecordingAnalytics::Install();
        SceneManager::RegisterScene("GamePlay", [] {});
        SceneManager::RegisterScene("DailyChallenge", [] {});
        SceneManager::LoadScene("GamePlay");
        world.Step();
        gm = GameObject::Create("GameManager")->AddComponent<GameManager>();
        BuildSound();
        for (GameState s : {GameState::PAUSED, GameState::SETTINGS, GameState::STORE, GameState::NO_ADS_AVAILABLE,
                            GameState::SELECTCARD, GameState::LEVELCOMPLETE, GameState::WORDCOMPLETE,
                            GameState::WHEELOFFORTUNE, GameState::BONUSWORD, GameState::SPECIALOFFER,
                            GameState::DAILYCHALLENGECOMPLETE, GameState::FREECOINSAFTERSTORE, GameState::SHARE,
                            GameState::INGAMECHALLENGE, GameState::RATEUS})
            Resources::RegisterTemplate("Test/" + GameStateName(s), Panel(s));
    }
    // The scope stays open until the sources and clips are assigned, so the component's fields are
    // filled before the scope ends. BUTTONCLICK is the one clip supplied, and it is the name
    // Clicks counts.
    void BuildSound() {
        Engine::BuildScope scope;
        auto* root = GameObject::Create("SoundManager");
        auto* sm = root->AddComponent<SoundManager>();
        sm->soundeffect = GameObject::Create("Effects", root->transform())->AddComponent<AudioSource>();
        sm->popupSounds = GameObject::Create("Popup", root->transform())->AddComponent<AudioSource>();
        sm->clips = {{SoundNames::BUTTONCLICK, AudioClip::FromLength("BUTTONCLICK", 0.1f), SoundType::ONESHOT}};
    }
    // The registry: every test panel, with the changes a test asks for.
    void Registry(const std::function<void(std::vector<SubMenu>&)>& change = {}) {
        // A test can call Registry more than once. The old manager is destroyed at once rather
        // than at the end of a frame, so that two managers do not answer the same state change.
        if (smm) DestroyImmediate(smm->gameObject());
        Engine::BuildScope scope;
        smm = GameObject::Create("SubMenuManager")->AddComponent<SubMenuManager>();
        std::vector<SubMenu> entries;
        // This list has to match the one in SetUp, or an entry would point at a path with no
        // template. LEVEL_SELECTION_MENU is left out, and the "Levels" button case relies on that.
        // GAMEPLAY, MAINMENU and DAILYCHALLENGE have no entry either, so setting them opens no
        // panel.
        for (GameState s : {GameState::PAUSED, GameState::SETTINGS, GameState::STORE, GameState::NO_ADS_AVAILABLE,
                            GameState::SELECTCARD, GameState::LEVELCOMPLETE, GameState::WORDCOMPLETE,
                            GameState::WHEELOFFORTUNE, GameState::BONUSWORD, GameState::SPECIALOFFER,
                            GameState::DAILYCHALLENGECOMPLETE, GameState::FREECOINSAFTERSTORE, GameState::SHARE,
                            GameState::INGAMECHALLENGE, GameState::RATEUS}) {
            SubMenu m;
            m.path = "Test/" + GameStateName(s);
            m.type = s;
            entries.push_back(m);
        }
        // The change works on the local list before the manager receives it, so a test may edit
        // entries or erase them. The check is needed because calling an empty std::function
        // throws.
        if (change) change(entries);
        smm->subMenus = entries;
    }
    // Sets the states in order, then lets the last panel open (its first frame).
    PopUp* Open(std::initializer_list<GameState> states) {
        // The states are set back to back with no frame between them, and the earlier ones form
        // the stack that back and close walk. {GAMEPLAY, PAUSED}, for instance, shows the pause
        // panel with GAMEPLAY beneath it.
        for (GameState s : states) gm->SetGameState(s);
        world.Step();
        return Shown();
    }
    // Gives null when no panel is up, when the manager's reference is to a destroyed object, or
    // when the object carries no PopUp. It dereferences smm, so Registry must have run.
    PopUp* Shown() const {
        auto* go = smm->currentSubMenu.Get();
        return go ? go->GetComponent<PopUp>() : nullptr;
    }
    // Press and release go into separate frames, so the key is seen going down in one and up in
    // the next, and a second call counts as a new press. The last step lets pending destruction
    // finish before a test counts the panels left.
    void BackKey() {
        Input::EnqueueKey(KeyCode::Escape, true);
        world.Step();
        Input::EnqueueKey(KeyCode::Escape, false);
        world.Step();
        world.Step();  // destroyed panels are gone
    }
    // Counts since the last ClearEvents, so a test clears the audio events just before the presses
    // it wants to measure.
    int Clicks() const {
        int n = 0;
        for (auto& e : SilentAudioBackend::Current()->events()) n += e.clipName == "BUTTONCLICK" ? 1 : 0;
        return n;
    }
    // Matches the whole event string, and an event from an earlier case still counts until the
    // list is cleared. The bonus-word test clears it for each case, because there the absence of
    // an event matters too.
    bool Logged(const std::string& e) const { return std::count(rec->design.begin(), rec->design.end(), e) > 0; }
    static std::string TextOf(const Ref<Text>& t) { return t ? t->text() : "<none>"; }
    static std::string SpriteOf(const Ref<GameObject>& go) {
        auto* image = go->GetComponent<Image>();
        if (!image || !image->sprite) return "<none>";
        const std::string& n = image->sprite->name;
        return n.substr(n.find_last_of('/') + 1);
    }

    // Created with the fixture object, so it is in place before SetUp runs. The size is a tall
    // portrait screen, 960 / 540 = 1.78, which the last test sets again after trying a shorter
    // one.
    std::unique_ptr<HeadlessBackend> backend = std::make_unique<HeadlessBackend>(540, 960);  // loads the sprites
    // The three pointers below are borrowed, not owned. rec and gm are filled in by SetUp, while
    // smm stays null until a test calls Registry and changes with each further call.
    wltest::RecordingAnalytics* rec = nullptr;
    GameManager* gm = nullptr;
    SubMenuManager* smm = nullptr;
};

TEST_F(PopUpTest, APressPlaysTheClickAndAnUnknownOrEmptyNameDoesNothingMore) {
    Registry();
    PopUp* pause = Open({GameState::GAMEPLAY, GameState::PAUSED});
    ASSERT_NE(pause, nullptr);
    EXPECT_TRUE(Logged("GamePlay:PanelShown:PAUSED"));
    // Taken after opening, because showing the panel logs an event of its own. An equal count at
    // the end means the three presses logged nothing.
    const size_t events = rec->design.size();
    SilentAudioBackend::Current()->ClearEvents();
    pause->OnButtonPress("NoSuchButton");
    pause->OnButtonPress("");
    pause->OnButtonPress("HomeRevive");
    world.Step();
    EXPECT_EQ(Clicks(), 3);
    EXPECT_EQ(gm->currentState, GameState::PAUSED);
    EXPECT_EQ(Shown(), pause);
    EXPECT_EQ(rec->design.size(), events);
}

// Each press is expected to give two clicks, one event and the state in the last column. "Levels"
// still clicks and logs although its panel is not registered; the state is what stays at PAUSED.
TEST_F(PopUpTest, ButtonsThatLeaveForAnotherScreenClickTwiceAndStayWhenThatScreenIsNotThere) {
    Registry();
    struct Case {
        const char* id;
        const char* event;
        GameState after;
    } cases[] = {
        {"Restart", "Pause:Restart", GameState::LOADING},
        {"Levels", "Pause:Levels", GameState::PAUSED},  // no level selection panel registered: stay
        {"feedback", "Settings:Review", GameState::RATEUS},
        {"LevelSelectionStore", "LevelSelection:Store", GameState::STORE},
    };
    for (const Case& c : cases) {
        PopUp* pause = Open({GameState::GAMEPLAY, GameState::PAUSED});
        ASSERT_NE(pause, nullptr);
        SilentAudioBackend::Current()->ClearEvents();
        pause->OnButtonPress(c.id);
        EXPECT_EQ(Clicks(), 2) << c.id;
        EXPECT_TRUE(Logged(c.event)) << c.id;
        EXPECT_EQ(gm->currentState, c.after) << c.id;
        // Drops calls the press may have left scheduled on the game manager, so they cannot fire
        // during the next case and change its state.
        gm->CancelInvoke();
        world.Step();
    }
    EXPECT_TRUE(log.Contains("No panel for LEVEL_SELECTION_MENU yet; staying in PAUSED"));

    // Sharing opens the share sheet with the game's link, then backs out of the panel; a social network's button
    // with its app missing opens that app's store page and shares nothing.
    std::vector<wltest::RecordingShareSheet::Shared> shares;
    // The sheet writes into the local list, so the test can check both that the social button
    // shared nothing and that the later press shared exactly once.
    ShareSheet::Install(std::make_unique<wltest::RecordingShareSheet>(&shares));
    std::vector<std::string> opened;
    Application::SetOpenUrlHandler([&](const std::string& url) { opened.push_back(url); });
    GameObject::Create("SocialManager")->AddComponent<SocialManager>();
    // One panel serves both presses. MAINMENU lies beneath it, and that is the state expected once
    // Share_More has backed out.
    PopUp* share = Open({GameState::MAINMENU, GameState::SHARE});
    share->OnButtonPress("Share_Facebook");
    EXPECT_TRUE(shares.empty());
    EXPECT_EQ(opened, std::vector<std::string>{"market://details?id=com.facebook.katana"});
    share->OnButtonPress("Share_More");
    EXPECT_TRUE(Logged("Share:More"));
    ASSERT_EQ(shares.size(), 1u);
    EXPECT_EQ(shares[0].title, "I Love This Game");
    EXPECT_EQ(shares[0].text, "I love this game. Let's play togather. " + Constants::ANDROID_SHARE_LINK());
    EXPECT_EQ(gm->currentState, GameState::MAINMENU);
}

TEST_F(PopUpTest, BackAndCloseReturnAlongTheStack) {
    // Two entries differ from the defaults. SHARE gets a fixed previous state that disagrees with
    // the stack used below, so the test can tell which of the two wins.
    Registry([](std::vector<SubMenu>& e) {
        for (auto& m : e) {
            if (m.type == GameState::SHARE) {
                m.PreviousStateType = SubMenu::PreviosStateType::Custom;
                m.PreviousState = GameState::MAINMENU;
            }
            if (m.type == GameState::SELECTCARD) m.AutoDestroyOnNext = false;  // kept under the no-video notice
        }
    });
    // Pause: the back key resumes.
    Open({GameState::GAMEPLAY, GameState::PAUSED});
    BackKey();
    EXPECT_EQ(gm->currentState, GameState::GAMEPLAY);
    EXPECT_EQ(FindObjectsOfType<PopUp>().size(), 0u);
    // Settings over the main menu: the cross logs, then closes.
    Open({GameState::MAINMENU, GameState::SETTINGS});
    BackKey();
    EXPECT_EQ(gm->currentState, GameState::MAINMENU);
    EXPECT_TRUE(Logged("Settings:CrossButton"));
    // An entry with a designed previous state goes there, whatever the stack says.
    Open({GameState::GAMEPLAY, GameState::SHARE});
    BackKey();
    EXPECT_EQ(gm->currentState, GameState::MAINMENU);
    // A panel opened over the surprise card closes to the running mode's play, not back to the card.
    Open({GameState::GAMEPLAY, GameState::SELECTCARD, GameState::NO_ADS_AVAILABLE});
    // Confirms that the card really lies under the notice. Without this, the later count of zero
    // panels would not show that closing the notice removed the card as well.
    ASSERT_EQ(FindObjectsOfType<PopUp>().size(), 2u);
    BackKey();
    EXPECT_EQ(gm->currentState, GameState::GAMEPLAY);
    EXPECT_EQ(FindObjectsOfType<PopUp>().size(), 0u);  // the card kept under it went too
    // The running mode decides where the close leads. With the same two panels open, the result is
    // now DAILYCHALLENGE where it was GAMEPLAY before.
    UserPrefs::currentGameType = UserPrefs::GameType::DailyChallenge;
    Open({GameState::DAILYCHALLENGE, GameState::SELECTCARD, GameState::NO_ADS_AVAILABLE});
    BackKey();
    EXPECT_EQ(gm->currentState, GameState::DAILYCHALLENGE);
    // Resume has no such rule: it pops.
    Open({GameState::SELECTCARD, GameState::PAUSED});
    Shown()->OnButtonPress("Resume");
    EXPECT_EQ(gm->currentState, GameState::SELECTCARD);
}

TEST_F(PopUpTest, TheBackKeyLeavesResultWheelAndCardPanelsAndWaitsForTheBusyIndicator) {
    Registry();
    // These panels must ignore the key. Comparing the pointer as well as the state shows that the
    // panel was neither closed nor replaced by a new copy.
    for (GameState s : {GameState::LEVELCOMPLETE, GameState::WORDCOMPLETE, GameState::WHEELOFFORTUNE,
                        GameState::SELECTCARD}) {
        PopUp* panel = Open({GameState::GAMEPLAY, s});
        BackKey();
        EXPECT_EQ(gm->currentState, s) << GameStateName(s);
        EXPECT_EQ(Shown(), panel);
    }
    PopUp* pause = Open({GameState::GAMEPLAY, GameState::PAUSED});
    // The test builds its own toast and asserts that Toast::current returns it, so the indicator
    // switched on here belongs to the toast that other code gets from current().
    auto* toast = GameObject::CreateUI("Toast")->AddComponent<Toast>();
    toast->activityIndicator = GameObject::CreateUI("Busy", toast->transform());
    ASSERT_EQ(Toast::current(), toast);
    toast->ShowActivityIndicator();
    BackKey();
    EXPECT_EQ(gm->currentState, GameState::PAUSED);
    EXPECT_EQ(Shown(), pause);
    toast->HideActivityIndicator();
    // The same key works as soon as the indicator is hidden, which shows that the indicator was
    // what held it back.
    BackKey();
    EXPECT_EQ(gm->currentState, GameState::GAMEPLAY);
}

// The stack after the first back key still has the store below the free-coins offer, yet closing
// the offer must lead to play and not reopen the store. The second half removes the offer's entry,
// and the store then closes straight to play.
TEST_F(PopUpTest, ClosingTheStoreWithoutAPurchaseOffersFreeCoinsWhenThatPanelExists) {
    Registry();
    Open({GameState::GAMEPLAY, GameState::STORE});
    BackKey();
    EXPECT_EQ(gm->currentState, GameState::FREECOINSAFTERSTORE);
    BackKey();
    EXPECT_TRUE(Logged("FreeCoins:Close"));
    EXPECT_EQ(gm->currentState, GameState::GAMEPLAY);

    Registry([](std::vector<SubMenu>& e) {
        std::erase_if(e, [](const SubMenu& m) { return m.type == GameState::FREECOINSAFTERSTORE; });
    });
    // STORE alone is enough here, because the first half ended in GAMEPLAY and that is the state
    // left beneath it.
    Open({GameState::STORE});
    BackKey();
    EXPECT_EQ(gm->currentState, GameState::GAMEPLAY);
}

TEST_F(PopUpTest, VideoButtonsPopTheStateAndKeepThePanelOnlyWhenItsEntrySaysSo) {
    for (bool autoDestroy : {true, false}) {
        Registry([&](std::vector<SubMenu>& e) {
            for (auto& m : e)
                if (m.type == GameState::FREECOINSAFTERSTORE) m.AutoDestroyOnNext = autoDestroy;
        });
        PopUp* offer = Open({GameState::GAMEPLAY, GameState::FREECOINSAFTERSTORE});
        // Held as a Ref because the press may destroy the panel. The Ref then tests false, whereas
        // the raw offer pointer would be left dangling.
        Ref<GameObject> panel = offer->gameObject();
        offer->OnButtonPress("WatchVideoOnStoreClose");
        world.Step();
        EXPECT_EQ(gm->currentState, GameState::GAMEPLAY);
        EXPECT_TRUE(Logged("FreeCoins:WatchVideo"));
        EXPECT_EQ(static_cast<bool>(panel), !autoDestroy);
        // A kept panel is removed by hand, so it does not remain after the case.
        if (panel) DestroyImmediate(panel.Get());
    }
}

// The first video pays the panel's reward held between 25 and 75: 10 gives 25, 200 gives 75, and
// 75 stays as it is. Each further video adds 15, so the last case reaches 240 on its twelfth
// video; the thirteenth would be 255 and is cut to 250, as is the one after.
TEST_F(PopUpTest, DoubleRewardsGrowByFifteenFromAtLeast25AndNeverPassTwoHundredFifty) {
    Registry();
    struct Case {
        GameState panel;
        int reward;
        std::vector<int> paid;  // each video in turn
    } cases[] = {
        {GameState::LEVELCOMPLETE, 10, {25, 40, 55}},
        {GameState::LEVELCOMPLETE, 200, {75, 90, 105}},
        {GameState::WORDCOMPLETE, 5, {25, 40}},
        {GameState::LEVELCOMPLETE, 75, {75, 90, 105, 120, 135, 150, 165, 180, 195, 210, 225, 240, 250, 250}},
    };
    for (const Case& c : cases) {
        auto& config = Constants::gameData()->configuration;
        // Both settings get the case's reward, so the same table works for the chapter panel and
        // the step panel.
        config.coinReward_OnCompleteLevel = c.reward;
        config.coinReward_OnCompleteLevelTask = c.reward;
        PopUp* panel = Open({GameState::GAMEPLAY, c.panel});
        panel->PlayCoinEffectonLevelEnd(0);
        EXPECT_EQ(TextOf(panel->completionrewardText), "+" + std::to_string(c.reward));
        int total = c.reward;
        for (int paid : c.paid) {
            // Read again before each video, so the difference is that one grant and leaves out
            // earlier ones.
            const int before = UserPrefs::TotalCoins;
            AdsManager::rewardUser.Invoke(RewardType::DOUBLE_REWARD);
            EXPECT_EQ(UserPrefs::TotalCoins - before, paid) << c.reward;
            total += paid;
        }
        EXPECT_EQ(TextOf(panel->completionrewardText), "+" + std::to_string(total));
        if (c.panel == GameState::WORDCOMPLETE) {
            // After two doubles a step panel reads r + the first two double rewards.
            EXPECT_EQ(total, 5 + Constants::GetDoubleRewardAmount(5, 0) + Constants::GetDoubleRewardAmount(5, 1));
            // The step case has paid 25 and 40, so the next offer is 40 + 15 = 55. The completion
            // text has meanwhile reached 5 + 25 + 40 = 70.
            EXPECT_EQ(TextOf(panel->doubleRewardText), "+55");  // the next offer
        }
        gm->SetGameState(GameState::GAMEPLAY);
        world.Step();
    }
    // A panel that offers no double reward pays none.
    const int before = UserPrefs::TotalCoins;
    Open({GameState::GAMEPLAY, GameState::PAUSED});
    AdsManager::rewardUser.Invoke(RewardType::DOUBLE_REWARD);
    EXPECT_EQ(UserPrefs::TotalCoins, before);
}

TEST_F(PopUpTest, DuringADoubleRewardPeriodGrantsAreDoubledAndTextsCarryTheRedMarker) {
    Registry();
    UserPrefs::inGame2XRewardAvailable = true;
    PopUp* step = Open({GameState::GAMEPLAY, GameState::WORDCOMPLETE});
    step->PlayCoinEffectonLevelEnd(0);
    // The texts keep the undoubled amounts and add the marker. The video below is offered as +25
    // but pays 50, the completion text moves from 5 to 5 + 25 = 30, and the next offer is 25 + 15
    // = 40.
    EXPECT_EQ(TextOf(step->completionrewardText), "+5" + kX2);
    EXPECT_EQ(TextOf(step->doubleRewardText), "+25" + kX2);
    const int before = UserPrefs::TotalCoins;
    AdsManager::rewardUser.Invoke(RewardType::DOUBLE_REWARD);
    EXPECT_EQ(UserPrefs::TotalCoins - before, 50);
    EXPECT_EQ(TextOf(step->completionrewardText), "+30" + kX2);
    EXPECT_EQ(TextOf(step->doubleRewardText), "+40" + kX2);

    UserPrefs::inGame2XRewardAvailable = false;
    PopUp* chapter = Open({GameState::GAMEPLAY, GameState::LEVELCOMPLETE});
    chapter->PlayCoinEffectonLevelEnd(0);
    EXPECT_EQ(TextOf(chapter->completionrewardText), "+25");
    AdsManager::rewardUser.Invoke(RewardType::DOUBLE_REWARD);
    // On the chapter panel this text carries the running total: 25 for the chapter plus 25 from
    // the first video.
    EXPECT_EQ(TextOf(chapter->coinsTxt), "50 COINS");
}

TEST_F(PopUpTest, StepPanelFillsToHalfOnTheFirstTasksAndOffersNextOnlyAfterTheDelay) {
    Registry();
    UserPrefs::playingLevel = 4;  // task 4 just finished its step: chapter 2, step 1
    PopUp* step = Open({GameState::GAMEPLAY, GameState::WORDCOMPLETE});
    EXPECT_TRUE(Logged("CompletionPanel:Lv2Step0:WORDCOMPLETE"));
    EXPECT_EQ(TextOf(step->levelNumberTxt), "LVL : 2");
    EXPECT_EQ(TextOf(step->coinsTxt), "50%");
    auto* next = step->nextBtn->GetComponent<Button>();
    EXPECT_FALSE(next->interactable());
    // The button is both locked and transparent. The two are checked separately, since a
    // transparent button that stayed interactable could still be pressed.
    EXPECT_EQ(step->nextBtn->GetComponent<CanvasGroup>()->alpha, 0);
    step->OnEnableProgressFill();
    world.RunFor(1.0f);  // 0.35 a second
    EXPECT_NEAR(step->ProgressFill->fillAmount, 0.35f, 0.02f);
    // The expected text is worked out from the actual fill instead of a fixed 35, because the
    // frame steps may leave the fill slightly off 0.35 and the cast to int drops the fraction.
    EXPECT_EQ(TextOf(step->coinsTxt), std::to_string(int(step->ProgressFill->fillAmount * 100)) + "%");
    // This makes 1.6 s in total. At 0.35 a second the half is reached after about 1.43 s, so the
    // bar is full to its target while the button is still locked. The next 0.6 s brings the time
    // to 2.2 s, past the delay.
    world.RunFor(0.6f);
    EXPECT_EQ(TextOf(step->coinsTxt), "50%");
    EXPECT_FLOAT_EQ(step->ProgressFill->fillAmount, 0.5f);
    EXPECT_FALSE(next->interactable());
    world.RunFor(0.6f);  // no video to offer: the next button comes after 2 s
    EXPECT_TRUE(next->interactable());
    EXPECT_EQ(step->nextBtn->GetComponent<CanvasGroup>()->alpha, 1);
}

// Three of four words pays nothing and changes nothing. Four of four pays 15, raises the target by
// 4 to 8 and resets the count. Nine of eight also pays 15 once, and the word beyond the target is
// not carried over.
TEST_F(PopUpTest, BackingOutOfTheBonusWordsPanelClaimsOnlyAtTheTarget) {
    Registry();
    struct Case {
        int found, target;
        int paid, nextTarget, foundAfter;
    } cases[] = {{3, 4, 0, 4, 3}, {4, 4, 15, 8, 0}, {9, 8, 15, 12, 0}};
    for (const Case& c : cases) {
        UserPrefs::newWordsCount = c.found;
        UserPrefs::bonusWordCount = c.target;
        UserPrefs::allNewWords = std::vector<std::string>(static_cast<size_t>(c.found), "word");
        rec->design.clear();
        PopUp* panel = Open({GameState::GAMEPLAY, GameState::BONUSWORD});
        EXPECT_EQ(panel->doubleRewardBtn->activeSelf(), c.found >= c.target);
        // The panel opens at zero and counts up to the real number while the fill runs, which is
        // why the same text is read again after 1.5 s. The count is not held at the target: the
        // last case ends at "9/8".
        EXPECT_EQ(TextOf(panel->answersTxt), "0/" + std::to_string(c.target));
        panel->OnEnableProgressFill();
        world.RunFor(1.5f);
        EXPECT_EQ(TextOf(panel->answersTxt), std::to_string(c.found) + "/" + std::to_string(c.target));
        EXPECT_TRUE(panel->Music->transform()->parent()->gameObject()->activeSelf());
        const int before = UserPrefs::TotalCoins;
        BackKey();
        EXPECT_EQ(UserPrefs::TotalCoins - before, c.paid);
        EXPECT_EQ(UserPrefs::bonusWordCount, c.nextTarget);
        EXPECT_EQ(UserPrefs::newWordsCount, c.foundAfter);
        EXPECT_EQ(Logged("GamePlay:BonusWords:Claim"), c.paid > 0);
        EXPECT_EQ(gm->currentState, GameState::GAMEPLAY);
    }
    EXPECT_TRUE(UserPrefs::allNewWords->empty());
}

TEST_F(PopUpTest, TheSurpriseCardShowsOneCardAndItsVideoDrawsOneOfThreePrizes) {
    Registry();
    std::set<std::string> prizes;
    // Fixed seeds make the draws repeatable, and twelve of them are enough here for each of the
    // three prizes to turn up.
    for (uint64_t seed = 1; seed <= 12; ++seed) {
        Random::InitState(seed);
        const int coins = UserPrefs::TotalCoins, answers = UserPrefs::totalAnswerCount,
                  autos = UserPrefs::totalAutoCompleteCount;
        PopUp* card = Open({GameState::GAMEPLAY, GameState::SELECTCARD});
        int shown = 0;
        for (auto& c : card->cardsToSelect) shown += c->activeSelf() ? 1 : 0;
        EXPECT_EQ(shown, 1);
        card->OnButtonPress("SelectSurpriseCard");
        EXPECT_TRUE(card->CardSelectedPanel->activeSelf());
        AdsManager::rewardUser.Invoke(RewardType::SHOWSURPRISECARD);
        EXPECT_TRUE(card->SelectedCardRewardPanel->activeSelf());
        world.RunFor(1.1f);
        auto rowShown = [](const Ref<Text>& t) { return t->transform()->parent()->gameObject()->activeSelf(); };
        const int dc = UserPrefs::TotalCoins - coins, da = UserPrefs::totalAnswerCount - answers,
                  du = UserPrefs::totalAutoCompleteCount - autos;
        // Adding the comparisons counts how many counters rose by a full prize, which must be one.
        // The next check adds the amounts, so a stray change is caught too: 15 coins plus 1 answer
        // would pass here but give 16 instead of 15 there.
        EXPECT_EQ((dc == 15) + (da == 2) + (du == 2), 1) << seed;
        EXPECT_EQ(dc + da + du, dc == 15 ? 15 : 2) << seed;
        // The prize shown is the one paid.
        EXPECT_EQ(rowShown(card->coinsTxt), dc != 0);
        // The field names do not match the prizes: the answers prize is shown in hintsTxt and the
        // auto-complete prize in answersTxt.
        EXPECT_EQ(rowShown(card->hintsTxt), da != 0);
        EXPECT_EQ(rowShown(card->answersTxt), du != 0);
        EXPECT_EQ(TextOf(dc ? card->coinsTxt : da ? card->hintsTxt : card->answersTxt), dc ? "15" : "2");
        prizes.insert(dc ? "coins" : da ? "answers" : "auto");
        card->OnButtonPress("ClaimCardReward");
        EXPECT_TRUE(Logged("GamePlay:SurpriseCard:ClaimReward"));
        EXPECT_EQ(gm->currentState, GameState::GAMEPLAY);
        world.Step();
    }
    EXPECT_EQ(prizes.size(), 3u);  // every prize comes up
}

TEST_F(PopUpTest, TheOfferTimerCountsDownFromADay) {
    Registry();
    const DateTime start(2026, 3, 1, 10, 0, 0, 0);
    // The clock is fixed, so the expected texts are exact and time moves only through Advance. One
    // second into the day leaves 23:59:59, five more hours leave 18:59:59, and another thirty go
    // past the 24 hours, where the text stops at zero.
    Clock::SetFixed(start);
    UserPrefs::isOfferAvailable = true;
    UserPrefs::currentOfferNumber = 0;
    UserPrefs::currentOfferTime = start;
    Clock::Advance(TimeSpan::FromSeconds(1));
    Billing::Install(std::make_unique<LocalBilling>(LocalBillingSettings{{}, false, IAPStoreManager::TestStoreProducts()}));
    GameObject::Create("SpecialOffersDetails")->AddComponent<SpecialOffersDetails>();
    GameObject::Create("Toast")->AddComponent<Toast>();
    PopUp* offer = Open({GameState::GAMEPLAY, GameState::SPECIALOFFER});
    world.Step();
    EXPECT_EQ(TextOf(offer->timerTxt), "EXPIRES IN 23:59:59");
    // The event numbers offers from one: currentOfferNumber is 0 and is logged as 1.
    EXPECT_TRUE(Logged("GamePlay:OfferAppeared:1"));
    EXPECT_EQ(TextOf(offer->coinsTxt), "500");
    Clock::Advance(TimeSpan::FromHours(5));
    world.Step();
    EXPECT_EQ(TextOf(offer->timerTxt), "EXPIRES IN 18:59:59");
    Clock::Advance(TimeSpan::FromHours(30));
    world.Step();
    EXPECT_EQ(TextOf(offer->timerTxt), "EXPIRES IN 00:00:00") << "an offer past its day never counts below zero";
    offer->OnButtonPress("PurchaseOffer");
    EXPECT_EQ(gm->currentState, GameState::GAMEPLAY);
    EXPECT_TRUE(Logged("GamePlay:OfferClicked:1"));
    EXPECT_NE(GameObject::Find(LocalBilling::kSheetName), nullptr) << "the purchase asks the store";
}

TEST_F(PopUpTest, SettingsSwitchesFlipSaveAndShowTheirStateAcrossARestart) {
    Registry();
    PopUp* settings = Open({GameState::MAINMENU, GameState::SETTINGS});
    EXPECT_EQ(TextOf(settings->versionText), "Version " + Application::version());
    // Establishes that the switches start on, so the disabled sprites below are the result of one
    // press each.
    EXPECT_EQ(SpriteOf(settings->Music), "button_pill_green");
    EXPECT_EQ(SpriteOf(settings->Analytics), "button_round_primary");
    settings->OnButtonPress("Music");
    settings->OnButtonPress("Sound");
    settings->OnButtonPress("Analytics");
    EXPECT_EQ(SpriteOf(settings->Music), "button_pill_disabled");
    EXPECT_EQ(SpriteOf(settings->Sound), "button_rect_disabled");
    EXPECT_EQ(SpriteOf(settings->Analytics), "button_round_disabled");
    // Loading after the restart makes the checks below read what was saved, not only what the
    // presses set in memory. The settings pointer is not used past this point.
    Restart();
    UserPrefs::Load();
    EXPECT_FALSE(UserPrefs::isMusic);
    EXPECT_FALSE(UserPrefs::isSound);
    EXPECT_FALSE(GAInitializer::IsAnalyticsEnabled());
}

TEST_F(PopUpTest, TheFirstInGameChallengeIsFreeAndEveryLaterOneComesThroughAVideo) {
    Registry();
    // The index is the number of challenges already played: 0 shows the free group and hides the
    // video group, 1 does the reverse. The panel from the second pass stays open and receives the
    // video reward below.
    for (int played : {0, 1}) {
        UserPrefs::inGameChallengeIndex = played;
        PopUp* offer = Open({GameState::GAMEPLAY, GameState::INGAMECHALLENGE});
        EXPECT_EQ(offer->FreePlayGroup->activeSelf(), played == 0);
        EXPECT_EQ(offer->RewardedVideoGroup->activeSelf(), played != 0);
    }
    UserPrefs::inGameChallengeAvailable = true;
    AdsManager::rewardUser.Invoke(RewardType::InGameChallenge);
    EXPECT_TRUE(Logged("GamePlay:InGameChallengePanel:VideoShown"));
    EXPECT_TRUE(Logged("GamePlay:InGameChallengePanel:Play"));
    EXPECT_FALSE(UserPrefs::inGameChallengeAvailable);
    // An in-game challenge runs under the same game type as the daily one; challengeType is what
    // tells them apart.
    EXPECT_EQ(UserPrefs::currentGameType, UserPrefs::GameType::DailyChallenge);
    EXPECT_EQ(DailyChallengeManager::challengeType, DailyChallengeManager::ChallengeType::InGameChallenge);
}

TEST_F(PopUpTest, TheChallengeCompletePanelPaysItsChallengeOnOpening) {
    Registry();
    SceneManager::LoadScene("DailyChallenge");
    world.Step();
    struct Case {
        DailyChallengeManager::ChallengeType type;
        int reward;
        const char* shown;
    } cases[] = {{DailyChallengeManager::ChallengeType::DailyChallenge, 150, "DailyChallenge:PanelShown:DAILYCHALLENGECOMPLETE"},
                 {DailyChallengeManager::ChallengeType::InGameChallenge, 65, "GamePlay:InGameChallenge:PanelShown:DAILYCHALLENGECOMPLETE"}};
    for (const Case& c : cases) {
        DailyChallengeManager::challengeType = c.type;
        // Read before Open, because the panel pays as it opens and no button is pressed.
        const int coins = UserPrefs::TotalCoins, day = UserPrefs::dailyChallengeIndex,
                  inGame = UserPrefs::inGameChallengeIndex;
        PopUp* done = Open({GameState::DAILYCHALLENGE, GameState::DAILYCHALLENGECOMPLETE});
        EXPECT_TRUE(Logged(c.shown));
        EXPECT_TRUE(Logged("DailyChallenge:Claim"));
        EXPECT_EQ(UserPrefs::TotalCoins - coins, c.reward);
        // The day index moves on for both kinds of challenge, while the in-game index moves only
        // for the in-game kind.
        EXPECT_EQ(UserPrefs::dailyChallengeIndex, day + 1);
        EXPECT_EQ(UserPrefs::inGameChallengeIndex, inGame + (c.type == DailyChallengeManager::ChallengeType::InGameChallenge ? 1 : 0));
        EXPECT_EQ(TextOf(done->completionrewardText), std::to_string(c.reward) + " Coins");
        // The double offer follows the same upper bound of 75 as the other result panels: 150
        // offers 75, and 65 stays 65.
        EXPECT_EQ(TextOf(done->doubleRewardText), "+" + std::to_string(std::min(c.reward, 75)));
    }
}

TEST_F(PopUpTest, PanelsReportTheAppGoingAwayOnTheFirstFourChaptersOnly) {
    Registry();
    Open({GameState::GAMEPLAY, GameState::PAUSED});
    // 4 is logged as chapter 2 and 13 as chapter 5, which is the first chapter past the limit.
    // Each pause is paired with a resume, so the second value starts with the app in front again.
    for (int p : {4, 13}) {
        UserPrefs::playingLevel = p;
        Engine::ApplicationPause(true);
        Engine::ApplicationPause(false);
    }
    EXPECT_TRUE(Logged("CompletionPanel:Lv2Step0:ApplicationPause"));
    EXPECT_TRUE(Logged("CompletionPanel:Lv2Step0:ApplicationResume"));
    EXPECT_FALSE(Logged("CompletionPanel:Lv5Step0:ApplicationPause"));
}

TEST_F(PopUpTest, RateUsAnswersOutsidePlayReturnToTheMainMenuAndOnlyTheRatingStopsTheQuestion) {
    Registry();
    std::vector<std::string> opened;
    Application::SetOpenUrlHandler([&](const std::string& url) { opened.push_back(url); });
    struct Case {
        const char* id;
        const char* event;
        bool asksAgain;
    } cases[] = {{"ReviewLater", "Settings:Review:Later", true}, {"ReviewConfirm", "Settings:Review:RateUS", false}};
    for (const Case& c : cases) {
        // Set again for each case, so the flag read at the end depends on that case's answer
        // alone.
        UserPrefs::showRateUs = true;
        PopUp* settings = Open({GameState::MAINMENU, GameState::SETTINGS});
        settings->OnButtonPress("feedback");
        world.Step();
        ASSERT_EQ(gm->currentState, GameState::RATEUS) << c.id;
        Shown()->OnButtonPress(c.id);
        world.Step();
        EXPECT_TRUE(Logged(c.event)) << c.id;
        // The question was opened from Settings, but either answer leads to the main menu and
        // leaves no panel behind, so Settings does not come back.
        EXPECT_EQ(gm->currentState, GameState::MAINMENU) << c.id;
        EXPECT_EQ(UserPrefs::showRateUs, c.asksAgain) << c.id;
        EXPECT_EQ(FindObjectsOfType<PopUp>().size(), 0u) << c.id;
    }
    // Checked after both cases: a single entry means that confirming opened the rating page once
    // and that answering later opened nothing.
    EXPECT_EQ(opened, std::vector<std::string>{Constants::ANDROID_RATEUS_LINK()});
}

TEST_F(PopUpTest, PausingAChallengeHidesRestartAndLevelsAndShortScreensCentreTheCard) {
    Registry();
    // The size is set before Open in both halves, because the layout is checked straight after the
    // panel appears.
    Screen::SetSize(1080, 1600);  // 1.48: a short screen
    PopUp* pause = Open({GameState::DAILYCHALLENGE, GameState::PAUSED});
    EXPECT_FALSE(pause->levelSelection->activeSelf());
    EXPECT_FALSE(pause->restartBtn->activeSelf());
    EXPECT_EQ(pause->levelSelection->transform()->parent()->gameObject()->GetComponent<GridLayoutGroup>()->spacing,
              (Vector2{60, 0}));
    EXPECT_EQ(pause->restartBtn->transform()->parent()->gameObject()->GetComponent<VerticalLayoutGroup>()->spacing, -120);
    // The stretched background has become a card of fixed size with its anchor at the centre. The
    // taller screen below must leave the anchor at the (0, 0) the template gave it.
    EXPECT_EQ(pause->popupBG->sizeDelta(), (Vector2{540, 833.5f}));
    EXPECT_EQ(pause->popupBG->anchorMin(), (Vector2{0.5f, 0.5f}));

    Screen::SetSize(540, 960);  // 1.78: the card keeps its stretched background
    pause = Open({GameState::GAMEPLAY, GameState::PAUSED});
    EXPECT_TRUE(pause->levelSelection->activeSelf());
    EXPECT_TRUE(pause->restartBtn->activeSelf());
    EXPECT_EQ(pause->popupBG->anchorMin(), (Vector2{0, 0}));
}

}  // namespace
