// The pop-up panel component: opening, the button dispatcher, back and close along the state stack, and the
// rewards of the result, bonus-word, surprise-card and offer panels.
#include "ui/PopUp.h"

#include <algorithm>

#include <charconv>
#include <cctype>
#include <cmath>
#include <cstdio>

#include "board/HandTutorial.h"
#include "core/DailyChallengeManager.h"
#include "core/Constants.h"
#include "core/DataService.h"
#include "core/GameManager.h"
#include "core/LevelManager.h"
#include "core/PortableSave.h"
#include "core/Reference.h"
#include "core/UserPrefs.h"
#include "platform/engine/Application.h"
#include "platform/engine/Engine.h"
#include "platform/engine/Input.h"
#include "platform/engine/Math.h"
#include "platform/engine/Random.h"
#include "platform/engine/RectTransform.h"
#include "platform/engine/Scene.h"
#include "platform/engine/Screen.h"
#include "platform/engine/Time.h"
#include "platform/engine/base/Clock.h"
#include "platform/engine/base/Debug.h"
#include "platform/ui/Button.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/GridLayoutGroup.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"
#include "platform/ui/VerticalLayoutGroup.h"
#include "services/AdsManager.h"
#include "services/AllGAEvents.h"
#include "services/CoinMoveEffect.h"
#include "services/GAInitializer.h"
#include "services/CheckAppInstall.h"
#include "services/GAManager.h"
#include "services/IAPStoreManager.h"
#include "services/SocialManager.h"
#include "services/SpecialOffersDetails.h"
#include "ui/Hud.h"
#include "ui/MainMenuScript.h"
#include "ui/MenuManager.h"
#include "ui/SoundManager.h"
#include "ui/SubMenuManager.h"
#include "ui/Toast.h"

using wl::GameObject;
using wl::Ref;

namespace {

// A reward times its multiplier, kept within what a balance can hold.
int Paid(long long coins) { return static_cast<int>(std::clamp<long long>(coins, 0, UserPrefs::kMostCoins)); }

void Log(const std::string& event) { GAManager::Instance().LogDesignEvent(event); }

void Click() {
    if (SoundManager::Instance) SoundManager::Instance->PlaySoundEffects(SoundNames::BUTTONCLICK);
}

void PlayOnPopupSource(SoundNames sound) {
    if (SoundManager::Instance) SoundManager::Instance->PlaySoundOnPopupSource(sound);
}

// Without a GameManager both lookups report INTRO, so comparisons with play or pause states simply
// fail and callers need no null test of their own.
GameState State() { return GameManager::Instance ? GameManager::Instance->currentState : GameState::INTRO; }
GameState PreviousState() { return GameManager::Instance ? GameManager::Instance->previousState : GameState::INTRO; }

void SetState(GameState state) {
    if (GameManager::Instance) GameManager::Instance->SetGameState(state);
}

void PopState() {
    if (GameManager::Instance) GameManager::Instance->OnClickBackButton();
}

// States whose screens come with later parts of the game: set only once their panel is registered, so a
// button never leads to a state with nothing on screen.
void OpenPanel(GameState state) {
    // With no SubMenuManager the change is refused as well, since nothing could confirm that the
    // panel exists.
    if (!SubMenuManager::Instance || !SubMenuManager::Instance->HasPanel(state)) {
        wl::Debug::Log("No panel for " + GameStateName(state) + " yet; staying in " + GameStateName(State()));
        return;
    }
    SetState(state);
}

void Share(int index) {
    if (SocialManager::instance)
        SocialManager::instance->OnShareBtnClick(index);
    else
        wl::Debug::LogError("GT>> No share manager in this scene: nothing was shared");
}

bool CanShowVideo() { return AdsManager::Instance && AdsManager::Instance->canShowRewardedVideo(); }

void ShowVideo(RewardType type) {
    if (AdsManager::Instance) {
        AdsManager::Instance->ShowRewardedVideo(type);
        return;
    }
    wl::Debug::LogWarning("GT>> No ad manager: the rewarded video was not shown");
}

// The scene's reference may hold another kind of flow, in which case the cast gives null. Callers
// therefore test the result, and career-only steps drop out on the challenge screen.
LevelManager* CareerFlow() {
    if (!Reference::Instance || !Reference::Instance->levelManager) return nullptr;
    return dynamic_cast<LevelManager*>(Reference::Instance->levelManager.Get());
}

Hud* SceneHud() {
    if (!Reference::Instance || !Reference::Instance->Hud) return nullptr;
    return dynamic_cast<Hud*>(Reference::Instance->Hud.Get());
}

void RefreshHud(float delay = 0) {
    if (Hud* hud = SceneHud()) hud->UpdateUIData(delay);
}

void SetText(const Ref<wl::Text>& text, const std::string& value) {
    if (text) text->SetText(value);
}

void SetShown(const Ref<GameObject>& go, bool shown) {
    if (go) go->SetActive(shown);
}

GameObject* ParentOf(GameObject* go) {
    if (!go || !go->transform()->parent()) return nullptr;
    return go->transform()->parent()->gameObject();
}

// An empty sprite name leaves the picture as it is, so a panel may leave out sprites for toggles
// it does not use.
void SetSprite(const Ref<GameObject>& toggle, const std::string& sprite) {
    if (!toggle || sprite.empty()) return;
    if (auto* image = toggle->GetComponent<wl::Image>()) image->SetSprite(sprite);
}

// The next button's look while the continue delay runs (clear, dead) and after it (opaque, live).
void SetButtonLive(GameObject* go, bool live) {
    if (!go) return;
    auto* group = go->GetComponent<wl::CanvasGroup>();
    // The group is added on first use, so the fade works on buttons whose scene data has none. A
    // button without a Button component still fades but has no live state to change.
    if (!group) group = go->AddComponent<wl::CanvasGroup>();
    group->alpha = live ? 1.0f : 0.0f;
    if (auto* button = go->GetComponent<wl::Button>()) button->SetInteractable(live);
}

// "+" and the amount (built by appending: gcc 12 misreads "+" + std::to_string(...)).
std::string Plus(int amount) {
    std::string s = "+";
    s += std::to_string(amount);
    return s;
}

// Applied to amounts as they are paid. The panels write the single amount and add Marker() beside
// it, so both must follow the same flag or the text and the payment disagree.
int Multiplier() { return UserPrefs::inGame2XRewardAvailable ? 2 : 1; }

// Rounds down, so 0.399 reads 39% and 100% appears only at a full 1.0.
std::string Percent(float fraction) { return std::to_string(static_cast<int>(std::floor(fraction * 100))) + "%"; }

// A price as its shortest decimal text ("4.99", "10").
std::string Decimal(float value) {
    char buf[32];
    // Without a format to_chars writes the fewest digits that read back as the same float. The
    // fallback, std::to_string, would always print six decimals.
    auto [end, ec] = std::to_chars(buf, buf + sizeof buf, value);
    return ec == std::errc() ? std::string(buf, end) : std::to_string(value);
}

std::string TwoDigits(int v) {
    char buf[16];
    std::snprintf(buf, sizeof buf, "%02d", v);
    return buf;
}

// Starts the flying items only. The callers that grant a reward change UserPrefs themselves, so a
// scene without the effect or its end points still pays in full.
void FlyItems(CoinMoveEffect::ItemType type, int count, const Ref<wl::Transform>& from, const Ref<wl::Transform>& to,
              float delay) {
    if (!CoinMoveEffect::Instance || !from || !to) return;
    CoinMoveEffect::Instance->StartAnimation(type, count, from.Get(), to.Get(), delay);
}

bool IsResultPanel(GameState t) { return t == GameState::LEVELCOMPLETE || t == GameState::WORDCOMPLETE; }

}  // namespace

