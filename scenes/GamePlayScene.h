// GamePlayScene: the career scene: level flow, HUD, answer rows, current-word display and the letter wheel.
#pragma once

namespace wl {
class GameObject;
}

class GamePlayScene {
public:
    // Builds the scene's objects into the scene being built; returns the canvas root.
    static wl::GameObject* Build();
};
