// The store screen: set-up, packs, free coins, the offer's countdown and the counters' count-up.
#include "ui/StorePopup.h"

#include <cmath>

#include "core/Constants.h"
#include "core/GameManager.h"
#include "core/UserPrefs.h"
#include "platform/engine/Engine.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/RectTransform.h"
#include "platform/engine/Routine.h"
#include "platform/engine/Time.h"
#include "platform/engine/base/Clock.h"
#include "platform/engine/base/Debug.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"
#include "services/AdsManager.h"
#include "services/AllGAEvents.h"
#include "services/CoinMoveEffect.h"
#include "services/GAManager.h"
#include "services/IAPStoreManager.h"
#include "services/RewardScreens.h"
#include "services/SpecialOffersDetails.h"
#include "ui/MenuManager.h"
#include "ui/ShineEffect.h"
#include "ui/SoundManager.h"

using wl::GameObject;
using wl::Ref;
using namespace reward_screens;

namespace {

void Play(SoundNames sound, bool popupSource = false) {
    if (!SoundManager::Instance) return;
    if (popupSource)
        SoundManager::Instance->PlaySoundOnPopupSource(sound);
    else
        SoundManager::Instance->PlaySoundEffects(sound);
}

void SetText(const Ref<wl::Text>& text, const std::string& value) {
    if (text) text->SetText(value);
}

// Without a path it looks on t itself. A null transform or a path that is not found gives null, so
// lookups can be chained and tested once at the end.
wl::Text* TextIn(wl::Transform* t, const char* path = nullptr) {
    if (!t) return nullptr;
    wl::Transform* at = path ? t->Find(path) : t;
    return at ? at->gameObject()->GetComponent<wl::Text>() : nullptr;
}

// Gives null instead of reading past the end, which lets the pack list address the prefab's
// children by index.
wl::Transform* Child(wl::Transform* t, size_t i) {
    return t && i < t->children().size() ? t->children()[i] : nullptr;
}

// Reads the number back off a label, so the count-up starts from what the player sees. std::stoi
// throws on empty or non-numeric text, and that counts as 0.
int Shown(const Ref<wl::Text>& text) {
    if (!text) return 0;
    try {
        return std::stoi(text->text());
    } catch (...) {
        return 0;
    }
}

// Keeps pack names in one piece inside event names: "Big Pack" becomes "BigPack".
std::string NoBlanks(std::string s) {
    std::erase(s, ' ');
    return s;
}

// The offer is shown while its day has any time left (to the millisecond).
bool OfferRunning() {
    if (!UserPrefs::isOfferAvailable) return false;
    const wl::TimeSpan left = UserPrefs::currentOfferTime.Add(wl::TimeSpan::FromHours(24)) - wl::Clock::Now();
    // An offer stamped 10:00 runs until 10:00 the next day; with 300 ms left, only the last test
    // still holds it open.
    return left.Hours() > 0 || left.Minutes() > 0 || left.Seconds() > 0 || left.Milliseconds() > 0;
}

}  // namespace

void StorePopup::OnEnable() {
    IAPStoreManager::doesUserMadePurchase = false;
    // The handler holds a bare this, so the subscription must end in OnDisable.
    rewardConnection_ = AdsManager::rewardUser.Subscribe([this](RewardType type) { RewardUser(type); });
}

void StorePopup::OnDisable() { rewardConnection_.Disconnect(); }

