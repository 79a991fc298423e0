// Reading the store catalogue (coin packs and special offers) from the configuration asset.
#include "core/IAPData.h"

#include "core/ConfigJson.h"

namespace {

// Turns the catalogue JSON into plain vectors, tolerating bad input instead of failing on it.
// FromJson walks the coin packs and then the special offers; both loops build an entry on the
// stack, fill its content lines and move it into the result, so the order of the JSON arrays is
// kept. Content kinds pass through ItemKind, which admits 0 to 2 and turns any other number, such
// as 3 or -1, into coins with a warning, so the enum cast stays in range.
ConsumableItems ItemKind(int value) {
    if (value < 0 || value > 2) {
        wl::Debug::LogWarning("GameData: unknown item type " + std::to_string(value) + "; counted as coins");
        return ConsumableItems::COINS;
    }
    return static_cast<ConsumableItems>(value);
}

}  // namespace

IAPData IAPData::FromJson(const nlohmann::json& json) {
    IAPData data;
    // A root that is not an object gives an empty catalogue, and so does a missing list or one
    // that is not an array.
    if (!json.is_object()) return data;
    if (auto packs = json.find("storeItems_coins"); packs != json.end() && packs->is_array()) {
        for (auto& j : *packs) {
            if (!j.is_object()) {
                wl::Debug::LogWarning("GameData: a store pack is not an object; skipped");
                continue;
            }
            StoreItem s;
            ConfigJson::Read(j, "Name", s.Name);
            ConfigJson::Read(j, "Price", s.Price);
            ConfigJson::Read(j, "Icon", s.Icon);
            ConfigJson::Read(j, "Banner", s.Banner);
            ConfigJson::Read(j, "showBanner1", s.showBanner1);
            ConfigJson::Read(j, "showBanner2", s.showBanner2);
            ConfigJson::Read(j, "banner1Text", s.banner1Text);
            ConfigJson::Read(j, "banner2Text", s.banner2Text);
            ConfigJson::Read(j, "PurchaseID", s.PurchaseID);
            // Seeded with the item's own default, so a pack without this field passes the range
            // check below with its default kind intact.
            int kind = static_cast<int>(s.itemType);
            ConfigJson::Read(j, "itemType", kind);
            // Only 0 to 4 may be cast; a 5 or a -1 becomes ConsumeAble, here without a warning.
            s.itemType = kind >= 0 && kind <= 4 ? static_cast<StoreItem::ItemType>(kind) : StoreItem::ItemType::ConsumeAble;
            if (auto items = j.find("items"); items != j.end() && items->is_array()) {
                for (auto& i : *items) {
                    // A bad content line is dropped silently and the pack keeps its other lines.
                    if (!i.is_object()) continue;
                    int type = 0;
                    StoreItem::Item line;
                    ConfigJson::Read(i, "type", type);
                    ConfigJson::Read(i, "amount", line.amount);
                    line.type = ItemKind(type);
                    s.items.push_back(line);
                }
            }
            data.storeItems_coins.push_back(std::move(s));
        }
    }
    if (auto offers = json.find("storeItem_SpecialOffer"); offers != json.end() && offers->is_array()) {
        for (auto& j : *offers) {
            if (!j.is_object()) {
                wl::Debug::LogWarning("GameData: a special offer is not an object; skipped");
                continue;
            }
            Offers o;
            ConfigJson::Read(j, "offerId", o.offerId);
            ConfigJson::Read(j, "banner", o.banner);
            ConfigJson::Read(j, "oldPrice", o.oldPrice);
            ConfigJson::Read(j, "newPrice", o.newPrice);
            ConfigJson::Read(j, "bundleID", o.bundleID);
            if (auto items = j.find("items"); items != j.end() && items->is_array()) {
                for (auto& i : *items) {
                    if (!i.is_object()) continue;
                    int type = 0;
                    Item line;
                    // Offers spell this key "itemType" where the lines of a coin pack use "type";
                    // a line without it is read as kind 0.
                    ConfigJson::Read(i, "itemType", type);
                    ConfigJson::Read(i, "amount", line.amount);
                    line.itemType = ItemKind(type);
                    o.items.push_back(line);
                }
            }
            data.storeItem_SpecialOffer.push_back(std::move(o));
        }
    }
    return data;
}
