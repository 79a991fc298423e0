// WheelOfFortune: the reward wheel. One free spin a day (else a video), "Tap To Stop", the winning slice drawn
// before the wheel turns and landing under the pointer, and its prize: coins, auto-answers, answers, a bigger
// coin prize behind a video (the mega coin) or a hidden item revealed behind a video.
#pragma once

#include <array>
#include <functional>
#include <string>
#include <vector>

#include "core/GameState.h"
#include "core/RewardType.h"
#include "platform/engine/Event.h"
#include "platform/engine/Math.h"
#include "platform/engine/Object.h"
#include "services/WheelOfFortuneDailyReward.h"

namespace wl {
class Animator;
class Image;
class Text;
class Transform;
}  // namespace wl
class PopUp;

// Lives with the wheel's pop-up; its free-spin claim is kept under "LastwheelTime" of the engine's preference
// store. Main thread only.
class WheelOfFortune : public WheelOfFortuneDailyReward {
public:
    enum class DialRewardsType { Coins = 0, AutoAnswer = 1, Answers = 2, RewardAd = 3, HiddenItem = 4 };
    struct WheelSlice {
        float angle = 45;  // degrees of the wheel
        DialRewardsType rewardType = DialRewardsType::Coins;
        int rewardAmount = 0;
        float probability = 0;  // cumulative upper bound on the draw scale
    };
    // An easing curve: normalised time 0..1 to progress 0..1.
    using Curve = std::function<float(float)>;

    std::vector<WheelSlice> wheelSlice = Slices();
    std::vector<wl::Vector2> dayRewardAngleLength = DrawRanges();
    wl::Ref<wl::Transform> dial;
    std::vector<Curve> curve = Curves();
    float speed = 0.2f;  // a spin lasts 1 / speed seconds
    float dialStopingTime = 0.9f;
    float stopingSpeed = 0.02f, loopingSpeed = 0.04f;
    bool rotateNeedle = false;
    wl::Ref<wl::Animator> animator;
    std::array<std::string, 3> SurpriseBoxRewards{"Coins", "AutoAnswer", "Answers"};
    std::array<int, 3> SurpriseBoxRewardAmount{150, 2, 3};
    static inline int SpinCount = 0;
    bool canSpinDial = false;
    bool isRotatingDial = false, isDialStopClick = false, isLock = false;
    float rotationTime = 0;
    float startAngle = 0, targetAngle = 0;
    Curve currentCurve;
    int currentSliceIndex = 0;
    int randomSurpriseBoxIndex = 0;
    RewardType rewardTypeOnVideo = RewardType::None;
    bool isVideoAvailable = false;
    std::vector<wl::Vector2> angleLimits;
    std::array<wl::Color, 3> congratsPanelTextColor{};
    wl::Ref<wl::Text> headerCoinsText;
    wl::Ref<wl::GameObject> closeButton, StartStopButton, videoButton, WatchAdPanel, CongratulationsPanel;
    wl::Ref<wl::Text> watchAddDetailText, CongratulationsTypeText, CongratulationsAmountText, startStopLabel;
    wl::Ref<wl::GameObject> coinsIcon, hintsIcon, answersIcon;
    std::string videoIcon, videoIconPressed, videoIconNew, videoIconPressedNew;
    wl::Ref<PopUp> popUp;
    // Where won coins fly: from the prize panel to the coin counter.
    wl::Ref<wl::Transform> coinEffectStart, coinEffectEnd;

    // The game's wheel: eight slices of 45 degrees.
    static std::vector<WheelSlice> Slices();
    static std::vector<wl::Vector2> DrawRanges();
    static std::vector<Curve> Curves();

    WheelOfFortune();

    void OnStartStopButtonClick();
    void OnUnlockWheelByAdPressed();
    void WatchRewardedAd();
    void OnClickCloseCongratsPanel();
    void RewardedVideoShown(RewardType type);
    void OnRewardExtraSpin();
    void UpdateUI() override;
    void OnWheelStop();

    // The slice a draw picks (the draw range follows the day count for the first two draws of a run).
    int GetSliceIndex();
    // Where the dial is turned to put slice i under the pointer (before the sign is flipped).
    float TargetAngle(int i) const;
    bool isGamePlayMode() const;
    bool isMainMenuMode() const;
    // The needle's windows, one per slice: where a peg pushes the needle as the dial turns.
    void BuildNeedleWindows();
    // Where in "Needle" the needle stands at dial angle z (0 <= z < 360): inside a window, the share of it
    // passed; 0 (at rest) when no window applies.
    float NeedleTime(float z) const;

protected:
    void OnEnable() override;
    void OnDisable() override;
    void Start() override;
    void Update() override;

private:
    int getMaxAngleLength();
    void OnClickRotateDial();
    void OnRewardToUser(const std::string& type, int amount);
    void OnResetDial();
    void LogSpinner(const std::string& what) const;
    std::string SliceName(int i) const;
    void SetDialAngle(float degrees);
    float DialAngle() const;
    void UpdateNeedle();

    GameState openedFrom_ = GameState::INTRO;
    wl::Connection rewardConnection_, stateConnection_;
};
