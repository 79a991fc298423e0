// The pop-up panel component.
#include "ui/PopUp.h"

#include "core/LevelManager.h"
#include "platform/engine/RectTransform.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"

PopUp::PopUp() {
    RegisterMethod("SetActiveButtons", [this] { SetActiveButtons(); });
    RegisterMethod("StartCoinEffectOnLevelEnd", [this] { StartCoinEffectOnLevelEnd(); });
    RegisterMethod("ShowCardRewardEffect", [this] { ShowCardRewardEffect(); });
}

void PopUp::OnEnable() {}
void PopUp::OnDisable() {}
void PopUp::Start() {}
void PopUp::Update() {}
void PopUp::OnApplicationPause(bool) {}

void PopUp::OnButtonPress(const std::string&) {}
void PopUp::BackButton() {}
void PopUp::Close() {}
void PopUp::Resume() {}

void PopUp::OnEnableProgressFill() {}
void PopUp::PlayCoinEffectonLevelEnd(float) {}
void PopUp::PlayCardsSlideSoundEffect() {}
void PopUp::PlayCardsShowSoundEffect() {}

void PopUp::RewardUser(RewardType) {}

void PopUp::SetActiveButtons() {}
void PopUp::StartCoinEffectOnLevelEnd() {}
void PopUp::ShowCardRewardEffect() {}