// shinyList is emptied first because SetUpOffer and BuildPackList both append to it, and
// ShineRoutine starts last because it ends for good when it finds the list empty.
void StorePopup::Start() {
    if (UserPrefs::deviceIsIphoneX() && header) {
        header->SetSizeDelta({header->sizeDelta().x, headerHeight_IphoneX});
        // The height is cut relative to its current value, so running this twice on one panel
        // would shrink it twice.
        if (itemPanel) itemPanel->SetSizeDelta({itemPanel->sizeDelta().x, itemPanel->sizeDelta().y - 42});
    }
    shinyList.clear();
    if (wl::Transform* second = Child(topButtons.Get(), 1))
        if (auto* shine = second->gameObject()->GetComponentInChildren<ShineEffect>(true)) shinyList.push_back(shine);
    LogDesign("Store:Start");
    Play(SoundNames::STOREMENU, true);
    SetText(coinsTxt, std::to_string(UserPrefs::TotalCoins));
    SetText(ansText, std::to_string(UserPrefs::totalAnswerCount));
    SetText(hintText, std::to_string(UserPrefs::totalAutoCompleteCount));
    SetUpOffer();
    BuildPackList();
    StartCoroutine(ShineRoutine());
}

// Hides the offer panel when the time is up or no current offer is found; otherwise it fills the
// texts before showing the panel.
void StorePopup::SetUpOffer() {
    std::optional<Offers> offer;
    if (OfferRunning() && SpecialOffersDetails::Instance) offer = SpecialOffersDetails::Instance->GetCurrentAvailableOffer();
    if (!offer) {
        if (specialOffer_Panel) specialOffer_Panel->SetActive(false);
        return;
    }
    if (specialOffer_Banner && !offer->banner.empty()) specialOffer_Banner->SetSprite(offer->banner);
    for (const Item& item : offer->items) {
        const std::string amount = std::to_string(item.amount);
        switch (item.itemType) {
            case ConsumableItems::COINS: SetText(specialOffer_coinsTxt, amount); break;
            // AUTOANSWER items are what the store's labels call hints, and they are counted in
            // totalAutoCompleteCount; ANSWERS are a separate stock.
            case ConsumableItems::AUTOANSWER: SetText(specialOffer_hintsTxt, amount); break;
            case ConsumableItems::ANSWERS: SetText(specialOffer_ansTxt, amount); break;
        }
    }
    SetText(specialOffer_oldPriceTxt, Price("$ ", offer->oldPrice));
    SetText(specialOffer_purchaseButtonTxt, Price("$ ", offer->newPrice));
    if (specialOffer_Panel) specialOffer_Panel->SetActive(true);
    // Only an offer that is shown joins the shine rotation.
    if (specialOffer_Shine) shinyList.push_back(specialOffer_Shine);
}

