// GlyphAtlas: packs small glyph bitmaps into shared 512 x 512 texture pages (shelf packing), at most
// kMaxPages of them: when a new page is needed, the least recently used one is dropped. A window renderer
// holds the pages alone (the pixels go once uploaded, new glyphs are copied straight in).
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "platform/engine/Math.h"
#include "platform/render/SdlTexture.h"

struct SDL_Surface;

namespace wl {

class GlyphAtlas {
public:
    static constexpr int kPageSize = 512;
    // 1 MB each: a screen's labels take one or two.
    static constexpr size_t kMaxPages = 16;
    explicit GlyphAtlas(std::string name, size_t maxPages = kMaxPages)
        : name_(std::move(name)), maxPages_(maxPages < 1 ? 1 : maxPages) {}

    struct Slot {
        std::shared_ptr<SdlTexture> page;
        Rect uv;  // 0..1, origin at the page's top-left
        uint64_t pageId = 0;
    };
    // Copies the surface (RGBA32) into a page; a bitmap larger than a page gets a page of its own. When that
    // needs a page past the limit, the least recently used page is dropped first and its id added to `evicted`
    // (its texture lives on while something still draws with it).
    Slot Insert(SDL_Surface* bitmap, std::vector<uint64_t>& evicted);
    // Marks the page as just used.
    void Touch(uint64_t pageId);
    // Lets go of a page (its pixels were lost with the renderer that held them).
    void Drop(uint64_t pageId);
    size_t pageCount() const { return pages_.size(); }

private:
    struct Page {
        std::shared_ptr<SdlTexture> texture;
        uint64_t id = 0, lastUse = 0;
        int shelfX = 0, shelfY = 0, shelfH = 0;
    };
    Page& NewPage(int w, int h, bool big, std::vector<uint64_t>& evicted);

    std::string name_;
    size_t maxPages_;
    std::vector<Page> pages_;
    uint64_t nextId_ = 1, clock_ = 0;
    uint64_t openId_ = 0;  // the shelf page being filled (0: none)
};

}  // namespace wl
