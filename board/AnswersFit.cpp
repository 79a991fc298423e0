// Fitting the answer slots to the rows' rectangle.
#include "board/AnswersFit.h"

#include <algorithm>

#include "board/WordItem.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/RectTransform.h"
#include "platform/ui/Text.h"

float AnswersFit::FittedSize() const {
    auto* rect = transform()->AsRect();
    if (!rect) return slotSize;
    int rows = 0, longest = 0;
    for (wl::Transform* row : transform()->children()) {
        if (!row->gameObject()->activeSelf()) continue;
        ++rows;
        int n = 0;
        for (wl::Transform* slot : row->children()) n += slot->gameObject()->activeSelf() ? 1 : 0;
        longest = std::max(longest, n);
    }
    float size = slotSize;
    const wl::Vector2 area = rect->rect().size();
    if (rows > 0) size = std::min(size, (area.y - static_cast<float>(rows - 1) * spacing) / static_cast<float>(rows));
    if (longest > 0)
        size = std::min(size, (area.x - static_cast<float>(longest - 1) * spacing) / static_cast<float>(longest));
    return std::max(size, 1.0f);
}

void AnswersFit::LateUpdate() {
    const float size = FittedSize();
    for (wl::Transform* row : transform()->children()) {
        if (!row->gameObject()->activeSelf()) continue;
        if (auto* rowRect = row->AsRect()) rowRect->SetSizeDelta({rowRect->sizeDelta().x, size});
        for (wl::Transform* slot : row->children()) {
            auto* slotRect = slot->AsRect();
            if (!slotRect || slotRect->sizeDelta().x == size) continue;
            slotRect->SetSizeDelta({size, size});
            if (auto* item = slot->gameObject()->GetComponent<WordItem>())
                if (item->text) {
                    item->text->fontSize = size * fontScale;
                    item->text->SetDirty();
                }
        }
    }
}
