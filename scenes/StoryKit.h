// StoryKit: scene data of the career scene's story panel (the chapter clip, the written lines, the pencil).
#pragma once

#include <string>

#include "story/LevelDescription.h"

namespace StoryKit {

// The clip of the task's chapter theme, following the career backgrounds' themes.
std::string ClipForTask(int task);
// The panel on a canvas of its own above the HUD; it covers the board until Continue.
LevelDescription* BuildLevelDescription();

}  // namespace StoryKit