PopUp::PopUp() {
    // These are the names later passed to Invoke by the result, challenge and card panels. A
    // renamed method needs its string changed here and at the Invoke call.
    RegisterMethod("SetActiveButtons", [this] { SetActiveButtons(); });
    RegisterMethod("StartCoinEffectOnLevelEnd", [this] { StartCoinEffectOnLevelEnd(); });
    RegisterMethod("ShowCardRewardEffect", [this] { ShowCardRewardEffect(); });
}

// ---- lifecycle

void PopUp::OnEnable() {
    if (MenuType == GameState::PAUSED) {
        HandTutorial* hand = wl::FindObjectOfType<HandTutorial>(false);
        // The hand is remembered only if it was showing. One that was already hidden stays out of
        // hiddenHand_, so closing the pause panel does not bring it up.
        if (hand && hand->gameObject()->activeSelf()) {
            hand->gameObject()->SetActive(false);
            hiddenHand_ = hand->gameObject();
        }
    }
    // The subscription lasts while the panel is enabled, and several panels can hold one at once.
    // RewardUser therefore checks MenuType before it pays. The callback captures this, so
    // OnDisable has to disconnect it.
    rewardConnection_ = AdsManager::rewardUser.Subscribe([this](RewardType type) { RewardUser(type); });
}

void PopUp::OnDisable() {
    rewardConnection_.Disconnect();
    // Only the hand this panel hid comes back.
    if (hiddenHand_) hiddenHand_->SetActive(true);
    hiddenHand_ = nullptr;
}

void PopUp::Start() {
    // 1. How long the continue buttons wait: longer while a double reward is on offer.
    showContinueButtonAfter = 3.5f;
    // The wait is 3.5 s only if the panel has a double-reward button and a video is ready;
    // otherwise it is 2 s. It must be settled before the set-up in step 6, which passes it to
    // Invoke.
    if (!doubleRewardBtn) {
        showContinueButtonAfter = 2;
    } else if (CanShowVideo()) {
        doubleRewardBtn->SetActive(true);
    } else {
        doubleRewardBtn->SetActive(false);
        showContinueButtonAfter = 2;
    }
    SetShown(ContinueImage, !CanShowVideo());

    // 2. The scene's level flows.
    if (Reference::Instance) {
        levelManager = CareerFlow();
        dailyChallengeManager = Reference::Instance->dailyChallengeManager;
    }

    // 3. Which panel was shown where.
    const std::string scene = wl::SceneManager::GetActiveScene().name();
    // The name comes from the state machine and not from MenuType, so the log tells which state
    // the game was in as the panel started. Scenes other than the two below log nothing.
    const std::string state = GameStateName(State());
    if (scene == "GamePlay") {
        Log("GamePlay:PanelShown:" + state);
    } else if (scene == "DailyChallenge") {
        Log(DailyChallengeManager::isInGameChallenge() ? "GamePlay:InGameChallenge:PanelShown:" + state
                                                  : "DailyChallenge:PanelShown:" + state);
    }

    // 4. The store and the wheel bring their own sounds.
    if (MenuType != GameState::STORE && MenuType != GameState::WHEELOFFORTUNE) PlayOnPopupSource(SoundNames::POPUP);

    // 5. Pausing a challenge offers neither a restart nor the level list.
    if (PreviousState() == GameState::DAILYCHALLENGE && State() == GameState::PAUSED) {
        // With an entry hidden, the parent's layout has fewer children to place, so its spacing is
        // reset to suit: 60 across in the grid, -120 in the vertical list.
        if (levelSelection) {
            levelSelection->SetActive(false);
            if (GameObject* parent = ParentOf(levelSelection.Get()))
                if (auto* grid = parent->GetComponent<wl::GridLayoutGroup>()) grid->spacing = {60, 0};
        }
        if (restartBtn) {
            restartBtn->SetActive(false);
            if (GameObject* parent = ParentOf(restartBtn.Get()))
                if (auto* list = parent->GetComponent<wl::VerticalLayoutGroup>()) list->spacing = -120;
        }
    }

    // 6. The panel's own set-up.
    enableProgressFill = false;
    switch (MenuType) {
        case GameState::DAILYREWARD: ShortScreenLayout({650, 1010}); break;
        case GameState::PAUSED:
            ShowToggles();
            ShortScreenLayout({540, 833.5f});
            break;
        case GameState::SETTINGS:
            ShowToggles();
            SetSprite(Analytics, GAInitializer::IsAnalyticsEnabled() ? AnalyticsEnable : AnalyticsDisable);
            SetText(versionText, "Version " + wl::Application::version());
            ShowReadingSettings();
            break;
        case GameState::INGAMECHALLENGE:
            // The two groups exclude each other: the first in-game challenge, index 0, is offered
            // free, and later ones ask for a video. ClaimChallenge raises the index when such a
            // challenge is completed.
            SetShown(FreePlayGroup, UserPrefs::inGameChallengeIndex == 0);
            SetShown(RewardedVideoGroup, UserPrefs::inGameChallengeIndex != 0);
            break;
        case GameState::DAILYCHALLENGECOMPLETE: SetUpChallengeComplete(); break;
        case GameState::LEVELCOMPLETE:
        case GameState::WORDCOMPLETE: SetUpLevelEnd(); break;
        case GameState::SPECIALOFFER: SetUpSpecialOffer(); break;
        case GameState::BONUSWORD: SetUpBonusWords(); break;
        case GameState::SELECTCARD: SetUpSurpriseCard(); break;
        default: break;
    }
}

void PopUp::Update() {
    if (wl::Input::GetKeyUp(wl::KeyCode::Escape)) EscapeAction();
    const float dt = wl::Time::deltaTime();
    if (enableProgressFill && IsResultPanel(MenuType)) {
        // The step is scaled by the frame time, so the bar moves 0.35 of its length per second at
        // any frame rate. From 0.2 to 0.4 takes about 0.57 s.
        previosProgressFill = wl::Mathf::MoveTowards(previosProgressFill, currentProgressFill, 0.35f * dt);
        if (ProgressFill) ProgressFill->SetFillAmount(previosProgressFill);
        SetText(coinsTxt, Percent(previosProgressFill));
        // The last text is written from the goal and not from the moving value. As Percent rounds
        // down, stopping at 0.3995 on the way to 0.4 would otherwise leave 39% on the panel.
        if (std::fabs(previosProgressFill - currentProgressFill) < 0.001f) {
            SetText(coinsTxt, Percent(currentProgressFill));
            enableProgressFill = false;
        }
    }
    if (enableProgressFill && MenuType == GameState::BONUSWORD) AdvanceBonusFill(dt);
    if (showOfferTimer) {
        // The time left is the offer's start plus 24 hours, less the present. An offer started at
        // 10:00:00 shows 00:29:45 at 09:30:15 the next day.
        difference = UserPrefs::currentOfferTime.Add(wl::TimeSpan::FromHours(24)) - wl::Clock::Now();
        // An offer past its day reads 00:00:00, never a negative time.
        if (difference < wl::TimeSpan::Zero()) difference = wl::TimeSpan::Zero();
        SetText(timerTxt, "EXPIRES IN " + TwoDigits(difference.Hours()) + ":" + TwoDigits(difference.Minutes()) + ":" +
                              TwoDigits(difference.Seconds()));
    }
}

