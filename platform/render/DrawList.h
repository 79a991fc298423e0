// The draw list a frame is built into: textured, coloured triangles in canvas order, handed to a backend.
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "platform/engine/Math.h"

namespace wl {

// Pixels the backend can draw from. A backend subclass keeps the native handle; the pixel size is
// known as soon as the texture is loaded, also without a backend (tests lay out without drawing).
class Texture {
public:
    virtual ~Texture() = default;
    // Its pixels will be wanted soon (what shows it was just enabled): a picture not read yet starts
    // decoding off the main thread. Textures made in memory have nothing to do.
    virtual void Prefetch() {}
    int width = 0;
    int height = 0;
    std::string name;
};
using TextureRef = std::shared_ptr<Texture>;

// Part of a texture, with an optional 9-slice border (pixels: left, bottom, right, top).
struct Sprite {
    TextureRef texture;
    Rect rect;               // pixels within the texture, origin at the top-left (image rows)
    float border[4] = {0, 0, 0, 0};
    Vector2 pivot{0.5f, 0.5f};  // 0..1 of the rect, from the lower-left
    std::string name;
    bool HasBorder() const { return border[0] > 0 || border[1] > 0 || border[2] > 0 || border[3] > 0; }
    Vector2 size() const { return {rect.width, rect.height}; }
};
using SpriteRef = std::shared_ptr<Sprite>;

// Positions are screen pixels, origin at the top-left, y down (the backend's space). uv in 0..1,
// origin at the top-left of the texture.
struct DrawVertex {
    Vector2 position;
    Color color;
    Vector2 uv;
};

struct DrawCommand {
    TextureRef texture;  // null: untextured
    uint32_t firstIndex = 0;
    uint32_t indexCount = 0;
    bool clip = false;
    Rect clipRect;       // screen pixels, x/y the top-left corner
};

class DrawList {
public:
    void Clear();
    // Adds triangles; consecutive calls with the same texture and clip share one command.
    // Indices are relative to the first vertex given.
    void AddTriangles(const TextureRef& texture, const DrawVertex* v, size_t vertexCount, const uint32_t* idx,
                      size_t indexCount);
    void AddQuad(const TextureRef& texture, const DrawVertex quad[4]);  // corners in order, two triangles
    // Clip rectangles nest: a pushed rectangle is intersected with the current one.
    void PushClip(Rect screenRect);
    void PopClip();
    size_t TriangleCount() const { return indices.size() / 3; }

    std::vector<DrawVertex> vertices;
    std::vector<uint32_t> indices;
    std::vector<DrawCommand> commands;

private:
    std::vector<Rect> clips_;
};

}  // namespace wl
