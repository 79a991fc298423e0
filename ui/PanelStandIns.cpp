/*
 * Answers the panels' questions about sharing and the special offer without doing either. The
 * install checks return true, so a caller that asks them goes on to share, which ends in a log
 * line. Only the offer lookup reads game data, picking one catalogue entry by the current offer
 * number.
 */
#include "ui/PanelStandIns.h"

#include <algorithm>

#include "core/Constants.h"
#include "core/GameData.h"
#include "core/UserPrefs.h"
#include "platform/engine/base/Debug.h"

bool ShareStandIn::isFBInstall() {
    wl::Debug::Log("GT>> Sharing is not built yet: the social app counts as installed");
    return true;
}

bool ShareStandIn::isTwitterInstall() {
    wl::Debug::Log("GT>> Sharing is not built yet: the social app counts as installed");
    return true;
}

std::string ShareStandIn::GetFBDownloadPath() { return ""; }
std::string ShareStandIn::GetTwitterDownloadPath() { return ""; }

void ShareStandIn::OnShareBtnClick(int index) {
    wl::Debug::Log("GT>> Sharing is not built yet: share " + std::to_string(index) + " shared nothing");
}

std::optional<Offers> OfferStandIn::GetCurrentAvailableOffer() {
    auto data = Constants::gameData();
    if (!data) return std::nullopt;
    const auto& offers = data->iapData.storeItem_SpecialOffer;
    if (offers.empty()) return std::nullopt;
    // A number outside the catalogue still gives an offer: with 3 offers, 7 becomes index 2 and -1
    // becomes index 0. The empty case must be ruled out first, as the upper bound would be -1.
    const int i = std::clamp(UserPrefs::currentOfferNumber, 0, static_cast<int>(offers.size()) - 1);
    return offers[static_cast<size_t>(i)];
}

void OfferStandIn::PurchaseBundle() {
    wl::Debug::Log("GT>> The store is not built yet: the special offer was not bought and nothing was charged");
}
