// The pop-up panel registry: one panel per state, replaced or kept as each entry says.
#include "ui/SubMenuManager.h"

#include "core/GameManager.h"
#include "platform/engine/Engine.h"
#include "platform/engine/base/Debug.h"
#include "platform/engine/base/Statics.h"
#include "ui/PopUp.h"

namespace {
// Turns each game-state change into the panel registered for that state. Awake keeps one instance
// across scene loads and derives a name list from the registry. While the component is enabled,
// its subscription passes new states to SwitchMenu, which finds the entry, retires the panel on
// show and then adopts a live panel or instantiates the template. currentSubMenu carries the
// result over to the next switch.
wl::StaticReset resetSubMenuManager{[] { SubMenuManager::Instance = nullptr; }};
}

void SubMenuManager::Awake() {
    if (Instance && Instance.Get() != this) {
        wl::Destroy(gameObject());
        return;
    }
    Instance = this;
    subMenuNames.clear();
    for (auto& m : subMenus) subMenuNames.push_back(GameStateName(m.type));
    wl::DontDestroyOnLoad(gameObject());
}

void SubMenuManager::OnDestroy() {
    // A duplicate destroyed by Awake also ends up here, and the check keeps it from clearing the
    // surviving manager's Instance.
    if (Instance.Get() == this) Instance = nullptr;
}

void SubMenuManager::OnEnable() {
    stateConnection_ = GameManager::onStateChange.Subscribe([this](GameState s) { SwitchMenu(s); });
}

void SubMenuManager::OnDisable() { stateConnection_.Disconnect(); }

void SubMenuManager::SwitchMenu(GameState state) {
    const std::string name = GameStateName(state);
    size_t i = 0;
    while (i < subMenuNames.size() && subMenuNames[i] != name) ++i;
    if (i >= subMenuNames.size() || i >= subMenus.size()) return;
    wl::Debug::Log("SMM State change");
    const SubMenu& entry = subMenus[i];
    wl::Debug::Log("Ins: " + entry.path);
    // Loaded before the old panel is touched, so a failed load leaves that panel on screen.
    auto tmpl = wl::Resources::LoadTemplate(entry.path);
    if (!tmpl) {
        wl::Debug::LogError("SubmenuNotFount at path " + entry.path);
        return;
    }
    if (currentSubMenu) {
        auto* popup = currentSubMenu->GetComponent<PopUp>();
        // The outgoing panel's own entry decides whether it goes, not the entry being opened; a
        // panel without a PopUp or a stored entry is destroyed.
        if (!popup || !popup->currentMenu || popup->currentMenu->AutoDestroyOnNext) wl::Destroy(currentSubMenu.Get());
    }
    // A kept panel may still be alive from an earlier visit: the first match becomes current,
    // further matches are destroyed, and no new one is made.
    if (!entry.AutoDestroyOnNext) {
        bool found = false;
        for (PopUp* p : wl::FindObjectsOfType<PopUp>(true)) {
            if (p->MenuType != entry.type) continue;
            if (!found) {
                currentSubMenu = p->gameObject();
                found = true;
            } else {
                wl::Destroy(p->gameObject());
            }
        }
        if (found) return;
    }
    wl::GameObject* panel = wl::Instantiate(tmpl);
    currentSubMenu = panel;
    // The next switch reads AutoDestroyOnNext from this stored entry.
    if (auto* popup = panel ? panel->GetComponent<PopUp>() : nullptr) popup->currentMenu = entry;
}

bool SubMenuManager::HasPanel(GameState state) const {
    for (const SubMenu& m : subMenus)
        if (m.type == state) return true;
    return false;
}

void SubMenuManager::DestoryPreviousMenu() {
    if (currentSubMenu) wl::Destroy(currentSubMenu.Get());
}
