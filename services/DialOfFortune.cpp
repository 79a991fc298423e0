// The older prize wheel: its slices, the wind-up and slowing, its sounds, the offers behind videos and the
// prize panel.
#include "services/DialOfFortune.h"

#include <cmath>

#include "core/GameManager.h"
#include "core/UserPrefs.h"
#include "platform/audio/AudioSource.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Input.h"
#include "platform/engine/Random.h"
#include "platform/engine/Time.h"
#include "platform/engine/Transform.h"
#include "platform/ui/Animator.h"
#include "platform/ui/Text.h"
#include "services/AdsManager.h"
#include "services/AllGAEvents.h"
#include "services/RewardScreens.h"
#include "services/WheelDial.h"
#include "ui/PopUp.h"
#include "ui/SoundManager.h"

using wl::Ref;
using Type = DialOfFortune::DialRewardsType;

namespace {

void Show(const Ref<wl::GameObject>& go, bool shown) {
    if (go) go->SetActive(shown);
}

void Effect(SoundNames sound) {
    if (SoundManager::Instance) SoundManager::Instance->PlaySoundEffects(sound);
}

void OnPopupSource(SoundNames sound) {
    if (SoundManager::Instance) SoundManager::Instance->PlaySoundOnPopupSource(sound);
}

// This wheel reports the same few events from wherever it was opened.
void Log(const std::string& what) { reward_screens::LogDesign("MainMenu:Spinner:" + what); }

// These names are also the keys that OnRewardToUser compares, so a changed spelling here would
// stop the payout there.
std::string TypeName(Type t) {
    switch (t) {
        case Type::Coins: return "Coins";
        case Type::Hint: return "Hint";
        case Type::Answers: return "Answers";
        case Type::RewardAd: return "RewardAd";
        case Type::HiddenItem: return "HiddenItem";
    }
    return "";
}

}  // namespace

// The position in this list is the slice index used for both the draw and the target angle, so
// order matters. HiddenItem and RewardAd carry an amount of 0 because OnWheelStop takes their
// prize from the video tables.
std::vector<DialOfFortune::WheelSlice> DialOfFortune::Slices() {
    return {
        {45, Type::Coins, 10, 25},  {45, Type::Hint, 1, 38},     {45, Type::Coins, 20, 56},
        {45, Type::Answers, 1, 66}, {45, Type::Coins, 40, 80},   {45, Type::HiddenItem, 0, 88},
        {45, Type::Coins, 60, 96},  {45, Type::RewardAd, 0, 100},
    };
}

std::vector<wl::Vector2> DialOfFortune::DrawRanges() { return {{2, 3}, {5, 5}}; }

std::vector<DialOfFortune::Curve> DialOfFortune::Curves() {
    // The wind-up and slowing come from the speed; the curve only shapes the way round.
    return {[](float t) { return t; }, [](float t) { return 1 - (1 - t) * (1 - t); }};
}

// Lets the delayed Invoke in Update find the method by this name.
DialOfFortune::DialOfFortune() { RegisterMethod("OnWheelStop", [this] { OnWheelStop(); }); }

// Uses the state recorded in Start, so state changes while the wheel is open do not alter the
// mode.
bool DialOfFortune::isGamePlayMode() const { return openedFrom_ == GameState::GAMEPLAY; }

float DialOfFortune::TargetAngle(int i) const { return wheel_dial::TargetAngle(wheelSlice, i); }

// A step of 0 gives dialMinPitch and a step of MaxDeltaAngle gives dialMinPitch + dialMaxPitch, so
// the second field is an addition, not a ceiling. Larger steps are not capped.
float DialOfFortune::PitchFor(float step) const { return dialMinPitch + dialMaxPitch * (step / MaxDeltaAngle); }

void DialOfFortune::SetDialAngle(float degrees) {
    if (dial) dial->SetLocalEulerZ(degrees);
}

float DialOfFortune::DialAngle() const {
    if (!dial) return 0;
    // Brings the angle into one positive turn: -90 becomes 270 and 450 becomes 90.
    const float a = std::fmod(dial->localEulerZ(), 360.0f);
    return a < 0 ? a + 360 : a;
}

