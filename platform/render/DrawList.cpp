// DrawList: batching of triangles into commands by texture and clip rectangle.
#include "platform/render/DrawList.h"

namespace wl {

// Collects triangles into shared vertex and index arrays and cuts them into commands, starting a
// new one when the texture or clip differs from the last command's. Draw order is call order, so
// equal states with another in between stay separate commands. The top of the clip stack applies
// when triangles are added, so a clip is pushed before what it covers and popped after.
void DrawList::Clear() {
    vertices.clear();
    indices.clear();
    commands.clear();
    clips_.clear();
}

void DrawList::AddTriangles(const TextureRef& texture, const DrawVertex* v, size_t vertexCount, const uint32_t* idx,
                            size_t indexCount) {
    if (vertexCount == 0 || indexCount == 0) return;
    const bool clip = !clips_.empty();
    const Rect clipRect = clip ? clips_.back() : Rect{};
    if (clip && (clipRect.width <= 0 || clipRect.height <= 0)) return;  // fully clipped away
    if (commands.empty() || commands.back().texture != texture || commands.back().clip != clip ||
        (clip && !(commands.back().clipRect == clipRect))) {
        DrawCommand c;
        c.texture = texture;
        c.firstIndex = static_cast<uint32_t>(indices.size());
        c.clip = clip;
        c.clipRect = clipRect;
        commands.push_back(std::move(c));
    }
    const auto base = static_cast<uint32_t>(vertices.size());
    vertices.insert(vertices.end(), v, v + vertexCount);
    // Rebases the caller's indices: with 4 vertices already stored, a quad's 0,1,2,0,2,3 becomes
    // 4,5,6,4,6,7.
    for (size_t i = 0; i < indexCount; ++i) indices.push_back(base + idx[i]);
    commands.back().indexCount += static_cast<uint32_t>(indexCount);
}

void DrawList::AddQuad(const TextureRef& texture, const DrawVertex quad[4]) {
    static constexpr uint32_t kQuad[6] = {0, 1, 2, 0, 2, 3};
    AddTriangles(texture, quad, 4, kQuad, 6);
}

void DrawList::PushClip(Rect r) {
    if (!clips_.empty()) {
        const Rect& c = clips_.back();
        float x0 = std::max(r.x, c.x), y0 = std::max(r.y, c.y);
        float x1 = std::min(r.xMax(), c.xMax()), y1 = std::min(r.yMax(), c.yMax());
        // Disjoint rectangles clamp to zero size, which AddTriangles then discards. {80,50,40,100}
        // pushed inside {0,0,100,100} becomes {80,50,20,50}.
        r = Rect{x0, y0, std::max(0.0f, x1 - x0), std::max(0.0f, y1 - y0)};
    }
    clips_.push_back(r);
}

void DrawList::PopClip() {
    if (!clips_.empty()) clips_.pop_back();
}

}  // namespace wl
