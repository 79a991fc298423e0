// HorizontalOrVerticalLayoutGroup: a row or a column of children with spacing, padding and size control.
#pragma once

#include "platform/ui/LayoutGroup.h"

namespace wl {

class HorizontalOrVerticalLayoutGroup : public LayoutGroup {
public:
    float spacing = 0;
    // Control: the group sets the child's size on that axis (filling the cross axis when it
    // force-expands; otherwise the child's own size). Force expand: children share the spare space.
    bool childControlWidth = false;
    bool childControlHeight = false;
    bool childForceExpandWidth = false;
    bool childForceExpandHeight = false;
    bool reverseArrangement = false;

    void SetLayout() override;

protected:
    explicit HorizontalOrVerticalLayoutGroup(bool vertical) : vertical_(vertical) {}

private:
    bool vertical_;
};

}  // namespace wl
