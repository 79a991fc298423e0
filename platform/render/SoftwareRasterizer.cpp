// SoftwareRasterizer: integer 8-bit blending, run-aware copies, bilinear resampling with a cache of
// resampled copies, and a half-space triangle rasteriser for everything that is not a plain quad.
#include "platform/render/SoftwareRasterizer.h"

#include <SDL.h>

#include <algorithm>
#include <cmath>
#include <cstring>
#if defined(__SSE2__)
#include <emmintrin.h>
#endif

#include "platform/render/SdlTexture.h"

namespace wl {
namespace {

// Pixels are RGBA32: bytes R, G, B, A in memory, so R is the low byte of a little-endian word.
constexpr uint32_t kRB = 0x00FF00FFu;
constexpr uint32_t kOpaque = 0xFF000000u;
// Resampled copies are kept up to one and a half targets' worth of pixels, at least this many.
constexpr size_t kMinCacheBudget = size_t(1) << 20;
// Quads below this many pixels are resampled every frame: cheaper than keeping and finding a copy.
constexpr int kMinCachedArea = 64;
// Rows drawn together: a band of a phone-sized target fits in a core's own cache.
constexpr int kBandRows = 48;
// Smaller opaque quads are not worth cutting out of what lies under them.
constexpr int kMinOccluderArea = 16384;

inline uint32_t Div255(uint32_t x) {  // round(x / 255) for x <= 65535
    x += 128;
    return (x + (x >> 8)) >> 8;
}

uint8_t ToByte(float v) { return static_cast<uint8_t>(std::lround(std::clamp(v, 0.0f, 1.0f) * 255.0f)); }

uint32_t Pack(Color c) {
    return uint32_t(ToByte(c.r)) | uint32_t(ToByte(c.g)) << 8 | uint32_t(ToByte(c.b)) << 16 | uint32_t(ToByte(c.a)) << 24;
}

// `src`'s colour over `dst` with coverage `a` (0..255); the result's alpha is a + dstA * (1 - a).
inline uint32_t BlendOver(uint32_t dst, uint32_t src, uint32_t a) {
    const uint32_t ia = 255 - a;
    uint32_t rb = (src & kRB) * a + (dst & kRB) * ia + 0x00800080u;
    rb = ((rb + ((rb >> 8) & kRB)) >> 8) & kRB;
    uint32_t ga = (((src >> 8) & 0xFFu) | 0x00FF0000u) * a + ((dst >> 8) & kRB) * ia + 0x00800080u;
    ga = (ga + ((ga >> 8) & kRB)) & 0xFF00FF00u;
    return rb | ga;
}

// A colour every texel is multiplied by.
struct Mod {
    uint32_t r, g, b, a;
    bool white;  // r, g and b are 255: the texel's colour passes unchanged
    explicit Mod(uint32_t c)
        : r(c & 0xFF), g((c >> 8) & 0xFF), b((c >> 16) & 0xFF), a(c >> 24), white((c & 0xFFFFFF) == 0xFFFFFF) {}
    uint32_t Rgb(uint32_t t) const {
        if (white) return t;
        return Div255((t & 0xFF) * r) | Div255(((t >> 8) & 0xFF) * g) << 8 | Div255(((t >> 16) & 0xFF) * b) << 16;
    }
};

// One texel over one pixel.
inline void Put(uint32_t& dst, uint32_t t, const Mod& m) {
    const uint32_t ta = t >> 24;
    if (ta == 0) return;
    const uint32_t a = m.a == 255 ? ta : Div255(ta * m.a);
    if (a == 255)
        dst = m.Rgb(t) | kOpaque;
    else if (a != 0)
        dst = BlendOver(dst, m.Rgb(t), a);
}

// Texels of any alpha over a span. With SSE2 four pixels at a time, giving exactly what Put gives.
void BlendSpan(uint32_t* dst, const uint32_t* src, int n, const Mod& m) {
    int i = 0;
#if defined(__SSE2__)
    const __m128i zero = _mm_setzero_si128(), c128 = _mm_set1_epi16(128), c255 = _mm_set1_epi16(255);
    const __m128i mod = _mm_set_epi16(short(m.a), short(m.b), short(m.g), short(m.r), short(m.a), short(m.b), short(m.g),
                                      short(m.r));
    const __m128i alphaLanes = _mm_set_epi16(255, 0, 0, 0, 255, 0, 0, 0);
    auto div255 = [c128](__m128i t) {  // lanes hold at most 65025
        t = _mm_add_epi16(t, c128);
        return _mm_srli_epi16(_mm_add_epi16(t, _mm_srli_epi16(t, 8)), 8);
    };
    auto blend2 = [&](__m128i s16, __m128i d16) {  // two pixels, 16 bits a channel
        s16 = div255(_mm_mullo_epi16(s16, mod));
        const __m128i a = _mm_shufflehi_epi16(_mm_shufflelo_epi16(s16, 0xFF), 0xFF);
        s16 = _mm_or_si128(s16, alphaLanes);  // the result's alpha: a + dstA * (1 - a)
        return div255(_mm_add_epi16(_mm_mullo_epi16(s16, a), _mm_mullo_epi16(d16, _mm_sub_epi16(c255, a))));
    };
    for (; i + 4 <= n; i += 4) {
        const __m128i s = _mm_loadu_si128(reinterpret_cast<const __m128i*>(src + i));
        if (_mm_movemask_epi8(_mm_cmpeq_epi32(_mm_srli_epi32(s, 24), zero)) == 0xFFFF) continue;  // all transparent
        const __m128i d = _mm_loadu_si128(reinterpret_cast<const __m128i*>(dst + i));
        const __m128i lo = blend2(_mm_unpacklo_epi8(s, zero), _mm_unpacklo_epi8(d, zero));
        const __m128i hi = blend2(_mm_unpackhi_epi8(s, zero), _mm_unpackhi_epi8(d, zero));
        _mm_storeu_si128(reinterpret_cast<__m128i*>(dst + i), _mm_packus_epi16(lo, hi));
    }
#endif
    for (; i < n; ++i) Put(dst[i], src[i], m);
}

// Texels that are all opaque over a span.
void CopySpan(uint32_t* dst, const uint32_t* src, int n, const Mod& m) {
    if (m.a == 255 && m.white)
        std::memcpy(dst, src, size_t(n) * 4);
    else if (m.a != 0)
        BlendSpan(dst, src, n, m);
}

// One colour (its own alpha ignored) with coverage `a` over a span.
void FillSpan(uint32_t* dst, int n, uint32_t color, uint32_t a) {
    if (a == 255) {
        std::fill_n(dst, n, color | kOpaque);
        return;
    }
    if (a == 0) return;
    int i = 0;
#if defined(__SSE2__)
    // color * a is the same for every pixel: only dst * (255 - a) is left per pixel.
    const __m128i zero = _mm_setzero_si128(), c128 = _mm_set1_epi16(128);
    const __m128i src = _mm_unpacklo_epi8(_mm_set1_epi32(int(color | kOpaque)), zero);
    const __m128i part = _mm_add_epi16(_mm_mullo_epi16(src, _mm_set1_epi16(short(a))), c128);
    const __m128i ia = _mm_set1_epi16(short(255 - a));
    auto blend2 = [&](__m128i d16) {
        const __m128i t = _mm_add_epi16(part, _mm_mullo_epi16(d16, ia));
        return _mm_srli_epi16(_mm_add_epi16(t, _mm_srli_epi16(t, 8)), 8);
    };
    for (; i + 4 <= n; i += 4) {
        const __m128i d = _mm_loadu_si128(reinterpret_cast<const __m128i*>(dst + i));
        const __m128i lo = blend2(_mm_unpacklo_epi8(d, zero)), hi = blend2(_mm_unpackhi_epi8(d, zero));
        _mm_storeu_si128(reinterpret_cast<__m128i*>(dst + i), _mm_packus_epi16(lo, hi));
    }
#endif
    for (; i < n; ++i) dst[i] = BlendOver(dst[i], color, a);
}

// Rows of `src` (with their runs) onto the target rectangle `d`; (sx, sy) is the texel at d's top-left.
void BlitRuns(uint32_t* target, int targetStride, const uint32_t* src, int srcStride, const AlphaRuns& runs, int sx,
              int sy, int dx0, int dy0, int dx1, int dy1, const Mod& m) {
    const int w = dx1 - dx0;
    for (int y = dy0; y < dy1; ++y) {
        const int row = sy + (y - dy0);
        const uint32_t* s = src + size_t(row) * size_t(srcStride);
        uint32_t* d = target + size_t(y) * size_t(targetStride) + dx0;
        for (const AlphaRuns::Run* r = runs.begin(row); r != runs.end(row); ++r) {
            const int a = std::max(r->x0, sx), b = std::min(r->x1, sx + w);
            if (a >= b) {
                if (r->x0 >= sx + w) break;
                continue;
            }
            if (r->solid)
                FillSpan(d + (a - sx), b - a, m.Rgb(r->color) | kOpaque, m.a);
            else if (r->opaque)
                CopySpan(d + (a - sx), s + a, b - a, m);
            else
                BlendSpan(d + (a - sx), s + a, b - a, m);
        }
    }
}

// (x * wx + y * wy) / 256 per channel, rounded; wx + wy = 256. Two channels at a time.
inline uint32_t Lerp(uint32_t x, uint32_t y, uint32_t wx, uint32_t wy) {
    const uint32_t rb = ((x & kRB) * wx + (y & kRB) * wy + 0x00800080u) >> 8 & kRB;
    const uint32_t ga = (((x >> 8) & kRB) * wx + ((y >> 8) & kRB) * wy + 0x00800080u) & 0xFF00FF00u;
    return rb | ga;
}

// Lerp of two rows into `out`, weight `f` (0..256) for `b`. With SSE2 four pixels at a time, the same sums
// in 16-bit lanes (at most 255 * 256 + 128, so nothing carries).
void LerpRows(uint32_t* out, const uint32_t* a, const uint32_t* b, int n, uint32_t f) {
    int i = 0;
#if defined(__SSE2__)
    const __m128i zero = _mm_setzero_si128(), c128 = _mm_set1_epi16(128);
    const __m128i wa = _mm_set1_epi16(short(256 - f)), wb = _mm_set1_epi16(short(f));
    auto lerp2 = [&](__m128i x, __m128i y) {
        return _mm_srli_epi16(_mm_add_epi16(_mm_add_epi16(_mm_mullo_epi16(x, wa), _mm_mullo_epi16(y, wb)), c128), 8);
    };
    for (; i + 4 <= n; i += 4) {
        const __m128i x = _mm_loadu_si128(reinterpret_cast<const __m128i*>(a + i));
        const __m128i y = _mm_loadu_si128(reinterpret_cast<const __m128i*>(b + i));
        const __m128i lo = lerp2(_mm_unpacklo_epi8(x, zero), _mm_unpacklo_epi8(y, zero));
        const __m128i hi = lerp2(_mm_unpackhi_epi8(x, zero), _mm_unpackhi_epi8(y, zero));
        _mm_storeu_si128(reinterpret_cast<__m128i*>(out + i), _mm_packus_epi16(lo, hi));
    }
#endif
    for (; i < n; ++i) out[i] = Lerp(a[i], b[i], 256 - f, f);
}

// Bilinear sample of four texels, weights fx, fy in 0..256. Colours are weighted by their alpha
// so transparent texels do not darken the edges.
inline uint32_t Bilinear(uint32_t p00, uint32_t p10, uint32_t p01, uint32_t p11, uint32_t fx, uint32_t fy) {
    if (p00 == p10 && p00 == p01 && p00 == p11) return p00;
    if (((p00 | p10 | p01 | p11) >> 24) == 0) return 0;  // nothing there, whatever the colours
    const uint32_t a00 = p00 >> 24, a10 = p10 >> 24, a01 = p01 >> 24, a11 = p11 >> 24;
    if (a00 == a10 && a00 == a01 && a00 == a11) {
        // Same alpha everywhere: straight interpolation, across and then down.
        const uint32_t ix = 256 - fx, iy = 256 - fy;
        return Lerp(Lerp(p00, p10, ix, fx), Lerp(p01, p11, ix, fx), iy, fy);
    }
    const uint64_t w00 = uint64_t(256 - fx) * (256 - fy) * a00, w10 = uint64_t(fx) * (256 - fy) * a10;
    const uint64_t w01 = uint64_t(256 - fx) * fy * a01, w11 = uint64_t(fx) * fy * a11;
    const uint64_t sum = w00 + w10 + w01 + w11;
    if (sum == 0) return 0;
    uint32_t out = uint32_t((sum + 32768) >> 16) << 24;
    const double inv = 1.0 / double(sum);
    for (int shift = 0; shift < 24; shift += 8) {
        const uint64_t c = w00 * ((p00 >> shift) & 0xFF) + w10 * ((p10 >> shift) & 0xFF) + w01 * ((p01 >> shift) & 0xFF) +
                           w11 * ((p11 >> shift) & 0xFF);
        out |= std::min(255u, uint32_t(double(c) * inv + 0.5)) << shift;
    }
    return out;
}

// Texel coordinate (centres at .5) to the left texel, its neighbour and the weight of the neighbour.
inline void Tap(float t, int lo, int hi, int& i0, int& i1, int& w) {
    const float f = t - 0.5f;
    const float fl = std::floor(f);
    int i = static_cast<int>(fl);
    w = static_cast<int>((f - fl) * 256.0f + 0.5f);
    if (w >= 256) {
        ++i;
        w = 0;
    }
    i0 = std::clamp(i, lo, hi);
    i1 = std::clamp(i + 1, lo, hi);
}

inline int64_t FloorDiv(int64_t a, int64_t b) {  // b > 0
    return a >= 0 ? a / b : -((-a + b - 1) / b);
}
inline int64_t CeilDiv(int64_t a, int64_t b) {  // b > 0
    return a >= 0 ? (a + b - 1) / b : -((-a) / b);
}

// The first pixel whose centre lies past a quad's edge (used for both edges: a pixel belongs to the
// range [PixelStart(lo), PixelStart(hi))). Edges on a half pixel round up, as the window renderer does.
inline int PixelStart(float edge) { return static_cast<int>(std::floor(edge + 0.5f)); }

}  // namespace

size_t SoftwareRasterizer::CacheKeyHash::operator()(const CacheKey& k) const {
    uint64_t h = 1469598103934665603ull;
    auto mix = [&h](uint64_t v) {
        h ^= v;
        h *= 1099511628211ull;
    };
    auto bits = [](float f) {
        uint32_t u;
        std::memcpy(&u, &f, 4);
        return uint64_t(u);
    };
    mix(k.texture);
    mix(k.version);
    for (float f : {k.u0, k.v0, k.u1, k.v1, k.width, k.height, k.fracX, k.fracY}) mix(bits(f));
    return size_t(h);
}

void SoftwareRasterizer::SetTarget(uint32_t* pixels, int width, int height, int stride) {
    pixels_ = pixels;
    width_ = width;
    height_ = height;
    stride_ = stride;
}

size_t SoftwareRasterizer::cachedImageCount() const {
    size_t n = 0;
    for (const auto& [key, e] : cache_) n += e.pixels.empty() ? 0 : 1;
    return n;
}

void SoftwareRasterizer::BeginFrame(Color clear) {
    stats_ = Stats{};
    ++frame_;
    // Copies not drawn in the frame just finished are dropped; anything still on screen stays.
    for (auto it = cache_.begin(); it != cache_.end();) {
        if (it->second.lastFrame + 1 < frame_) {
            cachedPixels_ -= it->second.pixels.size();
            it = cache_.erase(it);
        } else {
            ++it;
        }
    }
    clear_ = Pack(clear);
    clearPending_ = pixels_ != nullptr;
}

void SoftwareRasterizer::Finish() {
    if (!clearPending_) return;
    clearPending_ = false;
    for (int y = 0; y < height_; ++y) std::fill_n(pixels_ + size_t(y) * size_t(stride_), width_, clear_);
}

// The frame's first quad hides the whole target behind opaque pixels: the clear would be overdrawn.
bool SoftwareRasterizer::FirstQuadCoversTarget(const DrawList& list) {
    const DrawCommand* c = nullptr;
    for (const DrawCommand& cmd : list.commands)
        if (cmd.indexCount > 0) {
            c = &cmd;
            break;
        }
    if (!c || c->indexCount < 6) return false;
    if (c->clip && (c->clipRect.x > 0 || c->clipRect.y > 0 || c->clipRect.xMax() < float(width_) ||
                    c->clipRect.yMax() < float(height_)))
        return false;
    SdlTexture* tex = c->texture ? dynamic_cast<SdlTexture*>(c->texture.get()) : nullptr;
    if (c->texture && (!tex || !tex->surface())) return false;
    Quad q;
    if (!AsQuad(list, list.indices.data() + c->firstIndex, tex, q) || (q.color >> 24) != 255) return false;
    const IRect full{PixelStart(q.x0), PixelStart(q.y0), PixelStart(q.x1), PixelStart(q.y1)};
    if (full.x0 > 0 || full.y0 > 0 || full.x1 < width_ || full.y1 < height_) return false;
    if (!tex) return true;
    if (tex->Runs().opaque() && std::min(q.u0, q.u1) >= 0 && std::min(q.v0, q.v1) >= 0 &&
        std::max(q.u0, q.u1) <= float(tex->width) && std::max(q.v0, q.v1) <= float(tex->height))
        return true;
    auto it = cache_.find(KeyFor(*tex, q));
    if (it == cache_.end()) return false;
    const CacheEntry& e = it->second;
    using Form = CacheEntry::Form;
    return e.form == Form::Rows || (e.form == Form::Pixels && e.runs.opaque()) ||
           (e.form == Form::Fill && (e.color >> 24) == 255);
}

SoftwareRasterizer::CacheKey SoftwareRasterizer::KeyFor(const SdlTexture& tex, const Quad& q) {
    return CacheKey{tex.id(), tex.version(), q.u0, q.v0, q.u1, q.v1, q.x1 - q.x0, q.y1 - q.y0,
                    q.x0 - std::floor(q.x0), q.y0 - std::floor(q.y0)};
}

void SoftwareRasterizer::Draw(const DrawList& list) {
    if (!pixels_ || list.commands.empty()) return;
    verts_.resize(list.vertices.size());
    for (size_t i = 0; i < list.vertices.size(); ++i) {
        const DrawVertex& v = list.vertices[i];
        verts_[i] = Vertex{v.position.x, v.position.y, v.uv.x, v.uv.y, Pack(v.color)};
    }
    bool clear = false;
    if (clearPending_) {
        clear = !FirstQuadCoversTarget(list);
        clearPending_ = false;
    }
    prims_.clear();
    triVerts_.clear();
    const IRect screen{0, 0, width_, height_};
    for (const DrawCommand& c : list.commands) {
        if (c.indexCount == 0) continue;
        IRect clip = screen;
        if (c.clip) {
            // The same whole-pixel rectangle the window renderer is given.
            const int x = static_cast<int>(std::floor(c.clipRect.x)), y = static_cast<int>(std::floor(c.clipRect.y));
            clip.x0 = std::max(clip.x0, x);
            clip.y0 = std::max(clip.y0, y);
            clip.x1 = std::min(clip.x1, x + static_cast<int>(std::ceil(c.clipRect.width)));
            clip.y1 = std::min(clip.y1, y + static_cast<int>(std::ceil(c.clipRect.height)));
            if (clip.empty()) continue;
        }
        SdlTexture* tex = nullptr;
        if (c.texture) {
            tex = dynamic_cast<SdlTexture*>(c.texture.get());
            if (!tex || !tex->surface() || tex->width <= 0 || tex->height <= 0) continue;  // skipped, not drawn white
        }
        DrawRange(list, c, tex, clip);
    }
    // The largest opaque quad hides whatever is drawn under it before it (a panel over the backdrop;
    // the first primitive has nothing before it to hide). Of two as large, the later hides more.
    size_t occluder = prims_.size(), best = size_t(kMinOccluderArea);
    for (size_t i = 1; i < prims_.size(); ++i) {
        const Prim& p = prims_[i];
        if ((p.quad.color >> 24) != 255) continue;
        const size_t area = size_t(p.box.x1 - p.box.x0) * size_t(p.box.y1 - p.box.y0);
        if (area < best) continue;
        const bool opaque = p.kind == Prim::Kind::Fill || (p.kind == Prim::Kind::Resample && KnownOpaque(p)) ||
                            (p.kind == Prim::Kind::Copy && p.tex->Runs().opaque());
        if (opaque) best = area, occluder = i;
    }
    const IRect hidden = occluder < prims_.size() ? prims_[occluder].box : IRect{};
    // A resampled quad wholly under it is neither resampled nor kept.
    for (size_t i = 0; i < prims_.size(); ++i) {
        Prim& p = prims_[i];
        if (p.kind != Prim::Kind::Resample) continue;
        if (i < occluder && p.box.x0 >= hidden.x0 && p.box.x1 <= hidden.x1 && p.box.y0 >= hidden.y0 && p.box.y1 <= hidden.y1)
            p.kind = Prim::Kind::None;
        else
            Resolve(p);
    }
    // Band by band, so the rows being drawn stay in the cache while everything over them is drawn.
    for (int y0 = 0; y0 < height_; y0 += kBandRows) {
        const IRect band{0, y0, width_, std::min(height_, y0 + kBandRows)};
        if (clear)
            for (int y = band.y0; y < band.y1; ++y) std::fill_n(pixels_ + size_t(y) * size_t(stride_), width_, clear_);
        for (size_t i = 0; i < prims_.size(); ++i) {
            const Prim& p = prims_[i];
            if (p.box.y0 < band.y1 && p.box.y1 > band.y0) Execute(p, band, i < occluder ? hidden : IRect{});
        }
    }
}

void SoftwareRasterizer::DrawRange(const DrawList& list, const DrawCommand& c, SdlTexture* tex, IRect clip) {
    const uint32_t* idx = list.indices.data() + c.firstIndex;
    const uint32_t n = c.indexCount;
    const size_t nv = verts_.size();
    const float tw = tex ? float(tex->width) : 1.0f, th = tex ? float(tex->height) : 1.0f;
    uint32_t i = 0;
    while (i + 3 <= n) {
        Quad q;
        if (i + 6 <= n && AsQuad(list, idx + i, tex, q)) {
            if (tex) {
                AddTextureQuad(*tex, q, clip);
            } else {
                ++stats_.fills;
                Prim p;
                p.kind = Prim::Kind::Fill;
                p.quad = q;
                p.clip = clip;
                p.box = IRect{std::max(clip.x0, PixelStart(q.x0)), std::max(clip.y0, PixelStart(q.y0)),
                              std::min(clip.x1, PixelStart(q.x1)), std::min(clip.y1, PixelStart(q.y1))};
                if (!p.box.empty()) prims_.push_back(p);
            }
            i += 6;
            continue;
        }
        if (idx[i] < nv && idx[i + 1] < nv && idx[i + 2] < nv) {
            ++stats_.triangles;
            Prim p;
            p.kind = Prim::Kind::Triangle;
            p.tex = tex;
            p.clip = clip;
            p.firstVertex = triVerts_.size();
            float y0 = 1e30f, y1 = -1e30f;
            for (int k = 0; k < 3; ++k) {
                Vertex v = verts_[idx[i + uint32_t(k)]];
                v.u *= tw;
                v.v *= th;
                y0 = std::min(y0, v.y);
                y1 = std::max(y1, v.y);
                triVerts_.push_back(v);
            }
            // Rows the triangle may touch (the rasteriser decides the exact ones).
            const float top = std::clamp(std::floor(y0) - 1.0f, float(clip.y0), float(clip.y1));
            const float bottom = std::clamp(std::ceil(y1) + 1.0f, float(clip.y0), float(clip.y1));
            p.box = IRect{clip.x0, static_cast<int>(top), clip.x1, static_cast<int>(bottom)};
            if (!p.box.empty()) prims_.push_back(p);
        }
        i += 3;
    }
}

// Two triangles that together make a screen-aligned rectangle, with a texture mapping that runs along
// the axes and one colour, in whatever corner order they come.
bool SoftwareRasterizer::AsQuad(const DrawList& list, const uint32_t* idx, const SdlTexture* tex, Quad& q) const {
    const size_t nv = verts_.size();
    for (int k = 0; k < 6; ++k)
        if (idx[k] >= nv) return false;
    const DrawVertex* t1[3] = {&list.vertices[idx[0]], &list.vertices[idx[1]], &list.vertices[idx[2]]};
    const DrawVertex* t2[3] = {&list.vertices[idx[3]], &list.vertices[idx[4]], &list.vertices[idx[5]]};
    auto same = [](const DrawVertex* p, const DrawVertex* r) {
        return p == r || (p->position == r->position && p->uv == r->uv && p->color == r->color);
    };
    int match[3] = {-1, -1, -1};
    int unmatched = -1, unmatchedCount = 0;
    for (int j = 0; j < 3; ++j) {
        for (int k = 0; k < 3; ++k)
            if (same(t2[j], t1[k])) {
                match[j] = k;
                break;
            }
        if (match[j] < 0) unmatched = j, ++unmatchedCount;
    }
    if (unmatchedCount != 1) return false;
    bool used[3] = {false, false, false};
    for (int j = 0; j < 3; ++j)
        if (match[j] >= 0) used[match[j]] = true;
    int lone = -1, usedCount = 0;
    for (int k = 0; k < 3; ++k) {
        if (used[k])
            ++usedCount;
        else
            lone = k;
    }
    if (usedCount != 2) return false;
    const DrawVertex* b = t1[lone];
    const DrawVertex* d = t2[unmatched];
    const DrawVertex* a = t1[(lone + 1) % 3];
    const DrawVertex* c = t1[(lone + 2) % 3];
    if (!(a->color == b->color && a->color == c->color && a->color == d->color)) return false;
    const Vector2 pa = a->position, pc = c->position;
    if (pa.x == pc.x || pa.y == pc.y) return false;  // the diagonal must be a diagonal
    for (float f : {pa.x, pa.y, pc.x, pc.y})
        if (!(std::fabs(f) < 1e6f)) return false;  // far off (or not a number): the triangle path drops it
    // b and d are the other two corners, one on a's vertical edge and one on its horizontal edge.
    const DrawVertex* onA = nullptr;  // shares a's x and c's y
    const DrawVertex* onC = nullptr;  // shares c's x and a's y
    if (b->position == Vector2{pa.x, pc.y} && d->position == Vector2{pc.x, pa.y})
        onA = b, onC = d;
    else if (d->position == Vector2{pa.x, pc.y} && b->position == Vector2{pc.x, pa.y})
        onA = d, onC = b;
    else
        return false;
    if (tex && !(onA->uv.x == a->uv.x && onA->uv.y == c->uv.y && onC->uv.x == c->uv.x && onC->uv.y == a->uv.y))
        return false;
    const bool aLeft = pa.x < pc.x, aTop = pa.y < pc.y;
    q.x0 = aLeft ? pa.x : pc.x;
    q.x1 = aLeft ? pc.x : pa.x;
    q.y0 = aTop ? pa.y : pc.y;
    q.y1 = aTop ? pc.y : pa.y;
    const float tw = tex ? float(tex->width) : 0.0f, th = tex ? float(tex->height) : 0.0f;
    q.u0 = (aLeft ? a->uv.x : c->uv.x) * tw;
    q.u1 = (aLeft ? c->uv.x : a->uv.x) * tw;
    q.v0 = (aTop ? a->uv.y : c->uv.y) * th;
    q.v1 = (aTop ? c->uv.y : a->uv.y) * th;
    q.color = verts_[idx[0]].color;
    for (float f : {q.u0, q.u1, q.v0, q.v1})
        if (!(std::fabs(f) < 1e6f)) return false;
    return true;
}

void SoftwareRasterizer::FillQuad(const Quad& q, IRect clip) {
    const int x0 = std::max(PixelStart(q.x0), clip.x0), x1 = std::min(PixelStart(q.x1), clip.x1);
    const int y0 = std::max(PixelStart(q.y0), clip.y0), y1 = std::min(PixelStart(q.y1), clip.y1);
    if (x1 <= x0 || y1 <= y0) return;
    const uint32_t a = q.color >> 24;
    if (a == 0) return;
    for (int y = y0; y < y1; ++y) {
        FillSpan(pixels_ + size_t(y) * size_t(stride_) + x0, x1 - x0, q.color, a);
    }
}

void SoftwareRasterizer::AddTextureQuad(SdlTexture& tex, const Quad& q, IRect clip) {
    Prim p;
    p.full = IRect{PixelStart(q.x0), PixelStart(q.y0), PixelStart(q.x1), PixelStart(q.y1)};
    p.box = IRect{std::max(p.full.x0, clip.x0), std::max(p.full.y0, clip.y0), std::min(p.full.x1, clip.x1),
                  std::min(p.full.y1, clip.y1)};
    if (p.box.empty() || (q.color >> 24) == 0) return;
    p.tex = &tex;
    p.quad = q;
    p.clip = clip;
    const float sx = (q.u1 - q.u0) / (q.x1 - q.x0), sy = (q.v1 - q.v0) / (q.y1 - q.y0);

    // One texel per pixel, on the texel grid: a straight copy of the texture's rows.
    if (std::fabs(sx - 1.0f) < 1e-4f && std::fabs(sy - 1.0f) < 1e-4f) {
        const float tx = q.u0 + (float(p.full.x0) + 0.5f - q.x0) - 0.5f;
        const float ty = q.v0 + (float(p.full.y0) + 0.5f - q.y0) - 0.5f;
        const float rx = std::round(tx), ry = std::round(ty);
        p.texelX = static_cast<int>(rx);
        p.texelY = static_cast<int>(ry);
        if (std::fabs(tx - rx) < 1e-3f && std::fabs(ty - ry) < 1e-3f && p.texelX >= 0 && p.texelY >= 0 &&
            p.texelX + (p.full.x1 - p.full.x0) <= tex.width && p.texelY + (p.full.y1 - p.full.y0) <= tex.height) {
            ++stats_.copies;
            p.kind = Prim::Kind::Copy;
            tex.Runs();  // worked out now, not in the middle of a band
            prims_.push_back(p);
            return;
        }
    }
    // Resampled: worked out once it is known whether anything drawn later hides it.
    p.kind = Prim::Kind::Resample;
    prims_.push_back(p);
}

void SoftwareRasterizer::Resolve(Prim& p) {
    // Texels of one colour as a fill, from a kept copy when the same quad keeps coming back, else band
    // by band.
    CacheEntry* e = CachedCopy(*p.tex, p.quad, p.full);
    using Form = CacheEntry::Form;
    if (e && e->form == Form::Fill) {
        // What the filter and the blend would give every pixel: the texel, tinted, at its coverage.
        const Mod m(p.quad.color);
        const uint32_t ta = e->color >> 24, a = m.a == 255 ? ta : Div255(ta * m.a);
        ++stats_.fills;
        p.kind = a == 0 ? Prim::Kind::None : Prim::Kind::Fill;
        p.quad.color = (m.Rgb(e->color) & 0xFFFFFFu) | a << 24;
        p.tex = nullptr;
    } else if (e && (e->form == Form::Pixels || e->form == Form::Rows)) {
        ++stats_.cached;
        p.kind = e->form == Form::Rows ? Prim::Kind::Rows : Prim::Kind::Cached;
        p.entry = e;
    } else {
        ++stats_.scaled;
        p.kind = Prim::Kind::Scaled;
    }
}

bool SoftwareRasterizer::KnownOpaque(const Prim& p) const {
    // Seen before: its texels were looked at (all opaque resample to opaque pixels, however kept).
    auto it = cache_.find(KeyFor(*p.tex, p.quad));
    return it != cache_.end() && it->second.opaque;
}

void SoftwareRasterizer::Execute(const Prim& p, IRect band, IRect hidden) {
    if (p.kind == Prim::Kind::None) return;
    if (p.kind == Prim::Kind::Triangle) {
        const IRect clip{p.clip.x0, std::max(p.clip.y0, band.y0), p.clip.x1, std::min(p.clip.y1, band.y1)};
        if (clip.empty()) return;
        const Vertex* v = triVerts_.data() + p.firstVertex;
        Triangle(v[0], v[1], v[2], p.tex, clip);
        return;
    }
    const IRect r{p.box.x0, std::max(p.box.y0, band.y0), p.box.x1, std::min(p.box.y1, band.y1)};
    if (r.empty()) return;
    // What a later opaque quad will cover is not drawn: up to four pieces around it.
    if (hidden.x0 < r.x1 && hidden.x1 > r.x0 && hidden.y0 < r.y1 && hidden.y1 > r.y0) {
        const int hy0 = std::max(r.y0, hidden.y0), hy1 = std::min(r.y1, hidden.y1);
        DrawPart(p, IRect{r.x0, r.y0, r.x1, hy0});
        DrawPart(p, IRect{r.x0, hy0, std::min(r.x1, hidden.x0), hy1});
        DrawPart(p, IRect{std::max(r.x0, hidden.x1), hy0, r.x1, hy1});
        DrawPart(p, IRect{r.x0, hy1, r.x1, r.y1});
        return;
    }
    DrawPart(p, r);
}

void SoftwareRasterizer::DrawPart(const Prim& p, IRect d) {
    if (d.empty()) return;
    if (p.kind == Prim::Kind::Fill) {
        FillQuad(p.quad, d);
        return;
    }
    const Mod m(p.quad.color);
    if (p.kind == Prim::Kind::Copy) {
        BlitRuns(pixels_, stride_, static_cast<const uint32_t*>(p.tex->surface()->pixels), p.tex->surface()->pitch / 4,
                 p.tex->Runs(), p.texelX + (d.x0 - p.full.x0), p.texelY + (d.y0 - p.full.y0), d.x0, d.y0, d.x1, d.y1, m);
    } else if (p.kind == Prim::Kind::Cached) {
        BlitRuns(pixels_, stride_, p.entry->pixels.data(), p.entry->width, p.entry->runs, d.x0 - p.full.x0,
                 d.y0 - p.full.y0, d.x0, d.y0, d.x1, d.y1, m);
    } else if (p.kind == Prim::Kind::Rows) {
        DrawRows(p, d);
    } else {
        const int w = d.x1 - d.x0;
        scratch_.resize(size_t(w) * size_t(d.y1 - d.y0));
        Resample(*p.tex, p.quad, d, scratch_.data(), w);
        for (int y = d.y0; y < d.y1; ++y)
            BlendSpan(pixels_ + size_t(y) * size_t(stride_) + d.x0, scratch_.data() + size_t(y - d.y0) * size_t(w), w, m);
    }
}

void SoftwareRasterizer::DrawRows(const Prim& p, IRect d) {
    const CacheEntry& e = *p.entry;
    const Quad& q = p.quad;
    const Mod m(q.color);
    const bool plain = m.white && m.a == 255;
    const float sy = (q.v1 - q.v0) / (q.y1 - q.y0);
    const int w = d.x1 - d.x0, column = d.x0 - p.full.x0;
    if (!plain) scratch_.resize(size_t(w));
    for (int y = d.y0; y < d.y1; ++y) {
        int r0, r1, fy;
        Tap(q.v0 + (float(y) + 0.5f - q.y0) * sy, e.firstRow, e.firstRow + e.rows - 1, r0, r1, fy);
        const uint32_t* a = e.pixels.data() + size_t(r0 - e.firstRow) * size_t(e.width) + column;
        const uint32_t* b = e.pixels.data() + size_t(r1 - e.firstRow) * size_t(e.width) + column;
        uint32_t* dst = pixels_ + size_t(y) * size_t(stride_) + d.x0;
        if (fy == 0 || r0 == r1) {
            CopySpan(dst, a, w, m);
        } else if (plain) {
            LerpRows(dst, a, b, w, uint32_t(fy));
        } else {
            LerpRows(scratch_.data(), a, b, w, uint32_t(fy));
            CopySpan(dst, scratch_.data(), w, m);
        }
    }
}

SoftwareRasterizer::IRect SoftwareRasterizer::TexelsOf(const SdlTexture& tex, const Quad& q) {
    const int loX = std::max(0, static_cast<int>(std::floor(std::min(q.u0, q.u1) + 1e-3f)));
    const int hiX = std::max(loX, std::min(tex.width - 1, static_cast<int>(std::ceil(std::max(q.u0, q.u1) - 1e-3f)) - 1));
    const int loY = std::max(0, static_cast<int>(std::floor(std::min(q.v0, q.v1) + 1e-3f)));
    const int hiY = std::max(loY, std::min(tex.height - 1, static_cast<int>(std::ceil(std::max(q.v0, q.v1) - 1e-3f)) - 1));
    return IRect{loX, loY, hiX + 1, hiY + 1};
}

void SoftwareRasterizer::ColumnTaps(const Quad& q, IRect texels, int x0, int x1) {
    const float sx = (q.u1 - q.u0) / (q.x1 - q.x0);
    const int w = x1 - x0;
    colIndex_.resize(size_t(w) * 2);
    colWeight_.resize(size_t(w));
    for (int x = 0; x < w; ++x)
        Tap(q.u0 + (float(x0 + x) + 0.5f - q.x0) * sx, texels.x0, texels.x1 - 1, colIndex_[size_t(x) * 2],
            colIndex_[size_t(x) * 2 + 1], colWeight_[size_t(x)]);
}

void SoftwareRasterizer::Resample(const SdlTexture& tex, const Quad& q, IRect px, uint32_t* out, int outStride) {
    const auto* texels = static_cast<const uint32_t*>(tex.surface()->pixels);
    const int texStride = tex.surface()->pitch / 4;
    const float sy = (q.v1 - q.v0) / (q.y1 - q.y0);
    const IRect own = TexelsOf(tex, q);
    const int w = px.x1 - px.x0;
    stats_.resampledPixels += size_t(w) * size_t(px.y1 - px.y0);
    ColumnTaps(q, own, px.x0, px.x1);
    for (int y = px.y0; y < px.y1; ++y) {
        int r0, r1, fy;
        Tap(q.v0 + (float(y) + 0.5f - q.y0) * sy, own.y0, own.y1 - 1, r0, r1, fy);
        const uint32_t* row0 = texels + size_t(r0) * size_t(texStride);
        const uint32_t* row1 = texels + size_t(r1) * size_t(texStride);
        uint32_t* o = out + size_t(y - px.y0) * size_t(outStride);
        for (int x = 0; x < w; ++x) {
            const int c0 = colIndex_[size_t(x) * 2], c1 = colIndex_[size_t(x) * 2 + 1];
            o[x] = Bilinear(row0[c0], row0[c1], row1[c0], row1[c1], uint32_t(colWeight_[size_t(x)]), uint32_t(fy));
        }
    }
}

namespace {
// Looks at the texels [x0, x1) x [y0, y1): whether every one is opaque, and whether they are all `first`.
void LookAtTexels(const SdlTexture& tex, int x0, int y0, int x1, int y1, bool& opaque, bool& uniform, uint32_t& first) {
    const SDL_Surface* s = tex.surface();
    const auto* texels = static_cast<const uint32_t*>(s->pixels);
    const int stride = s->pitch / 4;
    first = texels[size_t(y0) * size_t(stride) + size_t(x0)];
    opaque = uniform = true;
    for (int y = y0; y < y1; ++y) {
        const uint32_t* row = texels + size_t(y) * size_t(stride);
        for (int x = x0; x < x1; ++x) {
            uniform = uniform && row[x] == first;
            opaque = opaque && (row[x] >> 24) == 255;
            if (!uniform && !opaque) return;
        }
    }
}
}  // namespace

SoftwareRasterizer::CacheEntry* SoftwareRasterizer::CachedCopy(SdlTexture& tex, const Quad& q, IRect full) {
    const int w = full.x1 - full.x0, h = full.y1 - full.y0;
    const size_t area = size_t(w) * size_t(h);
    if (area < size_t(kMinCachedArea)) return nullptr;
    auto [it, fresh] = cache_.try_emplace(KeyFor(tex, q));
    CacheEntry& e = it->second;
    e.lastFrame = frame_;
    const IRect own = TexelsOf(tex, q);
    if (fresh) {
        // First sight: it may be moving, so only what costs nothing to keep is decided now.
        bool uniform = false;
        LookAtTexels(tex, own.x0, own.y0, own.x1, own.y1, e.opaque, uniform, e.color);
        if (uniform) e.form = CacheEntry::Form::Fill;
        return &e;
    }
    if (e.form != CacheEntry::Form::Pending) return &e;
    // Texel rows resampled across only pay when there are fewer of them than rows of pixels.
    const bool rows = e.opaque && own.y1 - own.y0 < h;
    const size_t keep = rows ? size_t(own.y1 - own.y0) * size_t(w) : area;
    const size_t budget = std::max(kMinCacheBudget, size_t(width_) * size_t(height_) * 3 / 2);
    if (keep > budget / 2 || cachedPixels_ + keep > budget) return &e;  // resampled every frame
    e.width = w;
    e.height = h;
    e.pixels.resize(keep);
    if (rows) {
        e.form = CacheEntry::Form::Rows;
        e.firstRow = own.y0;
        e.rows = own.y1 - own.y0;
        const SDL_Surface* s = tex.surface();
        const auto* texels = static_cast<const uint32_t*>(s->pixels);
        ColumnTaps(q, own, full.x0, full.x1);
        for (int r = 0; r < e.rows; ++r) {
            const uint32_t* row = texels + size_t(e.firstRow + r) * size_t(s->pitch / 4);
            uint32_t* out = e.pixels.data() + size_t(r) * size_t(w);
            for (int x = 0; x < w; ++x) {
                const uint32_t fx = uint32_t(colWeight_[size_t(x)]);
                out[x] = Lerp(row[colIndex_[size_t(x) * 2]], row[colIndex_[size_t(x) * 2 + 1]], 256 - fx, fx);
            }
        }
        stats_.resampledPixels += keep;
    } else {
        e.form = CacheEntry::Form::Pixels;
        Resample(tex, q, full, e.pixels.data(), w);
        e.runs.Build(e.pixels.data(), w, h, w);
    }
    cachedPixels_ += keep;
    return &e;
}

// Half-space rasteriser in 24.8 fixed point: a pixel is drawn when its centre is inside, edges shared
// by two triangles belong to exactly one of them. Colour and texel position are interpolated.
void SoftwareRasterizer::Triangle(const Vertex& a, const Vertex& b0, const Vertex& c0, const SdlTexture* tex,
                                  IRect clip) {
    const Vertex* v[3] = {&a, &b0, &c0};
    int64_t X[3], Y[3];
    for (int i = 0; i < 3; ++i) {
        if (!std::isfinite(v[i]->x) || !std::isfinite(v[i]->y) || std::fabs(v[i]->x) > 1e6f || std::fabs(v[i]->y) > 1e6f)
            return;
        if (!(std::fabs(v[i]->u) < 1e6f) || !(std::fabs(v[i]->v) < 1e6f)) return;
        X[i] = std::llround(double(v[i]->x) * 256.0);
        Y[i] = std::llround(double(v[i]->y) * 256.0);
    }
    int64_t area = (X[1] - X[0]) * (Y[2] - Y[0]) - (Y[1] - Y[0]) * (X[2] - X[0]);
    if (area == 0) return;
    if (area < 0) {
        std::swap(v[1], v[2]);
        std::swap(X[1], X[2]);
        std::swap(Y[1], Y[2]);
        area = -area;
    }
    const int64_t minY = std::min({Y[0], Y[1], Y[2]}), maxY = std::max({Y[0], Y[1], Y[2]});
    const int64_t minX = std::min({X[0], X[1], X[2]}), maxX = std::max({X[0], X[1], X[2]});
    const int yStart = static_cast<int>(std::max<int64_t>(clip.y0, CeilDiv(minY - 128, 256)));
    const int yEnd = static_cast<int>(std::min<int64_t>(clip.y1 - 1, FloorDiv(maxY - 128, 256)));
    const int xLo = static_cast<int>(std::max<int64_t>(clip.x0, CeilDiv(minX - 128, 256)));
    const int xHi = static_cast<int>(std::min<int64_t>(clip.x1 - 1, FloorDiv(maxX - 128, 256)));
    if (yStart > yEnd || xLo > xHi) return;

    // Attribute planes over pixel space: f(x, y) = f0 + dx * (x - x0) + dy * (y - y0).
    const float fx0 = float(X[0]) / 256.0f, fy0 = float(Y[0]) / 256.0f;
    const float e1x = float(X[1] - X[0]) / 256.0f, e1y = float(Y[1] - Y[0]) / 256.0f;
    const float e2x = float(X[2] - X[0]) / 256.0f, e2y = float(Y[2] - Y[0]) / 256.0f;
    const float det = e1x * e2y - e1y * e2x;
    struct Plane {
        float f0, dx, dy;
    };
    auto plane = [&](float f0, float f1, float f2) {
        return Plane{f0, ((f1 - f0) * e2y - (f2 - f0) * e1y) / det, ((f2 - f0) * e1x - (f1 - f0) * e2x) / det};
    };
    const bool flat = v[0]->color == v[1]->color && v[0]->color == v[2]->color;
    Plane pc[4];
    for (int ch = 0; ch < 4; ++ch) {
        const int s = ch * 8;
        pc[ch] = plane(float((v[0]->color >> s) & 0xFF), float((v[1]->color >> s) & 0xFF), float((v[2]->color >> s) & 0xFF));
    }
    const Plane pu = plane(v[0]->u, v[1]->u, v[2]->u), pv = plane(v[0]->v, v[1]->v, v[2]->v);
    const uint32_t* texels = tex ? static_cast<const uint32_t*>(tex->surface()->pixels) : nullptr;
    const int texStride = tex ? tex->surface()->pitch / 4 : 0;
    const Mod flatMod(v[0]->color);

    for (int y = yStart; y <= yEnd; ++y) {
        const int64_t py = int64_t(y) * 256 + 128;
        int64_t lo = xLo, hi = xHi;
        for (int e = 0; e < 3; ++e) {
            const int p = (e + 1) % 3, r = (e + 2) % 3;  // edge p -> r, opposite vertex e
            const int64_t dx = X[r] - X[p], dy = Y[r] - Y[p];
            // Inside: dx * (py - Yp) - dy * (px - Xp) >= 0, strictly for edges that are not top-left.
            const int64_t bias = (dy < 0 || (dy == 0 && dx > 0)) ? 0 : -1;
            const int64_t k = dx * (py - Y[p]) + dy * X[p] + bias;
            // The quotients go through doubles: exact for these magnitudes (below 2^53, and a
            // non-integer quotient is never within rounding of an integer), and far cheaper than
            // 64-bit integer division. Shifts divide by 256 rounding down.
            if (dy == 0) {
                if (k < 0) lo = hi + 1;
            } else if (dy > 0) {
                const int64_t px = static_cast<int64_t>(std::floor(double(k) / double(dy)));
                hi = std::min(hi, (px - 128) >> 8);
            } else {
                const int64_t px = static_cast<int64_t>(std::ceil(double(-k) / double(-dy)));
                lo = std::max(lo, -((128 - px) >> 8));
            }
        }
        if (lo > hi) continue;
        uint32_t* d = pixels_ + size_t(y) * size_t(stride_);
        const float cx = float(lo) + 0.5f - fx0, cy = float(y) + 0.5f - fy0;
        if (!tex && flat) {
            FillSpan(d + lo, static_cast<int>(hi - lo + 1), v[0]->color, v[0]->color >> 24);
            continue;
        }
        // 16.16 fixed point from here: texel positions less half a texel (so the integer part is the
        // left tap), colour channels.
        auto fixed = [](float f) { return static_cast<int32_t>(std::clamp(f * 65536.0f, -2.0e9f, 2.0e9f)); };
        int32_t u = fixed(pu.f0 + pu.dx * cx + pu.dy * cy - 0.5f), t = fixed(pv.f0 + pv.dx * cx + pv.dy * cy - 0.5f);
        const int32_t du = fixed(pu.dx), dv = fixed(pv.dx);
        int32_t col[4], dcol[4];
        for (int ch = 0; ch < 4; ++ch) {
            col[ch] = fixed(pc[ch].f0 + pc[ch].dx * cx + pc[ch].dy * cy + 0.5f);
            dcol[ch] = fixed(pc[ch].dx);
        }
        const int texW = tex ? tex->width - 1 : 0, texH = tex ? tex->height - 1 : 0;
        for (int64_t x = lo; x <= hi; ++x) {
            uint32_t packed = v[0]->color;
            if (!flat) {
                packed = 0;
                for (int ch = 0; ch < 4; ++ch) packed |= uint32_t(std::clamp(col[ch] >> 16, 0, 255)) << (ch * 8);
            }
            const Mod m = flat ? flatMod : Mod(packed);
            uint32_t texel = 0xFFFFFFFFu;
            if (texels) {
                const int ui = u >> 16, vi = t >> 16;
                const int c0 = std::clamp(ui, 0, texW), c1 = std::clamp(ui + 1, 0, texW);
                const int r0 = std::clamp(vi, 0, texH), r1 = std::clamp(vi + 1, 0, texH);
                const uint32_t* row0 = texels + size_t(r0) * size_t(texStride);
                const uint32_t* row1 = texels + size_t(r1) * size_t(texStride);
                texel = Bilinear(row0[c0], row0[c1], row1[c0], row1[c1], uint32_t(u >> 8) & 0xFF, uint32_t(t >> 8) & 0xFF);
            }
            Put(d[x], texel, m);
            u += du;
            t += dv;
            for (int ch = 0; ch < 4; ++ch) col[ch] += dcol[ch];
        }
    }
}

}  // namespace wl
