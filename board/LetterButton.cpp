// LetterButton: press, drag-over and give-back of one wheel letter, its chosen look and its flight to its place.
#include "board/LetterButton.h"

#include <algorithm>
#include <cctype>
#include <cmath>

#include "board/AutoComplete.h"
#include "board/CurveGenerator.h"
#include "board/HandTutorial.h"
#include "board/LetterContainer.h"
#include "core/LevelManager.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Input.h"
#include "platform/engine/Time.h"
#include "platform/engine/base/Statics.h"
#include "ui/Hud.h"
#include "ui/SoundManager.h"

namespace {

// Turns pointer events on one wheel letter into a word: a press opens the choice, entering further
// letters extends it, and entering the letter before the last takes the last one back. The buttons
// share the static isPointerDown, so one drag is active at a time, and the order of choice lives
// in the container's currentLetterButtons. Separately, Update flies the letter to a new place in
// two legs, by way of MidPoint.
wl::StaticReset resetLetterButton{[] {
    LetterButton::isPointerDown = false;
    LetterButton::isFirstTimeEnter = true;
    LetterButton::speed = 7;
}};

void PlayLetterChose() {
    if (SoundManager::Instance) SoundManager::Instance->PlaySoundEffects(SoundNames::LETTERCHOSE);
}

}  // namespace

LetterButton::LetterButton() = default;

// Both press and enter ask this first, so a second finger, a running auto-fill or a finished or
// skipped level stops a drag from growing as well as from starting.
bool LetterButton::InputBlocked() {
    if (LevelManager::isLevelCompleted) return true;
    if (wl::Input::touchCount() > 1) return true;
    if (AutoComplete::enableAutoFill) return true;
    Hud* hud = LetterContainer::CurrentHud();
    return hud && hud->isLevelSkiped;
}

void LetterButton::Awake() {
    // Also taken here, so a letter built and pressed within one frame already knows its wheel.
    if (!letterContainer) letterContainer = gameObject()->GetComponentInParent<LetterContainer>();
}

void LetterButton::Start() {
    material = letterText;
    if (_line) {
        _line->SetPositionCount(2);
        _line->gameObject()->SetActive(false);
    }
    _animator = GetComponent<wl::Animator>();
    if (!_animator) _animator = gameObject()->GetComponentInChildren<wl::Animator>(true);
    isUsed = false;
    isLock = false;
    letterContainer = gameObject()->GetComponentInParent<LetterContainer>();
    SetFill(normalGradient);
}

void LetterButton::OnPointerDown(const wl::PointerEventData&) { OnPointerDown(); }
void LetterButton::OnPointerEnter(const wl::PointerEventData&) { OnPointerEnter(); }

void LetterButton::OnPointerDown() {
    if (InputBlocked()) return;
    if (isLock || isPointerDown) return;
    // Closing the tutorial resets the wheel's buttons, which clears isPointerDown and isUsed, so
    // it must come before this press records its own state.
    if (Hud* hud = LetterContainer::CurrentHud(); hud && hud->handToturial &&
                                                    hud->handToturial->gameObject()->activeInHierarchy())
        hud->handToturial->CloseTutorial();
    isFirstTimeEnter = true;
    if (_line) _line->SetPosition(0, transform()->position());
    PlayLetterChose();
    isUsed = true;
    isPointerDown = true;
    if (CurveGenerator::Instance) CurveGenerator::Instance->freezLine = false;
    SetOutline(selectedOutlineColor);
    if (letterContainer) letterContainer->OnPointerEnter(letterText.Get());
    if (Hud* hud = LetterContainer::CurrentHud()) hud->SetLineReference(_line.Get());
    SetFill(pressedGradient);
    // The first entry of the list is the pressed letter; OnPointerEnter relies on that to
    // recognise the press entering its own button.
    if (letterContainer) letterContainer->currentLetterButtons.push_back(this);
}