void PopUp::OnApplicationPause(bool paused) { LogCompletion(paused ? "ApplicationPause" : "ApplicationResume"); }

// ---- opening helpers

void PopUp::ShortScreenLayout(wl::Vector2 size) {
    // Only screens with a height below 1.61 times the width get the fixed size. A 4:3 tablet at
    // 1.33 does, while a 16:9 phone at 1.78 keeps the layout from the scene data.
    if (!popupBG || wl::Screen::heightOverWidth() >= 1.61f) return;
    // Both anchors go to the centre before the size is set. With the anchors on one point the size
    // delta is the panel's whole size and no longer depends on the parent's.
    popupBG->SetAnchors({0.5f, 0.5f}, {0.5f, 0.5f});
    popupBG->SetPivot({0.5f, 0.5f});
    popupBG->SetSizeDelta(size);
}

void PopUp::ShowToggles() {
    SetSprite(Sound, UserPrefs::isSound ? SoundEnable : SoundDisable);
    SetSprite(Music, UserPrefs::isMusic ? MusicEnable : MusicDisable);
    SetSprite(Vibration, UserPrefs::isVibrationOn ? VibrationEnable : VibrationDisable);
}

void PopUp::ShowReadingSettings() {
    static const char* sizes[] = {"Normal", "Large", "Larger"};
    // The clamp keeps a stored value out of range from reading past the names. The table has three
    // entries, so raising kLargestTextSize above 2 needs a longer table.
    SetText(textSizeTxt, sizes[std::clamp(UserPrefs::textSize, 0, UserPrefs::kLargestTextSize)]);
    SetSprite(HighContrast, UserPrefs::isHighContrast ? AnalyticsEnable : AnalyticsDisable);
    SetSprite(ReducedMotion, UserPrefs::isReducedMotion ? AnalyticsEnable : AnalyticsDisable);
    SetSprite(ShapeFeedback, UserPrefs::isShapeFeedback ? AnalyticsEnable : AnalyticsDisable);
}

void PopUp::SaveFile(bool import) {
    auto say = [](const std::string& text) {
        if (Toast* toast = Toast::current()) toast->Show(text, 4);
    };
    DataService* words = GameManager::Instance ? GameManager::Instance->WordDb() : nullptr;
    DataService* dictionary = GameManager::Instance ? GameManager::Instance->DictionaryDb() : nullptr;
    // Export and import both work on the two databases, so a missing or closed one ends the
    // request here, before the save file is touched.
    if (!words || !dictionary || !words->isOpen() || !dictionary->isOpen()) return say("The puzzles are not open, so nothing was saved or loaded.");
    // This short path is for the messages only. Reading and writing use the full path from
    // PanelFile().
    const std::string file = "Saves/" + PortableSave::PanelFile().filename().string();
    if (!import) {
        UserPrefs::Save();  // what the game holds now, then the file
        const auto result = PortableSave::Export(PortableSave::PanelFile(), *words, *dictionary);
        return say(result.ok ? "Your game is saved to " + file + "." : result.message);
    }
    const auto result = PortableSave::Import(PortableSave::PanelFile(), *words, *dictionary);
    if (!result.ok) {
        // The toast has room for the first fault; the log lists them all.
        std::string text = result.problems.empty() ? result.message
                                                   : "Not loaded: " + result.problems.front() +
                                                         (result.problems.size() > 1 ? " (and more)" : "") +
                                                         ". Nothing was changed.";
        return say(text);
    }
    // The import has replaced the stored values, so they are read back into memory before anything
    // else can save the old ones over them. currentLevel is then brought in line with the loaded
    // playingLevel.
    UserPrefs::Load();
    UserPrefs::currentLevel = UserPrefs::playingLevel;
    say("Your game from " + file + " is loaded.");
    // The panel leaves through the usual route first, and only then does the game go back to the
    // menu or refresh the one already showing.
    Close();
    // A task on the board belongs to the game that was replaced: back to the menu, which shows the loaded one.
    if (Reference::Instance) {
        if (GameManager::Instance) GameManager::Instance->Previous();
    } else if (MainMenuScript::Instance) {
        MainMenuScript::Instance->UpdateUI();
    }
}

void PopUp::LogCompletion(const std::string& what) const {
    const int p = UserPrefs::playingLevel;
    const int s = Constants::subLevelsInLevel();
    if (s <= 0) return;
    // Turns a task number counted from 1 into a chapter from 1 and a step from 0. With 5 tasks in
    // a chapter, task 5 logs Lv1Step4 and task 7 logs Lv2Step1. Chapters after the fourth are not
    // logged.
    const int chapter = (p - 1) / s + 1;
    if (chapter > 4) return;
    Log("CompletionPanel:Lv" + std::to_string(chapter) + "Step" + std::to_string((p - 1) % s) + ":" + what);
}

// Gives the coloured x2 tag while the doubled in-game reward is active and no text otherwise, so
// callers append it without a test. It matches the factor from Multiplier().
std::string PopUp::Marker() const {
    return UserPrefs::inGame2XRewardAvailable ? "<color=" + x2Color + ">x2</color>" : "";
}

bool PopUp::IsLastLevelDone() const {
    // The limit is the count of all tasks. With 20 chapters of 5 it is 100: a currentLevel of 99
    // still has a next task, and 100 has none.
    return UserPrefs::currentLevel >= UserPrefs::totalLevels() * Constants::subLevelsInLevel();
}

// ---- escape and back

void PopUp::EscapeAction() {
    // While the activity indicator is up the key does nothing, so a panel cannot be closed under
    // an operation still running.
    if (Toast::isActivityIndicatorEnabled()) return;
    switch (MenuType) {
        case GameState::LEVELCOMPLETE:
        case GameState::WORDCOMPLETE:
        case GameState::WHEELOFFORTUNE:
        case GameState::SELECTCARD:
        // The loading screen finishes the change of scene it stands for: going back from it left the state
        // machine in LOADING on the new screen, or the menu's state over the career.
        case GameState::LOADING: return;
        // This panel leaves for the previous menu. BackButton would do nothing here, as it ignores
        // the panels that end a task or a challenge.
        case GameState::DAILYCHALLENGECOMPLETE: OnButtonPress("Home"); return;
        default: BackButton(); return;
    }
}

