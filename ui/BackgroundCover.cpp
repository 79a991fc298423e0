// BackgroundCover: sizes its rectangle each frame so the picture covers the parent without changing shape.
#include "ui/BackgroundCover.h"

#include <algorithm>

#include "platform/engine/GameObject.h"
#include "platform/engine/RectTransform.h"

void BackgroundCover::LateUpdate() {
    wl::RectTransform* rt = gameObject()->rectTransform();
    wl::Transform* parent = transform()->parent();
    if (!rt || !parent || !parent->AsRect() || aspect <= 0) return;
    wl::Rect area = parent->AsRect()->rect();
    const float width = std::max(area.width, area.height * aspect);
    rt->SetAnchors({0.5f, 0.5f}, {0.5f, 0.5f});
    rt->SetAnchoredPosition({0, 0});
    rt->SetSizeDelta({width, width / aspect});
}
