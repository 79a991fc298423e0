// The reward wheel: its slices, the draw, the spin and its stop, the prizes and the videos behind them.
#include "services/WheelOfFortune.h"

#include <cmath>

#include "core/GameManager.h"
#include "core/UserPrefs.h"
#include "platform/engine/Engine.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Input.h"
#include "platform/engine/Random.h"
#include "platform/engine/Time.h"
#include "platform/engine/Transform.h"
#include "platform/engine/base/Debug.h"
#include "platform/ui/Animator.h"
#include "platform/ui/Image.h"
#include "platform/ui/RichText.h"
#include "platform/ui/Text.h"
#include "services/AdsManager.h"
#include "services/AllGAEvents.h"
#include "services/CoinMoveEffect.h"
#include "services/RewardScreens.h"
#include "services/TapdaqManager.h"
#include "services/WheelDial.h"
#include "ui/PopUp.h"
#include "ui/SoundManager.h"

using wl::Ref;
using Type = WheelOfFortune::DialRewardsType;

namespace {

void Show(const Ref<wl::GameObject>& go, bool shown) {
    if (go) go->SetActive(shown);
}

void OnPopupSource(SoundNames sound) {
    if (SoundManager::Instance) SoundManager::Instance->PlaySoundOnPopupSource(sound);
}

// These strings are more than log text: OnWheelStop hands them to OnRewardToUser, which compares
// them literally, so a change here must be made there and in SurpriseBoxRewards too.
std::string TypeName(Type t) {
    switch (t) {
        case Type::Coins: return "Coins";
        case Type::AutoAnswer: return "AutoAnswer";
        case Type::Answers: return "Answers";
        case Type::RewardAd: return "MegaCoin";
        case Type::HiddenItem: return "HiddenItem";
    }
    return "";
}

std::string Hex(wl::Color c) {
    char buf[16];
    auto byte = [](float v) { return static_cast<int>(std::lround(std::clamp(v, 0.0f, 1.0f) * 255)); };
    std::snprintf(buf, sizeof buf, "#%02x%02x%02x", byte(c.r), byte(c.g), byte(c.b));
    return buf;
}

}  // namespace

// The last number is a running total, so a slice's chance is its bound less the one before: on the
// full scale of 100 the second slice has 40 - 25 = 15 and the last 100 - 96 = 4. Bounds must keep
// rising, since SliceFor takes the first one above the draw.
std::vector<WheelOfFortune::WheelSlice> WheelOfFortune::Slices() {
    // Around the wheel; coins are most likely, the mega coin least. Hints cost 30 coins and answers 25 in play.
    return {
        {45, Type::Coins, 20, 25},     {45, Type::Answers, 1, 40},  {45, Type::Coins, 30, 58},
        {45, Type::AutoAnswer, 1, 68}, {45, Type::Coins, 50, 80},   {45, Type::HiddenItem, 0, 88},
        {45, Type::Coins, 75, 96},     {45, Type::RewardAd, 100, 100},
    };
}

// Each pair is a day limit and a 1-based slice whose bound caps the draw. Days below 2 stop at
// slice 3 (bound 58), days 2 to 4 at slice 5 (bound 80), and later days use the whole wheel.
std::vector<wl::Vector2> WheelOfFortune::DrawRanges() {
    // A player's first days: the first two draws of a run come from the small prizes only.
    return {{2, 3}, {5, 5}};
}

// Each curve must end at 1, since Update scales the whole turn by it and the dial has to finish on
// targetAngle. At t 0.5 the first gives 1 - 0.125 = 0.875.
std::vector<WheelOfFortune::Curve> WheelOfFortune::Curves() {
    // Fast at first, then a long slowing: three tempers of the same ease-out.
    return {
        [](float t) { return 1 - std::pow(1 - t, 3.0f); },
        [](float t) { return 1 - std::pow(1 - t, 4.0f); },
        [](float t) { return 1 - std::pow(1 - t, 5.0f); },
    };
}