// Makes one entry per pack from the prefab. The parts are found by child index (2 second banner, 3
// content rows, 4 first banner, 5 coin block, 6 price), so reordering the prefab's children breaks
// this. Earlier entries are not removed, so a second call would list the packs twice.
void StorePopup::BuildPackList() {
    if (!StoreList || !storeItemPrefab) return;
    for (const StoreItem& pack : IAPStoreManager::Instance()->storeItems_pack()) {
        GameObject* entry = wl::Instantiate(storeItemPrefab, StoreList.Get());
        wl::Transform* t = entry->transform();
        if (auto* button = entry->GetComponentInChildren<wl::Button>()) {
            Ref<StorePopup> self(this);
            button->onClick.RemoveAllListeners();
            // The listener owns a copy of the pack and a Ref to the store, which it tests because
            // the button may be pressed after the store is gone.
            button->onClick.AddListener([self, pack] {
                if (self) self->OnClickPurchase(pack);
            });
        }
        if (wl::Text* name = TextIn(t, "Name")) name->SetText(pack.Name);
        // 1. The first banner.
        wl::Transform* banner1 = Child(t, 4);
        if (banner1) {
            // The prefab's own picture stays when the pack names no banner or the sprite does not
            // load.
            if (auto* image = banner1->gameObject()->GetComponent<wl::Image>())
                if (!pack.Banner.empty() && wl::Resources::Load<wl::Sprite>(pack.Banner)) image->SetSprite(pack.Banner);
            if (pack.showBanner1) {
                if (wl::Text* text = TextIn(banner1, "Text")) text->SetText(pack.banner1Text);
            } else {
                banner1->gameObject()->SetActive(false);
            }
        }
        // 2. The second banner, or the coin-amount block in its place.
        wl::Transform* banner2 = Child(t, 2);
        wl::Transform* rows = Child(t, 3);
        wl::Transform* coinBlock = Child(t, 5);
        if (pack.showBanner2) {
            if (wl::Text* text = TextIn(banner2, "Text")) text->SetText(pack.banner2Text);
        } else {
            // Without a second banner the coin block stands in for the content rows. The rows are
            // still filled below, but stay unseen under their hidden parent.
            if (banner2) banner2->gameObject()->SetActive(false);
            if (rows) rows->gameObject()->SetActive(false);
            if (coinBlock) coinBlock->gameObject()->SetActive(true);
        }
        // 3. The content rows start hidden.
        for (size_t i = 0; i < 3; ++i)
            if (wl::Transform* row = Child(rows, i)) row->gameObject()->SetActive(false);
        if (auto* rt = entry->rectTransform()) rt->SetSizeDelta({rt->sizeDelta().x, 210});
        // A pack with at most one item has its coin block moved to height 0, keeping its
        // horizontal place.
        if (pack.items.size() <= 1 && coinBlock && coinBlock->AsRect())
            coinBlock->AsRect()->SetAnchoredPosition({coinBlock->AsRect()->anchoredPosition().x, 0});
        // 4. The entry's own picture.
        if (auto* image = entry->GetComponent<wl::Image>())
            if (!pack.Icon.empty() && wl::Resources::Load<wl::Sprite>(pack.Icon)) image->SetSprite(pack.Icon);
        // 5. The contents.
        int coins = 0;
        for (const StoreItem::Item& item : pack.items) {
            // Row 0 is for coins, row 1 for hints and row 2 for answers; only the kinds found in
            // the pack are switched back on.
            const size_t row = item.type == ConsumableItems::COINS ? 0 : item.type == ConsumableItems::AUTOANSWER ? 1 : 2;
            if (wl::Transform* r = Child(rows, row)) {
                r->gameObject()->SetActive(true);
                if (wl::Text* amount = TextIn(r, "Amount")) amount->SetText(std::to_string(item.amount));
            }
            if (item.type == ConsumableItems::COINS) coins = item.amount;
        }
        // Shows 0 when the pack holds no coins.
        if (wl::Text* amount = TextIn(Child(coinBlock, 2))) amount->SetText(std::to_string(coins));
        // 6. The price.
        if (wl::Transform* price = Child(t, 6)) {
            std::string label;
            switch (pack.itemType) {
                case StoreItem::ItemType::Free: label = "FREE"; break;
                case StoreItem::ItemType::AutoAnswer:
                case StoreItem::ItemType::Answer: label = "<color=yellow>50 Coins</color>"; break;
                default:
                    // Price is in hundredths, so 499 is passed on as 4.99. Only packs that reach
                    // this default case add their shine to the rotation.
                    label = Price("$", static_cast<float>(pack.Price) / 100.0f);
                    if (auto* shine = price->gameObject()->GetComponentInChildren<ShineEffect>(true))
                        shinyList.push_back(shine);
                    break;
            }
            if (wl::Text* text = TextIn(price, "Label")) text->SetText(label);
        }
        // 7. The second banner is drawn on top.
        if (banner2) banner2->SetAsLastSibling();
    }
}

// Plays one shine every three seconds, in list order and round again, until no shine is left.
wl::Routine StorePopup::ShineRoutine() {
    size_t index = 0;
    while (true) {
        // Entries can be destroyed during the wait, so dead references are dropped before the next
        // one is used.
        std::erase_if(shinyList, [](const Ref<ShineEffect>& s) { return !s; });
        if (shinyList.empty()) co_return;
        // Brings the index back into range after the list has shrunk: index 4 with 3 left becomes
        // 1.
        index %= shinyList.size();
        shinyList[index]->Play();
        co_await wl::WaitForSeconds{3};
        if (shinyList.empty()) co_return;
        index = (index + 1) % shinyList.size();
    }
}

