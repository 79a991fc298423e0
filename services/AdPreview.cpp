// The makers' ad preview: waits for the ad pacing, loads the asked kind through the adapter and shows it.
#include "services/AdPreview.h"

#include "platform/engine/Engine.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/base/Debug.h"
#include "services/AdsManager.h"

bool AdPreview::Begin(const std::string& kind) {
    AdTypes type;
    if (kind == "interstitial")
        type = AdTypes::Interstitial;
    else if (kind == "video")
        type = AdTypes::Video;
    else if (kind == "rewarded")
        type = AdTypes::Rewarded;
    else
        return false;
    wl::GameObject* go = wl::GameObject::Create("AdPreview");
    wl::DontDestroyOnLoad(go);
    go->AddComponent<AdPreview>()->kind = type;
    return true;
}

void AdPreview::Start() { StartCoroutine(LoadAndShow()); }

wl::Routine AdPreview::LoadAndShow() {
    // The scene that holds the ads builds them; the adapter is theirs, never one made here.
    co_await wl::WaitUntil{[] { return static_cast<bool>(AdsManager::Instance); }};
    wl::Ref<TapdaqManager> adapter(TapdaqManager::Instance());
    const AdTypes type = kind;
    auto loaded = [adapter, type] {
        if (!adapter) return false;
        switch (type) {
            case AdTypes::Video: return adapter->IsVideoAdLoaded;
            case AdTypes::Rewarded: return adapter->IsRewardedAdLoaded;
            default: return adapter->IsInterstitialAdLoaded;
        }
    };
    adapter->LoadAd(type);
    co_await wl::WaitUntil{loaded};
    if (!adapter) co_return;
    wl::Debug::Log(std::string("AdPreview: showing the ") + AdTypesName(type) + " ad");
    switch (type) {
        case AdTypes::Video: adapter->ShowVideo(); break;
        case AdTypes::Rewarded: adapter->ShowRewardedVideo(); break;  // a preview pays nothing
        default: adapter->ShowInterstitial(); break;
    }
    wl::Destroy(gameObject());
}
