// FocusNavigator: plays the screen with the keys as a finger would: a ring over one button, moved with Tab and the
// arrows, pressed with Enter or Space.
#pragma once

#include <vector>

#include "platform/engine/Component.h"
#include "platform/engine/Event.h"
#include "platform/engine/Input.h"
#include "platform/engine/Math.h"
#include "platform/engine/Object.h"
#include "platform/ui/Image.h"
#include "platform/ui/Selectable.h"

namespace wl {

class GameObject;

// One, on a kept object. The buttons it moves over are those a finger could press now: active, interactable and
// not covered (a press on their centre would reach them), so a pop-up's dimmed backdrop keeps the ring on the
// pop-up and no screen needs code of its own. Tab goes on in reading order (Shift+Tab back), an arrow to the
// nearest button that way; Enter and Space press it through the same path as a tap. The ring shows from the
// first of these keys until the pointer is used or letters are typed; a button that goes away takes the
// ring with it and the next key starts again from the first button of what is in front.
class FocusNavigator : public Behaviour {
public:
    Color ringColor{0.07f, 0.12f, 0.35f, 1};  // the outer edge
    Color ringInnerColor = Color::White();   // a pale edge inside it, so the ring shows on dark and light alike
    float ringWidth = 10;                    // canvas units, both edges together
    float ringPadding = 10;                  // how far the ring stands off the button

    static FocusNavigator* current();
    // Whether the ring is on a button now (Enter then presses it).
    static bool ringShown();
    // Hides the ring (the player typed or pointed); the next navigation key brings it back.
    static void HideRing();

    Selectable* focused() const { return focused_.Get(); }
    // Every button a finger could press now, in reading order (top to bottom, then left to right).
    static std::vector<Selectable*> Candidates();

    void Focus(Selectable* target);
    void Next(bool backwards);
    void Move(Vector2 direction);
    void PressFocused();

protected:
    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;
    void LateUpdate() override;

private:
    void OnKey(KeyCode key);
    bool FocusUsable() const;
    void PlaceRing();

    Ref<Selectable> focused_;
    bool shown_ = false;
    Ref<GameObject> ring_;
    std::vector<Ref<Image>> edges_;  // four outer bars, then four inner ones
    Connection keys_, pointer_;
};

}  // namespace wl