void StorePopup::OnClickPurchase(const StoreItem& pack) {
    Play(SoundNames::BUTTONCLICK);
    // Free coins are earned by watching a video, so no purchase is started; the grant comes later
    // through RewardUser.
    if (pack.itemType == StoreItem::ItemType::Free) {
        if (AdsManager::Instance) AdsManager::Instance->ShowRewardedVideo(RewardType::Store_FreeCoins);
        return;
    }
    LogDesign("Store:" + NoBlanks(pack.Name) + ":Click");
    // Stored before the purchase starts, because OnItemPurchased compares the incoming product
    // with it.
    currentPurchasedItem = pack;
    wl::Debug::Log("GT>> PurchaeItemFromStore With ID : " + pack.PurchaseID);
    IAPStoreManager::Instance()->PurchaseProduct(pack.PurchaseID);
}

void StorePopup::OnButtonClick(const std::string& name) {
    if (name != "Free") return;
    LogDesign("Store:FreeCoins");
    if (AdsManager::Instance) AdsManager::Instance->ShowRewardedVideo(RewardType::Store_FreeCoins);
}

void StorePopup::OnClickBack() {
    if (MenuManager::Instance) MenuManager::Instance->Previous();
}

void StorePopup::RewardUser(RewardType type) {
    // The event is raised for rewards of other screens too, and those are not the store's to pay.
    if (type != RewardType::Store_FreeCoins) return;
    LogDesign("Store:FreeCoinsAvailed");
    Play(SoundNames::COINS);
    UserPrefs::AddCoins(Constants::coinReward_FreeCoins());
    AllGAEvents::Instance().ResourceEvent_StoreFreeCoin(Constants::coinReward_FreeCoins());
    UserPrefs::Save();
    StartCountUp();
    RefreshCounters();
}

// Adds the pack's items to the player's totals and reports the purchase. The amounts are recorded
// on the GameManager before the state changes, since the confirmation panel reads them when it
// starts and closes at once if they are all zero.
void StorePopup::GrantPack(const StoreItem& pack, const std::string& productId, const std::string& receipt,
                           const std::string& signature) {
    LogDesign("Store:" + NoBlanks(pack.Name) + ":Success");
    GAManager::Instance().LogBusinessEvent(pack.Price, pack.Name, productId, receipt, signature);
    int coins = 0, answers = 0, hints = 0;
    for (const StoreItem::Item& item : pack.items) {
        switch (item.type) {
            case ConsumableItems::COINS:
                UserPrefs::AddCoins(item.amount);
                AllGAEvents::Instance().ResourceEvent_StoreItemPurchased(item.amount);
                coins = item.amount;
                break;
            case ConsumableItems::AUTOANSWER:
                UserPrefs::totalAutoCompleteCount += item.amount;
                hints = item.amount;
                break;
            case ConsumableItems::ANSWERS:
                UserPrefs::totalAnswerCount += item.amount;
                answers = item.amount;
                break;
        }
    }
    UserPrefs::ShowNextFbLoginPanelAtLevel = UserPrefs::playingLevel + 1;
    if (GameManager::Instance) GameManager::Instance->currenPackagePurchased.UpdateValues(coins, answers, hints);
    SetState(GameState::PURCHASESUCCESS);
    UserPrefs::Save();
    RefreshCounters();
}

void StorePopup::OnItemPurchased(const std::string& productId, const std::string& receipt, const std::string& signature) {
    // The pack last clicked, unless the order is for another one (an order of an earlier run, raised again).
    if (!currentPurchasedItem || currentPurchasedItem->PurchaseID != productId) {
        const StoreItem* pack = IAPStoreManager::Instance()->PackOf(productId);
        // A product that belongs to no pack grants nothing, and the pack last clicked stays as it
        // was.
        if (!pack) return;
        currentPurchasedItem = *pack;
    }
    GrantPack(*currentPurchasedItem, productId, receipt, signature);
    StartCountUp();
}

