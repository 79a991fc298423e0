// One special-offer bundle of the store catalogue.
#pragma once

#include <string>
#include <vector>

#include "core/Item.h"

class Offers {
public:
    int offerId = 0;
    std::string banner;  // sprite path
    std::vector<Item> items;
    float oldPrice = 0;  // dollars
    float newPrice = 0;
    std::string bundleID;
};
