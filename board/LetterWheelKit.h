// LetterWheelKit: builds the letter wheel's scene objects (disc, letter buttons' template, drawn path, dots, keys, hand).
#pragma once

#include "board/CurveGenerator.h"
#include "board/HandTutorial.h"
#include "board/LetterContainer.h"
#include "board/LetterKeyboard.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Math.h"
#include "platform/engine/Resources.h"

// The wheel's look in one place, so every scene that plays on a wheel shows the same one.
class LetterWheelKit {
public:
    struct Wheel {
        wl::GameObject* disc = nullptr;  // "LettersContainerImg": the wheel centre other parts look up by name
        LetterContainer* container = nullptr;
        CurveGenerator* curve = nullptr;
        LetterKeyboard* keyboard = nullptr;
        HandTutorial* hand = nullptr;  // on an inactive object; the HUD shows it
    };

    // The wheel centred at `at` (anchored in `parent`, a UI object inside a canvas), `diameter` across.
    static Wheel Build(wl::Transform* parent, wl::Vector2 at, float diameter = 640);
    // One letter button of `size` canvas units across.
    static wl::TemplateRef ButtonTemplate(float size);
    // A colour of data/palette.json by name (white when missing).
    static wl::Color Palette(const char* name);
};
