// GridLayoutGroup: cell placement; the block of cells is aligned inside the padded rectangle.
#include "platform/ui/GridLayoutGroup.h"

#include <algorithm>
#include <cmath>

#include "platform/engine/RectTransform.h"

namespace wl {

// Arranges children in equal cells, taking the grid's shape from the child count, the constraint
// and, when flexible, the rectangle's width. SetLayout gets the columns from ColumnCount, rounds
// the rows up, aligns the block of cells as a whole and hands each child's cell to PlaceChild.
// RowCount uses the same rounding, so it agrees with the rows that SetLayout fills.
int GridLayoutGroup::ColumnCount() const {
    const int n = static_cast<int>(LayoutChildren().size());
    if (n == 0) return 0;
    switch (constraint) {
        case Constraint::FixedColumnCount: return std::min(n, std::max(1, constraintCount));
        case Constraint::FixedRowCount: {
            int rows = std::max(1, constraintCount);
            // Rounding up keeps the children within the requested rows, though they may fill
            // fewer: 5 children with 4 rows give 2 columns and 3 filled rows.
            return (n + rows - 1) / rows;
        }
        case Constraint::Flexible: {
            RectTransform* self = selfRect();
            float w = self ? self->rect().width - padding.left - padding.right : 0;
            // A row has one gap fewer than cells, so one spacing is added before dividing: width
            // 320, cells 100, spacing 10 give 330 / 110 = 3. The small term keeps an exact fit
            // from rounding down.
            int cols = static_cast<int>(std::floor((w + spacing.x + 0.001f) / (cellSize.x + spacing.x)));
            return std::clamp(cols, 1, n);
        }
    }
    return 1;
}

int GridLayoutGroup::RowCount() const {
    const int n = static_cast<int>(LayoutChildren().size());
    const int cols = ColumnCount();
    return cols > 0 ? (n + cols - 1) / cols : 0;
}

void GridLayoutGroup::SetLayout() {
    RectTransform* self = selfRect();
    if (!self) return;
    auto children = LayoutChildren();
    const int n = static_cast<int>(children.size());
    if (n == 0) return;
    const int cols = ColumnCount();
    const int rows = (n + cols - 1) / cols;

    Rect own = self->rect();
    const float innerW = own.width - padding.left - padding.right;
    const float innerH = own.height - padding.top - padding.bottom;
    const float blockW = cols * cellSize.x + (cols - 1) * spacing.x;
    const float blockH = rows * cellSize.y + (rows - 1) * spacing.y;
    const float startX = padding.left + (innerW - blockW) * AlignX();
    const float startY = padding.top + (innerH - blockH) * AlignY();
    const bool fromRight = startCorner == Corner::UpperRight || startCorner == Corner::LowerRight;
    const bool fromBottom = startCorner == Corner::LowerLeft || startCorner == Corner::LowerRight;

    for (int i = 0; i < n; ++i) {
        // With 3 columns, child 4 is at column 1, row 1. The corner flags mirror these indices, so
        // filling from the bottom puts a part-filled last row at the top.
        int col = i % cols, row = i / cols;
        if (fromRight) col = cols - 1 - col;
        if (fromBottom) row = rows - 1 - row;
        float x = startX + col * (cellSize.x + spacing.x);
        float y = startY + row * (cellSize.y + spacing.y);
        PlaceChild(children[i], x, y, cellSize.x, cellSize.y, true, true);
    }
}

}  // namespace wl
