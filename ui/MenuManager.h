// MenuManager: walks the graph of full-screen menus; moving to a menu in another scene goes through
// the loading screen and sets the menu's state once the scene is active.
#pragma once

#include <string>
#include <vector>

#include "platform/engine/Component.h"
#include "ui/FadeController.h"
#include "ui/Menu.h"

class MenuManager : public wl::Behaviour {
public:
    static inline wl::Ref<MenuManager> Instance;

    std::vector<Menu> AllMenu;  // scene data; AllMenu[0] is the first menu
    Menu* currentMenu = nullptr;
    Menu* previousMenu = nullptr;
    wl::Ref<wl::GameObject> StateObject;
    wl::Ref<FadeController> fadeController;

    void Next(int index);
    void Previous();
    static bool isSceneExist(const std::string& name);
    bool canChangeState();
    void OnTransitionComplete();

protected:
    void Awake() override;
    void OnDestroy() override;

private:
    void Switch(bool smooth);
    wl::Routine CheckIfSceneLoadedAndActive();
    void EnterTemplate();
};
