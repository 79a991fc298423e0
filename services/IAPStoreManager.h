// IAPStoreManager: the store's side of the billing service. It registers the catalogue's product identifiers,
// starts purchases, hands each paid order to what grants it (the special offer, the store screen, or itself for a
// pack bought while no store screen is open), and consumes the products so they can be bought again.
#pragma once

#include <string>
#include <vector>

#include "core/GameState.h"
#include "core/Offers.h"
#include "core/SingletonForScripts.h"
#include "core/StoreItem.h"
#include "platform/engine/Event.h"
#include "platform/sdk/Billing.h"

class GameData;

// Exactly one, kept across scene loads. Every order is granted once: its id is written to the settings store in
// the same save as the grant, so an order raised again (after a crash between payment and grant, or before its
// consume reached the ledger) is only consumed. Main thread only.
class IAPStoreManager : public SingletonForScripts<IAPStoreManager> {
public:
    static constexpr const char* kGrantedOrdersKey = "GrantedOrders";

    std::string currentProductKey;
    std::vector<std::string> productIdentifiers;
    // A purchase succeeded since the store screen last opened (read by the store pop-up's closing).
    static inline bool doesUserMadePurchase = false;

    IAPStoreManager();

    void PurchaseProduct(const std::string& productId);
    void ConsumeProduct();
    void queryInventory();

    const std::vector<StoreItem>& storeItems_pack() const;
    const std::vector<Offers>& storeItems_SpecialOffers() const;

    // The catalogue pack of a product identifier, or null.
    const StoreItem* PackOf(const std::string& productId) const;
    static bool WasGranted(const std::string& orderId);
    // What the test store names on its sheet: every pack and offer of the catalogue with its price.
    static std::vector<wl::BillingProduct> TestStoreProducts();

protected:
    void Awake() override;
    void Start() override;
    void OnEnable() override;
    void OnDisable() override;

private:
    void purchaseSucceededEvent(const wl::BillingPurchase& purchase);
    void Grant(const wl::BillingPurchase& purchase);
    static void RecordGrant(const std::string& orderId);

    std::vector<wl::Connection> connections_;
    std::vector<wl::BillingPurchase> held_;  // paid orders that arrived while a screen was loading
    wl::Connection stateConnection_;
};
