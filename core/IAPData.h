// The store catalogue of the configuration asset: coin packs and special offers, in display order.
#pragma once

#include <vector>

#include <nlohmann/json_fwd.hpp>

#include "core/Offers.h"
#include "core/StoreItem.h"

class IAPData {
public:
    std::vector<StoreItem> storeItems_coins;
    std::vector<Offers> storeItem_SpecialOffer;

    // Entries that are not objects are skipped with a warning; missing fields keep their defaults.
    static IAPData FromJson(const nlohmann::json& json);
};
