// Stand-ins for the screens the panels call that are not built yet: sharing, the special offer's catalogue and
// purchase, and the store's purchase flag. Each says plainly in the log what it did not do; the sharing, store
// and offer code replaces them by the direct calls.
#pragma once

#include <optional>
#include <string>

#include "core/Offers.h"

// Sharing and the social apps' install checks: log and do nothing else.
class ShareStandIn {
public:
    // Reported as installed, so a share button takes its share path (which only logs).
    static bool isFBInstall();
    static bool isTwitterInstall();
    static std::string GetFBDownloadPath();
    static std::string GetTwitterDownloadPath();
    static void OnShareBtnClick(int index);
};

// The special offer on show and its purchase.
class OfferStandIn {
public:
    // The catalogue's offer at UserPrefs::currentOfferNumber (whose start time is UserPrefs::currentOfferTime);
    // empty when the catalogue has none.
    static std::optional<Offers> GetCurrentAvailableOffer();
    // Buying waits for the store: logs, charges nothing and grants nothing.
    static void PurchaseBundle();
};

// The store's "a purchase succeeded since the store opened": no store, so never.
class StoreStandIn {
public:
    static bool doesUserMadePurchase() { return false; }
};
