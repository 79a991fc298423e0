// EarlyTaskHand: on the first five career tasks the pointing hand traces each new target word.
#pragma once

#include "platform/engine/Component.h"
#include "platform/engine/Event.h"
#include "platform/engine/Object.h"

class Hud;

// The step tutorial will own this job; until it is in the scene, this small component does the hand's part of
// it on the HUD's object: every new target word on tasks 0 to 4 makes the hand the player's guide.
class EarlyTaskHand : public wl::Behaviour {
public:
    wl::Ref<Hud> hud;
    float startDelay = 1.5f;
    int lastGuidedTask = 4;

    void OnGetNewWord();

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    wl::Connection nextWord_;
};
