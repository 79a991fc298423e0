// TapdaqUIManager: starts the ad adapter, asks for the first rewarded video once the network is ready, and
// drives the two cross-promotion panels ("Overall" and "Category") from the game state.
#pragma once

#include "core/GameState.h"
#include "platform/engine/Component.h"
#include "platform/engine/Event.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Object.h"
#include "platform/ui/Image.h"
#include "services/TapdaqManager.h"

class TapdaqUIManager : public wl::Behaviour {
public:
    // Scene data: the panels and their pictures. Nothing in the game switches a panel on.
    wl::Ref<wl::Image> overallImg;
    wl::Ref<wl::Image> categoryImg;
    wl::Ref<wl::GameObject> Overall;
    wl::Ref<wl::GameObject> Category;
    wl::Ref<TapdaqManager> tapdaqManager;  // set on the first frame
    bool HiddenOverall = false;

    void GameStateChanged(GameState state);
    void TapdaqReady();
    void OnAdAvailableDelegate(AdTypes type, AdSizes size);
    // The consent answer is not used: every status goes to the network as unknown.
    void InitializeTapdaq(bool consent);
    void LoadInterstitialAd();
    void ShowOverAll();
    void HideOverAll();
    void ShowCategory();
    void ShowOverallLarge();
    // The panels' buttons.
    void GetitNowOverall();
    void GetitNowCategory();
    void CancelCategory();

protected:
    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;
    void Start() override;

private:
    TapdaqManager* Adapter();
    void SwitchOffCategory();
    wl::Routine RequestFirstRewardedVideo();
    wl::Connection stateConnection_;
};
