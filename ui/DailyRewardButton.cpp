/*
 * Draws one day of the reward row and passes its presses to the screen given to it. Initialize
 * stores the reward and sets up the icon; the caller then fills in day, isAvailable and isClaimed
 * and calls Refresh, which turns them into text, background, glow and press state. Refresh has to
 * be called again after any of these change.
 */
#include "ui/DailyRewardButton.h"

#include "platform/engine/GameObject.h"
#include "platform/engine/RectTransform.h"
#include "platform/engine/base/Debug.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"
#include "ui/DailyRewardsInterface.h"

void DailyRewardButton::Initialize(DailyRewardsInterface* screen, const DailyRewards::Reward& reward) {
    screen_ = screen;
    reward_ = reward;
    if (!itemIcon) return;
    if (!reward.itemIcon.empty()) itemIcon->SetSprite(reward.itemIcon);
    if (reward.rewardType == DailyRewards::RewardType::GiftBox) {
        if (auto* rt = itemIcon->rectTransform()) rt->SetAnchoredPosition({3.5f, rt->anchoredPosition().y});
        // The gift itself opens its contents; the rest of the button claims.
        itemIcon->raycastTarget = true;
        auto* open = itemIcon->gameObject()->GetComponent<wl::Button>();
        if (!open) open = itemIcon->gameObject()->AddComponent<wl::Button>();
        // The listener keeps a Ref and tests it, so a press that comes after this button has gone
        // does nothing.
        wl::Ref<DailyRewardButton> self(this);
        // Clearing first keeps a repeated Initialize from opening the box twice on one press.
        open->onClick.RemoveAllListeners();
        open->onClick.AddListener([self] {
            if (self) self->OnBoxClicked();
        });
    }
}

void DailyRewardButton::Refresh() {
    if (txtDay) txtDay->SetText("Day " + std::to_string(day));
    if (txtReward)
        txtReward->SetText(reward_.rewardType == DailyRewards::RewardType::GiftBox ? "Gift\nBox"
                                                                                   : std::to_string(reward_.amount));
    // Available wins over claimed, and a day that is neither gets DefaultSprite. An empty name
    // leaves the current picture in place.
    const std::string& sprite = isAvailable ? availableSprite : isClaimed ? claimedSprite : DefaultSprite;
    if (imgBackground && !sprite.empty()) imgBackground->SetSprite(sprite);
    if (availableGlow) availableGlow->SetActive(isAvailable);
    if (button) button->SetInteractable(isAvailable);
}

void DailyRewardButton::OnClaimButtonClick() {
    if (!isAvailable) {
        wl::Debug::Log("GT>> Reward Not Available  Yet");
        return;
    }
    if (screen_) screen_->OnClaimClick();
    wl::Debug::Log("GT>> Claim Reward");
}

void DailyRewardButton::OnBoxClicked() {
    if (screen_) screen_->OnBoxClicked();
}