void PopUp::BackButton() {
    // Each panel is sent through the button that closes it on screen, so its log entries and its
    // way out are the same by key and by touch. The result panels stay until one of their own
    // buttons is used.
    switch (MenuType) {
        case GameState::PAUSED: OnButtonPress("Resume"); break;
        case GameState::RATEUS: OnButtonPress("ReviewLater"); break;
        case GameState::LEVELCOMPLETE:
        case GameState::WORDCOMPLETE:
        case GameState::DAILYCHALLENGECOMPLETE: break;
        case GameState::SETTINGS:
            Log("Settings:CrossButton");
            OnButtonPress("Close");
            break;
        case GameState::ENJOYING: OnButtonPress("EnjoyingClose"); break;
        case GameState::BONUSWORD:
            // Leaving this panel is what collects a full list of bonus words. The claim comes
            // before the close, while the coin effect still has its start and end points; an
            // unfinished list passes through without paying.
            ClaimBonusWords();
            OnButtonPress("Close");
            break;
        default: OnButtonPress("Close"); break;
    }
}

// ---- leaving

void PopUp::Leave(bool surpriseCardRule) {
    // There are three ways out, tried in order: the fixed state of a Custom panel, straight back
    // to play when the panel was opened over the surprise card, and one step back on the state
    // stack. A panel without a menu record skips the first.
    if (currentMenu && currentMenu->PreviousStateType == SubMenu::PreviosStateType::Custom) {
        SetState(currentMenu->PreviousState);
    } else if (surpriseCardRule && PreviousState() == GameState::SELECTCARD) {
        SetState(UserPrefs::isCareerMode() ? GameState::GAMEPLAY : GameState::DAILYCHALLENGE);
        // Play comes back rather than the card, so a card panel kept under this one goes too.
        for (PopUp* card : wl::FindObjectsOfType<PopUp>(true))
            if (card->MenuType == GameState::SELECTCARD) wl::Destroy(card->gameObject());
    } else {
        PopState();
    }
}

void PopUp::Close() {
    if (MenuType == GameState::FREECOINSAFTERSTORE) Log("FreeCoins:Close");
    Leave(true);
    // State() is read after Leave, so it names what the store was covering. The free-coins panel
    // is offered only if that is career play and nothing was bought.
    if (MenuType == GameState::STORE && State() == GameState::GAMEPLAY && !IAPStoreManager::doesUserMadePurchase)
        OpenPanel(GameState::FREECOINSAFTERSTORE);
    wl::Destroy(gameObject());
}

void PopUp::Resume() {
    // Passes false because a pause panel returns along the stack even if the surprise card came
    // before it.
    Leave(false);
    wl::Destroy(gameObject());
}

// A panel with no menu record counts as one that is destroyed, so it does not stay behind when a
// video takes over.
bool PopUp::AutoDestroyOnNext() const { return !currentMenu || currentMenu->AutoDestroyOnNext; }

// ---- the dispatcher

