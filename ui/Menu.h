// One full-screen menu of the menu graph: its scene, an optional template made on top, its next and previous menus.
#pragma once

#include <string>
#include <vector>

#include "core/GameState.h"
#include "platform/engine/Resources.h"

enum class PreviousStateMode { UseStack = 0, Custom = 1 };

struct Menu {
    bool isSmoothTransition = true;
    std::string StateScene;
    std::string Name = "Menu";
    std::string StatePrefabPath;
    std::vector<int> NextState{0};
    int PreviousState = 0;
    int index = 0;
    GameState gameState = GameState::INTRO;
    bool isLoadFromResource = false;
    wl::TemplateRef StatePrefab;
    PreviousStateMode previousStateMode = PreviousStateMode::UseStack;
};
