// GalleryScene: the "gallery" scene, one portrait screen showing every UI element the engine draws.
#pragma once

namespace wl {
class GameObject;
}

class GalleryScene {
public:
    // Registers the scene "gallery" with the scene manager (the app calls this at start).
    static void Register();
    // Builds the gallery's objects into the scene being built.
    static wl::GameObject* Build();
};
