// The steps the career and the challenge flows share.
#include "core/FlowSteps.h"

#include <cctype>

#include "board/CurveGenerator.h"
#include "core/Reference.h"
#include "platform/engine/Engine.h"
#include "ui/Hud.h"
#include "ui/SoundManager.h"

namespace flow_steps {

// Gives the flows text-case helpers and shortcuts to the HUD, the sound manager and the wheel. A
// shortcut whose target is absent does nothing, so callers need no null checks of their own.
std::string Upper(std::string text) {
    for (char& c : text) c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
    return text;
}

std::string Lower(std::string text) {
    // The cast comes first because tolower is undefined for the negative values a plain char may
    // hold.
    for (char& c : text) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    return text;
}

Hud* SceneHud() {
    // A held object that is not a Hud falls through to the scene search.
    if (Reference::Instance)
        if (auto* hud = dynamic_cast<Hud*>(Reference::Instance->Hud.Get())) return hud;
    return wl::FindObjectOfType<Hud>(true);
}

void PlaySound(SoundNames sound) {
    if (SoundManager::Instance) SoundManager::Instance->PlaySoundEffects(sound);
}

void ResetCurrentWord() {
    if (Hud* hud = SceneHud()) hud->ResetTextFields();
}

void ResetInteraction() {
    if (CurveGenerator::Instance) CurveGenerator::Instance->freezLine = false;
    if (Hud* hud = SceneHud()) hud->ResetCurrentWord();
}

}  // namespace flow_steps
