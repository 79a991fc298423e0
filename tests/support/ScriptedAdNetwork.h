// A scripted ad network for tests: records every request in order and lets the test raise each callback.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "platform/sdk/AdNetwork.h"

namespace wltest {

class ScriptedAdNetwork final : public wl::AdNetwork {
public:
    // "init", "load <tag>", "show <tag>", in the order they were asked for.
    std::vector<std::string> requests;
    std::string showing;  // the tag on screen, empty when none
    bool soundAllowed = true;

    // Installs a new network as the current one; install it before the ad adapter wakes, which listens to the
    // network current at that moment. Valid until the next reset of the statics.
    static ScriptedAdNetwork& Install() {
        auto made = std::make_unique<ScriptedAdNetwork>();
        ScriptedAdNetwork& ref = *made;
        wl::AdNetwork::Install(std::move(made));
        return ref;
    }

    void Initialise(const wl::AdPrivacy&) override { requests.push_back("init"); }
    void LoadInterstitial(const std::string& tag) override { requests.push_back("load " + tag); }
    void LoadVideo(const std::string& tag) override { requests.push_back("load " + tag); }
    void LoadRewardedVideo(const std::string& tag) override { requests.push_back("load " + tag); }
    void ShowInterstitial(const std::string& tag) override { Show(tag); }
    void ShowVideo(const std::string& tag) override { Show(tag); }
    void ShowRewardedVideo(const std::string& tag) override { Show(tag); }
    bool IsReady(const std::string&) const override { return false; }
    bool IsShowing() const override { return !showing.empty(); }
    void SetSoundAllowed(bool allowed) override { soundAllowed = allowed; }

    // The requests so far, which are then forgotten.
    std::vector<std::string> Take() {
        std::vector<std::string> out;
        out.swap(requests);
        return out;
    }

    // The network's ad type text of one of the game's placement tags.
    static std::string TypeOf(const std::string& tag) {
        if (tag == "iadvert") return "INTERSTITIAL";
        if (tag == "vadvert") return "VIDEO";
        if (tag == "radvert") return "REWARD_AD";
        return "NATIVE_AD";
    }
    wl::AdEvent EventOf(const std::string& tag, std::string message = {}) { return {TypeOf(tag), tag, std::move(message)}; }

    void Configured() { onConfigurationLoaded.Invoke(); }
    void Available(const std::string& tag) { onAdAvailable.Invoke(EventOf(tag)); }
    void NotAvailable(const std::string& tag) { onAdNotAvailable.Invoke(EventOf(tag, "No inventory")); }
    // Will display, then did display.
    void Display(const std::string& tag) {
        onAdWillDisplay.Invoke(EventOf(tag));
        onAdDidDisplay.Invoke(EventOf(tag));
    }
    void Close(const std::string& tag) {
        if (showing == tag) showing.clear();
        onAdClosed.Invoke(EventOf(tag));
    }

private:
    void Show(const std::string& tag) {
        requests.push_back("show " + tag);
        showing = tag;
    }
};

}  // namespace wltest
