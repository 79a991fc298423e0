// The scrolling strip: move, recycle the leading object, pause under pop-ups.
#include "ui/TranslateObjects.h"

#include "platform/engine/Time.h"
#include "ui/SubMenuManager.h"

// Moves a row of objects every frame and sends the front one to the back once it passes
// switchPoint. CheckPopup, polled every 0.1 seconds from one second after Start, sets the
// StopTranslate flag that LateUpdate obeys.
TranslateObjects::TranslateObjects() { RegisterMethod("CheckPopup", [this] { CheckPopup(); }); }

void TranslateObjects::Start() { InvokeRepeating("CheckPopup", 1, 0.1f); }

void TranslateObjects::CheckPopup() {
    bool popupShown = SubMenuManager::Instance && SubMenuManager::Instance->currentSubMenu;
    if (runAnimator) runAnimator->SetEnabled(!popupShown);
    StopTranslate = popupShown;
}

void TranslateObjects::LateUpdate() {
    if (StopTranslate || moveAbleObjects.empty()) return;
    for (auto& m : moveAbleObjects)
        if (m.obj) m.obj->SetLocalPosition(m.obj->localPosition() + m.direction * (m.moveSpeed * wl::Time::deltaTime()));
    auto& first = moveAbleObjects.front();
    auto& last = moveAbleObjects.back();
    if (first.obj && last.obj && moveAbleObjects.size() > 1 && first.obj->position().x > switchPoint) {
        wl::Vector2 p = last.obj->anchoredPosition();
        // Places it one width of the last object to that object's left: with last at x = -800 and
        // 400 wide, it lands at -1200.
        first.obj->SetAnchoredPosition({p.x - last.obj->rect().width, p.y});
        // Copied first because `first` refers into the vector and erase would invalidate it.
        MoveAbleObject moved = first;
        moveAbleObjects.erase(moveAbleObjects.begin());
        moveAbleObjects.push_back(moved);
    }
}
