// LetterContainer: lays the wheel's letters out on a circle, shuffles them, nudges them and locks or clears them.
#pragma once

#include <string>
#include <vector>

#include "board/LetterButton.h"
#include "platform/engine/Component.h"
#include "platform/engine/Math.h"
#include "platform/engine/Object.h"
#include "platform/engine/Resources.h"
#include "platform/engine/Routine.h"
#include "platform/ui/Text.h"

class Hud;

class LetterContainer : public wl::Behaviour {
public:
    LetterContainer();

    wl::TemplateRef LetterBtnPrefab;
    std::vector<wl::Ref<LetterButton>> allButtons;           // in the order of Hud.allLetters
    std::vector<wl::Ref<LetterButton>> currentLetterButtons;  // chosen in this drag, in order
    int radious = 50;                                         // local units of this container
    bool canStopAnimationOnClick = false;
    bool isShakingButtons = false;

    void PopulateButtons();
    void ShuffleButtons(bool forceShuffle);
    void ShuffleButtonsOnStart();
    void AnimateLetters();
    void StopShakeEffect();
    void ResetAllButtons();
    void SetButtonLockStatus(bool isLock);
    void OnPointerEnter(wl::Text* _letter);
    void OnResetPreviousPointer(wl::Text* _letter);

    // The start angle in degrees and the direction (+1 counter-clockwise, -1 clockwise) of a layout.
    static float StartAngle(int letterCount, int playingLevel);
    static int Direction(const std::string& correctWord);
    // A forward shuffle of 0..n-1: element i swaps with a random one of i..n-1.
    static std::vector<int> ForwardShuffle(int n);

    // The HUD of the running scene (through its Reference), or null.
    static Hud* CurrentHud();

private:
    wl::Routine ShuffleOnStartRoutine();
    wl::Routine AnimateLettersRoutine();
    bool TakePlaces(std::vector<wl::Vector3>& places) const;
    wl::RoutineHandle shuffleRoutine_;
    wl::RoutineHandle nudgeRoutine_;
};
