// The adapter's start, the first rewarded-video request and the two cross-promotion panels.
#include "services/TapdaqUIManager.h"

#include "core/GameManager.h"
#include "core/LevelManager.h"
#include "core/Reference.h"
#include "core/UserPrefs.h"
#include "platform/engine/base/Debug.h"

using wl::Debug;

// Looks the adapter up again whenever the kept reference is empty, for example after the adapter
// was destroyed. Callers use the result without a null check, so they rely on Instance() finding
// or making one.
TapdaqManager* TapdaqUIManager::Adapter() {
    if (!tapdaqManager) tapdaqManager = TapdaqManager::Instance();
    return tapdaqManager.Get();
}

void TapdaqUIManager::Awake() { HiddenOverall = true; }

void TapdaqUIManager::OnEnable() {
    wl::Ref<TapdaqUIManager> self(this);
    stateConnection_ = GameManager::onStateChange.Subscribe([self](GameState s) {
        if (self) self->GameStateChanged(s);
    });
}

void TapdaqUIManager::OnDisable() { stateConnection_ = wl::Connection(); }

void TapdaqUIManager::Start() { InitializeTapdaq(false); }

// The two callbacks go into static slots of TapdaqManager, which can outlive this object; that is
// why each tests its reference before the call. The bool parameter is not used.
void TapdaqUIManager::InitializeTapdaq(bool) {
    tapdaqManager = TapdaqManager::Instance();
    wl::Ref<TapdaqUIManager> self(this);
    tapdaqManager->InitTapdaq(
        [self](AdTypes type, AdSizes size) {
            if (self) self->OnAdAvailableDelegate(type, size);
        },
        [self] {
            if (self) self->TapdaqReady();
        });
}

// Reached through NotifyTapdaqReady once the network's configuration has loaded, so the first load
// request is never sent before that.
void TapdaqUIManager::TapdaqReady() { StartCoroutine(RequestFirstRewardedVideo()); }

wl::Routine TapdaqUIManager::RequestFirstRewardedVideo() {
    // No request is sent if the adapter already holds a rewarded ad. The wait below comes after
    // the request and does not delay it.
    if (TapdaqManager* adapter = Adapter(); !adapter->IsRewardedAdReady()) adapter->LoadAd(AdTypes::Rewarded);
    co_await wl::WaitForSeconds{2};
}

// Only writes to the debug log; neither panel changes here.
void TapdaqUIManager::OnAdAvailableDelegate(AdTypes type, AdSizes size) {
    Debug::Log(std::string("gt >> OnAdAvailableDelegate adtype ") + AdTypesName(type) + " adsize : " + AdSizesName(size));
    Debug::Log(std::string("gt >> OnAdAvailableDelegate(Inside) Hidden ") + (HiddenOverall ? "True" : "False"));
}

void TapdaqUIManager::SwitchOffCategory() {
    if (Category && Category->activeInHierarchy()) Category->SetActive(false);
}

// The main menu asks for the overall panel and closes the category panel; states not named here
// close both.
void TapdaqUIManager::GameStateChanged(GameState state) {
    switch (state) {
        case GameState::MAINMENU:
            ShowOverAll();
            SwitchOffCategory();
            break;
        case GameState::LEVELCOMPLETE:
        case GameState::WORDCOMPLETE:
            HideOverAll();  // the category panel keeps its state over the result screens
            break;
        default:
            HideOverAll();
            SwitchOffCategory();
            break;
    }
}

void TapdaqUIManager::ShowOverAll() {
    TapdaqManager* adapter = Adapter();
    // While the large overall slot is empty the method ends here, and both the panel and
    // HiddenOverall stay as they were.
    if (!adapter->IsCPLoaded(AdTypes::CPOverAll, AdSizes::Large)) return;
    Debug::Log("ShowOverall");
    adapter->ShowCrosspromotionAd(overallImg.Get(), AdTypes::CPOverAll, AdSizes::Large);
    if (Overall) Overall->SetActive(false);
    HiddenOverall = false;
}

void TapdaqUIManager::HideOverAll() {
    // HiddenOverall changes only if the panel was really on, so repeated calls do nothing.
    if (Overall && Overall->activeSelf()) {
        Overall->SetActive(false);
        HiddenOverall = true;
    }
}

void TapdaqUIManager::ShowCategory() {
    Debug::Log("Tapdaq : Show Category");
    Adapter()->ShowCrosspromotionAd(categoryImg.Get(), AdTypes::CPCategory, AdSizes::Large);
    if (Category) Category->SetActive(false);
}

void TapdaqUIManager::ShowOverallLarge() {
    Debug::Log("Tapdaq : Show Overall large");
    Adapter()->ShowCrosspromotionAd(categoryImg.Get(), AdTypes::CPOverAll, AdSizes::Large);  // the category panel's image
    if (Category) Category->SetActive(false);
}

void TapdaqUIManager::GetitNowOverall() { Adapter()->CrosspromotionAction("GetItNow", AdTypes::CPOverAll); }

namespace {
// The category panel stands at the end of a level; closing it, either way, lets the level finish go on.
void LevelFinishGoesOn() {
    // Any step of this lookup can come up empty: no Reference, no flow, or a flow whose object has
    // no LevelManager. Then only a log line is written.
    LevelFlow* flow = Reference::Instance ? Reference::Instance->levelManager.Get() : nullptr;
    if (LevelManager* career = flow ? flow->GetComponent<LevelManager>() : nullptr)
        career->CategoryOrOverallShown();
    else
        Debug::Log("TapdaqUIManager: no level flow in this scene to go on with");
}
}  // namespace

void TapdaqUIManager::GetitNowCategory() {
    // The level's parity picks the type reported: level 12 counts as a category click, level 13 as
    // an overall click. Both open the same link.
    Adapter()->CrosspromotionAction("GetItNow", UserPrefs::currentLevel % 2 == 0 ? AdTypes::CPCategory : AdTypes::CPOverAll);
    if (Category) Category->SetActive(false);
    LevelFinishGoesOn();
}

void TapdaqUIManager::CancelCategory() {
    // The panel goes first, so the level finish continues with it already closed.
    if (Category) Category->SetActive(false);
    LevelFinishGoesOn();
}

void TapdaqUIManager::LoadInterstitialAd() {
    TapdaqManager* adapter = Adapter();
    // LoadInterstitial makes the same check; testing here also spares its log lines.
    if (!adapter->IsInterstitialAdLoaded) adapter->LoadAd(AdTypes::Interstitial);
}
