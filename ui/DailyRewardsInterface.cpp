// The daily-reward screen: its start, its row, the prize panel, the double and the grant.
#include "ui/DailyRewardsInterface.h"

#include "core/Constants.h"
#include "core/UserPrefs.h"
#include "platform/engine/Engine.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/RectTransform.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"
#include "services/AdsManager.h"
#include "services/AllGAEvents.h"
#include "services/CoinMoveEffect.h"
#include "services/RewardScreens.h"
#include "services/WheelOfFortuneDailyReward.h"
#include "ui/DailyRewardButton.h"
#include "ui/MainMenuScript.h"
#include "ui/SoundManager.h"

using wl::GameObject;
using wl::Ref;
using Kind = DailyRewards::RewardType;

namespace {

// A prize row: child 0 its icon, 1 its name, 2 its amount.
void SetRow(const Ref<GameObject>& row, const std::string& icon, const std::string& name, int amount) {
    if (!row) return;
    row->SetActive(true);
    auto& kids = row->transform()->children();
    // A row with fewer than three children is still shown, but its contents stay as they were.
    if (kids.size() < 3) return;
    if (auto* image = kids[0]->gameObject()->GetComponent<wl::Image>(); image && !icon.empty()) image->SetSprite(icon);
    if (auto* text = kids[1]->gameObject()->GetComponent<wl::Text>()) text->SetText(name);
    if (auto* text = kids[2]->gameObject()->GetComponent<wl::Text>()) text->SetText(std::to_string(amount));
}

void Hide(const Ref<GameObject>& go) {
    if (go) go->SetActive(false);
}

// Plays only the flying items. Without an effect instance or one of the end points it does
// nothing, and the grant in ClaimCurrentDayReward does not depend on it.
void Fly(CoinMoveEffect::ItemType type, int count, const Ref<wl::Transform>& from, const Ref<wl::Transform>& to,
         float delay) {
    if (CoinMoveEffect::Instance && from && to) CoinMoveEffect::Instance->StartAnimation(type, count, from.Get(), to.Get(), delay);
}

bool CanShowVideo() { return AdsManager::Instance && AdsManager::Instance->canShowRewardedVideo(); }

}  // namespace

void DailyRewardsInterface::OnEnable() {
    // The result of a video arrives here as an event. The handler captures this, so OnDisable must
    // disconnect it.
    rewardConnection_ = AdsManager::rewardUser.Subscribe([this](RewardType type) { RewardUser(type); });
}

void DailyRewardsInterface::OnDisable() { rewardConnection_.Disconnect(); }

// The double button needs a video that can be shown and a prize not yet doubled. The claim button
// takes the white sprite beside it and the green one when it stands alone.
void DailyRewardsInterface::ShowButtons() {
    if (!doubleRewardBtn) return;
    const bool video = CanShowVideo();
    doubleRewardBtn->SetActive(video && !doubled_);
    const std::string& sprite = video && !doubled_ ? claimSpriteWhite : claimSpriteGreen;
    if (claimBtn && !sprite.empty()) claimBtn->SetSprite(sprite);
}

void DailyRewardsInterface::Start() {
    ShowButtons();
    if (UserPrefs::deviceIsIphoneX() && header) header->SetSizeDelta({header->sizeDelta().x, headerHeight_IphoneX});
    reward_screens::LogDesign("DailyReward:Start");
    DailyRewards* rewards = DailyRewards::instance();
    // UpdateUI reads availableReward and lastReward, so the service checks its state before the
    // row is built.
    rewards->CheckRewards();
    // OnClaimClick does not open the prize panel itself: ShowPrize runs when the service raises
    // this event with the day's number.
    claimConnection_ = rewards->onClaimPrize.Subscribe([this](int d) { ShowPrize(d); });
    claimedConnection_ = rewards->onPrizeAlreadyClaimed.Subscribe([](int) {});
    UpdateUI();
    if (coinsTxt) coinsTxt->SetText(std::to_string(Constants::coinReward_Day7) + " COINS");
    if (hintsTxt) hintsTxt->SetText(std::to_string(Constants::hintReward_Day7) + " AUTO ANSWER");
    if (answersTxt) answersTxt->SetText(std::to_string(Constants::answerReward_Day7) + " ANSWERS");
}

void DailyRewardsInterface::OnDestroy() {
    // These handlers capture this, so they go before the object does, and before the last grant
    // below.
    claimConnection_.Disconnect();
    claimedConnection_.Disconnect();
    // A day claimed and its prize not yet taken: the player keeps it.
    if (prizePending_) ClaimCurrentDayReward();
}

