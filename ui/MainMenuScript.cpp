// The main menu: its first frame, the buttons, the lock's countdown, the coin count-up and the share reward.
#include "ui/MainMenuScript.h"

#include <cmath>
#include <filesystem>

#include "core/Constants.h"
#include "core/DailyChallengeManager.h"
#include "core/GameManager.h"
#include "core/UserPrefs.h"
#include "platform/engine/Application.h"
#include "platform/engine/Engine.h"
#include "platform/engine/Time.h"
#include "platform/engine/base/Debug.h"
#include "platform/engine/base/Statics.h"
#include "platform/render/RenderBackend.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"
#include "services/AllGAEvents.h"
#include "services/DailyRewards.h"
#include "services/GAManager.h"
#include "ui/CoinCount.h"
#include "ui/IntroScene.h"
#include "ui/SoundManager.h"
#include "ui/SubMenuManager.h"
#include "ui/Toast.h"

namespace {

// These values repeat the initialisers in the header. A new static member that carries state
// between menus needs its starting value here too.
wl::StaticReset reset{[] {
    MainMenuScript::Instance = nullptr;
    MainMenuScript::isFirstTime = true;
    MainMenuScript::isScreenShotCapture = false;
}};

constexpr int kShareReward = 2;

void Log(const std::string& event) { GAManager::Instance().LogDesignEvent(event); }

void Play(SoundNames sound) {
    if (SoundManager::Instance) SoundManager::Instance->PlaySoundEffects(sound);
}

// Panels of later parts register themselves: until one is there its button leaves the menu as it is, so the
// player is never left on a state with nothing on screen.
void SetState(GameState state) {
    if (!GameManager::Instance) return;
    // Without a SubMenuManager the check is skipped and the state is set anyway; only a manager
    // that is present and lacks the panel holds the change back.
    if (SubMenuManager::Instance && !SubMenuManager::Instance->HasPanel(state)) {
        wl::Debug::Log("No panel for " + GameStateName(state) + " yet; staying in " +
                       GameStateName(GameManager::Instance->currentState));
        return;
    }
    GameManager::Instance->SetGameState(state);
}

void SetShown(const wl::Ref<wl::GameObject>& go, bool shown) {
    if (go) go->SetActive(shown);
}

}  // namespace

MainMenuScript::MainMenuScript() {
    // Both settings tell the timer base which stored time to use, so they must be in place before
    // Start makes its first CheckRewards call.
    LAST_REWARD_TIME = "DailyChallenge";
    keyStore = KeyStore::Settings;
    RegisterMethod("ShowHeaderAndFooter", [this] { ShowHeaderAndFooter(); });
    RegisterMethod("DestroyIntro", [this] { DestroyIntro(); });
    RegisterMethod("CaptureScreenShot", [this] { CaptureScreenShot(); });
    RegisterMethod("CheckifRewardAvailAble", [this] { CheckifRewardAvailAble(); });
    RegisterMethod("ShowDailyRewardPanel", [this] { ShowDailyRewardPanel(); });
    RegisterMethod("awardCointswithLatency", [this] { awardCointswithLatency(); });
    RegisterMethod("UpdateUI", [this] { UpdateUI(); });
}

void MainMenuScript::Start() {
    SetShown(connectConfirmationPanel, false);
    SetShown(disConnectConfirmationPanel, false);
    CheckRewards();

    // The header, footer and buttons wait 1 s when the player arrives from the loading screen and
    // 0.4 s otherwise.
    const bool fromLoading = GameManager::Instance && GameManager::Instance->previousState == GameState::LOADING;
    Invoke("ShowHeaderAndFooter", fromLoading ? 1.0f : 0.4f);
    if (DailyChallengeManager::isDailyChallengeComplete) {
        // The flag is cleared right after the claim, so the next menu of this run does not start
        // the lock again for the same challenge.
        ClaimPrize();  // the next challenge opens a day after this one was finished
        DailyChallengeManager::isDailyChallengeComplete = false;
    }
    Invoke("DestroyIntro", 0.4f);

    if (!UserPrefs::isFirstlaunch) Log("MainMenu:Start");
    if (UserPrefs::isFirstlaunch) {
        // The intro carries the player straight into the first task.
        gameObject()->SetActive(false);
        UserPrefs::isFirstlaunch = false;
        UserPrefs::Save();
    } else {
        Play(SoundNames::MAINMENUSPINSOUND);
        // The flag is used up only on this branch. A first launch leaves it true, so the next menu
        // of the same run still looks for a waiting daily reward.
        if (isFirstTime) {
            isFirstTime = false;
            DailyRewards* rewards = DailyRewards::instance();
            rewards->CheckRewards();
            if (rewards->availableReward > 0) Invoke("ShowDailyRewardPanel", 0.35f);
        }
    }

    Instance = this;
    Constants::currentCoins = static_cast<float>(UserPrefs::TotalCoins);
    WriteCounts();

    Invoke("CaptureScreenShot", 1.0f);
    InvokeRepeating("CheckifRewardAvailAble", 0.1f, 0.5f);
}

