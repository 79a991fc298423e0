// PopUp: the component every pop-up panel carries: which state it belongs to and the registry entry that made it.
// The panels' buttons and their back and close handling build on it.
#pragma once

#include <optional>

#include "core/GameState.h"
#include "platform/engine/Component.h"
#include "ui/SubMenu.h"

class PopUp : public wl::Behaviour {
public:
    GameState MenuType = GameState::INTRO;
    // The registry entry that created this panel; empty when it was made otherwise.
    std::optional<SubMenu> currentMenu;
};
