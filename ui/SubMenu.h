// One entry of the pop-up panel registry: the panel template shown for a game state and how it is left.
#pragma once

#include <string>

#include "core/GameState.h"

struct SubMenu {
    enum class PreviosStateType { UseStack = 0, Custom = 1 };

    std::string path = "setPath";
    GameState type = GameState::INTRO;
    PreviosStateType PreviousStateType = PreviosStateType::UseStack;
    GameState PreviousState = GameState::INTRO;
    bool AutoDestroyOnNext = true;
};
