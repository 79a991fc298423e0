// The in-app billing service the store talks to: initialise, inventory, purchase and consume by product
// identifier, with every result raised as an event on the main thread, a frame or more after its request.
#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "platform/engine/Event.h"
#include "platform/engine/PostedCallbacks.h"

namespace wl {

// One paid order. `receipt` is the record text and `signature` its signature, exactly as the service keeps them.
struct BillingPurchase {
    std::string orderId;
    std::string productId;
    std::string receipt;
    std::string signature;
};

// What the service knows of a product: its identifier, the name a buyer sees and its price text ("$0.99").
struct BillingProduct {
    std::string productId;
    std::string title;
    std::string price;
};

// One service per process, installed by the app (tests install scripted ones). Main thread only.
class Billing {
public:
    virtual ~Billing() = default;

    // Later raises onBillingSupported or onBillingNotSupported. Orders paid but never consumed (a purchase whose
    // grant was cut short, say by a crash) are raised again through onPurchaseSucceeded after it.
    virtual void Initialise(const std::string& publicKey) = 0;
    // Later raises onQueryInventorySucceeded with the owned (unconsumed) orders among `productIds` and the products
    // known of them, or onQueryInventoryFailed.
    virtual void QueryInventory(const std::vector<std::string>& productIds) = 0;
    // Later raises onPurchaseSucceeded or onPurchaseFailed. Only one purchase runs at a time; a second one fails.
    virtual void PurchaseProduct(const std::string& productId) = 0;
    // Consumes the product's orders that were reported, so that it can be bought again and no order of it is raised
    // again. Later raises onConsumeSucceeded for each order consumed.
    virtual void ConsumeProduct(const std::string& productId) = 0;

    Event<> onBillingSupported;
    Event<const std::string&> onBillingNotSupported;                         // error text
    Event<const BillingPurchase&> onPurchaseSucceeded;
    Event<const std::string&, int> onPurchaseFailed;                         // error text, response code
    Event<const std::vector<BillingPurchase>&, const std::vector<BillingProduct>&> onQueryInventorySucceeded;
    Event<const std::string&> onQueryInventoryFailed;
    Event<const std::string&, const std::string&> onPurchaseCompleteAwaitingVerification;  // purchase data, signature
    Event<const BillingPurchase&> onConsumeSucceeded;

    // Response codes of a failed purchase.
    static constexpr int kUserCancelled = 1;
    static constexpr int kUnavailable = 3;
    static constexpr int kItemUnknown = 4;
    static constexpr int kError = 6;

    // The installed service. With none installed a test store that keeps its ledger in memory is made on first use,
    // so a purchase is always answered.
    static Billing& Current();
    static void Install(std::unique_ptr<Billing> billing);

protected:
    // Runs `callback` on the main thread in a later frame (never in the frame of the request), in posting order.
    void Post(std::function<void()> callback) { posted_.Post(std::move(callback)); }

private:
    PostedCallbacks posted_{"(billing)"};
};

}  // namespace wl
