// SoftwareRasterizer: draws a DrawList into an RGBA32 pixel buffer on the CPU, with loops made for
// what the UI sends: axis-aligned quads as copies, scaled blits and fills, the rest as triangles.
#pragma once

#include <cstddef>
#include <cstdint>
#include <unordered_map>
#include <vector>

#include "platform/engine/Math.h"
#include "platform/render/AlphaRuns.h"
#include "platform/render/DrawList.h"

namespace wl {

class SdlTexture;

class SoftwareRasterizer {
public:
    // What the last frame (since BeginFrame) was drawn with; for tests and benches.
    struct Stats {
        size_t copies = 0;     // textured quads at one texel per pixel
        size_t scaled = 0;     // textured quads resampled this frame
        size_t cached = 0;     // textured quads drawn from a kept resampled copy
        size_t fills = 0;      // untextured quads
        size_t triangles = 0;  // triangles through the general rasteriser
        size_t resampledPixels = 0;  // pixels sampled from a texture this frame (kept copies included)
    };

    // The buffer drawn into: `height` rows of `width` pixels, `stride` pixels apart (not owned).
    void SetTarget(uint32_t* pixels, int width, int height, int stride);
    // Starts a frame: the target is to be filled with `clear` (left out when the first thing drawn
    // hides all of it), and resampled copies nobody asked for lately are let go.
    void BeginFrame(Color clear);
    // Draws the list over the target, in order, with straight-alpha blending.
    void Draw(const DrawList& list);
    // Makes the target hold the frame so far (the clear, when nothing was drawn): call before reading it.
    void Finish();

    const Stats& stats() const { return stats_; }
    // Resampled copies kept for the next frames.
    size_t cachedImageCount() const;

private:
    struct IRect {
        int x0 = 0, y0 = 0, x1 = 0, y1 = 0;
        bool empty() const { return x1 <= x0 || y1 <= y0; }
    };
    // An axis-aligned quad: screen edges and the texel coordinates at those edges.
    struct Quad {
        float x0, y0, x1, y1;
        float u0, v0, u1, v1;  // texels at x0/x1 and y0/y1 (may run backwards: mirrored)
        uint32_t color;        // packed RGBA8
    };
    struct Vertex {
        float x, y, u, v;
        uint32_t color;
    };
    struct CacheKey {
        uint64_t texture, version;
        float u0, v0, u1, v1, width, height, fracX, fracY;
        bool operator==(const CacheKey&) const = default;
    };
    struct CacheKeyHash {
        size_t operator()(const CacheKey& k) const;
    };
    // What is kept of a resampled quad. Texels of one colour draw as a fill from the first sight; the
    // rest is resampled until the quad is seen a second time, then kept: a quad of opaque texels
    // magnified upwards keeps its texel rows resampled across only (each frame blends two of them per
    // row, as the filter's second step would), any other one its finished pixels.
    struct CacheEntry {
        enum class Form { Pending, Fill, Rows, Pixels } form = Form::Pending;
        std::vector<uint32_t> pixels;  // Rows: `rows` rows of `width`; Pixels: `height` rows of `width`
        AlphaRuns runs;                // Pixels
        int width = 0, height = 0;
        int firstRow = 0, rows = 0;    // Rows: the texel rows kept
        uint32_t color = 0;            // Fill: the texel
        bool opaque = false;           // every texel the quad reads has alpha 255
        uint64_t lastFrame = 0;
    };

    bool FirstQuadCoversTarget(const DrawList& list);
    static CacheKey KeyFor(const SdlTexture& tex, const Quad& q);
    void DrawRange(const DrawList& list, const DrawCommand& c, SdlTexture* tex, IRect clip);
    bool AsQuad(const DrawList& list, const uint32_t* idx, const SdlTexture* tex, Quad& q) const;
    // What one quad or triangle will do, worked out once; drawn band by band.
    struct Prim {
        // Resample: not worked out yet (becomes Fill, Cached, Rows or Scaled; None when hidden).
        enum class Kind { Fill, Copy, Resample, Cached, Rows, Scaled, Triangle, None } kind = Kind::Fill;
        IRect box;   // rows (and for quads columns) it may touch, clipped
        IRect clip;
        IRect full;  // a textured quad's pixels before clipping
        Quad quad{};
        SdlTexture* tex = nullptr;
        CacheEntry* entry = nullptr;  // Cached, Rows
        int texelX = 0, texelY = 0;   // Copy: the texel at full's top-left
        size_t firstVertex = 0;       // Triangle: three in triVerts_
    };
    // A resampled quad drawn as a fill, from a kept copy or resampled this frame.
    void Resolve(Prim& p);
    // Whether a resampled quad is known to hide what lies under it.
    bool KnownOpaque(const Prim& p) const;
    void FillQuad(const Quad& q, IRect clip);
    void AddTextureQuad(SdlTexture& tex, const Quad& q, IRect clip);
    // Draws the primitive's rows within `band`, leaving out `hidden` (covered later on).
    void Execute(const Prim& p, IRect band, IRect hidden);
    void DrawPart(const Prim& p, IRect pixels);
    // Resamples the quad (bilinear) into rows of `out` for pixels [px.x0, px.x1) x [px.y0, px.y1).
    void Resample(const SdlTexture& tex, const Quad& q, IRect px, uint32_t* out, int outStride);
    // The texels a resampled quad reads: its own, so the cells of a 9-slice do not bleed into each other.
    static IRect TexelsOf(const SdlTexture& tex, const Quad& q);
    // Per column of pixels [x0, x1): the left texel and the weight of its right neighbour.
    void ColumnTaps(const Quad& q, IRect texels, int x0, int x1);
    // A kept quad of texel rows: each pixel row blended from its two rows.
    void DrawRows(const Prim& p, IRect pixels);
    void Triangle(const Vertex& a, const Vertex& b, const Vertex& c, const SdlTexture* tex, IRect clip);
    // The entry of a quad worth keeping (null: resample it this frame), its copy made when it is due.
    CacheEntry* CachedCopy(SdlTexture& tex, const Quad& q, IRect full);

    uint32_t* pixels_ = nullptr;
    int width_ = 0, height_ = 0, stride_ = 0;
    Stats stats_;
    uint32_t clear_ = 0;
    bool clearPending_ = false;
    uint64_t frame_ = 0;
    size_t cachedPixels_ = 0;
    std::unordered_map<CacheKey, CacheEntry, CacheKeyHash> cache_;
    std::vector<uint32_t> scratch_;  // a quad resampled for this frame only
    std::vector<int> colIndex_;  // per column of a resampled quad: left texel and weight
    std::vector<int> colWeight_;
    std::vector<Vertex> verts_;  // the list's vertices, colours packed
    std::vector<Prim> prims_;
    std::vector<Vertex> triVerts_;
};

}  // namespace wl
