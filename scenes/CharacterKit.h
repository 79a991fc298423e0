// CharacterKit: scene data of Nell, the character beside the career puzzle: her face parts, the ten
// expressions, the lines of each situation (from data/story/lines.json) and the speech bubble.
#pragma once

#include "platform/engine/Transform.h"
#include "story/ExpressionManager.h"

namespace CharacterKit {

// Builds the character at the bottom right of `canvas`, beside the wheel and above the item buttons.
ExpressionManager* BuildCareerCharacter(wl::Transform* canvas);

// The ten expressions, in ExpressionEnum order.
std::vector<ExpressionManager::Expressions> Expressions();
// The lines of every situation, one entry per StateForExpression at its index.
std::vector<ExpressionManager::ExpressionOnGameState> Lines();

}  // namespace CharacterKit