// Rebuilds the whole row from the service's state, so it can be called after any change there.
// Days count from 1 and the vector from 0: button 3 shows rewards[2]. With lastReward 2 and
// availableReward 3, days 1 and 2 are claimed, day 3 is available and later days are neither.
void DailyRewardsInterface::UpdateUI() {
    DailyRewards* rewards = DailyRewards::instance();
    if (dailyRewardsGroup) {
        for (wl::Transform* child : dailyRewardsGroup->children()) wl::Destroy(child->gameObject());
        if (dailyRewardPrefab) {
            for (size_t i = 1; i <= rewards->rewards.size(); ++i) {
                GameObject* go = wl::Instantiate(dailyRewardPrefab, dailyRewardsGroup.Get());
                go->transform()->SetLocalScale({1, 1, 1});
                auto* b = go->GetComponent<DailyRewardButton>();
                if (!b) continue;
                b->Initialize(this, rewards->rewards[i - 1]);
                b->day = static_cast<int>(i);
                b->isAvailable = static_cast<int>(i) == rewards->availableReward;
                b->isClaimed = rewards->lastReward >= static_cast<int>(i);
                // Comes last because it draws from the reward, day and flags set above.
                b->Refresh();
            }
        }
    }
    // An availableReward of 0 means nothing can be claimed now. The countdown's parent object
    // shows only then, and the claim hint only otherwise.
    if (txtTimeDue) txtTimeDue->transform()->parent()->gameObject()->SetActive(rewards->availableReward == 0);
    if (claimHint) claimHint->SetActive(rewards->availableReward != 0);
}

void DailyRewardsInterface::Update() {
    // The parent's visibility, set in UpdateUI, doubles as the switch for the countdown: while a
    // reward waits, no time is worked out.
    if (!txtTimeDue || !txtTimeDue->transform()->parent()->gameObject()->activeInHierarchy()) return;
    DailyRewards* rewards = DailyRewards::instance();
    // Time left until 24 hours after the last reward. With that reward at 10:00 and the timer at
    // 15:00 the same day, minus 5 hours plus 24 leaves 19.
    const wl::TimeSpan remaining = rewards->lastRewardTime - rewards->timer + wl::TimeSpan::FromHours(24);
    // Once the wait is over the service checks again and the row is rebuilt. If a day is now
    // available, UpdateUI hides the countdown and this method goes back to returning early.
    if (remaining <= wl::TimeSpan::Zero()) {
        rewards->CheckRewards();
        UpdateUI();
        return;
    }
    txtTimeDue->SetText(WheelOfFortuneDailyReward::FormatCountdown(remaining));
}

void DailyRewardsInterface::OnClaimClick() {
    DailyRewards* rewards = DailyRewards::instance();
    rewards->ClaimPrize(rewards->availableReward);
    UpdateUI();
}

// Runs once when a day is claimed and again from RewardUser after a double, so it must be able to
// redraw a prize that is already pending.
void DailyRewardsInterface::ShowPrize(int d) {
    ShowButtons();
    DailyRewards* rewards = DailyRewards::instance();
    // A day outside the list leaves the panel, the current reward and the pending flag untouched.
    if (d < 1 || d > static_cast<int>(rewards->rewards.size())) return;
    day = d;
    if (SoundManager::Instance) SoundManager::Instance->PlaySoundEffects(SoundNames::CONGRATULATIONSPOPUP);
    if (panelReward) panelReward->SetActive(true);
    currentReward = rewards->rewards[static_cast<size_t>(d - 1)];
    // On the second run the prize is already pending, and this check keeps the doubled amount from
    // being reset to the day's own.
    if (!prizePending_) amount_ = currentReward->amount;
    prizePending_ = true;
    if (currentReward->rewardType == Kind::GiftBox) {
        Hide(singleItemPanel);
        if (multipleItemPanel) multipleItemPanel->SetActive(true);
        // The gift box's rows and its grant in ClaimCurrentDayReward both use these constants, not
        // amount_, so a change to one must be made in the other.
        SetRow(RewardCoinsObjMultiplePanel, rewardItem1Icon, rewardItem1Name, Constants::coinReward_Day7);
        SetRow(RewardHintsObjMultiplePanel, rewardItem3Icon, rewardItem3Name, Constants::hintReward_Day7);
        SetRow(RewardAnswersObjMultiplePanel, rewardItem2Icon, rewardItem2Name, Constants::answerReward_Day7);
        return;
    }
    if (singleItemPanel) singleItemPanel->SetActive(true);
    Hide(multipleItemPanel);
    // Hides all three first, so the row of an earlier prize cannot stay beside the new one.
    for (auto* row : {&RewardCoinsObj, &RewardAnswersObj, &RewardHintsObj}) Hide(*row);
    switch (currentReward->rewardType) {
        case Kind::AutoAnswer: SetRow(RewardHintsObj, rewardItem3Icon, rewardItem3Name, amount_); break;
        case Kind::Answer: SetRow(RewardAnswersObj, rewardItem2Icon, rewardItem2Name, amount_); break;
        default: SetRow(RewardCoinsObj, rewardItem1Icon, rewardItem1Name, amount_); break;
    }
}

