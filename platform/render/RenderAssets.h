// RenderAssets: the Resources loaders of textures, sprites (with 9-slice borders) and fonts.
#pragma once

#include <string>

#include "platform/render/DrawList.h"

namespace wl {

class RenderAssets {
public:
    // Registers the loaders (idempotent): Resources::Load<Sprite>("sprites/coin") reads
    // <data>/sprites/coin.png and takes border and pivot from <data>/sprites/sprites.json;
    // Load<Texture> gives the bare texture; Load<Font>("fonts/Quicksand-Bold") opens the .ttf.
    static void Install();

    // The loaders themselves (null for a missing or unreadable file, or a path leaving the data folder).
    static TextureRef LoadTexture(const std::string& path);
    static SpriteRef LoadSprite(const std::string& path);
    // A sprite covering a whole texture.
    static SpriteRef SpriteFromTexture(const TextureRef& texture, const std::string& name);
};

}  // namespace wl
