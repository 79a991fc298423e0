// Fits the backdrop pill around the spelled letters.
#include "board/WordBackdrop.h"

#include <algorithm>

#include "board/WordContainer.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/RectTransform.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"

// Refits the pill every late update, measuring the active slots that hold text in the parent's
// space, where the pill's own position is set.
void WordBackdrop::LateUpdate() {
    auto* rect = transform()->AsRect();
    wl::Transform* parent = transform()->parent();
    if (!display || !rect || !parent) return;
    float left = 1e9f, right = -1e9f;
    for (auto& label : display->allTextFields) {
        if (!label || label->text().empty()) continue;
        wl::Transform* slot = label->transform()->parent();
        auto* slotRect = slot ? slot->AsRect() : nullptr;
        if (!slotRect || !slot->gameObject()->activeInHierarchy()) continue;
        auto corners = slotRect->GetWorldCorners();
        left = std::min(left, parent->InverseTransformPoint(corners[0]).x);
        right = std::max(right, parent->InverseTransformPoint(corners[2]).x);
    }
    // The bounds start inverted, so with no letters the pill keeps its last size and place.
    if (right < left) return;
    // Slots from -100 to 140 give 240 + 72 = 312, centred on 20; a lone 80-wide slot gives 152,
    // raised to 160.
    float width = std::max(minWidth, right - left + 2 * padding);
    rect->SetSizeDelta({width, rect->sizeDelta().y});
    wl::Vector3 p = rect->localPosition();
    rect->SetLocalPosition({(left + right) * 0.5f, p.y, p.z});
}
