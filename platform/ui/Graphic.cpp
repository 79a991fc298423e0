// Graphic: the rectangle raycast and the quad helper shared by drawn UI elements.
#include "platform/ui/Graphic.h"

#include "platform/engine/GameObject.h"
#include "platform/engine/RectTransform.h"
#include "platform/ui/Canvas.h"

namespace wl {

RectTransform* Graphic::rectTransform() const { return gameObject()->rectTransform(); }

Canvas* Graphic::canvas() const { return gameObject()->GetComponentInParent<Canvas>(); }

bool Graphic::Raycast(Vector2 worldPoint) const {
    RectTransform* rt = rectTransform();
    return rt && rt->ContainsWorldPoint(worldPoint);
}

void Graphic::AddLocalQuad(DrawContext& ctx, const Affine& world, const TextureRef& tex, Rect local, Rect uv,
                           Color c) {
    DrawVertex v[4];
    const Vector2 corners[4] = {{local.xMin(), local.yMin()},
                                {local.xMin(), local.yMax()},
                                {local.xMax(), local.yMax()},
                                {local.xMax(), local.yMin()}};
    // uv origin is the texture's top-left: the local bottom edge maps to uv.yMax.
    const Vector2 uvs[4] = {{uv.xMin(), uv.yMax()}, {uv.xMin(), uv.yMin()}, {uv.xMax(), uv.yMin()}, {uv.xMax(), uv.yMax()}};
    for (int i = 0; i < 4; ++i) {
        v[i].position = ctx.ToScreen(world.Apply(Vector3{corners[i].x, corners[i].y, 0}));
        v[i].color = c;
        v[i].uv = uvs[i];
    }
    ctx.list->AddQuad(tex, v);
}

}  // namespace wl
