// DailyRewardButton: one day of the daily-reward row.
#pragma once

#include <string>

#include "platform/engine/Component.h"
#include "platform/engine/Object.h"
#include "services/DailyRewards.h"

namespace wl {
class Button;
class Image;
class Text;
}  // namespace wl
class DailyRewardsInterface;

class DailyRewardButton : public wl::Behaviour {
public:
    wl::Ref<wl::Text> txtDay, txtReward;
    wl::Ref<wl::Image> itemIcon, imgBackground;
    wl::Ref<wl::Button> button;
    std::string availableSprite, claimedSprite, DefaultSprite;
    wl::Ref<wl::GameObject> availableGlow;  // the animation of the day that can be claimed
    int day = 0;
    bool isClaimed = false;
    bool isAvailable = false;

    void Initialize(DailyRewardsInterface* screen, const DailyRewards::Reward& reward);
    void Refresh();
    void OnClaimButtonClick();
    void OnBoxClicked();

private:
    DailyRewards::Reward reward_;
    wl::Ref<DailyRewardsInterface> screen_;
};
