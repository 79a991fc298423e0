// GridLayoutGroup: children in equal cells, row by row from the upper-left, with a column or row constraint.
#pragma once

#include "platform/ui/LayoutGroup.h"

namespace wl {

class GridLayoutGroup : public LayoutGroup {
public:
    enum class Corner { UpperLeft, UpperRight, LowerLeft, LowerRight };
    enum class Constraint { Flexible, FixedColumnCount, FixedRowCount };

    Vector2 cellSize{100, 100};
    Vector2 spacing{0, 0};
    Corner startCorner = Corner::UpperLeft;
    Constraint constraint = Constraint::Flexible;
    int constraintCount = 2;

    void SetLayout() override;
    // Columns and rows the current children fill.
    int ColumnCount() const;
    int RowCount() const;
};

}  // namespace wl
