// The special offer's trigger, its 24-hour life and its grant.
#include "services/SpecialOffersDetails.h"

#include <cmath>

#include "core/Constants.h"
#include "core/GameData.h"
#include "core/GameManager.h"
#include "core/UserPrefs.h"
#include "platform/engine/Engine.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Random.h"
#include "platform/engine/base/Clock.h"
#include "platform/engine/base/Debug.h"
#include "services/AllGAEvents.h"
#include "services/GAManager.h"
#include "services/IAPStoreManager.h"
#include "services/RewardScreens.h"

const std::vector<Offers>& SpecialOffersDetails::offers() const {
    static const std::vector<Offers> none;
    auto data = Constants::gameData();
    return data ? data->iapData.storeItem_SpecialOffer : none;
}

void SpecialOffersDetails::OnEnable() {
    // Registration happens on enabling, so the same object can be switched off and on: it finds
    // itself in Instance and passes. Only a different object is destroyed.
    if (Instance && Instance.Get() != this) {
        wl::Destroy(gameObject());
        return;
    }
    Instance = this;
    if (!gameObject()->transform()->parent()) wl::DontDestroyOnLoad(gameObject());
}

void SpecialOffersDetails::OnDestroy() {
    if (Instance.Get() == this) Instance = nullptr;
}

void SpecialOffersDetails::Start() {
    // Increases made by MadeIncorrectWord are not carried over to a new object: its Start begins
    // again from the configured value.
    showSpecialOfferPanelAfterWord = Constants::showOfferAfterWord();
    wl::Debug::Log("GT>> DayCount: " + std::to_string(UserPrefs::getDayCount()) +
                   " , offer after: " + std::to_string(Constants::Day_AfterOffersWillDisplay()));
}

void SpecialOffersDetails::MadeIncorrectWord(int tryCount) {
    wl::Debug::Log("GT>> wrong word count= " + std::to_string(tryCount) + " , offer count= " +
                   std::to_string(currentOfferCount) + "/" + std::to_string(showSpecialOfferPanelAfterWord));
    // A tryCount of 0, or a day before offers begin, leaves the counter untouched, so such words
    // do not bring the next offer closer.
    if (tryCount == 0 || UserPrefs::getDayCount() < Constants::Day_AfterOffersWillDisplay()) return;
    ++currentOfferCount;
    if (currentOfferCount < showSpecialOfferPanelAfterWord) return;
    currentOfferCount = 0;
    // Each offer takes longer to earn than the last. With a threshold of 3 and a factor of 2, the
    // third counted word triggers and the next trigger needs 5 more, the eighth word in all.
    showSpecialOfferPanelAfterWord += Constants::increasingFactor();
    // The counter and threshold have already moved on by now. A trigger that falls while an offer
    // is running or the panel is open is therefore dropped, not postponed.
    if (!UserPrefs::isOfferAvailable && !wl::GameObject::Find("SpecialOffersPanel(Clone)"))
        reward_screens::SetState(GameState::SPECIALOFFER);
}

// More than a getter: when no valid offer is running it draws one, starts its 24 hours and saves.
// An empty result means the catalogue has no offers.
std::optional<Offers> SpecialOffersDetails::GetCurrentAvailableOffer() {
    const auto& list = offers();
    if (list.empty()) return std::nullopt;
    const wl::TimeSpan left = UserPrefs::currentOfferTime.Add(wl::TimeSpan::FromHours(24)) - wl::Clock::Now();
    wl::Debug::Log("GT>> " + std::to_string(left.Hours()) + " , " + std::to_string(left.Minutes()) + " , " +
                   std::to_string(left.Seconds()) + " , " + std::to_string(left.Milliseconds()));
    // The parts of a span share its sign, so none of them is above zero once time has run out. An
    // hour before the end Hours is 1 and the offer stands; an hour after it Hours is -1, the rest
    // are 0, and it is over.
    const bool over = left.Hours() <= 0 && left.Minutes() <= 0 && left.Seconds() <= 0 && left.Milliseconds() <= 0;
    // An index left over from a longer catalogue counts as no offer running.
    const bool known = UserPrefs::currentOfferNumber >= 0 && UserPrefs::currentOfferNumber < static_cast<int>(list.size());
    if (!UserPrefs::isOfferAvailable || over || !known) {
        // These three values belong together: the flag, the index and the start time that the next
        // call measures from. The upper bound of the draw is exclusive, so with 4 offers the index
        // is 0 to 3, and the same offer can come up again.
        UserPrefs::isOfferAvailable = true;
        UserPrefs::currentOfferNumber = wl::Random::Range(0, static_cast<int>(list.size()));
        UserPrefs::currentOfferTime = wl::Clock::Now();
    }
    UserPrefs::Save();
    return list[static_cast<size_t>(UserPrefs::currentOfferNumber)];
}

void SpecialOffersDetails::PurchaseBundle() {
    const auto& list = offers();
    const int i = UserPrefs::currentOfferNumber;
    // The stored index can be out of range for the present catalogue, so it is checked before use.
    // This method only starts the purchase; the goods are added in OfferPurchased once the order
    // is paid.
    if (i < 0 || i >= static_cast<int>(list.size())) {
        wl::Debug::LogWarning("GT>> No special offer to buy");
        return;
    }
    const Offers& offer = list[static_cast<size_t>(i)];
    reward_screens::LogDesign("GamePlay:OfferClicked:" + std::to_string(offer.offerId));
    IAPStoreManager::Instance()->PurchaseProduct(offer.bundleID);
    wl::Debug::Log("GT>> Bundle purchase: " + offer.bundleID);
}

void SpecialOffersDetails::OfferPurchased(const std::string& productId, const std::string& receipt,
                                          const std::string& signature, int index) {
    const auto& list = offers();
    if (index < 0 || index >= static_cast<int>(list.size())) return;
    const Offers& offer = list[static_cast<size_t>(index)];
    reward_screens::LogDesign("GamePlay:OfferSuccess:" + std::to_string(offer.offerId));
    // Rounded rather than cut off: 4.99 as a float times 100 lands just under 499, and a plain
    // cast would report 498.
    GAManager::Instance().LogBusinessEvent(static_cast<int>(std::lround(offer.newPrice * 100)),
                                           "Offer" + std::to_string(offer.offerId), productId, receipt, signature);
    // These feed the purchase confirmation only; the player's balances are raised directly in the
    // loop.
    int coins = 0, answers = 0, hints = 0;
    for (const Item& item : offer.items) {
        switch (item.itemType) {
            case ConsumableItems::COINS:
                AllGAEvents::Instance().ResourceEvent_OfferPurchased(item.amount);
                UserPrefs::AddCoins(item.amount);
                coins = item.amount;
                break;
            case ConsumableItems::ANSWERS:
                UserPrefs::totalAnswerCount += item.amount;
                answers = item.amount;
                break;
            case ConsumableItems::AUTOANSWER:
                UserPrefs::totalAutoCompleteCount += item.amount;
                // Auto-completes are reported as the package's hints figure.
                hints = item.amount;
                break;
        }
    }
    UserPrefs::ShowNextFbLoginPanelAtLevel = UserPrefs::playingLevel + 1;
    // Set before the state change, so whatever reacts to PURCHASESUCCESS finds this purchase's
    // amounts and not the zeros Grant put there.
    if (GameManager::Instance) GameManager::Instance->currenPackagePurchased.UpdateValues(coins, answers, hints);
    reward_screens::SetState(GameState::PURCHASESUCCESS);
    // Saved after all the items have been added, so one save covers the whole bundle.
    UserPrefs::Save();
    reward_screens::RefreshCounters();
}