void DialOfFortune::OnEnable() {
    // The event is static and outlives the wheel, while the handler holds a bare this; OnDisable
    // has to disconnect it.
    rewardConnection_ = AdsManager::rewardUser.Subscribe([this](RewardType type) { RewardedVideoShown(type); });
}

void DialOfFortune::OnDisable() { rewardConnection_.Disconnect(); }

void DialOfFortune::Start() {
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
    // Only the resting position is random here. The prize is drawn separately when a spin starts.
    if (!wheelSlice.empty()) SetDialAngle(TargetAngle(wl::Random::Range(0, static_cast<int>(wheelSlice.size()))));
    if (rotateNeedle) angleLimits = wheel_dial::NeedleWindows(wheelSlice);
}

void DialOfFortune::UpdateUI() {
    // Only ever grants a spin and never takes one away, so a spin earned by a video survives a
    // refresh. OnStartStopButtonClick is what uses it up.
    if (!isRotatingDial && CheckRewards()) canSpinDial = true;
    wheel_dial::ShowFace({txtTimeDue.Get(), StartStopButton.Get(), startStopLabel.Get(), headerCoinsText.Get(), videoIcon,
                          videoIconNew},
                         isRotatingDial, canSpinDial);
}

void DialOfFortune::UpdateNeedle(float z) {
    if (!rotateNeedle) return;
    if (!isRotatingDial) {
        // Forgets the last window, so the first one entered in the next spin counts as new.
        lastWindow_ = -1;
        if (animator) animator->Play("Needle", 0);
        return;
    }
    if (animator) animator->Play("Needle", wheel_dial::NeedleTime(angleLimits, z));
    // A peg sound on entering a window, not faster than the sound can be told apart.
    const int window = wheel_dial::NeedleWindow(angleLimits, z);
    // Unscaled time keeps the gap between sounds the same when the game's time scale changes.
    const float now = wl::Time::unscaledTime();
    if (window >= 0 && window != lastWindow_ && (lastTick_ < 0 || now - lastTick_ >= minSoundDelay)) {
        Effect(SoundNames::WHEELSPIN);
        lastTick_ = now;
    }
    // Updated even when the sound was held back, so a peg passed too soon stays silent instead of
    // sounding late.
    lastWindow_ = window;
}

void DialOfFortune::Update() {
    WheelOfFortuneDailyReward::Update();
    UpdateCountdown("<size=25>Available in </size> \n");
    if (!isRotatingDial) {
        UpdateNeedle(0);
        return;
    }
    // The space key works like the stop tap. The test keeps rotationTime from being set back once
    // the wheel is slowing.
    if (wl::Input::GetKeyDown(wl::KeyCode::Space) && rotationTime < dialStopingTime) rotationTime = dialStopingTime;
    // Winds up to its turning speed over the first half, then keeps it; from the stopping time on it slows.
    const float dt = wl::Time::deltaTime();
    // rotationTime is progress, not seconds: a spin ends at 1. Speed starts at 0 and gains 0.025
    // per second, so unless loopingSpeed caps it, after 4 seconds it is about 0.1 and progress
    // about 0.2.
    if (rotationTime < 0.5f)
        speed = wl::Mathf::MoveTowards(speed, loopingSpeed, 0.025f * dt);
    else if (rotationTime >= dialStopingTime)
        speed = wl::Mathf::MoveTowards(speed, stopingSpeed, 0.005f * dt);
    rotationTime += dt * speed;
    // The last frame can overshoot 1. Capping it makes progress end at the curve's final value, so
    // the dial stops at targetAngle. Without a curve the movement follows rotationTime directly.
    const float progress = std::clamp(currentCurve ? currentCurve(std::min(rotationTime, 1.0f)) : rotationTime, 0.0f, 1.0f);
    const float angle = startAngle + (targetAngle - startAngle) * progress;
    SetDialAngle(-angle);
    if (dialSound) {
        // Set on each frame, so switching sound off during a spin takes effect at once.
        dialSound->SetMute(!UserPrefs::isSound);
        // The pitch follows the degrees turned since the last frame, so it falls as the wheel
        // slows.
        dialSound->SetPitch(PitchFor(std::fabs(angle - lastAngle_)));
    }
    lastAngle_ = angle;
    UpdateNeedle(DialAngle());
    // The click that started the spin hid the button. It returns after a tenth of the progress,
    // unless the player has already asked to stop.
    if (rotationTime > 0.1f && !isDialStopClick && StartStopButton && !StartStopButton->activeSelf()) {
        StartStopButton->SetActive(true);
        if (startStopLabel) startStopLabel->SetText("Tap To Stop");
    }
    if (rotationTime >= 1) {
        rotationTime = 0;
        // Blocks a new spin during the two seconds before the prize and while its panel is open;
        // OnResetDial releases it.
        isLock = true;
        isRotatingDial = false;
        if (dialSound) dialSound->Stop();
        OnPopupSource(SoundNames::WHEELSTOP);
        Invoke("OnWheelStop", 2);
    }
}

