// MainMenuScript: the main-menu screen: the coin, answer and auto-answer counts, Play, the daily challenge
// with its 24-hour lock and countdown, and the buttons to settings, store, share, daily reward and wheel.
#pragma once

#include <string>

#include "platform/engine/Component.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Routine.h"
#include "services/WheelOfFortuneDailyReward.h"

namespace wl {
class Animator;
class Image;
class Text;
}  // namespace wl

// One per main-menu scene; the daily-challenge lock is the timer base under the settings key "DailyChallenge"
// (the intro stores the first launch there, so the challenge opens a day after it). Main thread only.
class MainMenuScript : public WheelOfFortuneDailyReward {
public:
    // Set once the menu has started; cleared when it goes.
    static inline wl::Ref<MainMenuScript> Instance;
    // True until the first menu of the application run has looked for a waiting daily reward.
    static inline bool isFirstTime = true;
    // The run's share picture is taken.
    static inline bool isScreenShotCapture = false;

    // Scene data.
    wl::Ref<wl::Text> coinsDisplay, HintsCount, AnsCount;
    wl::Ref<wl::Text> UserDisplayName;
    wl::Ref<wl::Image> displayImage;
    wl::Ref<wl::GameObject> freeCoinIcon, connectConfirmationPanel, disConnectConfirmationPanel;
    wl::Ref<wl::GameObject> lockImage;
    wl::Ref<wl::GameObject> header, footer, playBtn, ChallengeBtn;

    MainMenuScript();

    void OnClickPlay();
    void OnClickDailyChallenge();
    void OnClickSettings();
    void OnClickStoreButton();
    void OnClickShareBtn(wl::Animator* anim);
    void OnClickDailyReward();
    void OnClickWheelOfFortune();
    void OnClickCloseFbConfirmationPanel();
    void OnClickFacebookLogoutConfirm();

    // Restarts the coin count-up and writes the two item counts.
    void UpdateUI() override;
    // The same, after `delay` seconds.
    void UpdateUI(float delay);
    // After a share: "sucess" pays the share reward 3 s later.
    void ShareCallBack(const std::string& message, const std::string& shareType);

    float countUpSpeed() const { return speed_; }

protected:
    void Start() override;
    void Update() override;
    void OnDestroy() override;

private:
    void ShowHeaderAndFooter();
    void DestroyIntro();
    void CaptureScreenShot();
    void CheckifRewardAvailAble();
    void ShowDailyRewardPanel();
    void awardCointswithLatency();
    void WriteCounts();
    wl::Routine SaveScreenShotAtEndOfFrame();

    wl::RoutineHandle coinRoutine_;
    float speed_ = 70;
    // Set by the first press that leaves the menu: a second tap during the change of screen would take the
    // menu graph one step further (from the career on to the challenge).
    bool leaving_ = false;
};
