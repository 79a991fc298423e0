// SdlRenderBackend: draw-list playback through SDL_RenderGeometry and PNG capture.
#include "platform/render/SdlRenderBackend.h"

#include <SDL.h>
#include <SDL_image.h>

#include <cmath>

#include "platform/engine/base/Debug.h"
#include "platform/render/SdlTexture.h"

namespace wl {
namespace {
// Plays a draw list back on an SDL renderer and reads the result back for screenshots. Render
// converts all vertices and indices to SDL's types first, then walks the commands in order,
// setting the clip, resolving the texture and handing each range to DrawCommandRange, which picks
// between blits and triangles. The renderer comes from AdoptRenderer and is owned from then on;
// while there is none, drawing does nothing and ReadPixels returns null.
Uint8 ToByte(float v) { return static_cast<Uint8>(std::lround(std::clamp(v, 0.0f, 1.0f) * 255.0f)); }
}  // namespace

SdlRenderBackend::~SdlRenderBackend() { DestroyRenderer(); }

void SdlRenderBackend::AdoptRenderer(SDL_Renderer* renderer) {
    renderer_ = renderer;
    // SDL's draw blend mode starts as none, and untextured fills follow it: without this a
    // translucent quad would overwrite what lies below.
    if (renderer_) SDL_SetRenderDrawBlendMode(renderer_, SDL_BLENDMODE_BLEND);
}

void SdlRenderBackend::DestroyRenderer() {
    if (!renderer_) return;
    // Has to come before the destroy call, which frees the renderer's textures and would leave
    // SdlTexture objects with dangling handles.
    SdlTexture::ForgetRenderer(renderer_);
    SDL_DestroyRenderer(renderer_);
    // Makes a second call a no-op, so a subclass may destroy the renderer early and the destructor
    // can still run.
    renderer_ = nullptr;
}

void SdlRenderBackend::BeginFrame(Color clear) {
    if (!renderer_) return;
    // A clip rectangle persists on the renderer, so each frame starts by removing it.
    SDL_RenderSetClipRect(renderer_, nullptr);
    SDL_SetRenderDrawColor(renderer_, ToByte(clear.r), ToByte(clear.g), ToByte(clear.b), ToByte(clear.a));
    SDL_RenderClear(renderer_);
}

void SdlRenderBackend::Render(const DrawList& list) {
    // The counts are taken before the early return, so they describe the list even when nothing is
    // drawn.
    lastTriangles_ = list.TriangleCount();
    lastCommands_ = list.commands.size();
    if (!renderer_ || list.commands.empty()) return;
    vertices_.resize(list.vertices.size());
    for (size_t i = 0; i < list.vertices.size(); ++i) {
        const DrawVertex& v = list.vertices[i];
        vertices_[i].position = SDL_FPoint{v.position.x, v.position.y};
        vertices_[i].color = SDL_Color{ToByte(v.color.r), ToByte(v.color.g), ToByte(v.color.b), ToByte(v.color.a)};
        vertices_[i].tex_coord = SDL_FPoint{v.uv.x, v.uv.y};
    }
    indices_.resize(list.indices.size());
    for (size_t i = 0; i < list.indices.size(); ++i) indices_[i] = static_cast<int>(list.indices[i]);
    // Tracks whether a clip is set on the renderer, so that it is reset only on the way from a
    // clipped command to an unclipped one, or at the end.
    bool clipped = false;
    for (const DrawCommand& c : list.commands) {
        if (c.indexCount == 0) continue;
        if (c.clip) {
            SDL_Rect r{static_cast<int>(std::floor(c.clipRect.x)), static_cast<int>(std::floor(c.clipRect.y)),
                       static_cast<int>(std::ceil(c.clipRect.width)), static_cast<int>(std::ceil(c.clipRect.height))};
            SDL_RenderSetClipRect(renderer_, &r);
            clipped = true;
        } else if (clipped) {
            SDL_RenderSetClipRect(renderer_, nullptr);
            clipped = false;
        }
        SDL_Texture* tex = nullptr;
        if (c.texture) {
            auto* st = dynamic_cast<SdlTexture*>(c.texture.get());
            // Null for a Texture of another class as well as for one without a native handle on
            // this renderer.
            tex = st ? st->Native(renderer_) : nullptr;
            if (!tex) continue;  // a texture this backend cannot show is skipped, not drawn white
        }
        DrawCommandRange(list, c, tex);
    }
    if (clipped) SDL_RenderSetClipRect(renderer_, nullptr);
}

// Axis-aligned quads with whole-pixel texture rectangles go through the renderer's blitters (far
// cheaper in software than the triangle rasteriser); everything else through SDL_RenderGeometry.
void SdlRenderBackend::DrawCommandRange(const DrawList& list, const DrawCommand& c, SDL_Texture* tex) {
    const uint32_t* idx = list.indices.data() + c.firstIndex;
    const uint32_t n = c.indexCount;
    const float tw = c.texture ? float(c.texture->width) : 1.0f, th = c.texture ? float(c.texture->height) : 1.0f;
    // Triangles that cannot be blitted pile up from here and are flushed just before the next
    // blit, which keeps the draw order. If only the second of three quads can be blitted, flush(6)
    // draws indices 0 to 5, pending becomes 12, and the last flush draws 12 to 17.
    uint32_t pending = 0;  // start of the triangles not yet drawn
    auto flush = [&](uint32_t end) {
        if (end > pending)
            SDL_RenderGeometry(renderer_, tex, vertices_.data(), static_cast<int>(vertices_.size()),
                               indices_.data() + c.firstIndex + pending, static_cast<int>(end - pending));
    };
    // Looks at six indices at a time. A group that fails a test below simply stays pending, as
    // does a remainder of fewer than six, so `continue` here never loses triangles.
    for (uint32_t i = 0; i + 6 <= n; i += 6) {
        // In AddQuad's order 0,1,2,0,2,3 these are corners 0, 1, 2 and 3; the fourth and fifth
        // index must repeat the first and third.
        const uint32_t a = idx[i], b = idx[i + 1], cc = idx[i + 2], d = idx[i + 5];
        auto same = [&](uint32_t x, uint32_t y) {
            const DrawVertex &p = list.vertices[x], &q = list.vertices[y];
            // Comparing values as well as indices also accepts quads built from six separate
            // vertices.
            return x == y || (p.position == q.position && p.uv == q.uv && p.color == q.color);
        };
        if (!same(idx[i + 3], a) || !same(idx[i + 4], cc)) continue;
        const DrawVertex& va = list.vertices[a];
        const DrawVertex& vb = list.vertices[b];
        const DrawVertex& vc = list.vertices[cc];
        const DrawVertex& vd = list.vertices[d];
        // Corners in the order lower-left, upper-left, upper-right, lower-right (screen y down).
        if (!(va.color == vb.color && va.color == vc.color && va.color == vd.color)) continue;
        // Requires an upright rectangle with b above a and d right of a; rotated, skewed, flipped
        // or empty quads stay with the triangles.
        if (va.position.x != vb.position.x || vc.position.x != vd.position.x || vb.position.y != vc.position.y ||
            va.position.y != vd.position.y || vb.position.y >= va.position.y || va.position.x >= vd.position.x)
            continue;
        if (va.uv.x != vb.uv.x || vc.uv.x != vd.uv.x || vb.uv.y != vc.uv.y || va.uv.y != vd.uv.y) continue;
        SDL_Rect src{};
        if (tex) {
            // Back to texture pixels: on a 64-pixel-wide texture, u from 0.25 to 0.75 spans 16 to
            // 48, a source 32 wide.
            const float u0 = va.uv.x * tw, u1 = vd.uv.x * tw, v0 = vb.uv.y * th, v1 = va.uv.y * th;
            if (u1 <= u0 || v1 <= v0) continue;  // mirrored: leave it to the triangles
            // The tolerance absorbs the rounding error of dividing pixels into uv and multiplying
            // back.
            const auto whole = [](float v) { return std::fabs(v - std::round(v)) < 1e-3f; };
            if (!whole(u0) || !whole(u1) || !whole(v0) || !whole(v1)) continue;
            src = SDL_Rect{int(std::lround(u0)), int(std::lround(v0)), int(std::lround(u1 - u0)), int(std::lround(v1 - v0))};
        }
        // Edges snap to whole pixels here: the software blitter truncates position and size separately,
        // which would open one-pixel seams between the cells of a 9-slice.
        const float x0 = std::round(vb.position.x), y0 = std::round(vb.position.y);
        // Rounding edges rather than sizes keeps neighbours joined: 0 to 10.4 and 10.4 to 20 both
        // meet at 10.
        const float x1 = std::round(vd.position.x), y1 = std::round(va.position.y);
        // A thin quad can collapse, as 10.1 to 10.4 does; it is then left to the triangles.
        if (x1 <= x0 || y1 <= y0) continue;
        flush(i);
        pending = i + 6;
        const SDL_FRect dst{x0, y0, x1 - x0, y1 - y0};
        // Uses the colour Render already converted, so vertices_ must be filled from this same
        // list.
        const SDL_Color col = vertices_[a].color;
        if (tex) {
            SDL_SetTextureColorMod(tex, col.r, col.g, col.b);
            SDL_SetTextureAlphaMod(tex, col.a);
            SDL_RenderCopyF(renderer_, tex, &src, &dst);
        } else {
            SDL_SetRenderDrawColor(renderer_, col.r, col.g, col.b, col.a);
            SDL_RenderFillRectF(renderer_, &dst);
        }
    }
    flush(n);
    // Colour and alpha modulation stay on the texture, so the last quad's tint would otherwise
    // carry over to its next use.
    if (tex) {
        SDL_SetTextureColorMod(tex, 255, 255, 255);
        SDL_SetTextureAlphaMod(tex, 255);
    }
}

// Returns a new surface the caller must free, or null when there is no renderer or a step fails.
SDL_Surface* SdlRenderBackend::ReadPixels() {
    if (!renderer_) return nullptr;
    int w = 0, h = 0;
    if (SDL_GetRendererOutputSize(renderer_, &w, &h) != 0) return nullptr;
    SDL_Surface* s = SDL_CreateRGBSurfaceWithFormat(0, w, h, 32, SDL_PIXELFORMAT_RGBA32);
    if (!s) return nullptr;
    if (SDL_RenderReadPixels(renderer_, nullptr, SDL_PIXELFORMAT_RGBA32, s->pixels, s->pitch) != 0) {
        SDL_FreeSurface(s);
        return nullptr;
    }
    return s;
}

bool SdlRenderBackend::SaveScreenshot(const std::string& path) {
    // A virtual call, so a backend that overrides ReadPixels gets screenshots from its own
    // surface.
    SDL_Surface* s = ReadPixels();
    if (!s) {
        Debug::LogError("Screenshot failed: " + std::string(SDL_GetError()));
        return false;
    }
    // A screenshot is opaque: the clear colour's alpha must not make holes in the PNG.
    SDL_LockSurface(s);
    // Rows are stepped by pitch, which may exceed width * 4; byte 3 of each RGBA pixel is alpha.
    for (int y = 0; y < s->h; ++y) {
        auto* row = static_cast<uint8_t*>(s->pixels) + y * s->pitch;
        for (int x = 0; x < s->w; ++x) row[x * 4 + 3] = 255;
    }
    SDL_UnlockSurface(s);
    const bool ok = IMG_SavePNG(s, path.c_str()) == 0;
    if (!ok) Debug::LogError("Screenshot \"" + path + "\" could not be written: " + IMG_GetError());
    // Reached whether or not the write succeeded, so the copy is freed either way.
    SDL_FreeSurface(s);
    return ok;
}

}  // namespace wl
