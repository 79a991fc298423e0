// DailyRewardsInterface: the daily-reward screen. A row of day buttons, the countdown to the next reward, the
// prize panel (one item, or the gift box's three) with its video double, and the grant of the items.
#pragma once

#include <optional>
#include <string>

#include "core/RewardType.h"
#include "platform/engine/Component.h"
#include "platform/engine/Event.h"
#include "platform/engine/Object.h"
#include "platform/engine/Resources.h"
#include "services/DailyRewards.h"

namespace wl {
class Image;
class Text;
class Transform;
class RectTransform;
}  // namespace wl

// Lives with the daily-reward pop-up. Each prize row has child 0 an icon, 1 a name text, 2 an amount text.
// A claimed prize is always granted once: by the claim button, or when the prize panel or the screen is closed
// before it, so closing never loses a day that was used up.
class DailyRewardsInterface : public wl::Behaviour {
public:
    std::string rewardItem1Name = "Coins", rewardItem1Icon = "sprites/coin";
    std::string rewardItem2Name = "Answers", rewardItem2Icon = "sprites/icon_answer";
    std::string rewardItem3Name = "Auto Answers", rewardItem3Icon = "sprites/icon_auto_answer";
    wl::TemplateRef dailyRewardPrefab;
    wl::Ref<wl::Transform> dailyRewardsGroup;
    wl::Ref<wl::GameObject> panelReward, singleItemPanel, multipleItemPanel;
    wl::Ref<wl::GameObject> RewardCoinsObj, RewardAnswersObj, RewardHintsObj;
    wl::Ref<wl::GameObject> RewardCoinsObjMultiplePanel, RewardAnswersObjMultiplePanel, RewardHintsObjMultiplePanel;
    wl::Ref<wl::GameObject> boxPanel;
    wl::Ref<wl::Text> coinsTxt, hintsTxt, answersTxt;
    wl::Ref<wl::Text> txtTimeDue;
    wl::Ref<wl::GameObject> claimHint;  // tells the player to tap today's gift, while one waits
    wl::Ref<wl::Transform> coinsStart, coinsEnd, hintStart, hintEnd, ansStart, ansEnd;
    wl::Ref<wl::RectTransform> header;
    float headerHeight_IphoneX = 0;
    wl::Ref<wl::GameObject> doubleRewardBtn;
    wl::Ref<wl::Image> claimBtn;
    std::string claimSpriteWhite, claimSpriteGreen;
    int day = 0;
    std::optional<DailyRewards::Reward> currentReward;

    void OnClaimClick();
    void ClaimCurrentDayReward();
    void OnDoubleRewardClick();
    void OnCloseRewardsClick();
    void OnBoxClicked();
    void UpdateUI();
    void OnResetClick();
    void OnAdvanceDayClick();
    void OnAdvanceHourClick();

protected:
    void OnEnable() override;
    void OnDisable() override;
    void Start() override;
    void Update() override;
    void OnDestroy() override;

private:
    void ShowButtons();
    void ShowPrize(int d);
    void RewardUser(RewardType type);

    int amount_ = 0;             // the amount on the prize panel (twice the day's after a double)
    bool prizePending_ = false;  // claimed, not yet granted
    bool doubled_ = false;
    wl::Connection claimConnection_, claimedConnection_, rewardConnection_;
};
