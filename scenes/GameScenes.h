// The game's scenes: "Intro" (the start), "MainMenu", "GamePlay" and "DailyChallenge".
#pragma once

namespace game_scenes {

// The scene the game starts in.
inline constexpr const char* kStartScene = "Intro";

// Registers every scene and shared template of the game (and the UI gallery).
void RegisterAll();

}  // namespace game_scenes