void LetterButton::OnPointerEnter() {
    if (InputBlocked()) return;
    if (isLock || !isPointerDown) return;
    if (_line) _line->SetPosition(0, transform()->position());
    if (!letterContainer) return;
    auto& chosen = letterContainer->currentLetterButtons;
    // The press itself also enters its own button; that one is not a second choice.
    if (isFirstTimeEnter && !chosen.empty() && chosen.front() == this) {
        isFirstTimeEnter = false;
        return;
    }
    isFirstTimeEnter = false;
    Hud* hud = LetterContainer::CurrentHud();
    size_t wheelSize = hud ? hud->allLetters.size() : letterContainer->allButtons.size();
    // A letter is added only if it is unused and the word is still shorter than the wheel.
    if (!isUsed && Hud::currentWord.size() < wheelSize) {
        // Otherwise only the second-last letter reacts: with A, B, C chosen, entering B takes C
        // back and leaves A, B, while entering A does nothing. The size check also keeps size() -
        // 2 from wrapping below zero.
        Choose();
    } else if (isUsed && chosen.size() > 1 && chosen[chosen.size() - 2] == this) {
        if (LetterButton* last = chosen.back().Get()) last->ResetPreviousButton();
    }
}

void LetterButton::Choose() {
    SetFill(pressedGradient);
    PlayLetterChose();
    isUsed = true;
    SetOutline(selectedOutlineColor);
    letterContainer->OnPointerEnter(letterText.Get());
    if (Hud* hud = LetterContainer::CurrentHud()) hud->SetLineReference(_line.Get());
    letterContainer->currentLetterButtons.push_back(this);
}

// Undoes one choice: the look, the curve's last anchor, the trail and the entry in the chosen
// list. The list is shortened before the container is told and before back() is read, so back() is
// then the letter that becomes last.
void LetterButton::ResetPreviousButton() {
    SetFill(normalGradient);
    if (CurveGenerator::Instance) CurveGenerator::Instance->RemoveLastPoint();
    isUsed = false;
    ParkLine();
    SetOutline(normalOutlineColor);
    if (!letterContainer) return;
    auto& chosen = letterContainer->currentLetterButtons;
    chosen.erase(std::remove(chosen.begin(), chosen.end(), wl::Ref<LetterButton>(this)), chosen.end());
    letterContainer->OnResetPreviousPointer(letterText.Get());
    if (chosen.empty()) {
        // With no letter left the drag is over, and ResetButton clears the shared pressed flag.
        ResetButton();
    } else if (Hud* hud = LetterContainer::CurrentHud(); hud && chosen.back()) {
        hud->currentSelectedLine = chosen.back()->_line;
    }
}

// Because isPointerDown is shared, resetting any single button ends the drag for the whole wheel,
// and CurveGenerator clears its path on its next update.
void LetterButton::ResetButton() {
    SetFill(normalGradient);
    isUsed = false;
    isLock = false;
    isPointerDown = false;
    ParkLine();
    SetOutline(normalOutlineColor);
}

void LetterButton::ParkLine() {
    if (!_line) return;
    // Index 1 is written below, so the line needs two points first; both ends then meet on the
    // letter, leaving no old trail to show when it is next activated.
    if (_line->positionCount() < 2) _line->SetPositionCount(2);
    wl::Vector3 here = transform()->position();
    _line->SetPosition(0, here);
    _line->SetPosition(1, here);
    _line->gameObject()->SetActive(false);
}

// Returns upper case so it can be compared with the tutorial's upper-cased word, and '\0' when
// there is no text. The unsigned char cast is needed because toupper is undefined for negative
// values.
char LetterButton::GetLetter() const {
    std::string t = GetText();
    return t.empty() ? '\0' : static_cast<char>(std::toupper(static_cast<unsigned char>(t[0])));
}

std::string LetterButton::GetText() const { return letterText ? letterText->text() : std::string(); }

void LetterButton::SetText(const std::string& text) {
    std::string upper = text;
    for (char& c : upper) c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
    if (letterText) letterText->SetText(upper);
}