void MainMenuScript::OnDestroy() {
    // By the time an old menu is destroyed a newer one may already have put itself in Instance,
    // and that entry must stay.
    if (Instance.Get() == this) Instance = nullptr;
}

void MainMenuScript::Update() {
    WheelOfFortuneDailyReward::Update();
    // The countdown is written only while the label's parent box is active. CheckifRewardAvailAble
    // switches that box on and off, so the lock's state and this text stay together.
    wl::GameObject* box = txtTimeDue ? txtTimeDue->transform()->parent()->gameObject() : nullptr;
    if (!box || !box->activeSelf()) return;
    const wl::TimeSpan remaining = Remaining();
    // At zero or below the label is left alone, so no negative time is shown. The half-second poll
    // hides the box once CheckRewards reports the challenge open.
    if (remaining.TotalSeconds() <= 0) {
        UpdateUI();
        return;
    }
    txtTimeDue->SetText(FormatCountdown(remaining));
}

void MainMenuScript::WriteCounts() {
    if (coinsDisplay) coinsDisplay->SetText(std::to_string(UserPrefs::TotalCoins));
    if (HintsCount) HintsCount->SetText(std::to_string(UserPrefs::totalAutoCompleteCount));
    if (AnsCount) AnsCount->SetText(std::to_string(UserPrefs::totalAnswerCount));
}

void MainMenuScript::ShowHeaderAndFooter() {
    for (const auto& go : {header, footer, playBtn, ChallengeBtn}) SetShown(go, true);
}

void MainMenuScript::DestroyIntro() {
    IntroScene* intro = wl::FindObjectOfType<IntroScene>(true);
    // The intro is removed only under a visible menu. On the first launch Start has switched this
    // object off, and the intro must live on to lead into the first task.
    if (intro && gameObject()->activeInHierarchy()) wl::Destroy(intro->gameObject());
}

void MainMenuScript::CheckifRewardAvailAble() {
    const bool locked = !CheckRewards();
    if (txtTimeDue) txtTimeDue->transform()->parent()->gameObject()->SetActive(locked);
    SetShown(lockImage, locked);
}

void MainMenuScript::CaptureScreenShot() {
    if (isScreenShotCapture) return;
    StartCoroutine(SaveScreenShotAtEndOfFrame());
}

wl::Routine MainMenuScript::SaveScreenShotAtEndOfFrame() {
    co_await wl::WaitForEndOfFrame{};
    // Tested again because the coroutine has waited since CaptureScreenShot looked, and another
    // one may have saved the picture meanwhile.
    if (isScreenShotCapture) co_return;
    wl::RenderBackend* backend = wl::RenderBackend::current();
    if (!backend) co_return;  // nothing is drawn (tests without a picture)
    const auto file = std::filesystem::path(wl::Application::persistentDataPath()) / "Screenshot.png";
    // The flag is set only when the file was written, so after a failure the next menu tries
    // again.
    if (backend->SaveScreenshot(file.string()))
        isScreenShotCapture = true;
    else
        wl::Debug::LogWarning("MainMenu: the share picture could not be saved to " + file.string());
}

void MainMenuScript::ShowDailyRewardPanel() {
    Play(SoundNames::DAILYREWARDPANEL_OPEN);
    SetState(GameState::DAILYREWARD);
}

// ---- buttons

void MainMenuScript::OnClickPlay() {
    if (!GameManager::Instance || leaving_) return;
    leaving_ = true;
    UserPrefs::currentGameType = UserPrefs::GameType::Career;
    if (UserPrefs::playingLevel < UserPrefs::totalLevels() * Constants::subLevelsInLevel()) {
        // Play never starts behind the unlocked task: with playingLevel 3 and unlockedLevels 7 it
        // moves to 7, while a playingLevel of 9 stays at 9.
        if (UserPrefs::playingLevel < UserPrefs::unlockedLevels) UserPrefs::playingLevel = UserPrefs::unlockedLevels;
    } else {
        UserPrefs::playingLevel = 0;  // every task played: round again from the first
    }
    UserPrefs::Save();
    UserPrefs::currentLevel = UserPrefs::playingLevel;
    Log("MainMenu:Play");
    Play(SoundNames::BUTTONCLICK);
    GameManager::Instance->Next(0);
    Constants::currentCoins = static_cast<float>(UserPrefs::TotalCoins);
}

