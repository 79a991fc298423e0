// HorizontalOrVerticalLayoutGroup: sizes and positions along the main axis, alignment on the cross axis.
#include "platform/ui/HorizontalOrVerticalLayoutGroup.h"

#include <algorithm>

#include "platform/engine/RectTransform.h"

namespace wl {

// Lays children out along one axis in a single pass, with vertical_ choosing which of width and
// height is the main axis. It first reads the children's sizes, then shares out spare room, and
// last sizes and places each child while pos advances through the slots. The measurements must
// come first, because the share for each child depends on the total of all of them.
void HorizontalOrVerticalLayoutGroup::SetLayout() {
    RectTransform* self = selfRect();
    if (!self) return;
    auto children = LayoutChildren();
    if (reverseArrangement) std::reverse(children.begin(), children.end());
    const size_t n = children.size();
    if (n == 0) return;

    Rect own = self->rect();
    const float innerW = own.width - padding.left - padding.right;
    const float innerH = own.height - padding.top - padding.bottom;
    const float mainAvail = vertical_ ? innerH : innerW;
    const float crossAvail = vertical_ ? innerW : innerH;
    const bool controlMain = vertical_ ? childControlHeight : childControlWidth;
    const bool controlCross = vertical_ ? childControlWidth : childControlHeight;
    const bool expandMain = vertical_ ? childForceExpandHeight : childForceExpandWidth;
    const bool expandCross = vertical_ ? childForceExpandWidth : childForceExpandHeight;

    std::vector<float> mainSize(n), crossSize(n);
    // There is one gap fewer than children. The count is unsigned, so the return on an empty list
    // also keeps n - 1 from wrapping.
    float total = spacing * static_cast<float>(n - 1);
    for (size_t i = 0; i < n; ++i) {
        Rect r = children[i]->rect();
        mainSize[i] = vertical_ ? r.height : r.width;
        crossSize[i] = vertical_ ? r.width : r.height;
        total += mainSize[i];
    }
    // Spare room along the main axis: shared out as size (control) or as slot room (no control).
    float slotExtra = 0;
    // With 500 available, two children of 100 and spacing 20, the total is 220 and each gets 140.
    // Under main-axis control they grow to 240; otherwise they stay 100 in slots of 240.
    if (expandMain && mainAvail > total) {
        float each = (mainAvail - total) / static_cast<float>(n);
        if (controlMain)
            for (auto& m : mainSize) m += each;
        else
            slotExtra = each;
        total = mainAvail;
    }
    const float mainAlign = vertical_ ? AlignY() : AlignX();
    // Children that overflow start at the leading padding whatever the alignment, and run past the
    // far end.
    float pos = std::max(0.0f, mainAvail - total) * mainAlign;

    for (size_t i = 0; i < n; ++i) {
        float slotMain = mainSize[i] + slotExtra;
        float slotCross = crossAvail;
        float cross = expandCross ? crossAvail : crossSize[i];
        float w = vertical_ ? cross : mainSize[i];
        float h = vertical_ ? mainSize[i] : cross;
        // Width is the cross axis in a column and the main axis in a row, so the flag is picked
        // per axis. An axis without control keeps the child's size.
        if (vertical_ ? controlCross : controlMain) children[i]->SetSizeWithCurrentAnchors(RectTransform::Axis::Horizontal, w);
        if (vertical_ ? controlMain : controlCross) children[i]->SetSizeWithCurrentAnchors(RectTransform::Axis::Vertical, h);
        if (vertical_)
            PlaceChild(children[i], padding.left, padding.top + pos, slotCross, slotMain, false, false);
        else
            PlaceChild(children[i], padding.left + pos, padding.top, slotMain, slotCross, false, false);
        pos += slotMain + spacing;
    }
}

}  // namespace wl