void PopUp::OnButtonPress(const std::string& ID) {
    // The click sounds for every press, even one whose ID matches nothing. The chain below takes
    // the first match, so a branch with extra conditions has to stand above the plain branch for
    // the same ID.
    Click();
    if (ID.empty()) return;
    const bool pause = MenuType == GameState::PAUSED;
    if (ID == "Restart") {
        if (pause) Log("Pause:Restart");
        Click();
        if (GameManager::Instance) GameManager::Instance->Restart();
    } else if (ID == "Resume") {
        Resume();
    } else if (ID == "Next") {
        Next();
    } else if (ID == "Home") {
        if (pause) Log("Pause:Home");
        if (GameManager::Instance) GameManager::Instance->Previous();
    } else if (ID == "DailyChallengeClaim") {
        ClaimChallenge();
    } else if (ID == "HomeRevive" || ID == "WatchVideoSurvival" || ID == "RevivePlayer" || ID == "FBLoginConfirm") {
        // Buttons of screens the game does not have.
    } else if (ID == "Sound") {
        UserPrefs::isSound = !UserPrefs::isSound;
        UserPrefs::Save();
        SetSprite(Sound, UserPrefs::isSound ? SoundEnable : SoundDisable);
        if (SoundManager::Instance) UserPrefs::isSound ? SoundManager::Instance->UnMuteSound() : SoundManager::Instance->MuteSound();
    } else if (ID == "Music") {
        UserPrefs::isMusic = !UserPrefs::isMusic;
        UserPrefs::Save();
        SetSprite(Music, UserPrefs::isMusic ? MusicEnable : MusicDisable);
        if (SoundManager::Instance) UserPrefs::isMusic ? SoundManager::Instance->UnMuteMusic() : SoundManager::Instance->MuteMusic();
    } else if (ID == "Vibration") {
        UserPrefs::isVibrationOn = !UserPrefs::isVibrationOn;
        UserPrefs::Save();
        SetSprite(Vibration, UserPrefs::isVibrationOn ? VibrationEnable : VibrationDisable);
    } else if (ID == "Settings") {
        // The pause panel's way to the settings; their close comes back to the pause panel along the stack.
        SetState(GameState::SETTINGS);
    } else if (ID == "Analytics") {
        GAInitializer::SetAnalyticsEnabled(!GAInitializer::IsAnalyticsEnabled());
        SetSprite(Analytics, GAInitializer::IsAnalyticsEnabled() ? AnalyticsEnable : AnalyticsDisable);
    } else if (ID == "TextSize") {
        // Steps through the sizes and wraps round: with a largest size of 2 the values run 0, 1, 2
        // and then 0 again.
        UserPrefs::textSize = (UserPrefs::textSize + 1) % (UserPrefs::kLargestTextSize + 1);
        UserPrefs::ApplyReadingSettings();
        UserPrefs::Save();
        ShowReadingSettings();
    } else if (ID == "HighContrast" || ID == "ReducedMotion" || ID == "ShapeFeedback") {
        // The reference makes one toggle serve three settings. The last choice needs no test of
        // its own, as the branch admits only these three IDs.
        bool& setting = ID == "HighContrast"    ? UserPrefs::isHighContrast
                        : ID == "ReducedMotion" ? UserPrefs::isReducedMotion
                                                : UserPrefs::isShapeFeedback;
        setting = !setting;
        UserPrefs::Save();
        ShowReadingSettings();
        // Screens take their colours as they are built.
        if (ID == "HighContrast")
            if (Toast* toast = Toast::current()) toast->Show("The new colours show on the next screen.", 2.5f);
    } else if (ID == "ExportSave" || ID == "ImportSave") {
        SaveFile(ID == "ImportSave");
    } else if (ID == "Close") {
        Close();
    } else if (ID == "Enjoying") {
        Log("RateUs:Yes");
        SetState(GameState::RATEUS);
        wl::Destroy(gameObject());
    } else if (ID == "EnjoyingClose") {
        Log("RateUs:No");
        if (Reference::Instance)
            if (LevelManager* flow = CareerFlow()) flow->SetLevelFinish();
        wl::Destroy(gameObject());
    } else if (ID == "WatchVideo") {
        Log("LevelSelection:RewardedVideo");
        PopState();
        // RewardUser in this class ignores UnlockLevel, so the panel need not outlive the video
        // and may be destroyed just below. The same holds for FreeRewardOnStoreClose.
        ShowVideo(RewardType::UnlockLevel);
        if (AutoDestroyOnNext()) wl::Destroy(gameObject());
    } else if (ID == "WatchVideoOnStoreClose") {
        PopState();
        Log("FreeCoins:WatchVideo");
        ShowVideo(RewardType::FreeRewardOnStoreClose);
        if (AutoDestroyOnNext()) wl::Destroy(gameObject());
    } else if ((ID == "ReviewLater" || ID == "ReviewConfirm") && Reference::Instance &&
               PreviousState() == GameState::SETTINGS) {
        // Asked from the settings during play, not at a task's end: the answer goes back to the settings, and
        // the task in play is not finished for it (the challenge screen has no task to finish, and its state
        // would stay RATEUS with no panel).
        if (ID == "ReviewConfirm") {
            Log("Settings:Review:RateUS");
            wl::Application::OpenURL(UserPrefs::isAmazonBuild ? Constants::AMAZON_RATEUS_LINK()
                                                             : Constants::ANDROID_RATEUS_LINK());
            UserPrefs::showRateUs = false;
            UserPrefs::Save();
        } else {
            Log("Settings:Review:Later");
        }
        // Popping returns to the settings that asked. The two branches after this one handle a
        // review asked elsewhere: over a task they finish the level, and from the menu they set
        // MAINMENU.
        PopState();
        wl::Destroy(gameObject());
    } else if (ID == "ReviewLater") {
        if (Reference::Instance) {
            if (LevelManager* flow = CareerFlow()) flow->SetLevelFinish();
            wl::Destroy(gameObject());
            Log("GamePlay:Review:Later");
        } else {
            wl::Destroy(gameObject());
            Log("Settings:Review:Later");
            SetState(GameState::MAINMENU);
        }
    } else if (ID == "ReviewConfirm") {
        if (Reference::Instance) {
            if (LevelManager* flow = CareerFlow()) flow->SetLevelFinish();
            Log("GamePlay:Review:RateUS");
        } else {
            Log("Settings:Review:RateUS");
            SetState(GameState::MAINMENU);
        }
        wl::Application::OpenURL(UserPrefs::isAmazonBuild ? Constants::AMAZON_RATEUS_LINK()
                                                         : Constants::ANDROID_RATEUS_LINK());
        UserPrefs::showRateUs = false;
        UserPrefs::Save();
        wl::Destroy(gameObject());
    } else if (ID == "Policy") {
        Log("Settings:PrivacyPolicy");
        wl::Application::OpenURL(Constants::Privacy_Policy_Link_Android());
    } else if (ID == "DoubleReward") {
        LogCompletion("DoubleReward");
        ShowVideo(RewardType::DOUBLE_REWARD);
    } else if (ID == "Levels") {
        if (pause) Log("Pause:Levels");
        Log("GamePlay:LevelSelection");
        Click();
        OpenPanel(GameState::LEVEL_SELECTION_MENU);
    } else if (ID == "feedback") {
        Log("Settings:Review");
        Click();
        OpenPanel(GameState::RATEUS);
    } else if (ID == "PurchaseOffer") {
        Click();
        if (MenuType == GameState::SPECIALOFFER) {
            // The offer panel is taken off the state stack before the purchase starts. Other
            // panels with this button stay open, since only SPECIALOFFER leaves here.
            PopState();
            wl::Destroy(gameObject());
        }
        if (SpecialOffersDetails::Instance)
            SpecialOffersDetails::Instance->PurchaseBundle();
        else
            wl::Debug::LogError("GT>> No special offers in this scene: the offer was not bought");
    } else if (ID == "LevelSelectionStore") {
        Log("LevelSelection:Store");
        Click();
        OpenPanel(GameState::STORE);
    } else if (ID == "Share_Facebook") {
        // Without the app the button opens its download page and the panel stays. With it the
        // share runs and BackButton then closes the panel.
        if (!CheckAppInstall::isFBInstall()) {
            wl::Application::OpenURL(CheckAppInstall::GetFBDownloadPath());
        } else {
            Log("Share:FB");
            Click();
            Share(0);
            BackButton();
        }
    } else if (ID == "Share_Twitter") {
        if (!CheckAppInstall::isTwitterInstall()) {
            wl::Application::OpenURL(CheckAppInstall::GetTwitterDownloadPath());
        } else {
            Log("Share:Twitter");
            Click();
            Share(1);
            BackButton();
        }
    } else if (ID == "Share_More") {
        Log("Share:More");
        Click();
        Share(2);
        BackButton();
    } else if (leaving_ && (ID == "InGameChallengePlay" || ID == "InGameChallengeClose" ||
                            ID == "InGameChallengeWatchVideo" || ID == "ChallengeCompleteNext")) {
        // Once a press has begun the change of screen, further presses of these four buttons end
        // here. The test works only above the branches it guards.
        return;
    } else if (ID == "InGameChallengePlay") {
        PlayInGameChallenge();
    } else if (ID == "InGameChallengeClose") {
        // Closing keeps the challenge for later: the saved flag and the button on the play screen
        // let the player return to it. PlayInGameChallenge clears the same flag when the challenge
        // is taken up.
        UserPrefs::inGameChallengeAvailable = true;
        UserPrefs::Save();
        if (Hud* hud = SceneHud()) hud->ActiveInGameChallengeButton();
        Log("GamePlay:InGameChallengePanel:Close");
        if (LevelManager* flow = CareerFlow()) flow->OnCloseInGameChallengePanel();
        SetState(GameState::GAMEPLAY);
        wl::Destroy(gameObject());
    } else if (ID == "InGameChallengeWatchVideo") {
        Log("GamePlay:InGameChallengePanel:WatchVideo");
        ShowVideo(RewardType::InGameChallenge);
    } else if (ID == "ChallengeCompleteNext") {
        // Each press started the change of screen anew, so presses while it ran kept the player on the panel.
        leaving_ = true;
        if (DailyChallengeManager::isInGameChallenge()) {
            // The game type goes back to Career before the change of screen, so the scene that
            // opens next does not start as a challenge.
            UserPrefs::currentGameType = UserPrefs::GameType::Career;
            if (MenuManager::Instance) MenuManager::Instance->Next(0);
        } else {
            OnButtonPress("Home");
        }
    } else if (ID == "SelectSurpriseCard") {
        Click();
        // The card panel shows one of three parts at a time: the cards, the chosen card, and its
        // reward. Each step sets all three, so it does not matter which was showing before.
        SetShown(SelectCardPanel, false);
        SetShown(CardSelectedPanel, true);
        SetShown(SelectedCardRewardPanel, false);
        Log(CardEvent("SelectCard"));
    } else if (ID == "WatchVideoToShowCard") {
        Log(CardEvent("WatchVideo"));
        Click();
        ShowVideo(RewardType::SHOWSURPRISECARD);
    } else if (ID == "CloseSurpriseCardPanel1" || ID == "CloseSurpriseCardPanel2" || ID == "ClaimCardReward") {
        Log(CardEvent(ID == "CloseSurpriseCardPanel1"   ? "CloseAtStart"
                      : ID == "CloseSurpriseCardPanel2" ? "CloseOnSelectedCard"
                                                        : "ClaimReward"));
        Click();
        Close();
    }
}