WheelOfFortune::WheelOfFortune() {
    claimAheadCountsAsDue = false;  // a clock set back never gives a second free spin
    // Update starts this by name through Invoke, so the two strings must stay the same.
    RegisterMethod("OnWheelStop", [this] { OnWheelStop(); });
}

bool WheelOfFortune::isMainMenuMode() const { return openedFrom_ == GameState::MAINMENU; }
bool WheelOfFortune::isGamePlayMode() const {
    return openedFrom_ == GameState::GAMEPLAY || openedFrom_ == GameState::DAILYCHALLENGE;
}

void WheelOfFortune::LogSpinner(const std::string& what) const {
    if (isMainMenuMode())
        reward_screens::LogDesign("MainMenu:Spinner:" + what);
    else if (isGamePlayMode())
        reward_screens::LogDesign("GamePlay:Spinner:" + what);
}

std::string WheelOfFortune::SliceName(int i) const {
    return i >= 0 && i < static_cast<int>(wheelSlice.size()) ? TypeName(wheelSlice[static_cast<size_t>(i)].rewardType) : "";
}

float WheelOfFortune::TargetAngle(int i) const { return wheel_dial::TargetAngle(wheelSlice, i); }

void WheelOfFortune::SetDialAngle(float degrees) {
    if (dial) dial->SetLocalEulerZ(degrees);
}

float WheelOfFortune::DialAngle() const {
    if (!dial) return 0;
    float a = std::fmod(dial->localEulerZ(), 360.0f);
    return a < 0 ? a + 360 : a;
}

void WheelOfFortune::OnEnable() {
    rewardConnection_ = AdsManager::rewardUser.Subscribe([this](RewardType type) { RewardedVideoShown(type); });
    stateConnection_ = GameManager::onStateChange.Subscribe([this](GameState state) {
        // Only a return to the wheel with a prize video pending counts, and only if
        // WatchRewardedAd found no video ready when it was asked for.
        if (state != GameState::WHEELOFFORTUNE || isVideoAvailable) return;
        if (rewardTypeOnVideo != RewardType::Wheel_30Coins && rewardTypeOnVideo != RewardType::Wheel_50Coins) return;
        // Back from a prize video that never played: a spin instead.
        OnResetDial();
        Show(videoButton, false);
        // The reset has to come first: OnStartStopButtonClick, reached from here, returns early
        // while isLock is set.
        OnRewardExtraSpin();
        // Cleared so that the next state change does not hand out another spin.
        rewardTypeOnVideo = RewardType::None;
    });
}

void WheelOfFortune::OnDisable() {
    rewardConnection_.Disconnect();
    stateConnection_.Disconnect();
}

void WheelOfFortune::Start() {
    openedFrom_ = reward_screens::PreviousState();
    if (isGamePlayMode()) {
        canSpinDial = false;
        Show(videoButton, true);
        Show(StartStopButton, false);
        if (txtTimeDue) txtTimeDue->gameObject()->SetActive(false);
    }
    CheckRewards();
    UpdateUI();
    isDialStopClick = false;
    Show(StartStopButton, true);
    isLock = false;
    currentSliceIndex = 0;
    Show(CongratulationsPanel, false);
    // This resting slice is picked evenly and without GetSliceIndex, so SpinCount does not move.
    if (!wheelSlice.empty()) SetDialAngle(TargetAngle(wl::Random::Range(0, static_cast<int>(wheelSlice.size()))));
    if (rotateNeedle) BuildNeedleWindows();
}

void WheelOfFortune::BuildNeedleWindows() { angleLimits = wheel_dial::NeedleWindows(wheelSlice); }

float WheelOfFortune::NeedleTime(float z) const { return wheel_dial::NeedleTime(angleLimits, z); }

void WheelOfFortune::UpdateNeedle() {
    if (!rotateNeedle || !animator) return;
    animator->Play("Needle", isRotatingDial ? NeedleTime(DialAngle()) : 0);
}

