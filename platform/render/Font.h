// Font: a TrueType face at any size, with cached metrics and glyph bitmaps (rasterised once per
// size and outline width, then drawn as quads from a shared atlas).
#pragma once

#include <cstdint>
#include <map>
#include <memory>
#include <string>
#include <unordered_map>

#include "platform/engine/Math.h"
#include "platform/render/GlyphAtlas.h"

typedef struct _TTF_Font TTF_Font;

namespace wl {

class Font {
public:
    static constexpr const char* kDefaultPath = "fonts/Quicksand-Bold";

    // "fonts/Quicksand-Bold" -> <data>/fonts/Quicksand-Bold.ttf; null (logged) when it cannot be opened.
    static std::shared_ptr<Font> Load(const std::string& path);
    // The game's default face, through Resources (so it is opened once).
    static std::shared_ptr<Font> Default();

    ~Font();
    Font(const Font&) = delete;
    Font& operator=(const Font&) = delete;
    const std::string& name() const { return name_; }

    // Line metrics in pixels at an integer size: ascent above the baseline, descent below (positive).
    struct LineMetrics {
        float ascent = 0, descent = 0, lineHeight = 0;
    };
    LineMetrics Line(int size);
    // Horizontal advance of a code point at that size (0 for one the face lacks and has no fallback for).
    float Advance(uint32_t codepoint, int size);
    bool HasGlyph(uint32_t codepoint);

    // A rasterised glyph: a bitmap whose top-left sits at (left, top) from the pen on the baseline
    // (pixels, y up), of width x height pixels. texture is null for blanks (space).
    struct Glyph {
        TextureRef texture;
        Rect uv;
        float left = 0, top = 0, width = 0, height = 0;
        uint64_t page = 0;  // the atlas page holding the bitmap (0: none)
    };
    // outline: pixels of stroke added around the shape (0: the plain glyph). The atlas keeps a bounded number of
    // pages: a later call may drop the page of a glyph (and the glyph's entry), which is then rasterised again.
    const Glyph& GetGlyph(uint32_t codepoint, int pixelSize, int outline = 0);
    size_t atlasPageCount() const { return atlas_.pageCount(); }

private:
    Font(std::string name, std::string file);
    TTF_Font* Face(int size, int outline);
    std::string name_, file_;
    std::map<std::pair<int, int>, TTF_Font*> faces_;
    std::unordered_map<uint64_t, float> advances_;
    std::unordered_map<uint64_t, Glyph> glyphs_;
    std::map<int, LineMetrics> lines_;
    GlyphAtlas atlas_;
};
using FontRef = std::shared_ptr<Font>;

}  // namespace wl
