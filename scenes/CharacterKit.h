// CharacterKit: scene data of Nell, the character beside the career puzzle: her face parts, the ten
// expressions, the lines of each situation (from data/story/lines.json) and the speech bubble.
#pragma once

#include "platform/engine/Transform.h"
#include "platform/ui/LipSync.h"
#include "story/ExpressionManager.h"
#include "story/MainMenuTeacher.h"

namespace CharacterKit {

// Nell's face: the head, the eyes with their pupils and lids, and the mouth.
struct Face {
    wl::GameObject* root = nullptr;
    wl::Image* face = nullptr;
    std::vector<wl::Image*> eyes, pupils, lids;
    wl::Image* mouth = nullptr;
};
Face BuildFace(wl::Transform* parent, wl::Vector2 at, float size);
// A face that speaks: its lip-sync, voice and eyes (the intro's narrator).
wl::LipSync* BuildTalkingHead(wl::Transform* parent, wl::Vector2 at, float size);

// Builds the character at the bottom right of `canvas`, beside the wheel and above the item buttons.
ExpressionManager* BuildCareerCharacter(wl::Transform* canvas);

// Nell on the main menu, filling `spot`: she greets the player now and then.
MainMenuTeacher* BuildMenuCharacter(wl::Transform* spot);

// The ten expressions, in ExpressionEnum order.
std::vector<ExpressionManager::Expressions> Expressions();
// The lines of every situation, one entry per StateForExpression at its index.
std::vector<ExpressionManager::ExpressionOnGameState> Lines();

}  // namespace CharacterKit
