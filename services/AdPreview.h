// AdPreview: a makers' tool that puts one full-screen ad on the screen once the game's ads are up, so an ad
// can be looked at and captured (the --ad-preview option). Not part of play.
#pragma once

#include <string>

#include "platform/engine/Component.h"
#include "services/TapdaqManager.h"

class AdPreview : public wl::Behaviour {
public:
    // "interstitial", "video" or "rewarded"; false for anything else.
    static bool Begin(const std::string& kind);

    AdTypes kind = AdTypes::Interstitial;

protected:
    void Start() override;

private:
    wl::Routine LoadAndShow();
};
