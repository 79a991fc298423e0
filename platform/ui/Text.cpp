// Text: rich-text layout (wrapping, alignment, auto-size) and glyph quads in underlay, outline and face layers.
#include "platform/ui/Text.h"

#include "platform/engine/base/Statics.h"

#include <algorithm>
#include <cmath>

#include "platform/engine/GameObject.h"
#include "platform/engine/RectTransform.h"
#include "platform/engine/Resources.h"
#include "platform/engine/base/Debug.h"
#include "platform/ui/RichText.h"

namespace wl {
namespace {
// Turns a label's text into placed characters and then into glyph quads. LayoutIfNeeded parses the
// text into runs, has Compute wrap and measure them, searches for a fitting size where needed,
// aligns the block in the rectangle and caches one CharacterInfo for each glyph laid out. Draw and
// the character accessors call it first, so they share that cache until an input changes; a change
// of label colour alone only reruns ResolveColors. The preferred sizes bypass the cache and
// measure afresh.
struct Layout {
    struct G {
        uint32_t cp;
        float x, advance, size;
        int line;
        std::optional<Color> tag;
        float alpha;
    };
    std::vector<G> glyphs;
    // One entry for each line. Baselines are measured from the block's top with y up, so they run
    // negative, while descent is a distance below the baseline.
    std::vector<float> lineWidth, baseline, ascent, descent;
    float width = 0, height = 0;
};

// U+3000 is the ideographic space. The no-break space U+00A0 is not listed, so lines do not break
// at it.
bool IsSpace(uint32_t cp) { return cp == ' ' || cp == '\t' || cp == 0x3000; }

// Lays the runs out from the top-left (0, 0), y up; maxWidth <= 0: no wrapping.
Layout Compute(Font& font, const std::vector<RichRun>& runs, float sizeScale, float spacing, float maxWidth) {
    Layout L;
    for (const RichRun& r : runs) {
        const float size = std::max(0.5f, r.size * sizeScale);
        for (uint32_t cp : RichText::DecodeUtf8(r.text)) {
            if (cp == '\r') continue;
            const int ps = std::max(1, static_cast<int>(std::lround(size)));
            // The font is asked at a whole pixel size and the advance scaled back to the exact
            // one: size 20.4 uses the metrics of 20 times 1.02.
            const float adv = (cp == '\n') ? 0.0f : font.Advance(cp, ps) * size / float(ps);
            L.glyphs.push_back({cp, 0, adv, size, 0, r.color, r.alpha});
        }
    }
    if (L.glyphs.empty()) return L;  // no lines, no size
    // Greedy word wrap: on overflow, break after the line's last space (or before this character).
    int line = 0;
    float x = 0;
    size_t lineStart = 0;
    for (size_t i = 0; i < L.glyphs.size(); ++i) {
        auto& g = L.glyphs[i];
        if (g.cp == '\n') {
            g.x = x, g.line = line;
            ++line, x = 0, lineStart = i + 1;
            continue;
        }
        // Spaces may hang over the edge, so they never start a wrap themselves. Requiring i >
        // lineStart leaves at least one character on each line, without which a width narrower
        // than one character would loop for ever.
        if (maxWidth > 0 && !IsSpace(g.cp) && i > lineStart && x + g.advance > maxWidth + 1e-3f) {
            size_t breakAt = i;
            // With advances of 10 and a width of 50, "abc defg" overflows at e, index 5. The
            // search finds the space at index 3, so the new line starts from d, index 4. With no
            // space on the line, the break falls before the overflowing character.
            for (size_t j = i; j > lineStart; --j)
                if (IsSpace(L.glyphs[j - 1].cp)) {
                    breakAt = j;
                    break;
                }
            ++line, x = 0, lineStart = breakAt;
            i = breakAt - 1;  // re-place the carried-over word on the new line
            continue;
        }
        g.x = x, g.line = line;
        x += g.advance;
    }
    // A final '\n' opens one more, empty line: "a\n" has two lines.
    const int lines = L.glyphs.empty() ? 1 : L.glyphs.back().line + (L.glyphs.back().cp == '\n' ? 2 : 1);
    L.lineWidth.assign(size_t(lines), 0);
    std::vector<float> maxSize(size_t(lines), 0);
    for (auto& g : L.glyphs) {
        maxSize[size_t(g.line)] = std::max(maxSize[size_t(g.line)], g.size);
        // Trailing spaces do not count towards the width, so they do not shift centred or
        // right-aligned lines.
        if (!IsSpace(g.cp) && g.cp != '\n')
            L.lineWidth[size_t(g.line)] = std::max(L.lineWidth[size_t(g.line)], g.x + g.advance);
    }
    const float fallbackSize = L.glyphs.empty() ? 1.0f : L.glyphs.front().size;
    L.baseline.resize(size_t(lines));
    L.ascent.resize(size_t(lines));
    L.descent.resize(size_t(lines));
    float y = 0;
    for (int k = 0; k < lines; ++k) {
        // Glyph sizes are at least 0.5, so zero marks a line without glyphs, the one after a final
        // '\n'. It takes the size of the line above.
        const float s = maxSize[size_t(k)] > 0 ? maxSize[size_t(k)] : (k > 0 ? maxSize[size_t(k - 1)] : fallbackSize);
        if (maxSize[size_t(k)] <= 0) maxSize[size_t(k)] = s;
        const int ps = std::max(1, static_cast<int>(std::lround(s)));
        const auto m = font.Line(ps);
        const float f = s / float(ps);
        L.ascent[size_t(k)] = m.ascent * f;
        L.descent[size_t(k)] = m.descent * f;
        // The first baseline lies one ascent below the top, which puts the top of the block at 0.
        // Spacing affects only the steps between lines.
        if (k == 0) y = -L.ascent[0];
        else y -= m.lineHeight * f * spacing;
        L.baseline[size_t(k)] = y;
        L.width = std::max(L.width, L.lineWidth[size_t(k)]);
    }
    // Measured down to the last line's descent: with ascent 16, line height 24, descent 4 and
    // spacing 1, two lines give 40 + 4 = 44.
    L.height = lines > 0 ? -(L.baseline.back() - L.descent.back()) : 0;
    return L;
}
}  // namespace

void Text::SetText(std::string value) {
    if (value == text_) return;
    text_ = std::move(value);
    dirty_ = true;
}

void Text::SetFont(const std::string& path) {
    font = Resources::Load<Font>(path);
    if (!font) Debug::LogWarning("Text \"" + name() + "\": no font \"" + path + "\"");
    dirty_ = true;
}

// Draw reads these values each time, so setting them needs no new layout. An unknown name only
// logs a warning.
void Text::SetMaterialColor(const std::string& p, Color v) {
    if (p == "_OutlineColor") outlineColor_ = v;
    else if (p == "_UnderlayColor") underlayColor_ = v;
    else if (p == "_FaceColor") faceColor = v;
    else Debug::LogWarning("Text material has no colour \"" + p + "\"");
}

void Text::SetMaterialFloat(const std::string& p, float v) {
    if (p == "_OutlineWidth") outlineWidth_ = Mathf::Clamp01(v);
    else if (p == "_UnderlayDilate") underlayDilate_ = Mathf::Clamp(v, -1.0f, 1.0f);
    else if (p == "_UnderlayOffsetX") underlayOffsetX_ = Mathf::Clamp(v, -1.0f, 1.0f);
    else if (p == "_UnderlayOffsetY") underlayOffsetY_ = Mathf::Clamp(v, -1.0f, 1.0f);
    else Debug::LogWarning("Text material has no float \"" + p + "\"");
}

Color Text::GetMaterialColor(const std::string& p) const {
    if (p == "_OutlineColor") return outlineColor_;
    if (p == "_UnderlayColor") return underlayColor_;
    if (p == "_FaceColor") return faceColor;
    return Color::Clear();
}

float Text::GetMaterialFloat(const std::string& p) const {
    if (p == "_OutlineWidth") return outlineWidth_;
    if (p == "_UnderlayDilate") return underlayDilate_;
    if (p == "_UnderlayOffsetX") return underlayOffsetX_;
    if (p == "_UnderlayOffsetY") return underlayOffsetY_;
    return 0;
}

namespace {
StaticReset resetTextScale{[] { Text::SetTextScale(1); }};
}  // namespace

void Text::SetTextScale(float scale) {
    // The negated test turns away NaN as well as zero and negative scales.
    if (!(scale > 0) || scale == textScale_) return;
    textScale_ = scale;
    ++textScaleVersion_;  // every label lays itself out again at its next use
}

// The result may still be null, so callers must check it before measuring.
FontRef Text::ResolveFont() { return font ? font : Font::Default(); }

void Text::LayoutIfNeeded() {
    RectTransform* rt = rectTransform();
    const Rect r = rt ? rt->rect() : Rect{};
    FontRef f = ResolveFont();
    // dirty_ covers changes made through the setters, and the other tests compare inputs with
    // those of the last layout. The version number lets one SetTextScale call reach every label
    // without keeping a list of them.
    if (!dirty_ && r == laidRect_ && fontSize == laidFontSize_ && alignment == laidAlign_ &&
        verticalAlignment == laidVAlign_ && wrap == laidWrap_ && richText == laidRich_ && autoSize == laidAuto_ &&
        lineSpacing == laidSpacing_ && f == laidFont_ && laidScaleVersion_ == textScaleVersion_) {
        if (!(color == laidColor_)) ResolveColors();  // a fade recolours without a new layout
        return;
    }
    dirty_ = false;
    laidRect_ = r, laidFontSize_ = fontSize, laidAlign_ = alignment, laidVAlign_ = verticalAlignment;
    laidWrap_ = wrap, laidRich_ = richText, laidAuto_ = autoSize, laidSpacing_ = lineSpacing, laidFont_ = f;
    laidScaleVersion_ = textScaleVersion_;
    const float scale = followsTextScale ? textScale_ : 1.0f;
    // Cleared before the font check, so a label without a font reports no characters instead of
    // stale ones.
    info_.clear();
    lines_ = 0;
    contentWidth_ = contentHeight_ = 0;
    usedSize_ = fontSize;
    if (!f) return;

    // A font size of zero or less becomes 1, because the size search below divides by this.
    const float base = fontSize > 0 ? fontSize : 1;
    runs_ = richText ? RichText::Parse(text_, base) : std::vector<RichRun>{RichRun{text_, std::nullopt, 1, base}};
    const float wrapWidth = wrap ? r.width : 0;
    Layout L;
    if (autoSize) {
        auto fits = [&](const Layout& l) { return l.height <= r.height + 0.01f && l.width <= r.width + 0.01f; };
        // The search works in whole sizes inside the limits: 12.3 to 40.7 at scale 1 becomes 13 to
        // 40.
        int lo = static_cast<int>(std::ceil(fontSizeMin)), hi = static_cast<int>(std::floor(fontSizeMax * scale));
        // The largest size is tried first, so text that fits there needs a single layout. Dividing
        // by base keeps the proportions of <size> runs.
        L = Compute(*f, runs_, float(hi) / base, lineSpacing, wrapWidth);
        usedSize_ = float(hi);
        if (!fits(L) && lo < hi) {
            // Starting from the minimum means it is used even when nothing fits, and the text then
            // overflows.
            int best = lo;
            int a = lo, b = hi - 1;
            // Halving the range relies on smaller text fitting wherever larger text does. Sizes 10
            // to 39 take at most five trial layouts.
            while (a <= b) {  // the largest size that fits
                const int mid = (a + b) / 2;
                if (fits(Compute(*f, runs_, float(mid) / base, lineSpacing, wrapWidth))) best = mid, a = mid + 1;
                else b = mid - 1;
            }
            usedSize_ = float(best);
            L = Compute(*f, runs_, usedSize_ / base, lineSpacing, wrapWidth);
        }
    } else {
        L = Compute(*f, runs_, 1, lineSpacing, wrapWidth);
        if (scale > 1) {
            // The reader's size where it still fits, else the largest size between that fits. A line of its own
            // may stand taller than its rectangle (it grows about its middle); wrapped text keeps to it.
            auto fits = [&](const Layout& l) {
                return l.width <= r.width + 0.01f && (l.baseline.size() <= 1 || l.height <= r.height + 0.01f);
            };
            Layout big = Compute(*f, runs_, scale, lineSpacing, wrapWidth);
            if (fits(big)) {
                L = big, usedSize_ = fontSize * scale;
            } else if (fits(L)) {
                float a = 1, b = scale;
                // `a` is a scale known to fit and `b` one that does not, so the final layout fits.
                // Six halvings of 1 to 1.5 end within 0.5 / 64, about 0.008, of the limit. If even
                // the unscaled text does not fit, it keeps its own size.
                for (int i = 0; i < 6; ++i) {
                    const float mid = (a + b) / 2;
                    if (fits(Compute(*f, runs_, mid, lineSpacing, wrapWidth))) a = mid;
                    else b = mid;
                }
                L = Compute(*f, runs_, a, lineSpacing, wrapWidth), usedSize_ = fontSize * a;
            }
        }
    }
    contentWidth_ = L.width;
    contentHeight_ = L.height;
    lines_ = static_cast<int>(L.baseline.size());

    float top = r.yMax();
    if (verticalAlignment == VerticalAlignment::Middle) top = r.center().y + L.height * 0.5f;
    else if (verticalAlignment == VerticalAlignment::Bottom) top = r.yMin() + L.height;
    info_.reserve(L.glyphs.size());
    for (const auto& g : L.glyphs) {
        const size_t k = size_t(g.line);
        // Each line is aligned by its own width, not by the width of the block.
        const float lw = L.lineWidth[k];
        float left = r.xMin();
        if (alignment == HorizontalAlignment::Center) left = r.center().x - lw * 0.5f;
        else if (alignment == HorizontalAlignment::Right) left = r.xMax() - lw;
        CharacterInfo ci;
        ci.codepoint = g.cp;
        ci.isVisible = g.cp != '\n' && !IsSpace(g.cp);
        ci.line = g.line;
        ci.size = g.size;
        ci.tagColor = g.tag;
        ci.alpha = g.alpha;
        const float x0 = left + g.x, x1 = x0 + g.advance, base0 = top + L.baseline[k];
        // The cell spans this character's own ascent and descent at its size.
        const int ps = std::max(1, static_cast<int>(std::lround(g.size)));
        const auto m = f->Line(ps);
        const float fs = g.size / float(ps);
        const float y0 = base0 - m.descent * fs, y1 = base0 + m.ascent * fs;
        // The order is bottom-left, top-left, top-right, bottom-right; Draw takes corner 0 as the
        // character's left edge.
        ci.localCorners = {Vector2{x0, y0}, Vector2{x0, y1}, Vector2{x1, y1}, Vector2{x1, y0}};
        ci.baseline = base0;
        info_.push_back(ci);
    }
    ResolveColors();
}

void Text::ResolveColors() {
    laidColor_ = color;
    // A tag colour replaces the label's colour; alphas multiply so fading the label fades tagged text too.
    for (auto& ci : info_) {
        // The label's alpha is set to 1 here because the next line multiplies it in. Otherwise a
        // label at 0.5 would come out at 0.25.
        Color c = ci.tagColor ? *ci.tagColor : color.WithAlpha(1);
        c.a *= ci.alpha * color.a;
        ci.color = c;
    }
}

void Text::ForceMeshUpdate() {
    dirty_ = true;
    LayoutIfNeeded();
}

const std::vector<Text::CharacterInfo>& Text::characterInfo() {
    LayoutIfNeeded();
    return info_;
}

int Text::characterCount() { return static_cast<int>(characterInfo().size()); }

int Text::lineCount() {
    LayoutIfNeeded();
    return lines_;
}

float Text::fontSizeUsed() {
    LayoutIfNeeded();
    return usedSize_;
}

std::array<Vector3, 4> Text::GetCharacterCorners(int index) {
    LayoutIfNeeded();
    std::array<Vector3, 4> out{};
    // An index out of range returns default corners instead of failing.
    if (index < 0 || index >= static_cast<int>(info_.size())) return out;
    const Affine m = transform()->WorldMatrix();
    for (int i = 0; i < 4; ++i) out[size_t(i)] = m.Apply(Vector3(info_[size_t(index)].localCorners[size_t(i)]));
    return out;
}

std::vector<Vector3> Text::GetAllCharacterCorners() {
    LayoutIfNeeded();
    std::vector<Vector3> out;
    out.reserve(info_.size() * 4);
    const Affine m = transform()->WorldMatrix();
    for (const auto& ci : info_)
        for (const Vector2& p : ci.localCorners) out.push_back(m.Apply(Vector3(p)));
    return out;
}

float Text::preferredWidth() {
    FontRef f = ResolveFont();
    if (!f) return 0;
    const float base = fontSize > 0 ? fontSize : 1;
    auto runs = richText ? RichText::Parse(text_, base) : std::vector<RichRun>{RichRun{text_, std::nullopt, 1, base}};
    // Width 0 turns wrapping off, so this is the longest line between explicit breaks. The shared
    // text scale is not applied.
    return Compute(*f, runs, 1, lineSpacing, 0).width;
}

float Text::preferredHeight() {
    FontRef f = ResolveFont();
    if (!f) return 0;
    RectTransform* rt = rectTransform();
    const float base = fontSize > 0 ? fontSize : 1;
    auto runs = richText ? RichText::Parse(text_, base) : std::vector<RichRun>{RichRun{text_, std::nullopt, 1, base}};
    // With wrapping on, the answer depends on the rectangle's present width, so set the width
    // before asking for the height.
    return Compute(*f, runs, 1, lineSpacing, wrap && rt ? rt->rect().width : 0).height;
}

void Text::Draw(DrawContext& ctx) {
    LayoutIfNeeded();
    // Uses the font the layout was measured with, so that glyphs match the stored positions.
    FontRef f = laidFont_;
    if (!f || info_.empty()) return;
    const Affine m = transform()->WorldMatrix();
    // The length of (c, d) does not change under pure rotation, so a turned label keeps its raster
    // size.
    const float axisScale = std::sqrt(m.c * m.c + m.d * m.d);
    const float k = ctx.scale * axisScale;  // screen pixels per local unit
    if (k <= 1e-4f) return;
    const bool axisAligned = std::fabs(m.b) < 1e-5f && std::fabs(m.c) < 1e-5f && m.a > 0 && m.d > 0;
    const bool animatedScale = std::fabs(axisScale - 1.0f) > 1e-3f;
    // A negative limit shows everything. The count includes spaces and line breaks, and the layout
    // covers the full text, so words do not jump between lines while a text is being revealed.
    const size_t shown = maxVisibleCharacters < 0 ? info_.size() : std::min(info_.size(), size_t(maxVisibleCharacters));

    // While a label is being scaled (a pop-in tween), raster sizes snap to steps of ~8% so the cache
    // does not fill with every size in between; at rest the exact pixel size keeps it crisp.
    auto rasterSize = [&](float size) {
        float px = size * k;
        // Rounds to the nearest power of 1.08 above 12: 20 pixels is about 6.6 steps, so it
        // becomes 7 steps, or 20.6, and is rastered at 21.
        if (animatedScale && px > 12) px = 12.0f * std::pow(1.08f, std::round(std::log(px / 12.0f) / std::log(1.08f)));
        return std::max(1, static_cast<int>(std::lround(px)));
    };
    // One glyph bitmap as a quad; x0/yTop: its top-left in local units.
    auto emitGlyph = [&](const Font::Glyph& g, float unit, float x0, float yTop, Color c) {
        DrawVertex v[4];
        if (axisAligned) {
            // Whole-pixel placement keeps glyph edges sharp.
            Vector2 s = ctx.ToScreen(m.Apply(Vector3{x0, yTop, 0}));
            s = {std::round(s.x), std::round(s.y)};
            const float w = g.width * unit * ctx.scale * m.a, h = g.height * unit * ctx.scale * m.d;
            // Screen y grows downwards, so the bottom corners add h and pair with the uv
            // rectangle's yMax.
            v[0].position = {s.x, s.y + h};
            v[1].position = {s.x, s.y};
            v[2].position = {s.x + w, s.y};
            v[3].position = {s.x + w, s.y + h};
        } else {
            const float w = g.width * unit, h = g.height * unit;
            v[0].position = ctx.ToScreen(m.Apply(Vector3{x0, yTop - h, 0}));
            v[1].position = ctx.ToScreen(m.Apply(Vector3{x0, yTop, 0}));
            v[2].position = ctx.ToScreen(m.Apply(Vector3{x0 + w, yTop, 0}));
            v[3].position = ctx.ToScreen(m.Apply(Vector3{x0 + w, yTop - h, 0}));
        }
        v[0].uv = {g.uv.xMin(), g.uv.yMax()};
        v[1].uv = {g.uv.xMin(), g.uv.yMin()};
        v[2].uv = {g.uv.xMax(), g.uv.yMin()};
        v[3].uv = {g.uv.xMax(), g.uv.yMax()};
        for (auto& vv : v) vv.color = c;
        ctx.list->AddQuad(g.texture, v);
    };
    // A whole layer is drawn before the next begins, so one letter's outline cannot cover its
    // neighbour's face.
    auto emitLayer = [&](int layer) {  // 0 underlay, 1 outline, 2 face
        for (size_t i = 0; i < shown; ++i) {
            const CharacterInfo& ci = info_[i];
            if (!ci.isVisible) continue;
            const int ps = rasterSize(ci.size);
            int stroke = 0;
            Color c = Color(ci.color.r * faceColor.r, ci.color.g * faceColor.g, ci.color.b * faceColor.b,
                            ci.color.a * faceColor.a);
            float offX = 0, offY = 0;
            if (layer == 1) {
                // At width 0.2 and 40 raster pixels the stroke is 0.2 * 40 * 0.25 = 2 pixels. The
                // minimum of 1 keeps a thin outline visible on small text.
                stroke = std::max(1, static_cast<int>(std::lround(outlineWidth_ * float(ps) * 0.25f)));
                // Multiplying by the character's alpha makes the outline fade along with the label
                // and its <alpha> tags.
                c = outlineColor_.WithAlpha(outlineColor_.a * ci.color.a);
            } else if (layer == 0) {
                // A negative dilate counts as 0 here; 0.5 at 50 raster pixels gives a stroke of 3.
                stroke = static_cast<int>(std::lround(std::max(0.0f, underlayDilate_) * float(ps) * 0.12f));
                c = underlayColor_.WithAlpha(underlayColor_.a * ci.color.a);
                // Offsets are in raster pixels, up to a tenth of the raster size, and become local
                // units when the glyph is placed.
                offX = underlayOffsetX_ * float(ps) * 0.1f;
                offY = underlayOffsetY_ * float(ps) * 0.1f;
            }
            c = DrawColor(ctx, c);
            if (c.a <= 0) continue;
            // Makes up for rounding and snapping of the raster size: a size-20 character rastered
            // at 40 has a unit of 0.5, so it keeps its laid-out size.
            const float unit = ci.size / float(ps);  // local units per raster pixel
            auto place = [&](const Font::Glyph& g) {
                if (g.texture)
                    emitGlyph(g, unit, ci.localCorners[0].x + (g.left + offX) * unit, ci.baseline + (g.top + offY) * unit, c);
            };
            // A stroked glyph is a ring around the outline; the underlay also fills the shape itself so a
            // see-through face shows the underlay rather than a hole.
            if (layer == 0 && stroke > 0) place(f->GetGlyph(ci.codepoint, ps, 0));
            place(f->GetGlyph(ci.codepoint, ps, stroke));
        }
    };
    if (underlayColor_.a > 0) emitLayer(0);
    if (outlineWidth_ > 0 && outlineColor_.a > 0) emitLayer(1);
    emitLayer(2);
}

}  // namespace wl