void DailyRewardsInterface::OnDoubleRewardClick() {
    // Only asks for the video. The doubling waits for RewardUser, which runs when the rewardUser
    // event reports DOUBLE_REWARD.
    if (AdsManager::Instance) AdsManager::Instance->ShowRewardedVideo(RewardType::DOUBLE_REWARD);
}

void DailyRewardsInterface::RewardUser(RewardType type) {
    // Paid once, for a single-item prize still on the panel; the gift box is never doubled.
    if (type != RewardType::DOUBLE_REWARD || !prizePending_ || doubled_ || !currentReward) return;
    // Doubles the reward's own amount, which stays unchanged in currentReward: 50 gives an amount_
    // of 100.
    if (currentReward->rewardType != Kind::GiftBox) amount_ = currentReward->amount * 2;
    // Set before ShowPrize, whose call to ShowButtons then hides the double button and picks the
    // green claim sprite.
    doubled_ = true;
    ShowPrize(day);
    Hide(doubleRewardBtn);
    if (claimBtn && !claimSpriteGreen.empty()) claimBtn->SetSprite(claimSpriteGreen);
}

void DailyRewardsInterface::ClaimCurrentDayReward() {
    if (!prizePending_ || !currentReward) return;
    // Cleared before anything is granted. The claim button, closing the panel and OnDestroy all
    // lead here, and whichever comes second returns at the check above.
    prizePending_ = false;
    // Stays 0 for answer and auto-answer prizes; AddCoins and the analytics event below still run
    // for them, with 0.
    int coins = 0;
    switch (currentReward->rewardType) {
        case Kind::GiftBox:
            Fly(CoinMoveEffect::ItemType::Coins, 5, coinsStart, coinsEnd, 0);
            // The delays of 0, 0.3 and 0.6 start the three kinds of item one after another.
            Fly(CoinMoveEffect::ItemType::Answers, 2, ansStart, ansEnd, 0.3f);
            Fly(CoinMoveEffect::ItemType::AutoAnswer, 2, hintStart, hintEnd, 0.6f);
            coins = Constants::coinReward_Day7;
            UserPrefs::totalAnswerCount += Constants::answerReward_Day7;
            UserPrefs::totalAutoCompleteCount += Constants::hintReward_Day7;
            break;
        case Kind::AutoAnswer:
            Fly(CoinMoveEffect::ItemType::AutoAnswer, 2, hintStart, hintEnd, 0);
            UserPrefs::totalAutoCompleteCount += amount_;
            break;
        case Kind::Answer:
            Fly(CoinMoveEffect::ItemType::Answers, 2, ansStart, ansEnd, 0);
            UserPrefs::totalAnswerCount += amount_;
            break;
        case Kind::Coins:
            Fly(CoinMoveEffect::ItemType::Coins, 5, coinsStart, coinsEnd, 0);
            coins = amount_;
            break;
    }
    UserPrefs::AddCoins(coins);
    if (SoundManager::Instance) SoundManager::Instance->PlaySoundEffects(SoundNames::COINS);
    AllGAEvents::Instance().ResourceEvent_DailyReward(coins);
    // Saves after the coins and both counters have changed, so the whole prize is stored together.
    UserPrefs::Save();
    if (MainMenuScript::Instance) MainMenuScript::Instance->UpdateUI(0.7f);
    reward_screens::LogDesign("DailyReward:RewardClaim");
    Hide(panelReward);
}

void DailyRewardsInterface::OnCloseRewardsClick() {
    // Closing takes the prize too: the day is used up already.
    ClaimCurrentDayReward();
    // Still needed when no prize is pending, as ClaimCurrentDayReward then returns before it hides
    // the panel.
    Hide(panelReward);
}

// Shows what the gift box holds without claiming the day.
void DailyRewardsInterface::OnBoxClicked() {
    if (boxPanel) boxPanel->SetActive(true);
}

void DailyRewardsInterface::OnResetClick() {
    DailyRewards* rewards = DailyRewards::instance();
    rewards->Reset();
    // Goes before CheckRewards so that the check sees the cleared time.
    rewards->lastRewardTime = wl::DateTime::MinValue();
    rewards->CheckRewards();
    UpdateUI();
}

void DailyRewardsInterface::OnAdvanceDayClick() {
    DailyRewards* rewards = DailyRewards::instance();
    // Moves the service's clock and leaves lastRewardTime alone, so the wait that Update works out
    // from the two gets a day shorter.
    rewards->timer = rewards->timer.AddDays(1);
    rewards->CheckRewards();
    UpdateUI();
}

void DailyRewardsInterface::OnAdvanceHourClick() {
    DailyRewards* rewards = DailyRewards::instance();
    rewards->timer = rewards->timer.AddHours(1);
    rewards->CheckRewards();
    UpdateUI();
}
