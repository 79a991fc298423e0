// The pop-up panel templates ("Panels/Pause", "Panels/StepComplete", ...) and their entries in the pop-up registry.
#pragma once

#include <vector>

#include "ui/SubMenu.h"

namespace game_scenes {

// Registers every panel template under its "Panels/..." path.
void RegisterPanelTemplates();
// One registry entry per panel: its path, the state that opens it and how it leaves.
std::vector<SubMenu> PanelSubMenus();

}  // namespace game_scenes
