// The billing adapter: start-up, purchases, the routing of paid orders and the consumes.
#include "services/IAPStoreManager.h"

#include <algorithm>
#include <sstream>

#include "core/Constants.h"
#include "core/GameData.h"
#include "core/GameManager.h"
#include "platform/engine/Engine.h"
#include "platform/engine/base/Debug.h"
#include "platform/storage/Stores.h"
#include "services/RewardScreens.h"
#include "services/SpecialOffersDetails.h"
#include "ui/StorePopup.h"
#include "ui/Toast.h"

namespace {

// The catalogue getters return references, so the fallback for absent game data has to be a static
// object; a temporary would leave the caller with a dangling reference.
const std::vector<StoreItem>& NoPacks() {
    static const std::vector<StoreItem> none;
    return none;
}
const std::vector<Offers>& NoOffers() {
    static const std::vector<Offers> none;
    return none;
}

// The last orders granted, newest last; old ones were consumed long ago and are never raised again.
constexpr size_t kGrantsKept = 64;

// The ids are kept in one space-separated string, oldest first, so "A1 A2" reads back as two
// entries. An id with a space in it would come back in pieces and no longer match its order.
std::vector<std::string> GrantedOrders() {
    std::vector<std::string> out;
    std::stringstream list(wl::Stores::Settings().GetString(IAPStoreManager::kGrantedOrdersKey));
    for (std::string id; std::getline(list, id, ' ');)
        if (!id.empty()) out.push_back(id);
    return out;
}

void HideActivityIndicator() {
    if (Toast* toast = Toast::current()) toast->HideActivityIndicator();
}

// A paid order can wait while a scene loads: its confirmation needs a screen to open over.
bool Settled(GameState state) { return state != GameState::LOADING && state != GameState::INTRO; }

}  // namespace

// Start schedules these two methods by name through Invoke, so the strings here and there must
// stay the same.
IAPStoreManager::IAPStoreManager() {
    RegisterMethod("ConsumeProduct", [this] { ConsumeProduct(); });
    RegisterMethod("queryInventory", [this] { queryInventory(); });
}

void IAPStoreManager::Awake() {
    SingletonForScripts<IAPStoreManager>::Awake();
    // The base class may have put this object up for destruction; going on would make a dying
    // object persistent.
    if (IsDestroying()) return;
    if (!gameObject()->transform()->parent()) wl::DontDestroyOnLoad(gameObject());
}

const std::vector<StoreItem>& IAPStoreManager::storeItems_pack() const {
    auto data = Constants::gameData();
    return data ? data->iapData.storeItems_coins : NoPacks();
}

const std::vector<Offers>& IAPStoreManager::storeItems_SpecialOffers() const {
    auto data = Constants::gameData();
    return data ? data->iapData.storeItem_SpecialOffer : NoOffers();
}

const StoreItem* IAPStoreManager::PackOf(const std::string& productId) const {
    // An empty product id matches nothing, not even a pack whose own id is empty. If two packs
    // share an id the first one wins, and the result points into the catalogue rather than at a
    // copy.
    for (const StoreItem& pack : storeItems_pack())
        if (!productId.empty() && pack.PurchaseID == productId) return &pack;
    return nullptr;
}

// Some of these handlers capture this object, so each connection is kept and dropped again in
// OnDisable.
void IAPStoreManager::OnEnable() {
    auto& billing = wl::Billing::Current();
    connections_.push_back(billing.onBillingSupported.Subscribe([] { wl::Debug::Log("billingSupportedEvent"); }));
    connections_.push_back(billing.onBillingNotSupported.Subscribe(
        [](const std::string& error) { wl::Debug::Log("billingNotSupportedEvent: " + error); }));
    connections_.push_back(billing.onPurchaseSucceeded.Subscribe(
        [this](const wl::BillingPurchase& p) { purchaseSucceededEvent(p); }));
    // A failed or cancelled purchase only hides the busy indicator.
    connections_.push_back(
        billing.onPurchaseFailed.Subscribe([](const std::string&, int) { HideActivityIndicator(); }));
    connections_.push_back(billing.onPurchaseCompleteAwaitingVerification.Subscribe(
        [](const std::string& data, const std::string& signature) {
            wl::Debug::Log("purchaseData" + data);
            wl::Debug::Log("signature" + signature);
        }));
    connections_.push_back(billing.onQueryInventorySucceeded.Subscribe(
        [](const std::vector<wl::BillingPurchase>& purchases, const std::vector<wl::BillingProduct>& skus) {
            wl::Debug::Log("queryInventorySucceededEvent. total purchases: " + std::to_string(purchases.size()) +
                           ", total skus: " + std::to_string(skus.size()));
            for (const auto& p : purchases) wl::Debug::Log("<<>>SkuPurchases:" + p.productId);
        }));
    stateConnection_ = GameManager::onStateChange.Subscribe([this](GameState state) {
        if (held_.empty() || !Settled(state)) return;
        std::vector<wl::BillingPurchase> due;
        // The list is emptied before the loop because a grant can change the game state and so
        // enter this handler again, and an order can be put back into held_ while the loop runs.
        // Walking held_ itself would then repeat orders or use an invalid iterator.
        due.swap(held_);
        // Each order goes through the whole handler rather than straight to Grant, so one that was
        // held twice is granted the first time and only consumed the second.
        for (const auto& p : due) purchaseSucceededEvent(p);
    });
}

// held_ is left alone, so orders still waiting are handled at the first settled state change after
// the component is enabled again.
void IAPStoreManager::OnDisable() {
    connections_.clear();
    stateConnection_.Disconnect();
}

