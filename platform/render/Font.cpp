// Font: SDL_ttf faces per size, cached advances and atlas-packed glyph bitmaps.
#include "platform/render/Font.h"

#include <SDL.h>
#include <SDL_ttf.h>

#include "platform/engine/Application.h"
#include "platform/engine/Resources.h"
#include "platform/engine/base/Debug.h"
#include "platform/engine/base/Statics.h"

#include <algorithm>
#include <set>
#include <vector>

namespace wl {
namespace {
// Opens one SDL_ttf face per size and outline and caches what it yields: line metrics, advances
// and glyph bitmaps packed into the font's atlas. GetGlyph takes the longest path: on a miss it
// renders the glyph, crops it, inserts it into the atlas and records where it sits relative to the
// pen. The glyph cache and the atlas have to agree, so when a page is dropped or evicted, the
// entries naming it are erased too. Load remembers files that failed to open, and a static reset
// hook clears that memory.
constexpr int kMaxSize = 1024;
// Packs code point, size and outline into separate bit ranges (32, 16 and 16), so distinct triples
// cannot collide while size and outline fit 16 bits. For size 32 and outline 2 the low half is 32
// * 65536 + 2 = 2097154.
uint64_t Key(uint32_t cp, int size, int outline = 0) {
    return (uint64_t(cp) << 32) | (uint64_t(uint32_t(size) & 0xffff) << 16) | uint64_t(uint32_t(outline) & 0xffff);
}
bool EnsureTtf() {
    if (TTF_WasInit()) return true;
    if (TTF_Init() != 0) {
        Debug::LogError(std::string("Fonts are unavailable: ") + TTF_GetError());
        return false;
    }
    return true;
}
std::set<std::string>& MissingFiles() {
    static std::set<std::string> files;
    return files;
}
StaticReset resetMissing{[] { MissingFiles().clear(); }};
}  // namespace

Font::Font(std::string name, std::string file) : name_(std::move(name)), file_(std::move(file)), atlas_(name_) {}

Font::~Font() {
    // Faces may only be closed while SDL_ttf is still initialised; after its shutdown they are
    // left alone.
    if (TTF_WasInit())
        for (auto& [k, f] : faces_) TTF_CloseFont(f);
}

std::shared_ptr<Font> Font::Load(const std::string& path) {
    if (path.empty() || path.find("..") != std::string::npos || path.front() == '/') return nullptr;
    if (!EnsureTtf()) return nullptr;
    const std::string file = Application::dataPath() + "/" + path + ".ttf";
    // A missing face stays missing for the run: it is reported once, not on every label of every frame.
    if (MissingFiles().count(file)) return nullptr;
    TTF_Font* probe = TTF_OpenFont(file.c_str(), 32);
    if (!probe) {
        MissingFiles().insert(file);
        Debug::LogError("Font \"" + path + "\" is missing or damaged (" + TTF_GetError() +
                        "): text in that font is not drawn. Reinstalling Wordloom restores its fonts.");
        return nullptr;
    }
    std::shared_ptr<Font> font(new Font(path, file));
    TTF_SetFontHinting(probe, TTF_HINTING_LIGHT);
    // The probe becomes the font's plain 32-pixel face, the one HasGlyph asks for, so the file is
    // not opened again for it. From here the Font owns it and closes it in its destructor.
    font->faces_[{32, 0}] = probe;
    return font;
}

std::shared_ptr<Font> Font::Default() {
    if (auto f = Resources::Load<Font>(kDefaultPath)) return f;
    auto f = Load(kDefaultPath);  // no loader installed (a bare test): open it once and keep it
    if (f) Resources::Register<Font>(kDefaultPath, f);
    return f;
}

TTF_Font* Font::Face(int size, int outline) {
    size = std::clamp(size, 1, kMaxSize);
    // The outline is part of the key because SDL_ttf stores it as state on the face: sharing one
    // face would change the plain glyph's metrics and bitmaps.
    auto key = std::make_pair(size, outline);
    if (auto it = faces_.find(key); it != faces_.end()) return it->second;
    TTF_Font* f = TTF_OpenFont(file_.c_str(), size);
    if (!f) return nullptr;
    TTF_SetFontHinting(f, TTF_HINTING_LIGHT);
    if (outline > 0) TTF_SetFontOutline(f, outline);
    faces_[key] = f;
    return f;
}

Font::LineMetrics Font::Line(int size) {
    if (auto it = lines_.find(size); it != lines_.end()) return it->second;
    LineMetrics m;
    if (TTF_Font* f = Face(size, 0)) {
        m.ascent = float(TTF_FontAscent(f));
        // SDL_ttf reports descent as a negative offset from the baseline, so -7 is stored as 7.
        m.descent = float(-TTF_FontDescent(f));
        m.lineHeight = float(TTF_FontLineSkip(f));
    }
    lines_[size] = m;
    return m;
}

bool Font::HasGlyph(uint32_t cp) {
    TTF_Font* f = Face(32, 0);
    return f && TTF_GlyphIsProvided32(f, cp) != 0;
}

float Font::Advance(uint32_t cp, int size) {
    const uint64_t k = Key(cp, size);
    if (auto it = advances_.find(k); it != advances_.end()) return it->second;
    float adv = 0;
    if (TTF_Font* f = Face(size, 0)) {
        int minx, maxx, miny, maxy, advance;
        if (TTF_GlyphMetrics32(f, cp, &minx, &maxx, &miny, &maxy, &advance) == 0) adv = float(advance);
    }
    // A failed face or metrics call is cached too, as advance 0, and is not tried again.
    advances_[k] = adv;
    return adv;
}

const Font::Glyph& Font::GetGlyph(uint32_t cp, int pixelSize, int outline) {
    pixelSize = std::clamp(pixelSize, 1, kMaxSize);
    const uint64_t k = Key(cp, pixelSize, outline);
    if (auto it = glyphs_.find(k); it != glyphs_.end()) {
        // Copied by value, since the erase below destroys the entry this id is read from.
        const uint64_t page = it->second.page;
        // Page 0 marks a glyph without a bitmap, such as a space; it has no page to touch or lose.
        if (!page) return it->second;
        if (!std::static_pointer_cast<SdlTexture>(it->second.texture)->lost()) {
            atlas_.Touch(page);
            return it->second;
        }
        // The page went with its renderer: its glyphs are rasterised again onto a new one.
        atlas_.Drop(page);
        // Removes the requested glyph along with its page mates, which leaves the key free for the
        // emplace at the end.
        std::erase_if(glyphs_, [page](const auto& entry) { return entry.second.page == page; });
    }
    Glyph g;
    TTF_Font* f = Face(pixelSize, outline);
    // Rendered in white, so that a vertex colour multiplied with it gives the text colour.
    SDL_Surface* raw = f ? TTF_RenderGlyph32_Blended(f, cp, SDL_Color{255, 255, 255, 255}) : nullptr;
    if (raw) {
        SDL_Surface* s = SDL_ConvertSurfaceFormat(raw, SDL_PIXELFORMAT_RGBA32, 0);
        SDL_FreeSurface(raw);
        if (s) {
            // Crop to the inked pixels so blank margins cost no fill.
            int x0 = s->w, y0 = s->h, x1 = -1, y1 = -1;
            SDL_LockSurface(s);
            for (int y = 0; y < s->h; ++y) {
                const auto* row = static_cast<const uint8_t*>(s->pixels) + y * s->pitch;
                for (int x = 0; x < s->w; ++x)
                    if (row[x * 4 + 3] != 0) {
                        x0 = std::min(x0, x), x1 = std::max(x1, x);
                        y0 = std::min(y0, y), y1 = std::max(y1, y);
                    }
            }
            SDL_UnlockSurface(s);
            if (x1 >= x0 && y1 >= y0) {
                int minx = 0, maxx, miny, maxy, advance;
                // Metrics come from the plain face, so the outline is accounted for once, in the
                // offsets below.
                TTF_GlyphMetrics32(Face(pixelSize, 0), cp, &minx, &maxx, &miny, &maxy, &advance);
                const float ascent = float(TTF_FontAscent(Face(pixelSize, 0)));
                // The ink bounds are inclusive, hence the + 1: columns 3 to 10 make a width of 8.
                SDL_Rect src{x0, y0, x1 - x0 + 1, y1 - y0 + 1};
                SDL_Surface* cropped = SDL_CreateRGBSurfaceWithFormat(0, src.w, src.h, 32, SDL_PIXELFORMAT_RGBA32);
                // Without this the blit would blend onto the empty surface instead of copying
                // colour and alpha unchanged.
                SDL_SetSurfaceBlendMode(s, SDL_BLENDMODE_NONE);
                SDL_BlitSurface(s, &src, cropped, nullptr);
                std::vector<uint64_t> evicted;
                auto slot = atlas_.Insert(cropped, evicted);
                SDL_FreeSurface(cropped);
                // Glyphs of a dropped page are rasterised again when next asked for.
                if (!evicted.empty())
                    std::erase_if(glyphs_, [&](const auto& entry) {
                        return std::find(evicted.begin(), evicted.end(), entry.second.page) != evicted.end();
                    });
                g.texture = slot.page;
                g.uv = slot.uv;
                g.page = slot.pageId;
                // The rendered box starts at min(0, minx) and its row 0 is `ascent` above the baseline;
                // the outline stroke grows it by `outline` on every side.
                g.left = float(std::min(0, minx) - outline + x0);
                // Cropped rows lower the top edge: ascent 30, outline 2 and first inked row 10
                // give 22.
                g.top = ascent + float(outline) - float(y0);
                g.width = float(src.w);
                g.height = float(src.h);
            }
            SDL_FreeSurface(s);
        }
    }
    // Blank and failed glyphs are stored as well, with page 0. The returned reference survives
    // later insertions but not the erasing of its entry, so a caller should not keep it across
    // another GetGlyph call.
    return glyphs_.emplace(k, g).first->second;
}

}  // namespace wl
