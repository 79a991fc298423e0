// The game's own ad network: full-screen house ads (our daily challenge, reward wheel, store and word-list
// cards) with a countdown, a close button and a call to action, on a canvas above everything else.
//
// Inventory and latency are settings: a load finds an ad with probability `fillRate`, answered after
// `loadDelaySeconds`; the draws come from the network's own generator, never from the engine's global one.
// Every callback arrives through Post(), so never in the frame of the request. Main thread only.
//
// A shown ad plays for its format's length with the seconds left on screen; its close button shows after
// `closeAfterSeconds` (a rewarded video's at once). When the time is up the ad stays on the screen with
// its close button, as a finished video does; only the player's close (or a replaced network) takes it
// away. A rewarded video raises onRewardValidated when it plays to its end; closing it earlier is a
// plain close.
#pragma once

#include <cstdint>
#include <map>
#include <string>

#include "platform/engine/Object.h"
#include "platform/sdk/AdNetwork.h"

namespace wl {

class GameObject;
class HouseAdScreen;

struct HouseAdSettings {
    float fillRate = 1;            // 0..1: the chance that a load finds an ad
    float loadDelaySeconds = 0.5;  // from a load (or the initialisation) to its answer
    uint64_t seed = 1;             // of the network's own generator (fill draws)
};

class HouseAdNetwork final : public AdNetwork {
public:
    // How each kind of ad plays.
    struct Format {
        const char* adType;       // "INTERSTITIAL", "VIDEO", "REWARD_AD"
        float seconds;            // the countdown's length
        float closeAfterSeconds;  // when the close button shows
        bool rewarded;            // raises onRewardValidated when it plays to its end
        bool moving;              // plays like a video (progress bar, slow zoom)
    };
    static const Format kInterstitial;
    static const Format kVideo;
    static const Format kRewardedVideo;

    // One of our own creatives: the art ("sprites/<sprite>", on "sprites/<sprite>_bg"), the call to action
    // with its button sprite and the palette colour of its label's rim, and the sponsor line.
    struct Creative {
        const char* sprite;
        const char* action;
        const char* button;
        const char* buttonRim;
        const char* sponsor;
    };
    static constexpr int kCreativeCount = 4;
    static const Creative kCreatives[kCreativeCount];

    // Far above the game's own canvases (its fade sits at 1000).
    static constexpr int kSortingOrder = 32000;
    // Names of the shown ad's objects (the ad's root is a kept-alive root canvas).
    static constexpr const char* kScreenName = "HouseAd";
    static constexpr const char* kCloseButtonName = "AdCloseButton";
    static constexpr const char* kActionButtonName = "AdActionButton";
    static constexpr const char* kCountdownName = "AdCountdown";
    // The ad's jingle, played when an ad displays and sound is allowed.
    static constexpr const char* kJingle = "audio/twinkle";

    explicit HouseAdNetwork(HouseAdSettings settings = {});
    ~HouseAdNetwork() override;

    void Initialise(const AdPrivacy& privacy) override;
    void LoadInterstitial(const std::string& tag) override { Load(kInterstitial, tag); }
    void LoadVideo(const std::string& tag) override { Load(kVideo, tag); }
    void LoadRewardedVideo(const std::string& tag) override { Load(kRewardedVideo, tag); }
    void ShowInterstitial(const std::string& tag) override { Show(kInterstitial, tag); }
    void ShowVideo(const std::string& tag) override { Show(kVideo, tag); }
    void ShowRewardedVideo(const std::string& tag) override { Show(kRewardedVideo, tag); }
    bool IsReady(const std::string& tag) const override { return loaded_.count(tag) > 0; }
    bool IsShowing() const override;
    void SetSoundAllowed(bool allowed) override;

    const HouseAdSettings& settings() const { return settings_; }
    bool soundAllowed() const { return soundAllowed_; }
    // The shown ad's root object, or null.
    GameObject* screen() const;

private:
    friend class HouseAdScreen;
    void Load(const Format& format, const std::string& tag);
    void Show(const Format& format, const std::string& tag);
    double NextUnit();  // 0 <= x < 1 from the network's own generator
    // From the shown ad.
    void OnClicked(const AdEvent& ad);
    void OnPlayedToEnd(const AdEvent& ad, bool rewarded);
    void OnClosed(const AdEvent& ad);

    HouseAdSettings settings_;
    uint64_t rngState_;
    bool soundAllowed_ = true;
    int nextCreative_ = 0;
    std::map<std::string, int> loaded_;  // tag -> creative of its loaded ad
    bool opening_ = false;               // a show was accepted and its screen is not up yet
    Ref<HouseAdScreen> screen_;
};

}  // namespace wl
