// SpecialOffersDetails: when a special offer is shown (after a number of wrong words that grows each time), which
// offer is current for its 24 hours, buying it and granting it.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "core/Offers.h"
#include "platform/engine/Component.h"
#include "platform/engine/Object.h"

// Exactly one, kept across scene loads; a second copy destroys its object when it is enabled. The wrong-word
// counter and its threshold live in memory and start again with every run; the running offer is in UserPrefs.
class SpecialOffersDetails : public wl::Behaviour {
public:
    static inline wl::Ref<SpecialOffersDetails> Instance;

    int currentOfferCount = 0;
    int showSpecialOfferPanelAfterWord = 0;

    const std::vector<Offers>& offers() const;

    // Called by the level flows on every change of their wrong-word count (0 when they reset it).
    void MadeIncorrectWord(int tryCount);
    // The running offer, starting a new one when none runs or the last one's day is over; none when the catalogue
    // has no offers.
    std::optional<Offers> GetCurrentAvailableOffer();
    void PurchaseBundle();
    // Grants the offer at `index` (the one whose product was paid for).
    void OfferPurchased(const std::string& productId, const std::string& receipt, const std::string& signature,
                        int index);

protected:
    void OnEnable() override;
    void Start() override;
    void OnDestroy() override;
};