void MainMenuScript::OnClickDailyChallenge() {
    // The lock is tested before leaving_ is set, so a press on the locked challenge leaves the
    // other ways out of the menu working.
    if (!CheckRewards()) {
        wl::Debug::Log("MainMenu: the daily challenge is locked for " + FormatCountdown(Remaining()));
        return;
    }
    if (!GameManager::Instance || leaving_) return;
    leaving_ = true;
    Play(SoundNames::BUTTONCLICK);
    UserPrefs::currentGameType = UserPrefs::GameType::DailyChallenge;
    DailyChallengeManager::challengeType = DailyChallengeManager::ChallengeType::DailyChallenge;
    GameManager::Instance->Next(1);
    Constants::currentCoins = static_cast<float>(UserPrefs::TotalCoins);
}

void MainMenuScript::OnClickSettings() {
    Log("MainMenu:Settings");
    Play(SoundNames::BUTTONCLICK);
    SetState(GameState::SETTINGS);
}

void MainMenuScript::OnClickStoreButton() {
    Log("MainMenu:Store");
    Play(SoundNames::BUTTONCLICK);
    SetState(GameState::STORE);
}

void MainMenuScript::OnClickShareBtn(wl::Animator*) {
    Log("MainMenu:Share");
    SetState(GameState::SHARE);
}

void MainMenuScript::OnClickDailyReward() {
    Log("MainMenu:DailyReward");
    Play(SoundNames::DAILYREWARDPANEL_OPEN);
    SetState(GameState::DAILYREWARD);
}

void MainMenuScript::OnClickWheelOfFortune() {
    Log("MainMenu:Spinner");
    Play(SoundNames::BUTTONCLICK);
    SetState(GameState::WHEELOFFORTUNE);
}

void MainMenuScript::OnClickCloseFbConfirmationPanel() {
    SetShown(connectConfirmationPanel, false);
    SetShown(disConnectConfirmationPanel, false);
}

void MainMenuScript::OnClickFacebookLogoutConfirm() {
    Log("MainMenu:FB:Disconnect");
    if (displayImage) displayImage->gameObject()->SetActive(false);
    OnClickCloseFbConfirmationPanel();
}

// ---- counts and rewards

void MainMenuScript::UpdateUI() {
    // An earlier count-up still running would write to the same label as the new one, so it is
    // stopped first.
    if (coinRoutine_) StopCoroutine(coinRoutine_);
    // a big gain counts up fast, for the menu's life
    if (UserPrefs::TotalCoins - coin_count::ShownNumber(coinsDisplay.Get()) > 150) speed_ = 500;
    // The speed follows the gap between the label and the balance. With 100 shown and 300 owned
    // the gap of 200 selects 500; a gap of exactly 150 keeps the present speed.
    coinRoutine_ = StartCoroutine(coin_count::CountTo(coinsDisplay, speed_));
    if (HintsCount) HintsCount->SetText(std::to_string(UserPrefs::totalAutoCompleteCount));
    if (AnsCount) AnsCount->SetText(std::to_string(UserPrefs::totalAnswerCount));
}

// Invoke looks the method up by name, and the constructor registered the version without arguments
// under it, so this overload does not call itself.
void MainMenuScript::UpdateUI(float delay) { Invoke("UpdateUI", delay); }

void MainMenuScript::ShareCallBack(const std::string& message, const std::string&) {
    // The text is compared exactly as spelled here, so the sender has to use the same spelling.
    // Every other message pays nothing.
    if (message != "sucess") return;
    Invoke("awardCointswithLatency", 3.0f);
    UpdateUI();
}

void MainMenuScript::awardCointswithLatency() {
    AllGAEvents::Instance().ResourceEvent_OnIntentShare(kShareReward);
    if (Toast* toast = Toast::current()) toast->Show(std::to_string(kShareReward) + " Coins Rewarded", 1.5f);
    // The coins are added before UpdateUI, because the count-up reads its goal from TotalCoins.
    UserPrefs::AddCoins(kShareReward);
    UserPrefs::Save();
    UpdateUI();
}
