// Arranging the answer rows in one or two columns and fitting their slots to the rows' rectangle.
#include "board/AnswersFit.h"

#include <algorithm>
#include <vector>

#include "board/WordItem.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/RectTransform.h"
#include "platform/ui/HorizontalLayoutGroup.h"
#include "platform/ui/Text.h"

namespace {

// Sizes and places the shown answer rows anew in LateUpdate. ShownRows counts the visible slots of
// the active rows, Arrange turns those counts into a slot size and a number of row pairs, and
// LateUpdate applies that plan. Both index the same list in child order: the first `pairs` rows
// form the left column, the next `pairs` the right one, and the rest stand alone below. No layout
// state is kept between frames, so a row shown or hidden is picked up by the next update.
struct Row {
    wl::Transform* row;
    int length;  // shown slots
};

std::vector<Row> ShownRows(wl::Transform* self) {
    std::vector<Row> rows;
    for (wl::Transform* row : self->children()) {
        if (!row->gameObject()->activeSelf()) continue;
        int n = 0;
        for (wl::Transform* slot : row->children()) n += slot->gameObject()->activeSelf() ? 1 : 0;
        rows.push_back({row, n});
    }
    return rows;
}

int Longest(const std::vector<Row>& rows, int from, int to) {
    int longest = 0;
    for (int i = from; i < to; ++i) longest = std::max(longest, rows[static_cast<size_t>(i)].length);
    return longest;
}

}  // namespace

AnswersFit::Plan AnswersFit::Arrange() const {
    auto* rect = transform()->AsRect();
    const std::vector<Row> rows = ShownRows(transform());
    if (!rect || rows.empty()) return {slotSize, 0};
    const wl::Vector2 area = rect->rect().size();
    const float r = slotSize > 0 ? spacing / slotSize : 0;  // spacing per unit of slot
    const int n = static_cast<int>(rows.size());
    // The largest slot with the first 2 x pairs rows in two columns and every other row on a line of its own.
    auto sizeFor = [&](int pairs) {
        const int lines = n - pairs;
        // Gaps shrink with the slots, so the height is solved in slot units: 5 lines in 500 units
        // at r = 10/150 give 500 / (5 + 4 x 0.067), about 95.
        float s = std::min(slotSize, area.y / (static_cast<float>(lines) + static_cast<float>(lines - 1) * r));
        if (pairs > 0) {
            const float both = static_cast<float>(Longest(rows, 0, pairs) + Longest(rows, pairs, 2 * pairs));
            // Each column has one gap fewer than its slots, hence both - 2: columns of 3 and 4
            // letters hold 5 gaps.
            s = std::min(s, area.x / (both + (both - 2) * r + columnGap));
        }
        for (int i = 2 * pairs; i < n; ++i) {
            const float len = static_cast<float>(rows[static_cast<size_t>(i)].length);
            if (len > 0) s = std::min(s, area.x / (len + (len - 1) * r));
        }
        // The floor of 1 keeps the size positive even when the rectangle has no area yet.
        return std::max(s, 1.0f);
    };
    Plan best{sizeFor(0), 0};
    const float oneColumn = best.size;
    for (int pairs = 1; 2 * pairs <= n; ++pairs) {
        const float s = sizeFor(pairs);
        // The gain is measured against one column, not the best so far: from 90, two columns need
        // at least 103.5. On a tie the plan with fewer pairs stays.
        if (s >= oneColumn * columnGain && s > best.size) best = {s, pairs};
    }
    return best;
}

void AnswersFit::LateUpdate() {
    if (!transform()->AsRect()) return;
    const Plan plan = Arrange();
    const std::vector<Row> rows = ShownRows(transform());
    const float s = plan.size;
    const float gap = slotSize > 0 ? s * spacing / slotSize : 0;
    const int n = static_cast<int>(rows.size());
    const int lines = n - plan.pairs;
    auto width = [&](int len) { return static_cast<float>(len) * s + static_cast<float>(std::max(len - 1, 0)) * gap; };

    // The columns stand side by side around the middle, each as wide as its longest row.
    const float leftWidth = width(Longest(rows, 0, plan.pairs));
    const float rightWidth = width(Longest(rows, plan.pairs, 2 * plan.pairs));
    const float both = leftWidth + columnGap * s + rightWidth;
    const float leftX = (leftWidth - both) / 2, rightX = (both - rightWidth) / 2;
    // This is the centre of the first line: 3 lines at size 150 and gap 10 sit at 160, 0 and -160.
    const float top = (static_cast<float>(lines) * s + static_cast<float>(lines - 1) * gap - s) / 2;

    for (int i = 0; i < n; ++i) {
        // Left column, right column (on the same lines), then one row a line.
        int line = i - plan.pairs;
        float x = 0;
        float w = width(rows[static_cast<size_t>(i)].length);
        if (i < plan.pairs) {
            line = i;
            x = leftX;
            w = leftWidth;
        } else if (i < 2 * plan.pairs) {
            x = rightX;
            w = rightWidth;
        }
        wl::Transform* row = rows[static_cast<size_t>(i)].row;
        if (auto* rowRect = row->AsRect()) {
            rowRect->SetAnchors({0.5f, 0.5f}, {0.5f, 0.5f});
            rowRect->SetPivot({0.5f, 0.5f});
            rowRect->SetSizeDelta({w, s});
            rowRect->SetAnchoredPosition({x, top - static_cast<float>(line) * (s + gap)});
        }
        for (wl::Transform* slot : row->children()) {
            auto* slotRect = slot->AsRect();
            // The width doubles as the record of the last size applied, so fonts are touched only
            // when it changes. Hidden slots are resized too and are ready when shown.
            if (!slotRect || slotRect->sizeDelta().x == s) continue;
            slotRect->SetSizeDelta({s, s});
            if (auto* item = slot->gameObject()->GetComponent<WordItem>())
                if (item->text) {
                    item->text->fontSize = s * fontScale;
                    item->text->SetDirty();
                }
        }
        if (auto* group = row->gameObject()->GetComponent<wl::HorizontalLayoutGroup>()) {
            group->spacing = gap;
            group->SetLayout();
        }
    }
}