void IAPStoreManager::Start() {
    // The list is rebuilt from nothing, packs first and then offers. Entries without an id are
    // left out because ConsumeProduct and queryInventory pass these ids to the billing service as
    // they are.
    productIdentifiers.clear();
    for (const StoreItem& pack : storeItems_pack())
        if (!pack.PurchaseID.empty()) productIdentifiers.push_back(pack.PurchaseID);
    for (const Offers& offer : storeItems_SpecialOffers())
        if (!offer.bundleID.empty()) productIdentifiers.push_back(offer.bundleID);
    wl::Billing::Current().Initialise(Constants::configuration().INAPP_KEY);
    // Delays are in seconds from this point. Both calls read productIdentifiers, which is complete
    // by now, and the consume runs a second ahead of the query.
    Invoke("ConsumeProduct", 4);
    Invoke("queryInventory", 5);
}

void IAPStoreManager::ConsumeProduct() {
    // No single order is named: each call asks for every catalogue id to be consumed, so the grant
    // path does not have to say which product it has just handled.
    for (const std::string& id : productIdentifiers) wl::Billing::Current().ConsumeProduct(id);
}

void IAPStoreManager::queryInventory() { wl::Billing::Current().QueryInventory(productIdentifiers); }

void IAPStoreManager::PurchaseProduct(const std::string& productId) {
    currentProductKey = productId;
    wl::Debug::Log("Purchase ID :" + productId);
    // The indicator stays up until the billing service raises success or failure, and the handlers
    // of both hide it. The outcome arrives through those events, not from the call below.
    if (Toast* toast = Toast::current()) toast->ShowActivityIndicator();
    wl::Debug::Log("PurchaseProduct:ProductID:" + productId);
    wl::Billing::Current().PurchaseProduct(productId);
    wl::Debug::Log("STOREMANAGER: PurchaseProduct");
}

std::vector<wl::BillingProduct> IAPStoreManager::TestStoreProducts() {
    std::vector<wl::BillingProduct> out;
    auto data = Constants::gameData();
    if (!data) return out;
    // Pack prices are whole hundredths while offer prices are already in dollars. A pack with
    // Price 499 becomes 4.99 and then "$4.99"; an offer's newPrice of 4.99 is used undivided.
    for (const StoreItem& pack : data->iapData.storeItems_coins)
        if (!pack.PurchaseID.empty())
            out.push_back({pack.PurchaseID, pack.Name, reward_screens::Price("$", static_cast<float>(pack.Price) / 100.0f)});
    for (const Offers& offer : data->iapData.storeItem_SpecialOffer)
        out.push_back({offer.bundleID, "Special Offer " + std::to_string(offer.offerId), reward_screens::Price("$", offer.newPrice)});
    return out;
}

bool IAPStoreManager::WasGranted(const std::string& orderId) {
    const auto granted = GrantedOrders();
    return std::find(granted.begin(), granted.end(), orderId) != granted.end();
}

void IAPStoreManager::RecordGrant(const std::string& orderId) {
    auto granted = GrantedOrders();
    granted.push_back(orderId);
    // Trimming takes from the front, where the oldest ids are: with 65 entries the first one goes
    // and the newest 64 stay.
    if (granted.size() > kGrantsKept) granted.erase(granted.begin(), granted.end() - kGrantsKept);
    std::string list;
    for (const auto& id : granted) {
        if (!list.empty()) list += ' ';
        list += id;
    }
    wl::Stores::Settings().SetString(kGrantedOrdersKey, list);
}

void IAPStoreManager::purchaseSucceededEvent(const wl::BillingPurchase& purchase) {
    HideActivityIndicator();
    // This check comes before the one for a loading screen, so an order raised again is consumed
    // at once even during a load. It needs no screen, as nothing is paid out.
    if (WasGranted(purchase.orderId)) {
        wl::Debug::Log("GT>> Order " + purchase.orderId + " was granted before; consuming it only");
        ConsumeProduct();
        return;
    }
    if (!Settled(reward_screens::State())) {
        // This path neither records nor consumes the order; the state handler set up in OnEnable
        // sends it through here again once a screen is up.
        held_.push_back(purchase);
        return;
    }
    Grant(purchase);
}

void IAPStoreManager::Grant(const wl::BillingPurchase& purchase) {
    const std::string& id = purchase.productId;
    doesUserMadePurchase = true;
    // Clears the amounts left by an earlier purchase, so they cannot show up as part of this one.
    // For an offer, OfferPurchased fills them in again.
    if (GameManager::Instance) GameManager::Instance->currenPackagePurchased.UpdateValues(0, 0, 0);
    wl::Debug::Log("Purchase sucess " + id);
    // Written with the grant's own save, so the grant and the record of it land together.
    RecordGrant(purchase.orderId);
    SpecialOffersDetails* offers = SpecialOffersDetails::Instance.Get();
    // Offers are tried before packs, and the first match ends the grant, so an id listed both as
    // an offer and as a pack is paid out once. The position is passed along because OfferPurchased
    // looks the offer up by index.
    if (offers) {
        const auto& list = offers->offers();
        for (size_t i = 0; i < list.size(); ++i) {
            if (list[i].bundleID != id) continue;
            offers->OfferPurchased(id, purchase.receipt, purchase.signature, static_cast<int>(i));
            ConsumeProduct();
            return;
        }
    }
    if (StorePopup* store = wl::FindObjectOfType<StorePopup>()) {
        store->OnItemPurchased(id, purchase.receipt, purchase.signature);
    } else if (const StoreItem* pack = PackOf(id)) {
        StorePopup::GrantPack(*pack, id, purchase.receipt, purchase.signature);
    } else {
        wl::Debug::LogWarning("GT>> Order " + purchase.orderId + " is for " + id + ", which the catalogue does not sell");
    }
    ConsumeProduct();
}
