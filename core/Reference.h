// The gameplay scene's registry of its HUD, level flow, challenge flow and crossword board.
#pragma once

#include "core/LevelFlow.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Object.h"

// The scene's builder wires the fields. The HUD, challenge flow and board live in folders above the core,
// so they are held at their engine base type; their owners cast back.
class Reference : public wl::Behaviour {
public:
    static inline wl::Ref<Reference> Instance;

    wl::Ref<wl::Behaviour> Hud;
    wl::Ref<LevelFlow> levelManager;  // career scene only
    wl::Ref<wl::Behaviour> dailyChallengeManager;  // challenge scene only
    wl::Ref<wl::Behaviour> crosswordAlgo;
    wl::Ref<wl::GameObject> buttonEffect;

protected:
    void Awake() override;
    // Clears Instance, also when this was not the registry held there.
    void OnDestroy() override;
};
