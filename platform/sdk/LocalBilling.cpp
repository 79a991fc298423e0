// The test store: its confirmation sheet, its ledger and the order of its events.
#include "platform/sdk/LocalBilling.h"

#include <algorithm>

#include <nlohmann/json.hpp>

#include "platform/engine/Engine.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Input.h"
#include "platform/engine/base/Clock.h"
#include "platform/engine/base/Debug.h"
#include "platform/sdk/SdkUi.h"
#include "platform/ui/Button.h"
#include "platform/ui/Canvas.h"

namespace wl {

using namespace sdk_ui;

// The confirmation sheet: it owns the keyboard while it shows (the back key cancels, as on a phone).
class TestStoreSheet final : public Behaviour {
public:
    // Not owned. PurchaseProduct sets it after adding the component and CloseSheet clears it, so
    // the buttons and the back key test it before each call.
    LocalBilling* billing = nullptr;

    // Lays the card out by fixed offsets: texts hang from its top edge, buttons stand on its
    // bottom edge. The buttons are 440 wide and centred at -250 and 250, so they span -470 to -30
    // and 30 to 470 inside the card's half width of 540. A new row has to fit between the note,
    // which ends 410 below the top, and the buttons, which begin at 500.
    void Build(const BillingProduct& product) {
        GameObject* root = gameObject();
        // The backdrop is a raycast target, so presses beside the card land on it instead of on
        // what lies beneath.
        AddImage(Fill("Backdrop", root->transform()), "", Palette("overlay_dim").WithAlpha(0.75f), true);
        GameObject* card = Node("Card", root->transform(), {0.5f, 0}, {0, 0}, {1080, 760});
        AddImage(card, "panel_rounded", Palette("panel"), true);
        Transform* t = card->transform();
        AddText(Node("Store", t, {0.5f, 1}, {0, -40}, {1000, 70}), "Test Store", 44, Palette("text_muted"), true);
        AddText(Node("Product", t, {0.5f, 1}, {0, -130}, {1000, 90}), product.title, 64, Palette("text_dark"), true);
        AddText(Node("Price", t, {0.5f, 1}, {0, -230}, {1000, 90}), product.price, 72, Palette("warning_dark"), true);
        Text* note = AddText(Node("Note", t, {0.5f, 1}, {0, -330}, {960, 80}),
                             "This is a test purchase: no money is charged.", 38, Palette("text_dark"));
        note->wrap = true;
        auto button = [&](const char* name, const char* label, const char* sprite, float x, void (LocalBilling::*act)()) {
            GameObject* b = Node(name, t, {0.5f, 0}, {x, 90}, {440, 170});
            AddImage(b, sprite, Color::White(), true);
            AddText(Fill("Label", b->transform()), label, 60, Palette("text_light"), true);
            // The listener holds a Ref instead of a bare pointer and checks it first, so a click
            // that comes after the sheet is gone does nothing.
            Ref<TestStoreSheet> self(this);
            b->AddComponent<Button>()->onClick.AddListener([self, act] {
                if (self && self->billing) (self->billing->*act)();
            });
        };
        button(LocalBilling::kCancelButtonName, "Cancel", "button_pill_secondary", -250, &LocalBilling::Cancel);
        button(LocalBilling::kBuyButtonName, "Buy", "button_pill_green", 250, &LocalBilling::Buy);
    }

protected:
    void OnEnable() override {
        Input::SetKeyboardCaptured(true);
        backKey_ = Input::onCapturedKeyUp.Subscribe([this](KeyCode key) {
            if (key == KeyCode::Escape && billing) billing->Cancel();
        });
    }
    // Mirrors OnEnable: without the release, the keyboard would stay captured after the sheet
    // closes.
    void OnDisable() override {
        backKey_.Disconnect();
        Input::SetKeyboardCaptured(false);
    }

private:
    // The subscribed handler captures this, so it must be disconnected before the sheet goes away.
    Connection backKey_;
};

namespace {

// The keys and the state words must match what Load reads, or saved orders are skipped at the next
// start.
nlohmann::json ToJson(const LocalBilling::Order& o) {
    return {{"orderId", o.purchase.orderId},
            {"productId", o.purchase.productId},
            {"receipt", o.purchase.receipt},
            {"signature", o.purchase.signature},
            {"state", o.state}};
}

}  // namespace

// ledger_ is built from settings_.folder, so settings_ has to stay declared before ledger_ in the
// class.
LocalBilling::LocalBilling(LocalBillingSettings settings)
    : settings_(std::move(settings)),
      ledger_(settings_.folder.empty() ? SettingsStore() : SettingsStore(settings_.folder / kLedgerFolder, kLedgerFile)) {
    Load();
}

LocalBilling::~LocalBilling() { CloseSheet(); }

// Fills orders_ from the ledger. Entries without an order id or with a state other than "paid" or
// "consumed" are left out, and since Save rewrites the whole list from orders_, they also vanish
// from the ledger at the next save.
void LocalBilling::Load() {
    const std::string text = ledger_.GetString("orders", "[]");
    // With exceptions turned off, damaged text parses to a discarded value, which is not an array
    // and so takes the warning branch. A first run reads the default "[]" and passes quietly.
    const auto json = nlohmann::json::parse(text, nullptr, false);
    if (!json.is_array()) {
        Debug::LogWarning("Test store: the ledger's orders do not read as a list; starting an empty one");
        return;
    }
    for (const auto& entry : json) {
        if (!entry.is_object()) continue;
        Order o;
        o.purchase.orderId = entry.value("orderId", "");
        o.purchase.productId = entry.value("productId", "");
        o.purchase.receipt = entry.value("receipt", "");
        o.purchase.signature = entry.value("signature", "");
        o.state = entry.value("state", "");
        if (!o.purchase.orderId.empty() && (o.state == "paid" || o.state == "consumed")) orders_.push_back(std::move(o));
    }
}

// Stores the full order list as one JSON text under "orders". The same flush covers the
// "lastOrder" counter that NewOrder raised; false means the change must not be counted as
// recorded.
bool LocalBilling::Save() {
    nlohmann::json list = nlohmann::json::array();
    for (const Order& o : orders_) list.push_back(ToJson(o));
    ledger_.SetString("orders", list.dump());
    return ledger_.Flush();
}

// Returns a pointer into settings_.products, or null for an unknown id; it holds only while that
// list is unchanged.
const BillingProduct* LocalBilling::Find(const std::string& productId) const {
    for (const BillingProduct& p : settings_.products)
        if (p.productId == productId) return &p;
    return nullptr;
}

// Builds a purchase but neither adds it to orders_ nor flushes the raised counter; Buy does both.
// With no counter stored, the first order gets number 1 and an id of the form "TEST.<ticks>.1".
// The number keeps ids apart even when two orders share the same ticks.
BillingPurchase LocalBilling::NewOrder(const std::string& productId) {
    const int number = ledger_.GetInt("lastOrder", 0) + 1;
    ledger_.SetInt("lastOrder", number);
    const DateTime now = Clock::UtcNow();
    BillingPurchase p;
    p.orderId = "TEST." + std::to_string(now.Ticks()) + "." + std::to_string(number);
    p.productId = productId;
    p.receipt = nlohmann::json{{"orderId", p.orderId},
                               {"productId", productId},
                               {"purchaseTime", now.ToRoundTrip()},
                               {"purchaseState", 0}}
                    .dump();
    p.signature = kSignature;
    return p;
}

// Picks out the paid orders at the time of the call and raises them after onBillingSupported. The
// key is not used.
void LocalBilling::Initialise(const std::string& /*publicKey*/) {
    std::vector<BillingPurchase> unfinished;
    for (const Order& o : orders_)
        if (o.state == "paid") unfinished.push_back(o.purchase);
    Post([this, unfinished] {
        onBillingSupported.Invoke();
        for (const BillingPurchase& p : unfinished) {
            // Checked at delivery, not when the list is made, so a second Initialise or a Buy
            // reported in between does not raise the same order twice.
            if (std::find(reported_.begin(), reported_.end(), p.orderId) != reported_.end()) continue;
            Debug::Log("Test store: order " + p.orderId + " of " + p.productId + " was paid and never finished");
            // Marked before the event is raised, because a handler may call ConsumeProduct at once
            // and that skips orders not yet in reported_.
            reported_.push_back(p.orderId);
            onPurchaseSucceeded.Invoke(p);
        }
    });
}

// Both lists are copied at the time of the call, so later ledger changes do not alter the answer.
// Paid orders count as owned even if not yet reported, or if the product is no longer in the
// settings; an id asked for twice is listed twice.
void LocalBilling::QueryInventory(const std::vector<std::string>& productIds) {
    std::vector<BillingPurchase> owned;
    std::vector<BillingProduct> known;
    for (const std::string& id : productIds) {
        if (const BillingProduct* p = Find(id)) known.push_back(*p);
        for (const Order& o : orders_)
            if (o.state == "paid" && o.purchase.productId == id) owned.push_back(o.purchase);
    }
    Post([this, owned, known] { onQueryInventorySucceeded.Invoke(owned, known); });
}

// Refusals go through the failure event, not a return value. An unknown product is reported as
// such even when every purchase is set to fail.
void LocalBilling::PurchaseProduct(const std::string& productId) {
    auto fail = [this](std::string message, int code) {
        Post([this, message, code] { onPurchaseFailed.Invoke(message, code); });
    };
    // A non-empty pendingProduct_ is the mark of a running purchase; the refused second one leaves
    // the first and its sheet untouched.
    if (!pendingProduct_.empty()) return fail("A purchase is already running", kError);
    const BillingProduct* product = Find(productId);
    if (!product) return fail("Unknown product " + productId, kItemUnknown);
    if (settings_.failEveryPurchase) return fail("The test store fails every purchase (--billing fail)", kUnavailable);
    pendingProduct_ = productId;
    GameObject* root = GameObject::CreateUI(kSheetName);
    root->AddComponent<Canvas>()->sortingOrder = kSortingOrder;
    // Keeps the sheet through a scene change; otherwise pendingProduct_ would stay set with no
    // sheet left to clear it.
    DontDestroyOnLoad(root);
    auto* sheet = root->AddComponent<TestStoreSheet>();
    sheet->billing = this;
    sheet->Build(*product);
    sheet_ = sheet;
}

void LocalBilling::CloseSheet() {
    if (TestStoreSheet* s = sheet_.Get()) {
        // Cut the link first, so nothing on the sheet can call back into a service that is
        // finished with it or being destroyed.
        s->billing = nullptr;
        Destroy(s->gameObject());
    }
    sheet_.Reset();
}

bool LocalBilling::SheetShown() const { return sheet_.Get() != nullptr; }

// Takes the pending product and clears it before anything else, so one sheet pays at most once.
// The order is saved before success is posted.
void LocalBilling::Buy() {
    const std::string productId = pendingProduct_;
    pendingProduct_.clear();
    CloseSheet();
    if (productId.empty()) return;
    const BillingPurchase purchase = NewOrder(productId);
    orders_.push_back({purchase, "paid"});
    if (!Save()) {
        // Nothing was recorded, so nothing counts as paid.
        orders_.pop_back();
        Post([this] { onPurchaseFailed.Invoke("The test store could not record the order", kError); });
        return;
    }
    Debug::Log("Test store: order " + purchase.orderId + " of " + productId + " paid");
    // The order is now paid in the ledger but absent from reported_, so ConsumeProduct passes over
    // it until an Initialise raises it.
    if (stopAfterPayment) return;
    Post([this, purchase] {
        reported_.push_back(purchase.orderId);
        onPurchaseSucceeded.Invoke(purchase);
    });
}

// Both the Cancel button and the back key end here; with nothing pending it returns, so one
// purchase gives one cancel event.
void LocalBilling::Cancel() {
    if (pendingProduct_.empty()) return;
    pendingProduct_.clear();
    CloseSheet();
    Post([this] { onPurchaseFailed.Invoke("The purchase was cancelled", kUserCancelled); });
}

// Consumes every reported paid order of the product, not just one. With two paid and only one
// reported, that one is consumed and the other stays paid. If none match, no event is raised.
void LocalBilling::ConsumeProduct(const std::string& productId) {
    std::vector<BillingPurchase> consumed;
    for (Order& o : orders_) {
        if (o.state != "paid" || o.purchase.productId != productId) continue;
        if (std::find(reported_.begin(), reported_.end(), o.purchase.orderId) == reported_.end()) continue;
        o.state = "consumed";
        consumed.push_back(o.purchase);
    }
    if (consumed.empty()) return;
    if (!Save()) {
        // Still paid on disk: it is raised again at the next start, where the game knows it was granted.
        Debug::LogWarning("Test store: could not record the consume of " + productId);
    }
    // Sent even when the save failed. The order stays consumed in memory, so a later successful
    // save in this run still records it.
    Post([this, consumed] {
        for (const BillingPurchase& p : consumed) onConsumeSucceeded.Invoke(p);
    });
}

}  // namespace wl
