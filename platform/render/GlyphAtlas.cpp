// GlyphAtlas: shelf packing of glyph bitmaps into texture pages, with least-recently-used eviction.
#include "platform/render/GlyphAtlas.h"

#include <SDL.h>

#include <algorithm>

namespace wl {

// Places glyph bitmaps left to right on shelves in one open page, moving to a new shelf when the
// row is full and to a new page when the height runs out. Each insert or touch advances a clock
// and stamps the page, and at the page limit the oldest stamp is evicted. Evicted ids go back to
// the caller, which must forget whatever it cached for them.
void GlyphAtlas::Touch(uint64_t pageId) {
    ++clock_;
    for (Page& p : pages_)
        if (p.id == pageId) {
            p.lastUse = clock_;
            return;
        }
}

void GlyphAtlas::Drop(uint64_t pageId) {
    std::erase_if(pages_, [pageId](const Page& p) { return p.id == pageId; });
    // Ids start at 1, so 0 matches no page and the next small bitmap opens a fresh one.
    if (openId_ == pageId) openId_ = 0;
}

GlyphAtlas::Page& GlyphAtlas::NewPage(int w, int h, bool big, std::vector<uint64_t>& evicted) {
    if (pages_.size() >= maxPages_) {
        auto oldest = std::min_element(pages_.begin(), pages_.end(),
                                       [](const Page& a, const Page& b) { return a.lastUse < b.lastUse; });
        evicted.push_back(oldest->id);
        pages_.erase(oldest);
    }
    Page p;
    p.id = nextId_++;
    p.texture = SdlTexture::CreateBlank(w, h, name_ + "#" + std::to_string(p.id) + (big ? "big" : ""));
    if (p.texture) p.texture->KeepOnRenderer();
    pages_.push_back(std::move(p));
    // The reference holds only until pages_ changes again.
    return pages_.back();
}

GlyphAtlas::Slot GlyphAtlas::Insert(SDL_Surface* bitmap, std::vector<uint64_t>& evicted) {
    const int w = bitmap->w, h = bitmap->h;
    constexpr int pad = 1;  // keeps linear filtering from bleeding between neighbours
    Page* page = nullptr;
    int x = 0, y = 0;
    // Padding counts: a 510-pixel side still fits a 512 page, 511 needs its own. Such a page never
    // becomes the open one.
    if (w + 2 * pad > kPageSize || h + 2 * pad > kPageSize) {
        page = &NewPage(w + 2 * pad, h + 2 * pad, true, evicted);
        x = pad, y = pad;
    } else {
        auto open = std::find_if(pages_.begin(), pages_.end(), [&](const Page& p) { return p.id == openId_; });
        if (open != pages_.end() && !(open->texture && open->texture->lost())) {
            Page& p = *open;
            // With shelfX at 500, a 20-pixel glyph needs 22 and would end at 522, so it starts the
            // next shelf.
            if (p.shelfX + w + 2 * pad > kPageSize) {  // next shelf
                p.shelfY += p.shelfH;
                p.shelfX = 0;
                p.shelfH = 0;
            }
            if (p.shelfY + h + 2 * pad <= kPageSize) page = &p;
        }
        if (!page) {
            page = &NewPage(kPageSize, kPageSize, false, evicted);
            openId_ = page->id;
        }
        x = page->shelfX + pad;
        y = page->shelfY + pad;
        page->shelfX += w + 2 * pad;
        // The shelf can still grow taller, because nothing is placed below it until it is closed.
        page->shelfH = std::max(page->shelfH, h + 2 * pad);
    }
    page->lastUse = ++clock_;
    Slot slot;
    slot.page = page->texture;
    slot.pageId = page->id;
    if (!slot.page) return slot;
    slot.page->Update(x, y, bitmap);
    const float pw = float(slot.page->width), ph = float(slot.page->height);
    // The uv rectangle covers the bitmap without its padding.
    slot.uv = Rect{x / pw, y / ph, w / pw, h / ph};
    return slot;
}

}  // namespace wl
