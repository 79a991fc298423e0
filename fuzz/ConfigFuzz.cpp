// The configuration asset with its store catalogue, read the way the game reads it at start (from its file in
// the packaged data), then every tuned number, store link and catalogue entry asked for as the screens do.
#include <cmath>

#include "core/Constants.h"
#include "fuzz/FuzzSupport.h"
#include "platform/engine/Application.h"
#include "platform/engine/Resources.h"
#include "platform/engine/base/Statics.h"
#include "platform/sdk/OpenLink.h"
#include "platform/ui/RichText.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const auto& dir = wlfuzz::Fresh();
    wlfuzz::WriteFile(dir / (std::string(Constants::GameDataPath) + ".json"), wlfuzz::Text(data, size));
    wl::ResetAllStatics();
    wl::Resources::UnloadAll();
    wl::Application::SetDataPath(dir.string());

    auto asset = Constants::gameData();
    const GameConfiguration& c = Constants::configuration();
    WL_FUZZ_CHECK(c.subLevelsInLevel >= 1 && c.subLevelsInLevel <= GameConfiguration::kMostSubLevels,
                  "a chapter holds at least one task");
    WL_FUZZ_CHECK(std::isfinite(c.connectingLineWidth), "the line width is a number");
    (void)Constants::GetDoubleRewardAmount(Constants::coinReward_OnCompleteLevel(), 3);
    for (const std::string& link : {Constants::iOS_SHARE_LINK(), Constants::ANDROID_SHARE_LINK(),
                                    Constants::ANDROID_RATEUS_LINK(), Constants::AMAZON_RATEUS_LINK(),
                                    Constants::Privacy_Policy_Link_Android(), c.Privacy_Policy_Link_iOS,
                                    c.FACEBOOK_LINK, c.TWITTER_LINK})
        (void)wl::OpenLink::ToWebUrl(link);
    if (!asset) return 0;
    for (const StoreItem& pack : asset->iapData.storeItems_coins) {
        (void)wl::RichText::Parse(pack.Name, 36);
        (void)wl::RichText::Parse(pack.banner1Text, 36);
        (void)wl::RichText::Parse(pack.banner2Text, 36);
        (void)wl::Resources::LoadJson(pack.Icon);  // sprite paths stay inside the data folder
        for (const auto& item : pack.items) WL_FUZZ_CHECK(static_cast<int>(item.type) >= 0 && static_cast<int>(item.type) <= 2, "a known item");
    }
    for (const Offers& offer : asset->iapData.storeItem_SpecialOffer) {
        WL_FUZZ_CHECK(std::isfinite(offer.oldPrice) && std::isfinite(offer.newPrice), "offer prices are numbers");
        (void)wl::Resources::LoadJson(offer.banner);
    }
    return 0;
}