// Also reached from the base's UpdateCountdown when the wait runs out. It can raise canSpinDial
// but does not lower it; OnStartStopButtonClick does that when the spin is used.
void WheelOfFortune::UpdateUI() {
    if (!isRotatingDial && CheckRewards()) canSpinDial = true;
    wheel_dial::ShowFace({txtTimeDue.Get(), StartStopButton.Get(), startStopLabel.Get(), headerCoinsText.Get(), videoIcon,
                          videoIconNew},
                         isRotatingDial, canSpinDial);
}

void WheelOfFortune::Update() {
    WheelOfFortuneDailyReward::Update();
    UpdateCountdown("<size=40>Available in </size> \n");
    if (!isRotatingDial) {
        UpdateNeedle();
        return;
    }
    if (wl::Input::GetKeyDown(wl::KeyCode::Space) && rotationTime < dialStopingTime) rotationTime = dialStopingTime;
    // rotationTime runs from 0 to 1, so at speed 0.2 a spin takes 5 seconds and a jump to 0.9
    // leaves half a second.
    rotationTime += wl::Time::deltaTime() * speed;
    const float progress = std::clamp(currentCurve ? currentCurve(std::min(rotationTime, 1.0f)) : rotationTime, 0.0f, 1.0f);
    // The sign is flipped here. For slice index 2 the target is 90 + 22.5 + 90 + 28800 = 29002.5,
    // and the dial rests at -29002.5, the same position as 157.5.
    SetDialAngle(-(startAngle + (targetAngle - startAngle) * progress));
    UpdateNeedle();
    // The button comes back as a stop button after a tenth of the spin. The activeSelf test makes
    // this run once, and isDialStopClick keeps the button hidden after a tap.
    if (rotationTime > 0.1f && !isDialStopClick && StartStopButton && !StartStopButton->activeSelf()) {
        StartStopButton->SetActive(true);
        if (startStopLabel) startStopLabel->SetText("Tap To Stop");
        if (!StartStopButton->transform()->children().empty())
            StartStopButton->transform()->children()[0]->gameObject()->SetActive(false);
    }
    if (rotationTime >= 1) {
        rotationTime = 0;
        // Locks the button until OnResetDial, so no new spin can overwrite currentSliceIndex
        // before its prize is paid.
        isLock = true;
        isRotatingDial = false;
        Invoke("OnWheelStop", 1);
    }
}

// One button with three outcomes: it stops a turning dial, starts a spin that is free, or asks for
// a video. OnRewardToUser also calls it to start an extra spin without a tap.
void WheelOfFortune::OnStartStopButtonClick() {
    if (isRotatingDial) {
        LogSpinner("Stop");
        isDialStopClick = true;
        // Stopping only skips time. With the cubic curve, progress at 0.9 is 0.999, so about 29 of
        // some 29000 degrees remain and the dial still ends on the drawn slice.
        if (rotationTime < dialStopingTime) rotationTime = dialStopingTime;
        Show(StartStopButton, false);
        OnPopupSource(SoundNames::WHEELSTOP);
        return;
    }
    if (isLock) return;  // the last spin's prize is still being settled
    // The claim is stored before the dial turns, so the 24 hours count from the start of the spin
    // and not from the prize.
    if (CheckRewards() && !isGamePlayMode()) ClaimPrize();
    if (canSpinDial) {
        // Hidden for the whole spin; OnWheelStop shows it again for video prizes,
        // OnClickCloseCongratsPanel for the others.
        Show(closeButton, false);
        LogSpinner("Spin");
        OnPopupSource(SoundNames::WHEELSPIN);
        canSpinDial = false;
        OnClickRotateDial();
        Show(StartStopButton, false);
    } else {
        LogSpinner("WatchVideoToSpin");
        rewardTypeOnVideo = RewardType::WHEEL_UNLOCK;
        if (AdsManager::Instance) AdsManager::Instance->ShowRewardedVideo(RewardType::WHEEL_UNLOCK);
        wl::Debug::Log("GT>> Unlock wheel : Watch Video");
    }
}

