// GlyphAtlas: shelf packing of glyph bitmaps into texture pages.
#include "platform/render/GlyphAtlas.h"

#include <SDL.h>

namespace wl {

GlyphAtlas::Slot GlyphAtlas::Insert(SDL_Surface* bitmap) {
    const int w = bitmap->w, h = bitmap->h;
    constexpr int pad = 1;  // keeps linear filtering from bleeding between neighbours
    Page* page = nullptr;
    int x = 0, y = 0;
    if (w + 2 * pad > kPageSize || h + 2 * pad > kPageSize) {
        Page big;
        big.texture = SdlTexture::CreateBlank(w + 2 * pad, h + 2 * pad, name_ + "#big");
        pages_.insert(pages_.begin(), std::move(big));  // keep the last page the open one
        page = &pages_.front();
        x = pad, y = pad;
    } else {
        if (!pages_.empty()) {
            Page& p = pages_.back();
            if (p.shelfX + w + 2 * pad > kPageSize) {  // next shelf
                p.shelfY += p.shelfH;
                p.shelfX = 0;
                p.shelfH = 0;
            }
            if (p.shelfY + h + 2 * pad <= kPageSize) page = &p;
        }
        if (!page) {
            Page p;
            p.texture = SdlTexture::CreateBlank(kPageSize, kPageSize, name_ + "#" + std::to_string(pages_.size()));
            pages_.push_back(std::move(p));
            page = &pages_.back();
        }
        x = page->shelfX + pad;
        y = page->shelfY + pad;
        page->shelfX += w + 2 * pad;
        page->shelfH = std::max(page->shelfH, h + 2 * pad);
    }
    Slot slot;
    slot.page = page->texture;
    if (!slot.page) return slot;
    SDL_Rect dst{x, y, w, h};
    SDL_SetSurfaceBlendMode(bitmap, SDL_BLENDMODE_NONE);
    SDL_BlitSurface(bitmap, nullptr, slot.page->surface(), &dst);
    slot.page->MarkDirty();
    const float pw = float(slot.page->width), ph = float(slot.page->height);
    slot.uv = Rect{x / pw, y / ph, w / pw, h / ph};
    return slot;
}

}  // namespace wl
