// DialOfFortune: the older prize wheel on the same 24-hour free spin. Unlike the game's wheel it winds up from
// standstill and slows on its own, sings as it turns (its pitch follows the dial's speed), ticks a sound at
// each peg, draws its range from a fixed level, and puts its video prizes behind one offer text.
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
class AudioSource;
class Text;
class Transform;
}  // namespace wl
class PopUp;

// Lives with its pop-up; its free-spin claim is kept under "LastwheelTime". Main thread only.
class DialOfFortune : public WheelOfFortuneDailyReward {
public:
    enum class DialRewardsType { Coins = 0, Hint = 1, Answers = 2, RewardAd = 3, HiddenItem = 4 };
    struct WheelSlice {
        float angle = 45;
        DialRewardsType rewardType = DialRewardsType::Coins;
        int rewardAmount = 0;
        float probability = 0;  // cumulative upper bound on the draw scale
    };
    // A prize behind a video: its type name and amount.
    struct VideoPrize {
        std::string type;
        int amount = 0;
        bool operator==(const VideoPrize&) const = default;
    };
    using Curve = std::function<float(float)>;

    std::vector<WheelSlice> wheelSlice = Slices();
    std::vector<wl::Vector2> dayRewardAngleLength = DrawRanges();
    int cD = 99;  // stands for the day count in every draw
    wl::Ref<wl::Transform> dial;
    std::vector<Curve> curve = Curves();
    float speed = 0;
    float dialStopingTime = 0.8f;
    float stopingSpeed = 0.02f, loopingSpeed = 0.04f;
    bool rotateNeedle = true;
    wl::Ref<wl::Animator> animator;
    wl::Ref<wl::AudioSource> dialSound;  // the turning
    float dialMinPitch = 0.7f, dialMaxPitch = 1.2f, MaxDeltaAngle = 30;
    float minSoundDelay = 0.05f;
    std::array<VideoPrize, 3> videoPrizes{{{"Coins", 30}, {"Coins", 30}, {"Coins", 30}}};
    std::array<VideoPrize, 3> hiddenItems{{{"Coins", 50}, {"Hint", 1}, {"Answers", 1}}};
    bool canSpinDial = false;
    bool isRotatingDial = false, isDialStopClick = false, isLock = false;
    float rotationTime = 0;
    float startAngle = 0, targetAngle = 0;
    Curve currentCurve;
    int currentSliceIndex = 0;
    VideoPrize offeredPrize;  // the prize of the running offer
    RewardType rewardTypeOnVideo = RewardType::None;
    std::vector<wl::Vector2> angleLimits;
    wl::Ref<wl::Text> headerCoinsText, startStopLabel, watchAddDetailText, CongratulationsText;
    wl::Ref<wl::GameObject> closeButton, StartStopButton, videoButton, WatchAdPanel, CongratulationsPanel;
    wl::Ref<wl::GameObject> congratsOverlay;  // over the prize panel, for everything but coins
    std::string videoIcon, videoIconNew;
    wl::Ref<PopUp> popUp;

    // The dial's own slices: eight of 45 degrees.
    static std::vector<WheelSlice> Slices();
    static std::vector<wl::Vector2> DrawRanges();
    static std::vector<Curve> Curves();

    DialOfFortune();

    void OnStartStopButtonClick();
    void OnUnlockWheelByAdPressed();
    void WatchRewardedAd();
    void OnClickCloseCongratsPanel();
    void RewardedVideoShown(RewardType type);
    void OnRewardExtraSpin();
    void UpdateUI() override;
    void OnWheelStop();

    int GetSliceIndex();
    float TargetAngle(int i) const;
    bool isGamePlayMode() const;
    // The turning sound's pitch for a frame in which the dial moved `step` degrees.
    float PitchFor(float step) const;

protected:
    void OnEnable() override;
    void OnDisable() override;
    void Start() override;
    void Update() override;

private:
    void OnClickRotateDial();
    void OnRewardToUser(const std::string& type, int amount);
    void OnResetDial();
    void Offer(const VideoPrize& prize);
    void SetDialAngle(float degrees);
    float DialAngle() const;
    void UpdateNeedle(float z);

    GameState openedFrom_ = GameState::INTRO;
    float lastAngle_ = 0;
    int lastWindow_ = -1;
    float lastTick_ = -1;  // unscaled time of the last peg sound
    wl::Connection rewardConnection_;
};
