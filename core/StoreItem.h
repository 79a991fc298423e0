// One coin pack of the store catalogue.
#pragma once

#include <string>
#include <vector>

#include "core/ConsumableItems.h"

class StoreItem {
public:
    enum class ItemType { Free = 0, AutoAnswer = 1, Answer = 2, ConsumeAble = 3, NonConsumeAble = 4 };
    struct Item {
        ConsumableItems type = ConsumableItems::COINS;
        int amount = 0;
    };

    std::string Name;
    int Price = 0;  // cents
    std::string Icon;    // sprite path
    std::string Banner;  // sprite path of the first banner slot
    bool showBanner1 = false;
    bool showBanner2 = false;
    std::string banner1Text;
    std::string banner2Text;
    ItemType itemType = ItemType::ConsumeAble;
    std::vector<Item> items;
    std::string PurchaseID;
};