void LetterButton::SetBaseImageSprite() { SetOutline(selectedOutlineColor); }

void LetterButton::SetLock(bool _isLock) { isLock = _isLock; }

// The bubble test compares addresses, not colours: callers must pass the pressedGradient member
// itself, as a copy with equal colours would hide the bubble.
void LetterButton::SetFill(const ColorGradient& gradient) {
    if (!letterText) return;
    letterText->faceColor = gradient.top;
    letterText->SetDirty();
    // The bubble behind a letter belongs to its chosen fill.
    if (bubble) bubble->gameObject()->SetActive(&gradient == &pressedGradient);
}

void LetterButton::SetOutline(wl::Color color) {
    // The material reference is set in Start; until then the letter text itself is used.
    wl::Text* label = material ? material.Get() : letterText.Get();
    if (label) label->SetMaterialColor("_OutlineColor", color);
}

// Starts both legs from the current place. Going from (120, 0) to (0, 120), MidPoint is (20, 20),
// where the average would be (60, 60). With forceShuffle the flight runs even if the letter is
// already at its target.
void LetterButton::UpdatePosition(wl::Vector3 position, bool forceShuffle) {
    moveTime = 0;
    isReached = false;
    targetPosition = position;
    isForceShuffle = forceShuffle;
    startPosition = transform()->localPosition();
    // Deliberately not the average: the letter dips towards the wheel centre on its way.
    MidPoint = (position + transform()->localPosition()) / 6;
    TurnReceiver(position);
}

void LetterButton::UpdatePositionOnNextWord(wl::Vector3 position, bool /*playEffect*/) {
    // Just above the 0.8 limit in Update, so the first leg ends on the next frame and the letter
    // flies out from MidPoint.
    moveTime = 0.801f;
    isReached = false;
    isForceShuffle = true;
    // Uses the old target, so it must run before targetPosition changes: a letter resting at (0,
    // 60) jumps to (0, 20) first.
    MidPoint = (targetPosition + transform()->localPosition()) / 6;
    transform()->SetLocalPosition(MidPoint);
    targetPosition = position;
    startPosition = transform()->localPosition();
    // Our animator has no recording mode, so there is no playback to stop for the effect.
    TurnReceiver(position);
}

// Pushes the receiver 8 units outwards from the local origin and turns it with the letter's
// direction: for (0, 100) the angle is 90 + 45 = 135 degrees and the offset (0, 8).
void LetterButton::TurnReceiver(wl::Vector3 position) {
    if (!rayCastReceiver) return;
    float angle = std::atan2(position.y, position.x) * wl::Mathf::Rad2Deg;
    rayCastReceiver->SetLocalEulerZ(angle + 45);
    wl::Vector3 dir = wl::Vector3{position.x, position.y, 0}.Normalized();
    rayCastReceiver->SetLocalPosition(dir * 8);
}

void LetterButton::Update() {
    wl::Vector3 current = transform()->localPosition();
    // An unforced letter stops within one unit of its target; a forced one skips this test and,
    // once there, is simply held at the target by the clamped Lerp.
    if (!isForceShuffle && (current - targetPosition).SqrMagnitude() < 1) return;
    if (!isReached) {
        transform()->SetLocalPosition(wl::Vector3::Lerp(startPosition, MidPoint, wl::Mathf::Clamp01(moveTime)));
        if (moveTime > 0.8f) {
            moveTime = 0;
            // The second leg starts from where the letter really is, a little short of MidPoint,
            // so it does not jump.
            startPosition = transform()->localPosition();
            isReached = true;
        }
    } else {
        transform()->SetLocalPosition(wl::Vector3::Lerp(startPosition, targetPosition, wl::Mathf::Clamp01(moveTime)));
    }
    // moveTime is a fraction of a leg, not seconds: at speed 7 the first leg takes about 0.11 s
    // and the second about 0.14 s, whatever the distance.
    moveTime += wl::Time::deltaTime() * speed;
}
