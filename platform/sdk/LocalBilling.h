// The test store: the billing service of a desktop build. A purchase opens our own confirmation sheet naming
// the product and its price ("no money is charged") with Buy and Cancel; Buy pays, Cancel fails as a cancel.
//
// Every paid order gets an order id and is written to the ledger (`billing/ledger.json` in the data folder, by
// an atomic save) before it is reported; an order that cannot be recorded fails instead. Orders stay "paid"
// until the game consumes them, and a paid order is raised again after the next Initialise, so a purchase cut
// short between payment and grant is granted at the next start; a consumed order is never raised again. Only
// orders already reported in this run are consumed, so a consume never swallows one still on its way.
#pragma once

#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "platform/engine/Object.h"
#include "platform/sdk/Billing.h"
#include "platform/storage/SettingsStore.h"

namespace wl {

class TestStoreSheet;

struct LocalBillingSettings {
    std::filesystem::path folder;          // the data folder; empty: the ledger lives in memory only
    bool failEveryPurchase = false;        // `--billing fail`: every purchase fails, so the failure path shows
    std::vector<BillingProduct> products;  // what the sheet names; other identifiers fail as unknown
};

class LocalBilling final : public Billing {
public:
    static constexpr const char* kLedgerFolder = "billing";
    static constexpr const char* kLedgerFile = "ledger.json";
    // The sheet's objects (a kept-alive root canvas above everything, the house ads included).
    static constexpr const char* kSheetName = "TestStoreSheet";
    static constexpr const char* kBuyButtonName = "TestStoreBuy";
    static constexpr const char* kCancelButtonName = "TestStoreCancel";
    static constexpr int kSortingOrder = 32100;
    static constexpr const char* kSignature = "test-store-unsigned";

    struct Order {
        BillingPurchase purchase;
        std::string state;  // "paid" or "consumed"
    };

    explicit LocalBilling(LocalBillingSettings settings);
    ~LocalBilling() override;

    void Initialise(const std::string& publicKey) override;
    void QueryInventory(const std::vector<std::string>& productIds) override;
    void PurchaseProduct(const std::string& productId) override;
    void ConsumeProduct(const std::string& productId) override;

    // The ledger as it stands (tests, the makers' screens).
    const std::vector<Order>& Orders() const { return orders_; }
    bool SheetShown() const;

    // Test hook: a Buy records the paid order and then stops, as a process killed before the report would.
    bool stopAfterPayment = false;

private:
    friend class TestStoreSheet;
    void Buy();
    void Cancel();
    void CloseSheet();
    void Load();
    bool Save();
    const BillingProduct* Find(const std::string& productId) const;
    BillingPurchase NewOrder(const std::string& productId);

    LocalBillingSettings settings_;
    SettingsStore ledger_;
    std::vector<Order> orders_;
    std::vector<std::string> reported_;  // order ids raised in this run
    std::string pendingProduct_;         // the product of the sheet on show
    Ref<TestStoreSheet> sheet_;
};

}  // namespace wl
