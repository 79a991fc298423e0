// One content line of a special offer.
#pragma once

#include "core/ConsumableItems.h"

class Item {
public:
    ConsumableItems itemType = ConsumableItems::COINS;
    int amount = 0;
};