void StorePopup::StartCountUp() {
    // Two count-ups would write to the same labels, so the running one is stopped; the new one
    // goes on from the number then shown.
    if (coinFillerRoutine) StopCoroutine(coinFillerRoutine);
    coinFillerRoutine = StartCoroutine(CoinFiller());
}

// Counts the labels from their shown values to the player's totals, with coins deciding how long
// it runs. The totals themselves were already changed by the caller, so stopping this midway loses
// nothing but the display.
wl::Routine StorePopup::CoinFiller() {
    float coins = static_cast<float>(Shown(coinsTxt));
    float hints = static_cast<float>(Shown(hintText));
    float answers = static_cast<float>(Shown(ansText));
    // The speed equals the distance, so hints and answers need about one second whatever the
    // amount: from 10 to 13 answers it is 3 per second.
    const float answerSpeed = std::fabs(static_cast<float>(UserPrefs::totalAnswerCount) - answers);
    const float hintSpeed = std::fabs(static_cast<float>(UserPrefs::totalAutoCompleteCount) - hints);
    const float difference = static_cast<float>(UserPrefs::TotalCoins) - coins;
    // Coins fly only when the total is above the number shown.
    if (difference > 0 && CoinMoveEffect::Instance && coinEffectStart && coinEffectEnd)
        CoinMoveEffect::Instance->StartAnimation(CoinMoveEffect::ItemType::Coins, 5, coinEffectStart.Get(),
                                                 coinEffectEnd.Get(), 0);
    co_await wl::WaitForSeconds{0.5f};
    // A large gain is counted faster: 300 more coins at 500 per second take about 0.6 s.
    if (difference > 150) speed = 500;
    // Compares with the live total, so coins added or spent during the count are followed too.
    // When the coins already match, as with a pack of hints only, the loop is skipped.
    while (static_cast<int>(std::lround(coins)) != UserPrefs::TotalCoins) {
        co_await wl::WaitForFixedUpdate{};
        const float step = wl::Time::fixedDeltaTime();
        coins = wl::Mathf::MoveTowards(coins, static_cast<float>(UserPrefs::TotalCoins), step * speed);
        hints = wl::Mathf::MoveTowards(hints, static_cast<float>(UserPrefs::totalAutoCompleteCount), step * hintSpeed);
        answers = wl::Mathf::MoveTowards(answers, static_cast<float>(UserPrefs::totalAnswerCount), step * answerSpeed);
        SetText(coinsTxt, std::to_string(std::lround(coins)));
        SetText(hintText, std::to_string(std::lround(hints)));
        SetText(ansText, std::to_string(std::lround(answers)));
    }
    // The loop ends with the coins, perhaps before hints and answers arrive, so the exact totals
    // are written at the end.
    SetText(hintText, std::to_string(UserPrefs::totalAutoCompleteCount));
    SetText(ansText, std::to_string(UserPrefs::totalAnswerCount));
    SetText(coinsTxt, std::to_string(UserPrefs::TotalCoins));
}

void StorePopup::Update() {
    if (!UserPrefs::isOfferAvailable) return;
    const wl::TimeSpan left = UserPrefs::currentOfferTime - wl::Clock::Now() + wl::TimeSpan::FromHours(24);
    SetText(specialOffer_TimerTxt, "AVAILABLE TILL : " + Clock(left));
    // Less than one whole second left counts as over here. Clearing the flag makes the next frame
    // return at the top, so the save and the hiding are not repeated.
    if (left.Hours() <= 0 && left.Minutes() <= 0 && left.Seconds() <= 0) {
        UserPrefs::isOfferAvailable = false;
        UserPrefs::Save();
        if (specialOffer_Panel) specialOffer_Panel->SetActive(false);
    }
}
