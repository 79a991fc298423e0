// GlyphAtlas: packs small glyph bitmaps into shared 1024 x 1024 texture pages (shelf packing).
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "platform/engine/Math.h"
#include "platform/render/SdlTexture.h"

struct SDL_Surface;

namespace wl {

class GlyphAtlas {
public:
    static constexpr int kPageSize = 1024;
    explicit GlyphAtlas(std::string name) : name_(std::move(name)) {}

    struct Slot {
        std::shared_ptr<SdlTexture> page;
        Rect uv;  // 0..1, origin at the page's top-left
    };
    // Copies the surface (RGBA32) into a page; a bitmap larger than a page gets a page of its own.
    Slot Insert(SDL_Surface* bitmap);
    size_t pageCount() const { return pages_.size(); }

private:
    struct Page {
        std::shared_ptr<SdlTexture> texture;
        int shelfX = 0, shelfY = 0, shelfH = 0;
    };
    std::string name_;
    std::vector<Page> pages_;
};

}  // namespace wl
