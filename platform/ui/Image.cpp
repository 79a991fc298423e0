// Image: simple, 9-slice and filled (horizontal, vertical, radial) sprite geometry.
#include "platform/ui/Image.h"

#include <algorithm>
#include <cmath>

#include "platform/engine/GameObject.h"
#include "platform/engine/RectTransform.h"
#include "platform/engine/Resources.h"
#include "platform/engine/base/Debug.h"

namespace wl {
namespace {
// Turns a sprite and a rectangle into textured triangles. Build takes the rectangle from DrawRect,
// picks sliced, plain or filled geometry, and writes positions and texture coordinates in step,
// three entries per triangle. UvMap converts a local point to texture coordinates, so partial
// shapes crop the sprite instead of squeezing it. Draw transforms the result to screen pixels,
// while LocalTriangles returns the same shape in local units.
struct UvMap {
    Rect r;
    float u0, u1, vBottom, vTop;
    Vector2 operator()(Vector2 p) const {
        // A flat axis maps to its starting coordinate instead of dividing by zero.
        const float tx = r.width > 0 ? (p.x - r.x) / r.width : 0;
        const float ty = r.height > 0 ? (p.y - r.y) / r.height : 0;
        return {u0 + (u1 - u0) * tx, vBottom + (vTop - vBottom) * ty};
    }
};

// Splits the rectangle along the diagonal a-c into two triangles. Empty or negative rectangles add
// nothing, which lets callers pass collapsed slices.
void AddQuadTris(std::vector<Vector2>& pos, std::vector<Vector2>& uv, Rect q, const UvMap& map) {
    if (q.width <= 0 || q.height <= 0) return;
    const Vector2 a{q.xMin(), q.yMin()}, b{q.xMin(), q.yMax()}, c{q.xMax(), q.yMax()}, d{q.xMax(), q.yMin()};
    for (Vector2 p : {a, b, c, a, c, d}) {
        pos.push_back(p);
        uv.push_back(map(p));
    }
}

// Where a ray from the centre at `deg` leaves the rectangle.
Vector2 RayToEdge(const Rect& r, float deg) {
    const float rad = deg * Mathf::Deg2Rad;
    const Vector2 d{std::cos(rad), std::sin(rad)};
    const float hw = r.width * 0.5f, hh = r.height * 0.5f;
    // The nearer side wins. In a 200 x 100 rectangle at 45 degrees the sides are about 141 and 71
    // away, so the ray leaves through the top, 50 right of the centre. A direction nearly parallel
    // to a side skips that division; sine and cosine are not both near zero, so t gets a real
    // value.
    float t = std::numeric_limits<float>::max();
    if (std::fabs(d.x) > 1e-6f) t = std::min(t, hw / std::fabs(d.x));
    if (std::fabs(d.y) > 1e-6f) t = std::min(t, hh / std::fabs(d.y));
    return r.center() + d * t;
}
}  // namespace

void Image::SetSprite(const std::string& path) {
    sprite = Resources::Load<Sprite>(path);
    // The previous sprite has already been replaced, so after a failed load the image draws
    // without a texture.
    if (!sprite) Debug::LogWarning("Image \"" + name() + "\": no sprite \"" + path + "\"");
    PrefetchIfShown();
}

void Image::SetSprite(SpriteRef s) {
    sprite = std::move(s);
    PrefetchIfShown();
}

void Image::OnEnable() {
    Graphic::OnEnable();
    // Covers a sprite assigned while the image was disabled, which PrefetchIfShown passed over.
    if (sprite && sprite->texture) sprite->texture->Prefetch();
}

void Image::PrefetchIfShown() {
    if (isActiveAndEnabled() && sprite && sprite->texture) sprite->texture->Prefetch();
}

void Image::SetNativeSize() {
    if (!sprite) return;
    if (RectTransform* rt = rectTransform()) {
        // Anchors spread apart keep their stretch; only the size beyond them changes.
        Rect now = rt->rect();
        Vector2 sd = rt->sizeDelta();
        // The rectangle is the anchor stretch plus sizeDelta. With a stretch of 300 and a delta of
        // -100 it is 200 wide; a 120 wide sprite makes the delta -180, and the width 120.
        rt->SetSizeDelta({sd.x + sprite->rect.width - now.width, sd.y + sprite->rect.height - now.height});
    }
}

Rect Image::DrawRect() const {
    RectTransform* rt = rectTransform();
    Rect r = rt ? rt->rect() : Rect{};
    // Sliced images fill the whole rectangle. The size checks protect both ratio divisions and
    // ensure rt is not null below.
    if (preserveAspect && sprite && type != Type::Sliced && sprite->rect.width > 0 && sprite->rect.height > 0 &&
        r.width > 0 && r.height > 0) {
        const float spriteRatio = sprite->rect.width / sprite->rect.height;
        const float rectRatio = r.width / r.height;
        const Vector2 pivot = rt->pivot();
        if (spriteRatio > rectRatio) {
            const float h = r.width / spriteRatio;
            // The pivot divides the unused room: a 200 x 100 sprite in a 100 x 100 rectangle is 50
            // high, and a pivot of 0.5 raises it by 25.
            r.y += (r.height - h) * pivot.y;
            r.height = h;
        } else {
            const float w = r.height * spriteRatio;
            r.x += (r.width - w) * pivot.x;
            r.width = w;
        }
    }
    return r;
}

void Image::Build(std::vector<Vector2>& pos, std::vector<Vector2>& uv) const {
    pos.clear();
    uv.clear();
    const Rect r = DrawRect();
    if (r.width <= 0 || r.height <= 0) return;
    // Without a usable texture the map spans 0 to 1. The v values run from 1 at the bottom to 0 at
    // the top, as texture rows count downwards while local y goes up.
    UvMap map{r, 0, 1, 1, 0};
    float texW = 1, texH = 1;
    if (sprite && sprite->texture && sprite->texture->width > 0 && sprite->texture->height > 0) {
        texW = float(sprite->texture->width);
        texH = float(sprite->texture->height);
        map.u0 = sprite->rect.x / texW;
        map.u1 = sprite->rect.xMax() / texW;
        map.vTop = sprite->rect.y / texH;
        map.vBottom = sprite->rect.yMax() / texH;
    }

    if (type == Type::Sliced && sprite && sprite->HasBorder()) {
        // Corners keep their pixel size (1 px = 1 unit); a rectangle smaller than the borders shrinks them evenly.
        float L = sprite->border[0], B = sprite->border[1], R = sprite->border[2], T = sprite->border[3];
        // Borders of 30 and 30 in a width of 40 become 20 each, leaving no middle column. Without
        // this the side columns would overlap.
        if (L + R > r.width && L + R > 0) {
            const float k = r.width / (L + R);
            L *= k, R *= k;
        }
        if (B + T > r.height && B + T > 0) {
            const float k = r.height / (B + T);
            B *= k, T *= k;
        }
        const float xs[4] = {r.xMin(), r.xMin() + L, r.xMax() - R, r.xMax()};
        const float ys[4] = {r.yMin(), r.yMin() + B, r.yMax() - T, r.yMax()};
        // The texture cuts use the unscaled borders, so a shrunken corner still shows its full
        // artwork.
        const float us[4] = {map.u0, map.u0 + sprite->border[0] / texW, map.u1 - sprite->border[2] / texW, map.u1};
        const float vs[4] = {map.vBottom, map.vBottom - sprite->border[1] / texH, map.vTop + sprite->border[3] / texH,
                             map.vTop};
        for (int iy = 0; iy < 3; ++iy)
            for (int ix = 0; ix < 3; ++ix) {
                if (ix == 1 && iy == 1 && !fillCenter) continue;
                Rect cell{xs[ix], ys[iy], xs[ix + 1] - xs[ix], ys[iy + 1] - ys[iy]};
                // Each cell has its own map, so the middle cells stretch while the corners do not.
                UvMap cm{cell, us[ix], us[ix + 1], vs[iy], vs[iy + 1]};
                AddQuadTris(pos, uv, cell, cm);
            }
        return;
    }

    if (type != Type::Filled || fillAmount >= 1) {
        AddQuadTris(pos, uv, r, map);
        return;
    }
    const float amount = Mathf::Clamp01(fillAmount);
    if (amount <= 0) return;
    switch (fillMethod) {
        case FillMethod::Horizontal: {
            const float w = r.width * amount;
            // Passing the full rectangle's map reveals part of the sprite at its normal scale.
            AddQuadTris(pos, uv, Rect{fillOrigin == Right ? r.xMax() - w : r.x, r.y, w, r.height}, map);
            break;
        }
        case FillMethod::Vertical: {
            const float h = r.height * amount;
            AddQuadTris(pos, uv, Rect{r.x, fillOrigin == Top ? r.yMax() - h : r.y, r.width, h}, map);
            break;
        }
        case FillMethod::Radial360: {
            static constexpr float kStart[4] = {-90, 0, 90, 180};  // bottom, right, top, left
            // Angles are in degrees, anticlockwise from the right. Clamping keeps an out-of-range
            // fillOrigin inside the table.
            const float a0 = kStart[std::clamp(fillOrigin, 0, 3)];
            const float dir = fillClockwise ? -1.0f : 1.0f;
            const float sweep = amount * 360.0f;
            const float hw = r.width * 0.5f, hh = r.height * 0.5f;
            const float cornerDeg[4] = {std::atan2(hh, hw) * Mathf::Rad2Deg, std::atan2(hh, -hw) * Mathf::Rad2Deg,
                                        std::atan2(-hh, -hw) * Mathf::Rad2Deg, std::atan2(-hh, hw) * Mathf::Rad2Deg};
            std::vector<float> steps{0};
            for (float c : cornerDeg) {
                // Measures each corner from the start in the fill direction. In a square filled
                // clockwise from the bottom, the corner at 45 degrees gives -135, which wraps to
                // 225.
                float delta = std::fmod((c - a0) * dir, 360.0f);
                if (delta < 0) delta += 360.0f;
                // Corners at the very start or end are left out, as they would add slivers.
                if (delta > 1e-4f && delta < sweep) steps.push_back(delta);
            }
            // Corner order depends on the start and direction, hence the sort. Half of that square
            // gives steps 0, 45, 135, 180: three triangles. Without the corner steps, a triangle's
            // outer edge would cut across the corner.
            std::sort(steps.begin(), steps.end());
            steps.push_back(sweep);
            const Vector2 c = r.center();
            for (size_t i = 0; i + 1 < steps.size(); ++i) {
                const Vector2 p1 = RayToEdge(r, a0 + dir * steps[i]);
                const Vector2 p2 = RayToEdge(r, a0 + dir * steps[i + 1]);
                for (Vector2 p : {c, p1, p2}) {
                    pos.push_back(p);
                    uv.push_back(map(p));
                }
            }
            break;
        }
    }
}

std::vector<Vector2> Image::LocalTriangles() const {
    std::vector<Vector2> pos, uv;
    Build(pos, uv);
    return pos;
}

void Image::Draw(DrawContext& ctx) {
    // Build clears these member buffers but their capacity remains, so repeated draws can reuse
    // the memory.
    Build(pos_, uv_);
    if (pos_.empty()) return;
    const Color c = DrawColor(ctx, color);
    if (c.a <= 0) return;
    const Affine m = transform()->WorldMatrix();
    verts_.resize(pos_.size());
    idx_.resize(pos_.size());
    for (size_t i = 0; i < pos_.size(); ++i) {
        verts_[i].position = ctx.ToScreen(m.Apply(Vector3{pos_[i].x, pos_[i].y, 0}));
        verts_[i].color = c;
        verts_[i].uv = uv_[i];
        // Build repeats shared corners, so the indices simply count up.
        idx_[i] = static_cast<uint32_t>(i);
    }
    ctx.list->AddTriangles(sprite ? sprite->texture : nullptr, verts_.data(), verts_.size(), idx_.data(), idx_.size());
}

}  // namespace wl
