// RawImage: one textured quad with a uv rectangle.
#include "platform/ui/RawImage.h"

#include "platform/engine/GameObject.h"
#include "platform/engine/RectTransform.h"

namespace wl {

void RawImage::SetNativeSize() {
    RectTransform* rt = rectTransform();
    if (!texture || !rt) return;
    Rect now = rt->rect();
    Vector2 sd = rt->sizeDelta();
    rt->SetSizeDelta({sd.x + texture->width * uvRect.width - now.width, sd.y + texture->height * uvRect.height - now.height});
}

void RawImage::Draw(DrawContext& ctx) {
    RectTransform* rt = rectTransform();
    if (!rt) return;
    const Color c = DrawColor(ctx, color);
    if (c.a <= 0) return;
    // uvRect's origin is the texture's lower-left; the draw list's is its top-left.
    const Rect uv{uvRect.x, 1.0f - uvRect.yMax(), uvRect.width, uvRect.height};
    AddLocalQuad(ctx, transform()->WorldMatrix(), texture, rt->rect(), uv, c);
}

}  // namespace wl
