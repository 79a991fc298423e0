// ChallengeScene: the scene of the daily and in-game challenges: the challenge flow, the HUD in its challenge
// form, the crossword board, the hint line, the current-word display and the letter wheel.
#pragma once

namespace wl {
class GameObject;
}

class ChallengeScene {
public:
    // Builds the scene's objects into the scene being built; returns the canvas root.
    static wl::GameObject* Build();
};
