// VerticalLayoutGroup: children in a column, top to bottom.
#pragma once

#include "platform/ui/HorizontalOrVerticalLayoutGroup.h"

namespace wl {

class VerticalLayoutGroup : public HorizontalOrVerticalLayoutGroup {
public:
    VerticalLayoutGroup() : HorizontalOrVerticalLayoutGroup(true) {}
};

}  // namespace wl
