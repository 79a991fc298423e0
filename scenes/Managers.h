// The long-lived managers and their scene data: the menu graph, the pop-up panel registry, the sound
// clip list and the fade. The main-menu scene holds them first; later copies remove themselves.
#pragma once

namespace game_scenes {

// Creates the manager objects in the scene being built.
void BuildManagers();
// The keys' focus ring, kept for the whole run (the intro has it before the managers exist).
void BuildFocusNavigator();
// The ad pacing, the ad adapter and the cross-promotion panels on one kept object (a later copy removes itself).
void BuildAds();
// Creates the kept flying-items launcher once (every scene that can be started alone calls it).
void BuildCoinMoveEffect();
// Registers the shared templates: "Toast", "Panels/Loading", "Menus/MainMenu".
void RegisterSharedTemplates();

}  // namespace game_scenes
