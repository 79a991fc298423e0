// RenderAssets: PNG textures, sprites with their sprites.json metadata, and fonts, by Resources path.
#include "platform/render/RenderAssets.h"

#include <nlohmann/json.hpp>

#include "platform/engine/Application.h"
#include "platform/engine/Resources.h"
#include "platform/render/Font.h"
#include "platform/render/SdlTexture.h"

namespace wl {
namespace {
// Turns Resources paths into textures, sprites and fonts under the data folder. Install registers
// one loader per type; the sprite loader in turn asks Resources for the texture of the same path,
// wraps it whole and then applies border and pivot from the folder's JSON. Texture paths that are
// empty, absolute, or contain ".." or a backslash give null, and a sprite without a texture is
// null too.
bool SafePath(const std::string& path) {
    return !path.empty() && path.find("..") == std::string::npos && path.front() != '/' && path.find('\\') == std::string::npos;
}
}  // namespace

void RenderAssets::Install() {
    Resources::AddLoader<Texture>([](const std::string& p) { return LoadTexture(p); });
    Resources::AddLoader<Sprite>([](const std::string& p) { return LoadSprite(p); });
    Resources::AddLoader<Font>([](const std::string& p) { return Font::Load(p); });
}

TextureRef RenderAssets::LoadTexture(const std::string& path) {
    if (!SafePath(path)) return nullptr;
    return SdlTexture::LoadFileInBackground(Application::dataPath() + "/" + path + ".png", path);
}

SpriteRef RenderAssets::SpriteFromTexture(const TextureRef& texture, const std::string& name) {
    if (!texture) return nullptr;
    auto s = std::make_shared<Sprite>();
    s->texture = texture;
    // The rectangle is taken from the texture's size once, here, so that size has to be known by
    // now.
    s->rect = Rect{0, 0, float(texture->width), float(texture->height)};
    s->name = name;
    return s;
}

SpriteRef RenderAssets::LoadSprite(const std::string& path) {
    TextureRef tex = Resources::Load<Texture>(path);
    if (!tex) return nullptr;
    // "sprites/coin" splits into folder "sprites" and stem "coin"; a path without a slash has an
    // empty folder and is all stem.
    const auto slash = path.find_last_of('/');
    const std::string folder = slash == std::string::npos ? std::string() : path.substr(0, slash);
    const std::string stem = slash == std::string::npos ? path : path.substr(slash + 1);
    SpriteRef sprite = SpriteFromTexture(tex, stem);
    // Metadata lives beside the images: <folder>/sprites.json, "sprites": {name: {border: [l, t, r, b], pivot}}.
    auto meta = Resources::LoadJson((folder.empty() ? std::string() : folder + "/") + "sprites");
    // Metadata is optional: when the file, the "sprites" object or this name is absent, the sprite
    // keeps a zero border and a centred pivot.
    if (meta && meta->is_object() && meta->contains("sprites") && (*meta)["sprites"].contains(stem)) {
        const auto& e = (*meta)["sprites"][stem];
        if (e.contains("border") && e["border"].is_array() && e["border"].size() == 4) {
            const auto& b = e["border"];
            // One value that is not a number rejects the whole border, so it is never half
            // applied.
            if (b[0].is_number() && b[1].is_number() && b[2].is_number() && b[3].is_number()) {
                sprite->border[0] = b[0].get<float>();  // left
                // The file's order is left, top, right, bottom, while Sprite wants left, bottom,
                // right, top: [4, 6, 5, 8] is stored as 4, 8, 5, 6.
                sprite->border[1] = b[3].get<float>();  // bottom
                sprite->border[2] = b[2].get<float>();  // right
                sprite->border[3] = b[1].get<float>();  // top
            }
        }
        // The vertical pivot is flipped, as Sprite measures it from the bottom: [0.5, 0.25]
        // becomes (0.5, 0.75).
        if (e.contains("pivot") && e["pivot"].is_array() && e["pivot"].size() == 2 && e["pivot"][0].is_number() &&
            e["pivot"][1].is_number())
            sprite->pivot = {e["pivot"][0].get<float>(), 1.0f - e["pivot"][1].get<float>()};  // json: from the top
    }
    return sprite;
}

}  // namespace wl