// One button with three uses: it stops a turning wheel, starts a spin that is available, or else
// offers a video for one.
void DialOfFortune::OnStartStopButtonClick() {
    if (isRotatingDial) {
        Log("Stop");
        isDialStopClick = true;
        // Stopping early does not change the prize, because the slice and target angle were fixed
        // at the start. Only the progress jumps ahead.
        if (rotationTime < dialStopingTime) rotationTime = dialStopingTime;
        Show(StartStopButton, false);
        return;
    }
    if (isLock) return;
    // The daily claim is made as the spin begins, before the prize is known. A wheel opened from
    // gameplay does not make it.
    if (CheckRewards() && !isGamePlayMode()) ClaimPrize();
    if (canSpinDial) {
        Show(closeButton, false);
        Log("Spin");
        // Used up before the wheel turns, so one grant buys one spin.
        canSpinDial = false;
        // Drops the speed left at the end of the previous spin, so each one winds up from rest.
        speed = 0;
        OnClickRotateDial();
        Show(StartStopButton, false);
    } else {
        OnUnlockWheelByAdPressed();
    }
}

int DialOfFortune::GetSliceIndex() {
    // The slices and the day's settings set the limit of the draw. A limit of 0 or less skips the
    // random call and uses 0.
    const int range = wheel_dial::DrawRange(wheelSlice, dayRewardAngleLength, static_cast<float>(cD));
    return wheel_dial::SliceFor(wheelSlice, range > 0 ? wl::Random::Range(0, range) : 0);
}

void DialOfFortune::OnClickRotateDial() {
    // An empty list must stop here, since the draw and the target angle both need a slice.
    if (isRotatingDial || isLock || wheelSlice.empty()) return;
    isDialStopClick = false;
    isRotatingDial = true;
    // The prize is decided here, before any movement; the animation only leads the dial to it.
    currentSliceIndex = GetSliceIndex();
    startAngle = std::trunc(DialAngle());
    // Starting level with startAngle keeps the first pitch from being worked out from the end of
    // the last spin.
    lastAngle_ = startAngle;
    targetAngle = TargetAngle(currentSliceIndex);
    // An empty curve list yields an empty function, which Update treats as straight progress.
    currentCurve = curve.empty() ? Curve{} : curve[static_cast<size_t>(wl::Random::Range(0, static_cast<int>(curve.size())))];
    rotationTime = 0;
    if (dialSound) {
        dialSound->SetMute(!UserPrefs::isSound);
        dialSound->SetLoop(true);
        dialSound->Play();
    }
}

void DialOfFortune::Offer(const VideoPrize& prize) {
    // Kept until the video has finished; nothing is paid yet. The close button comes back so the
    // player can decline.
    offeredPrize = prize;
    Show(closeButton, true);
    Show(WatchAdPanel, true);
    if (watchAddDetailText)
        watchAddDetailText->SetText("Watch Video to \n Get " + std::to_string(prize.amount) + " " + prize.type);
}

