// The gameplay HUD: first outline, bodies follow.
#include "ui/Hud.h"

Hud::Hud() {}
void Hud::InitLevelData() {}
void Hud::OnLevelComplete() {}
void Hud::UpdateUIData() {}
void Hud::UpdateUIData(float /*_delay*/) {}
void Hud::OnPointerEnter(const std::string& /*_letter*/) {}
void Hud::OnResetPreviousPointer(const std::string& /*_letter*/) {}
void Hud::SetLineReference(wl::LineRenderer* /*_line*/) {}
void Hud::ResetCurrentWord() {}
void Hud::ResetTextFields() {}
void Hud::ShowLettersOnWordContainer() {}
void Hud::StartShakeEffect() {}
void Hud::OnFoundBonusWord(const std::string& /*message*/) {}
void Hud::OnGetHint(const std::string& /*_h*/) {}
void Hud::ShowCoinsEffect(int /*type*/) {}
void Hud::ActiveHandToturialOnPointerUp() {}
void Hud::ActiveHandToturialOnNextWord() {}
void Hud::ActiveHandToturial(float /*delay*/) {}
void Hud::ActiveSkipLevelButton() {}
void Hud::ActiveWheelBtn() {}
void Hud::ActiveWheel() {}
void Hud::PlayBrainBulbBtnOnWrongAttempt() {}
void Hud::ActiveInGameChallengeButton() {}
void Hud::ShuffleOnStart() {}
std::string Hud::GetLevelBG() const { return {}; }
void Hud::OnClickPause() {}
void Hud::OnClickAddCoin() {}
void Hud::OnClickBonusCount() {}
void Hud::OnClickPlayInGameChallenge() {}
void Hud::OnClickWheelBtn() {}
void Hud::OnLevelSelectionBtnClick() {}
void Hud::OnClickRewardedVideo() {}
void Hud::OnClickGet2XReward() {}
void Hud::OnClickSkipLevel() {}
void Hud::OnClickShuffleLetters() {}
void Hud::OnClickGetHint() {}
void Hud::OnClickGetAnswer() {}
void Hud::OnClickGetAutoFill() {}
bool Hud::canAvailAutoComplete() const { return false; }
void Hud::RewardUser(RewardType /*type*/) {}
void Hud::OnDoneLevelSkip() {}
void Hud::InvokeActiveInGame2XRewardButton(float /*delay*/) {}
void Hud::ActiveInGame2XRewardButton() {}
void Hud::ActiveInGame2XTimerUI() {}
void Hud::InvokeShowInGameCardSelect(float /*delay*/) {}
void Hud::ShowInGameCardSelect() {}
void Hud::PlayBrainBulbButtonAnimation() {}
wl::Animator* Hud::GetCurrentShakeAnimator() { return nullptr; }
void Hud::HideBonusWordDisplayObject() {}
int Hud::AnswerPrice() { return 0; }
int Hud::HintPrice() { return 0; }
int Hud::AutoAnswerPrice() { return 0; }
void Hud::FirstFrameSteps() {}
void Hud::ShowBadge(wl::Text* /*count*/, bool /*badge*/, const std::string& /*value*/, const std::string& /*price*/) {}
bool Hud::Guarded() const { return false; }
bool Hud::GuardedOnFirstLevel() const { return false; }
void Hud::CoinGrant(const std::string& /*event*/, int /*effectType*/) {}
void Hud::Awake() {}
void Hud::OnEnable() {}
void Hud::Start() {}
void Hud::Update() {}
void Hud::OnDisable() {}
wl::Routine Hud::FillCoinsData() { co_return; }
wl::Routine Hud::StopShakeAnimation(wl::Ref<wl::Animator>) { co_return; }