void PopUp::PlayInGameChallenge() {
    // Reached both from the play button and from the end of a video, so it checks leaving_ itself;
    // the test in OnButtonPress does not cover the second path.
    if (leaving_) return;
    leaving_ = true;
    UserPrefs::inGameChallengeAvailable = false;
    UserPrefs::Save();
    // The game type and the challenge type are both set before Next. Together they make the
    // challenge screen run as an in-game challenge rather than the daily one.
    UserPrefs::currentGameType = UserPrefs::GameType::DailyChallenge;
    DailyChallengeManager::challengeType = DailyChallengeManager::ChallengeType::InGameChallenge;
    Log("GamePlay:InGameChallengePanel:Play");
    if (MenuManager::Instance) MenuManager::Instance->Next(0);
}

// ---- video rewards

void PopUp::RewardUser(RewardType type) {
    switch (type) {
        case RewardType::DOUBLE_REWARD:
            // Only the panels that offer it pay it, so a second panel alive at the time pays nothing.
            if (IsResultPanel(MenuType) || MenuType == GameState::BONUSWORD ||
                MenuType == GameState::DAILYCHALLENGECOMPLETE)
                GrantDoubleReward();
            break;
        case RewardType::InGameChallenge:
            // The video's end is announced to all enabled panels. Only the challenge panel may act
            // on it, or another panel open at the time would start the challenge.
            if (MenuType != GameState::INGAMECHALLENGE) break;
            Log("GamePlay:InGameChallengePanel:VideoShown");
            PlayInGameChallenge();
            break;
        case RewardType::SHOWSURPRISECARD:
            if (MenuType == GameState::SELECTCARD) RevealCard();
            break;
        default: break;
    }
}

// ---- step and chapter panels

void PopUp::SetUpLevelEnd() {
    const int s = Constants::subLevelsInLevel();
    const int p = UserPrefs::playingLevel;
    LogCompletion(GameStateName(MenuType));
    ShortScreenLayout({540, 834.02f});
    if (MenuType == GameState::WORDCOMPLETE && levelNumberTxt && s > 0) {
        // Rounds up to the chapter the task belongs to. With 5 tasks in a chapter, task 10 gives
        // 14 / 5 = 2 and task 11 gives 15 / 5 = 3. The result is capped at the last chapter.
        const int chapter = (p + s - 1) / s;  // ceiling for p >= 0
        levelNumberTxt->SetText("LVL : " + std::to_string(std::min(chapter, UserPrefs::totalLevels())));
    }
    if (nextBtn) {
        nextBtn->SetActive(true);
        // The button is active but clear and dead at first, so it keeps its place in the layout.
        // SetActiveButtons brings it to life after the delay.
        SetButtonLive(nextBtn.Get(), false);
    }
    if (stars.size() == 3)
        for (auto& star : stars) SetShown(star, true);
    if (IsLastLevelDone()) SetShown(nextBtn, false);
    if (s > 0) {
        // The bar starts at the tasks done before this one. With 5 in a chapter, task 12 starts at
        // 1/5 and aims for 2/5.
        previosProgressFill = static_cast<float>((p - 1) % s) / s;
        // The last task of a chapter has a remainder of 0 but must fill the bar: task 10 of 5 per
        // chapter runs from 4/5 to 5/5, not back to nothing.
        const int reached = p % s == 0 ? s : p % s;
        currentProgressFill = static_cast<float>(reached) / s;
        if (ProgressFill) ProgressFill->SetFillAmount(previosProgressFill);
    }
    // Below task 8 the goal worked out above is replaced by half a bar. In both cases the label
    // shows the goal first, and Update overwrites it with the moving value once the fill runs.
    if (p < 8) {
        currentProgressFill = 0.5f;
        SetText(coinsTxt, "50%");
    } else {
        SetText(coinsTxt, Percent(currentProgressFill));
    }
    Invoke("SetActiveButtons", showContinueButtonAfter);
}

void PopUp::OnEnableProgressFill() {
    enableProgressFill = true;
    PlayOnPopupSource(SoundNames::PROGRESSFILL);
}

int PopUp::LevelEndReward() const {
    return MenuType == GameState::LEVELCOMPLETE ? Constants::coinReward_OnCompleteLevel()
                                                : Constants::coinReward_OnCompleteLevelTask();
}

void PopUp::PlayCoinEffectonLevelEnd(float delay) {
    // A delay of zero or less runs the effect within the same call, so the coins leave on the very
    // frame of the animation event.
    if (delay > 0)
        Invoke("StartCoinEffectOnLevelEnd", delay);
    else
        StartCoinEffectOnLevelEnd();
}

void PopUp::StartCoinEffectOnLevelEnd() {
    // Only the texts and the flying coins are handled here. The second text shows what the first
    // video would pay, which is the amount GrantDoubleReward uses for count 1.
    const int r = LevelEndReward();
    SetText(completionrewardText, Plus(r) + Marker());
    SetText(doubleRewardText, Plus(Constants::GetDoubleRewardAmount(r, 0)) + Marker());
    FlyItems(CoinMoveEffect::ItemType::Coins, r, coinStartPosition, coinEndPosition, 1);
}

void PopUp::SetActiveButtons() {
    // After the last task there is nothing to continue to, so the next button is hidden and the
    // home button takes its place.
    if (!IsLastLevelDone()) {
        if (nextBtn) SetButtonLive(nextBtn.Get(), true);
    } else {
        SetShown(nextBtn, false);
        SetShown(homeBtn, true);
    }
    PlayOnPopupSource(SoundNames::CONTINUEBUTTONAPPEAR);
    // The scene's button effect plays just behind the next button. The engine has no object copies, so the one
    // effect object is moved there and restarted.
    if (Reference::Instance && Reference::Instance->buttonEffect && nextBtn) {
        GameObject* effect = Reference::Instance->buttonEffect.Get();
        wl::Vector3 at = nextBtn->transform()->position();
        at.z -= 1;
        // Switching the effect off and on again restarts it from the beginning at its new place,
        // even if it was still playing.
        effect->SetActive(false);
        effect->transform()->SetPosition(at);
        effect->transform()->SetEulerZ(0);
        effect->SetActive(true);
    }
}

void PopUp::Next() {
    LogCompletion("Next");
    if (UserPrefs::currentLevel < UserPrefs::totalLevels() * Constants::subLevelsInLevel()) {
        if (GameManager::Instance) GameManager::Instance->NextLevel();
        wl::Destroy(gameObject());
    } else {
        // All tasks are done, so the career is set back to the start and saved before the player
        // leaves for the menu.
        UserPrefs::playingLevel = 0;
        UserPrefs::Save();
        OnButtonPress("Home");
    }
}

// ---- double reward

int PopUp::DoubleRewardBase() const {
    switch (MenuType) {
        case GameState::LEVELCOMPLETE: return Constants::coinReward_OnCompleteLevel();
        case GameState::WORDCOMPLETE: return Constants::coinReward_OnCompleteLevelTask();
        case GameState::BONUSWORD: return Constants::coinReward_OnNewWordCountMatch();
        case GameState::DAILYCHALLENGECOMPLETE: return ChallengeReward();
        default: return 0;
    }
}

