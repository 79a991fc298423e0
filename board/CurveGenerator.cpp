// CurveGenerator: each frame of a drag, the path through the chosen letters' anchors and the finger, smoothed.
#include "board/CurveGenerator.h"

#include <algorithm>

#include "board/LetterButton.h"
#include "board/LetterKeyboard.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Input.h"
#include "platform/engine/Path.h"
#include "platform/engine/base/Statics.h"
#include "platform/ui/EventSystem.h"

namespace {
// Keeps the anchors of the chosen letters in allPositions and, while LetterButton::isPointerDown
// is set, smooths them into the line every frame with the finger as a temporary last point. Once
// that flag drops, Update empties both the line and the list, so the next press starts a fresh
// path. Letter buttons reach the component through Instance to unfreeze the line or step back a
// letter.
wl::StaticReset resetCurveGenerator{[] { CurveGenerator::Instance = nullptr; }};
}

void CurveGenerator::Awake() {
    Instance = this;
    useTween = true;
    wl::GameObject* centre = wl::GameObject::Find("LettersContainerImg");
    letterContainerPosition = centre ? centre->transform()->position() : wl::Vector3{0, -3.074219f, 0};
}

void CurveGenerator::OnDestroy() {
    // Clears the pointer only if it is still ours, so a newer instance that has already woken
    // stays registered.
    if (Instance.Get() == this) Instance = nullptr;
}

void CurveGenerator::OnPointerEnterAction(wl::Vector3 _position, bool limitReached) {
    isLimitReached = limitReached;
    allPositions.push_back({_position.x, _position.y, kZ});
}

// Keeps the first anchor, since the path needs its start until the press ends; dropping a letter
// also lets the line follow the finger again.
void CurveGenerator::RemoveLastPoint() {
    if (allPositions.size() > 1) allPositions.pop_back();
    isLimitReached = false;
}

wl::Vector3 CurveGenerator::FingerPoint() const {
    wl::Vector2 world = wl::EventSystem::ScreenToCanvas(wl::Input::mousePosition());
    wl::Vector2 centre = letterContainerPosition.xy();
    wl::Vector2 offset = world - centre;
    float length = offset.Magnitude();
    // With a radius of 400, an offset of (600, 800) has length 1000 and is scaled by 0.4 to (240,
    // 320).
    if (length > LetterContainerDialRadious && length > 0) offset = offset * (LetterContainerDialRadious / length);
    return {centre.x + offset.x, centre.y + offset.y, kZ};
}

void CurveGenerator::Update() {
    if (LetterButton::isPointerDown) {
        // Draws first, because the dots copy the line's end points.
        Draw();
        bool any = line && line->positionCount() > 0;
        if (dot1) {
            dot1->gameObject()->SetActive(any);
            if (any) dot1->SetPosition(line->GetPosition(0));
        }
        if (dot2) {
            dot2->gameObject()->SetActive(any);
            if (any) dot2->SetPosition(line->GetPosition(line->positionCount() - 1));
        }
    } else {
        if (line) line->SetPositionCount(0);
        allPositions.clear();
        if (dot1) dot1->gameObject()->SetActive(false);
        if (dot2) dot2->gameObject()->SetActive(false);
    }
}

void CurveGenerator::Draw() {
    // Typed words have no finger: their path ends at the last letter.
    const bool follow = !isLimitReached && !freezLine && !LetterKeyboard::isTyping;
    const wl::Vector3 finger = FingerPoint();
    if (follow) allPositions.push_back(finger);
    points.clear();
    if (allPositions.size() > 1) points = wl::Path::Smooth(allPositions, kSamplesPerPoint);
    // The finger served only this frame's smoothing; left in the list, it would become a false
    // anchor next frame.
    if (follow) {
        auto it = std::find(allPositions.begin(), allPositions.end(), finger);
        if (it != allPositions.end()) allPositions.erase(it);
    }
    if (!line) return;
    // Too few points to smooth, as with one anchor and no finger added, so a straight two-point
    // line stands in.
    if (points.size() < 2) {
        if (allPositions.empty()) return;
        line->SetPositionCount(2);
        line->SetPosition(0, allPositions.front());
        line->SetPosition(1, freezLine || LetterKeyboard::isTyping ? allPositions.front() : finger);
        return;
    }
    line->SetPositions(points);
}
