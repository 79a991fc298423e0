// SubMenuManager: shows the pop-up panel registered for each game state as the state changes.
#pragma once

#include <string>
#include <vector>

#include "core/GameState.h"
#include "platform/engine/Component.h"
#include "platform/engine/Event.h"
#include "platform/engine/GameObject.h"
#include "ui/SubMenu.h"

class SubMenuManager : public wl::Behaviour {
public:
    static inline wl::Ref<SubMenuManager> Instance;

    std::vector<SubMenu> subMenus;  // scene data: the panel registry
    std::vector<std::string> subMenuNames;
    wl::Ref<wl::GameObject> currentSubMenu;

    void SwitchMenu(GameState state);
    // Whether a panel is registered for the state (screens of later parts register their own).
    bool HasPanel(GameState state) const;
    void DestoryPreviousMenu();

protected:
    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;

private:
    wl::Connection stateConnection_;
};
