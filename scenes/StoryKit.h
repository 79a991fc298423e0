// StoryKit: scene data of the career scene's story panel (the chapter clip, the written lines, the pencil).
#pragma once

#include <string>

#include "story/LevelDescription.h"
#include "story/NPCCarSpawner.h"

namespace StoryKit {

// Whether the task's chapter is played in front of the town's street.
bool StreetForTask(int task);
// Cars driving along the street of a background picture (parented to the picture, so they follow its fit).
NPCCarSpawner* BuildTraffic(wl::Transform* background);

// The panel on a canvas of its own above the HUD; it covers the board until Continue.
LevelDescription* BuildLevelDescription();

}  // namespace StoryKit