void PopUp::GrantDoubleReward() {
    // The count goes up with each video on this panel. The first one pays amount 0, which the
    // button already showed, and the button then offers amount 1 for the next.
    const int k = ++doubleRewardCount;
    const int r = DoubleRewardBase();
    const bool coinsFly = IsResultPanel(MenuType) || MenuType == GameState::DAILYCHALLENGECOMPLETE;
    const int a = Constants::GetDoubleRewardAmount(r, k - 1);
    int total = r;
    // The panel shows the running sum. After two videos it reads the base reward plus amounts 0
    // and 1, while the payment below is amount 1 alone, as amount 0 was paid the first time.
    for (int n = 0; n < k; ++n) total += Constants::GetDoubleRewardAmount(r, n);
    const std::string marker = Marker();
    if (IsResultPanel(MenuType))
        SetText(completionrewardText, Plus(total) + marker);
    else
        SetText(completionrewardText, std::to_string(total) + marker + " COINS");
    if (MenuType != GameState::WORDCOMPLETE) SetText(coinsTxt, std::to_string(total) + marker + " COINS");
    SetText(doubleRewardText, Plus(Constants::GetDoubleRewardAmount(r, k)) + marker);

    // The product is formed in 64 bits and then limited by Paid, so a large reward times two
    // cannot overflow an int.
    const int paid = Paid(static_cast<long long>(a) * Multiplier());
    AllGAEvents::Instance().ResourceEvent_DoubleReward(paid);
    UserPrefs::AddCoins(paid);
    UserPrefs::Save();
    if (coinsFly) {
        if (SoundManager::Instance) SoundManager::Instance->PlaySoundEffects(SoundNames::COINS);
        // The number of flying coins is for show. A finished word sends 5 whatever was paid, and
        // the other panels send as many as the base reward.
        FlyItems(CoinMoveEffect::ItemType::Coins, MenuType == GameState::WORDCOMPLETE ? 5 : r, coinStartPosition,
                 coinEndPosition, 1);
        RefreshHud();
    }
    if (AdsManager::Instance && (AdsManager::Instance->isAdCountMatch() || MenuType == GameState::DAILYCHALLENGECOMPLETE))
        AdsManager::Instance->isRewardedAdViewBefore = true;
}

// ---- challenge complete

int PopUp::ChallengeReward() const {
    return DailyChallengeManager::isInGameChallenge() ? Constants::coinReward_OnInGameChallengeComplete()
                                                 : Constants::coinReward_OnDailyChallengeComplete();
}

void PopUp::SetUpChallengeComplete() {
    // The reward is paid as the panel opens, not when the player leaves, so closing the game on
    // this panel does not lose it. What follows only writes the amounts and prepares the buttons.
    OnButtonPress("DailyChallengeClaim");
    const int R = ChallengeReward();
    SetText(completionrewardText, std::to_string(R) + Marker() + " Coins");
    SetText(doubleRewardText, Plus(Constants::GetDoubleRewardAmount(R, 0)) + Marker());
    if (nextBtn) {
        nextBtn->SetActive(true);
        SetButtonLive(nextBtn.Get(), false);
    }
    Invoke("SetActiveButtons", showContinueButtonAfter);
}

void PopUp::ClaimChallenge() {
    // The in-game index moves on only for in-game challenges, while dailyChallengeIndex below
    // moves on for both kinds. All changes come before the one Save, so they are stored together.
    if (DailyChallengeManager::isInGameChallenge()) ++UserPrefs::inGameChallengeIndex;
    const int paid = Paid(static_cast<long long>(ChallengeReward()) * Multiplier());
    AllGAEvents::Instance().ResourceEvent_DailyChallengeComplete(paid);
    UserPrefs::AddCoins(paid);
    ++UserPrefs::dailyChallengeIndex;
    UserPrefs::Save();
    RefreshHud();
    FlyItems(CoinMoveEffect::ItemType::Coins, Constants::coinReward_OnNewWordCountMatch(), coinStartPosition,
             coinEndPosition, 0);
    Log("DailyChallenge:Claim");
}

// ---- bonus words

void PopUp::SetUpBonusWords() {
    const int B = UserPrefs::bonusWordCount;
    const int N = UserPrefs::newWordsCount;
    const int R = Constants::coinReward_OnNewWordCountMatch();
    // The double reward is on offer only when enough words were found to collect the basic one.
    SetShown(doubleRewardBtn, N >= B);
    ShortScreenLayout({540, 834.47f});
    SetText(coinsTxt, std::to_string(R) + (UserPrefs::inGame2XRewardAvailable ? "x2 " : "") + " COINS");
    SetText(doubleRewardText, Plus(Constants::GetDoubleRewardAmount(R, 0)) + Marker());
    SetText(answersTxt, "0/" + std::to_string(B));
    // Music and Sound serve here as the two looks of this panel's button, for an unfinished and a
    // full list. Their shared parent stays hidden until AdvanceBonusFill has finished counting.
    SetShown(ParentOf(Music ? Music.Get() : Sound.Get()), false);
    SetShown(Music, N < B);
    SetShown(Sound, N >= B);
    previosProgressFill = 0;
    // The goal is the found share of the words needed, for example 3 of 12 gives 0.25. With none
    // needed it is 0, which avoids a division by zero.
    currentProgressFill = B > 0 ? static_cast<float>(N) / B : 0;
    std::vector<std::string> found;
    if (UserPrefs::allNewWords)
        for (const std::string& w : *UserPrefs::allNewWords) {
            // Placeholder and empty entries are dropped, so found holds real words only. Its size
            // decides below between buttons and plain text.
            if (w == UserPrefs::EmptyBonusSlot || w.empty()) continue;
            std::string upper = w;
            for (char& c : upper) c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
            found.push_back(upper);
        }
    std::string list;
    for (const std::string& w : found) list += (list.empty() ? "" : "  \u00b7  ") + w;
    SetText(bonusWordsTxt, list.empty() ? "No bonus words yet" : list);
    // Words appear as buttons only if all of them fit. With 6 buttons, 6 words use them and 7 fall
    // back to the joined text, so no word is left out.
    const bool asButtons = !found.empty() && found.size() <= bonusWordButtons.size();
    if (bonusWordsTxt) bonusWordsTxt->gameObject()->SetActive(!asButtons);
    for (size_t i = 0; i < bonusWordButtons.size(); ++i) {
        wl::Button* chip = bonusWordButtons[i].Get();
        if (!chip) continue;
        const bool shown = asButtons && i < found.size();
        chip->gameObject()->SetActive(shown);
        if (wl::Transform* label = shown ? chip->transform()->Find("Label") : nullptr)
            if (auto* t = label->gameObject()->GetComponent<wl::Text>()) t->SetText(found[i]);
    }
}