// SpinCount is static, so it carries on when the wheel is opened again. Draws 1 and 2 use the day
// count; from the third on, 99 lies beyond the table's limits and the whole scale of 100 applies.
int WheelOfFortune::getMaxAngleLength() {
    ++SpinCount;
    const float v = SpinCount < 3 ? static_cast<float>(UserPrefs::getDayCount()) : 99;
    return wheel_dial::DrawRange(wheelSlice, dayRewardAngleLength, v);
}

int WheelOfFortune::GetSliceIndex() {
    const int range = getMaxAngleLength();
    // With a range of 58 the draws run from 0 to 57: 24 lands in slice 0, 25 in slice 1 and 57 in
    // slice 2.
    return wheel_dial::SliceFor(wheelSlice, range > 0 ? wl::Random::Range(0, range) : 0);
}

void WheelOfFortune::OnClickRotateDial() {
    if (isRotatingDial || isLock || wheelSlice.empty()) return;
    isLock = false;
    isDialStopClick = false;
    isRotatingDial = true;
    // The prize is settled here, before the first frame of the turn; what follows only moves the
    // dial to it.
    currentSliceIndex = GetSliceIndex();
    startAngle = std::trunc(DialAngle());
    targetAngle = TargetAngle(currentSliceIndex);
    currentCurve = curve.empty() ? Curve{} : curve[static_cast<size_t>(wl::Random::Range(0, static_cast<int>(curve.size())))];
    rotationTime = 0;
}

void WheelOfFortune::OnWheelStop() {
    if (currentSliceIndex < 0 || currentSliceIndex >= static_cast<int>(wheelSlice.size())) return;
    const WheelSlice& slice = wheelSlice[static_cast<size_t>(currentSliceIndex)];
    LogSpinner("OnStop" + SliceName(currentSliceIndex));
    if (watchAddDetailText) watchAddDetailText->fontSize = 70;
    const std::string lead = "<color=white><size=48>Watch Video To Get</size></color>\n";
    switch (slice.rewardType) {
        case Type::HiddenItem: {
            Show(closeButton, true);
            Show(WatchAdPanel, true);
            // The pick is kept because RewardedVideoShown pays by the same index. The labels
            // follow the wording of the prize panel: index 1 reads "2 Answers" here and is paid as
            // AutoAnswer.
            randomSurpriseBoxIndex = wl::Random::Range(0, 3);
            const char* labels[3] = {"Coins", "Answers", "Hints"};
            const size_t i = static_cast<size_t>(randomSurpriseBoxIndex);
            if (watchAddDetailText)
                watchAddDetailText->SetText("<color=" + Hex(congratsPanelTextColor[i]) + ">" + lead +
                                            std::to_string(SurpriseBoxRewardAmount[i]) + " " + labels[i] + "</color>");
            break;
        }
        case Type::RewardAd:
            Show(closeButton, true);
            Show(WatchAdPanel, true);
            if (watchAddDetailText)
                watchAddDetailText->SetText("<color=" + Hex(congratsPanelTextColor[2]) + ">" + lead +
                                            std::to_string(slice.rewardAmount) + " Coins</color>");
            break;
        default:
            OnRewardToUser(TypeName(slice.rewardType), slice.rewardAmount);
            break;
    }
}

void WheelOfFortune::WatchRewardedAd() {
    Show(WatchAdPanel, false);
    // Noted before the video is asked for, so the state handler in OnEnable can tell a return
    // without a video and give a spin instead.
    isVideoAvailable = TapdaqManager::Instance()->IsRewardedAdReady();
    const Type type = wheelSlice[static_cast<size_t>(currentSliceIndex)].rewardType;
    RewardType reward;
    if (type == Type::HiddenItem) {
        LogSpinner("WatchVideoHiddenItem");
        // The reward names do not set the amount: this one pays the drawn surprise box, and
        // Wheel_30Coins pays the mega coin slice's own 100.
        reward = RewardType::Wheel_50Coins;
    } else if (type == Type::RewardAd) {
        LogSpinner("WatchVideoMegaCoin");
        reward = RewardType::Wheel_30Coins;
    } else {
        return;
    }
    rewardTypeOnVideo = reward;
    if (AdsManager::Instance) AdsManager::Instance->ShowRewardedVideo(reward);
}

