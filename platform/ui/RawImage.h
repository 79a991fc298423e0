// RawImage: a whole texture (or a part of it, by uvRect) drawn in the rectangle; video frames use it.
#pragma once

#include "platform/render/DrawList.h"
#include "platform/ui/Graphic.h"

namespace wl {

class RawImage : public Graphic {
public:
    TextureRef texture;           // null: a flat rectangle of `color`
    Rect uvRect{0, 0, 1, 1};      // part of the texture, 0..1 with the origin at its lower-left

    void SetNativeSize();
    void Draw(DrawContext& ctx) override;
};

}  // namespace wl