void PopUp::AdvanceBonusFill(float dt) {
    const int B = UserPrefs::bonusWordCount;
    const int N = UserPrefs::newWordsCount;
    // Moves a full bar length per second, faster than the result panels. The counter is taken from
    // the bar, so the number rises together with it.
    previosProgressFill = wl::Mathf::MoveTowards(previosProgressFill, currentProgressFill, dt);
    if (ProgressFill) ProgressFill->SetFillAmount(previosProgressFill);
    // A hair above the fill, so 3/7 of 7 counts as 3 and not 2.99.
    const int n = static_cast<int>(std::floor(previosProgressFill * B + 1e-4f));
    SetText(answersTxt, std::to_string(n) + "/" + std::to_string(B));
    // Stops as soon as the counter reaches the words found, or when the bar is at its goal. The
    // second test also ends the case where no words are needed. Only then does the button appear.
    if (n == N || previosProgressFill == currentProgressFill) {
        enableProgressFill = false;
        SetShown(ParentOf(Music ? Music.Get() : Sound.Get()), true);
    }
}

void PopUp::ClaimBonusWords() {
    // Guards against paying twice. A claim at 10 of 10 leaves 0 found and 14 needed, so another
    // call returns here.
    if (UserPrefs::newWordsCount < UserPrefs::bonusWordCount) return;
    const int R = Constants::coinReward_OnNewWordCountMatch();
    UserPrefs::ResetBonusWordsList();
    UserPrefs::newWordsCount = 0;
    const int paid = Paid(static_cast<long long>(R) * Multiplier());
    AllGAEvents::Instance().ResourceEvent_OnBonusWordCountMatch(paid);
    UserPrefs::AddCoins(paid);
    // Each claim makes the next one longer by four words. The new target, the emptied list and the
    // coins go into the same Save.
    UserPrefs::bonusWordCount += 4;
    UserPrefs::Save();
    FlyItems(CoinMoveEffect::ItemType::Coins, R, coinStartPosition, coinEndPosition, 0);
    RefreshHud();
    Log("GamePlay:BonusWords:Claim");
}

// ---- surprise card

std::string PopUp::CardEvent(const std::string& what) const {
    return (UserPrefs::isCareerMode() ? "GamePlay:SurpriseCard:" : "DailyChallenge:SurpriseCard:") + what;
}

void PopUp::SetUpSurpriseCard() {
    SetShown(SelectCardPanel, true);
    if (!cardsToSelect.empty()) {
        // The upper end of the range is exclusive, so with 4 cards the result is 0 to 3 and always
        // a valid index. A single card needs no draw.
        const size_t chosen =
            cardsToSelect.size() > 1 ? static_cast<size_t>(wl::Random::Range(0, static_cast<int>(cardsToSelect.size()))) : 0;
        for (size_t i = 0; i < cardsToSelect.size(); ++i) SetShown(cardsToSelect[i], i == chosen);
    }
    SetShown(CardSelectedPanel, false);
    SetShown(SelectedCardRewardPanel, false);
}

void PopUp::RevealCard() {
    Log("GamePlay:SurpriseCard:VideoShown");
    // Draws 0, 1 or 2, and 0 falls through to the coins. The index is kept because
    // ShowCardRewardEffect pays by it later; the two chains of tests must keep the same order.
    SelectedCardIndex = wl::Random::Range(0, 3);
    auto write = [this](const Ref<wl::Text>& text, int amount) {
        if (!text) return;
        // The amount's parent is switched on with the text, so only the kind of reward that was
        // drawn becomes visible.
        SetShown(ParentOf(text->gameObject()), true);
        text->SetText(std::to_string(amount) + Marker());
    };
    if (SelectedCardIndex == 1)
        write(hintsTxt, Constants::hintReward_SurpriseCard());
    else if (SelectedCardIndex == 2)
        write(answersTxt, Constants::answerReward_SurpriseCard());
    else
        write(coinsTxt, Constants::coinReward_SurpriseCard());
    SetShown(SelectCardPanel, false);
    SetShown(CardSelectedPanel, false);
    SetShown(SelectedCardRewardPanel, true);
    if (SoundManager::Instance) SoundManager::Instance->PlaySoundEffects(SoundNames::GAMEPLAY_DIALLETTEREFFECT);
    // Nothing has been paid yet at this point. The card is shown for a second, then
    // ShowCardRewardEffect adds the reward and saves it.
    Invoke("ShowCardRewardEffect", 1);
}

void PopUp::ShowCardRewardEffect() {
    if (SoundManager::Instance) SoundManager::Instance->PlaySoundEffects(SoundNames::COINS, 1);
    // The factor applies to what is added to the balance. The number of flying items stays at the
    // single amount, as does the text beside its x2 mark.
    const int m = Multiplier();
    if (SelectedCardIndex == 1) {
        UserPrefs::totalAnswerCount += Constants::hintReward_SurpriseCard() * m;
        FlyItems(CoinMoveEffect::ItemType::Answers, Constants::hintReward_SurpriseCard(), coinStartPosition,
                 coinEndPosition, 1);
    } else if (SelectedCardIndex == 2) {
        UserPrefs::totalAutoCompleteCount += Constants::answerReward_SurpriseCard() * m;
        FlyItems(CoinMoveEffect::ItemType::AutoAnswer, Constants::answerReward_SurpriseCard(), coinStartPosition,
                 coinEndPosition, 1);
    } else {
        UserPrefs::AddCoins(static_cast<long long>(Constants::coinReward_SurpriseCard()) * m);
        FlyItems(CoinMoveEffect::ItemType::Coins, Constants::coinReward_SurpriseCard(), coinStartPosition,
                 coinEndPosition, 1);
    }
    // The play screen's counts are refreshed half a second later, while the items are on their
    // way, but the balance itself has already changed.
    RefreshHud(0.5f);
    UserPrefs::Save();
}

void PopUp::PlayCardsSlideSoundEffect() {
    if (SoundManager::Instance) SoundManager::Instance->PlaySoundEffects(SoundNames::POPUP);
}

void PopUp::PlayCardsShowSoundEffect() {
    if (SoundManager::Instance) SoundManager::Instance->PlaySoundEffects(SoundNames::BUTTONAPPEAR);
}

// ---- special offer

void PopUp::SetUpSpecialOffer() {
    ShortScreenLayout({612, 646});
    std::optional<Offers> offer;
    // A scene without the offers service leaves the optional empty, so it ends in the same warning
    // as an empty catalogue. The panel then stays as it was built and no timer runs.
    if (SpecialOffersDetails::Instance) offer = SpecialOffersDetails::Instance->GetCurrentAvailableOffer();
    if (!offer) {
        wl::Debug::LogWarning("GT>> No special offer in the catalogue");
        return;
    }
    Log("GamePlay:OfferAppeared:" + std::to_string(offer->offerId));
    if (bannerImg) bannerImg->SetSprite(offer->banner);
    for (const Item& item : offer->items) {
        switch (item.itemType) {
            case ConsumableItems::COINS:
                SetShown(coins, true);
                SetText(coinsTxt, std::to_string(item.amount));
                break;
            case ConsumableItems::ANSWERS:
                SetShown(answers, true);
                SetText(answersTxt, std::to_string(item.amount));
                break;
            case ConsumableItems::AUTOANSWER:
                SetShown(hints, true);
                SetText(hintsTxt, std::to_string(item.amount));
                break;
        }
    }
    SetText(oldPrice, "$ " + Decimal(offer->oldPrice));
    SetText(newPrice, "$ " + Decimal(offer->newPrice));
    // Set only once an offer has been written, so Update does not count down for a panel with
    // nothing to sell.
    showOfferTimer = true;
}