void WheelOfFortune::OnUnlockWheelByAdPressed() {
    LogSpinner("WatchVideoToSpin");
    rewardTypeOnVideo = RewardType::WHEEL_UNLOCK;
    if (AdsManager::Instance) AdsManager::Instance->ShowRewardedVideo(RewardType::WHEEL_UNLOCK);
}

void WheelOfFortune::RewardedVideoShown(RewardType type) {
    switch (type) {
        case RewardType::Wheel_50Coins:
        case RewardType::Wheel_Hint:
        case RewardType::Wheel_Answer: {
            LogSpinner("HiddenItemRewarded");
            const size_t i = static_cast<size_t>(randomSurpriseBoxIndex);
            OnRewardToUser(SurpriseBoxRewards[i], SurpriseBoxRewardAmount[i]);
            break;
        }
        case RewardType::WHEEL_UNLOCK:
            Show(videoButton, false);
            OnRewardExtraSpin();
            break;
        case RewardType::Wheel_30Coins:
            LogSpinner("MegaCoinRewarded");
            OnRewardToUser("Coins", wheelSlice[static_cast<size_t>(currentSliceIndex)].rewardAmount);
            break;
        default: break;
    }
}

void WheelOfFortune::OnRewardExtraSpin() { OnRewardToUser("ExtraSpin", 1); }

// Adds the prize by its string key and shows it. Only a key that sets shownType opens the
// congratulations panel; an extra spin or an unknown key does not.
void WheelOfFortune::OnRewardToUser(const std::string& type, int amount) {
    OnPopupSource(SoundNames::CONGRATULATIONSPOPUP);
    std::string shownType;
    if (type == "Coins") {
        if (SoundManager::Instance) SoundManager::Instance->PlaySoundEffects(SoundNames::COINS);
        UserPrefs::AddCoins(amount);
        AllGAEvents::Instance().ResourceEvent_WheelOfFortune(amount);
        if (CoinMoveEffect::Instance && coinEffectStart && coinEffectEnd)
            CoinMoveEffect::Instance->StartAnimation(CoinMoveEffect::ItemType::Coins, 5, coinEffectStart.Get(),
                                                     coinEffectEnd.Get(), 0.3f);
        shownType = "Coins";
    } else if (type == "AutoAnswer") {
        UserPrefs::totalAutoCompleteCount += amount;
        shownType = "Answers";
    } else if (type == "Answers") {
        UserPrefs::totalAnswerCount += amount;
        shownType = "Hints";
    } else if (type == "ExtraSpin") {
        LogSpinner("ExtraSpin");
        canSpinDial = true;
        UpdateUI();
        // UpdateUI shows the start button, so it is hidden again before the click is simulated;
        // the click then finds canSpinDial set and starts the dial.
        Show(StartStopButton, false);
        OnStartStopButtonClick();
    }
    if (!shownType.empty()) {
        Show(coinsIcon, type == "Coins");
        Show(hintsIcon, type == "AutoAnswer");
        Show(answersIcon, type == "Answers");
        if (CongratulationsTypeText) CongratulationsTypeText->SetText(shownType);
        if (CongratulationsAmountText) CongratulationsAmountText->SetText(std::to_string(amount));
        Show(CongratulationsPanel, true);
    }
    UserPrefs::Save();
}

void WheelOfFortune::OnClickCloseCongratsPanel() {
    Show(closeButton, true);
    reward_screens::RefreshCounters();
    LogSpinner("ClaimReward:" + SliceName(currentSliceIndex));
    OnResetDial();
    Show(CongratulationsPanel, false);
}

void WheelOfFortune::OnResetDial() {
    isLock = false;
    isDialStopClick = false;
    isRotatingDial = false;
    // The flags must be cleared first: with isRotatingDial still set, UpdateUI would skip the
    // claim check and paint the spinning face.
    UpdateUI();
    if (isGamePlayMode() && popUp) popUp->BackButton();
}