void DialOfFortune::OnWheelStop() {
    // The call comes two seconds after the stop, so the index is checked against the list as it is
    // now.
    if (currentSliceIndex < 0 || currentSliceIndex >= static_cast<int>(wheelSlice.size())) return;
    const WheelSlice& slice = wheelSlice[static_cast<size_t>(currentSliceIndex)];
    switch (slice.rewardType) {
        // Draws from the first three entries, so both tables need at least three and a fourth
        // would never be offered.
        case Type::RewardAd: Offer(videoPrizes[static_cast<size_t>(wl::Random::Range(0, 3))]); break;
        case Type::HiddenItem: Offer(hiddenItems[static_cast<size_t>(wl::Random::Range(0, 3))]); break;
        default: OnRewardToUser(TypeName(slice.rewardType), slice.rewardAmount); break;
    }
}

void DialOfFortune::WatchRewardedAd() {
    Show(WatchAdPanel, false);
    Log("WatchVideo");
    // The type does not fix the payout: RewardedVideoShown treats both values alike and pays
    // offeredPrize. An offer of hints therefore also travels as Wheel_50Coins, unless it equals
    // the first video prize.
    rewardTypeOnVideo = offeredPrize == videoPrizes[0] ? RewardType::Wheel_30Coins : RewardType::Wheel_50Coins;
    if (AdsManager::Instance) AdsManager::Instance->ShowRewardedVideo(rewardTypeOnVideo);
}

void DialOfFortune::OnUnlockWheelByAdPressed() {
    Log("WatchVideo");
    rewardTypeOnVideo = RewardType::WHEEL_UNLOCK;
    if (AdsManager::Instance) AdsManager::Instance->ShowRewardedVideo(RewardType::WHEEL_UNLOCK);
}

// The event reaches this wheel for videos requested by other screens too; the default case ignores
// those.
void DialOfFortune::RewardedVideoShown(RewardType type) {
    switch (type) {
        case RewardType::Wheel_30Coins:
        case RewardType::Wheel_50Coins:
        case RewardType::Wheel_Hint:
        case RewardType::Wheel_Answer: OnRewardToUser(offeredPrize.type, offeredPrize.amount); break;
        case RewardType::WHEEL_UNLOCK:
            Show(videoButton, false);
            // The extra spin goes through the normal payout method, which starts the wheel instead
            // of opening a panel.
            OnRewardExtraSpin();
            break;
        default: break;
    }
}

void DialOfFortune::OnRewardExtraSpin() { OnRewardToUser("ExtraSpin", 1); }

void DialOfFortune::OnRewardToUser(const std::string& type, int amount) {
    OnPopupSource(SoundNames::CONGRATULATIONSPOPUP);
    bool panel = true;
    if (type == "Coins") {
        Effect(SoundNames::COINS);
        UserPrefs::AddCoins(amount);
        // Only coins are reported as a resource event; hints and answers just raise their
        // counters.
        AllGAEvents::Instance().ResourceEvent_WheelOfFortune(amount);
    } else if (type == "Hint") {
        UserPrefs::totalAutoCompleteCount += amount;
    } else if (type == "Answers") {
        UserPrefs::totalAnswerCount += amount;
    } else {
        // An unknown name, including the empty one from TypeName, adds nothing and opens no panel,
        // but the sound and the save still happen.
        panel = false;
        if (type == "ExtraSpin") {
            Log("RewardGiven");
            canSpinDial = true;
            UpdateUI();
            Show(StartStopButton, false);
            // Acts as the player's own click, so the earned spin starts at once. It relies on the
            // wheel being at rest and unlocked: while turning, the same call means stop.
            OnStartStopButtonClick();
        }
    }
    if (panel) {
        Show(congratsOverlay, type != "Coins");
        if (CongratulationsText) CongratulationsText->SetText("You've Got " + std::to_string(amount) + " " + type);
        Show(CongratulationsPanel, true);
    }
    UserPrefs::Save();
}

void DialOfFortune::OnClickCloseCongratsPanel() {
    Show(closeButton, true);
    reward_screens::RefreshCounters();
    OnResetDial();
    Show(CongratulationsPanel, false);
}

void DialOfFortune::OnResetDial() {
    // Without this, the lock set when the wheel stopped would make every later click return early.
    isLock = false;
    isDialStopClick = false;
    isRotatingDial = false;
    // Comes after the flags, because UpdateUI grants a spin only when the wheel is not turning.
    UpdateUI();
    // A wheel opened from gameplay closes after its prize has been acknowledged.
    if (isGamePlayMode() && popUp) popUp->BackButton();
}
