// The main menu's template "Menus/MainMenu": the screen the "MainMenu" scene shows.
#pragma once

namespace game_scenes {

// Registers "Menus/MainMenu".
void RegisterMainMenuTemplate();

}  // namespace game_scenes
