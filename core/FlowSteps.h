// FlowSteps: what the career and the challenge flows do alike: the scene's HUD, the letter case of words, the
// sound effects and the resets after a judgement.
#pragma once

#include <string>

#include "ui/SoundNames.h"

class Hud;

namespace flow_steps {

std::string Upper(std::string text);
std::string Lower(std::string text);
// The scene's HUD: the one the Reference holds, else the one in the scene; none outside gameplay.
Hud* SceneHud();
void PlaySound(SoundNames sound);
// Clears the current word's fields.
void ResetCurrentWord();
// Frees the wheel's line and clears the word being spelled.
void ResetInteraction();

}  // namespace flow_steps
