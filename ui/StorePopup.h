// StorePopup: the store screen. The pack list built from the catalogue, the free-coins button, the special offer
// with its 24-hour countdown, the counters with their count-up and a shine that moves from button to button.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "core/RewardType.h"
#include "core/StoreItem.h"
#include "platform/engine/Component.h"
#include "platform/engine/Event.h"
#include "platform/engine/Object.h"
#include "platform/engine/Resources.h"
#include "ui/ShineEffect.h"

namespace wl {
class Image;
class Text;
class Transform;
class RectTransform;
}  // namespace wl


// Lives with the store pop-up. A pack entry of `storeItemPrefab` has, by child index: 2 the second banner, 3 the
// content rows (0 coins, 1 auto-answers, 2 answers, each with an "Amount" text), 4 the first banner (image and
// "Text"), 5 the coin-amount block (its child 2 the amount text), 6 the price button ("Label", maybe a shine).
class StorePopup : public wl::Behaviour {
public:
    wl::Ref<wl::Transform> StoreList;
    wl::TemplateRef storeItemPrefab;
    wl::Ref<wl::Text> coinsTxt, hintText, ansText;
    wl::Ref<wl::GameObject> specialOffer_Panel;
    wl::Ref<wl::Image> specialOffer_Banner;
    wl::Ref<wl::Text> specialOffer_TimerTxt, specialOffer_coinsTxt, specialOffer_hintsTxt, specialOffer_ansTxt,
        specialOffer_oldPriceTxt, specialOffer_purchaseButtonTxt;
    wl::Ref<ShineEffect> specialOffer_Shine;
    wl::Ref<wl::Transform> coinEffectStart, coinEffectEnd;
    float speed = 1;  // count-up, coins per second
    wl::Ref<wl::RectTransform> header, itemPanel;
    float headerHeight_IphoneX = 0;
    // The top button group; the second element's shine joins the rotation.
    wl::Ref<wl::Transform> topButtons;
    std::vector<wl::Ref<ShineEffect>> shinyList;
    std::optional<StoreItem> currentPurchasedItem;

    void OnButtonClick(const std::string& name);
    void OnClickBack();
    void OnClickPurchase(const StoreItem& pack);
    // Grants the pack that was paid for (the one last clicked, or the catalogue's pack of that product).
    void OnItemPurchased(const std::string& productId, const std::string& receipt, const std::string& signature);
    // The grant itself, also for a pack paid while no store screen is open.
    static void GrantPack(const StoreItem& pack, const std::string& productId, const std::string& receipt,
                          const std::string& signature);
    void RewardUser(RewardType type);
    void StartCountUp();

protected:
    void OnEnable() override;
    void OnDisable() override;
    void Start() override;
    void Update() override;

private:
    void SetUpOffer();
    void BuildPackList();
    wl::Routine CoinFiller();
    wl::Routine ShineRoutine();

    wl::RoutineHandle coinFillerRoutine;
    wl::Connection rewardConnection_;
};
