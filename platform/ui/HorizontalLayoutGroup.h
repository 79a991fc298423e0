// HorizontalLayoutGroup: children in a row, left to right.
#pragma once

#include "platform/ui/HorizontalOrVerticalLayoutGroup.h"

namespace wl {

class HorizontalLayoutGroup : public HorizontalOrVerticalLayoutGroup {
public:
    HorizontalLayoutGroup() : HorizontalOrVerticalLayoutGroup(false) {}
};

}  // namespace wl
