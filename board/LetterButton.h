// LetterButton: one letter of the wheel; takes the press and the drag over it, shows whether it is chosen and flies to its place.
#pragma once

#include <string>

#include "board/ColorGradient.h"
#include "platform/engine/Component.h"
#include "platform/engine/Math.h"
#include "platform/engine/Object.h"
#include "platform/engine/RectTransform.h"
#include "platform/ui/Animator.h"
#include "platform/ui/Image.h"
#include "platform/ui/LineRenderer.h"
#include "platform/ui/PointerEvents.h"
#include "platform/ui/Text.h"

class LetterContainer;

// The pointer events reach it from its touch area (`rayCastReceiver`, a child raycast target): the
// event system sends presses and enters to the hit object's ancestors too.
class LetterButton : public wl::Behaviour, public wl::IPointerDownHandler, public wl::IPointerEnterHandler {
public:
    LetterButton();

    // Scene data (the button template).
    wl::Ref<wl::Text> letterText;
    wl::Ref<wl::LineRenderer> _line;             // anchor line: its position is where the path passes this letter
    wl::Ref<wl::RectTransform> rayCastReceiver;  // touch area
    wl::Color normalOutlineColor = wl::Color::Black();
    wl::Color selectedOutlineColor = wl::Color::White();
    ColorGradient normalGradient;
    ColorGradient pressedGradient;
    wl::Ref<wl::Image> bubble;  // optional: shown behind the letter while it has the chosen fill

    // Taken on the first frame.
    wl::Ref<LetterContainer> letterContainer;
    wl::Ref<wl::Animator> _animator;
    wl::Ref<wl::Text> material;  // the label carries its own material properties

    bool isUsed = false;
    bool isLock = false;
    wl::Vector3 targetPosition;
    wl::Vector3 MidPoint;
    wl::Vector3 startPosition;
    bool isReached = false;
    float moveTime = 0;
    bool isForceShuffle = false;

    // Shared by every button: a drag is active / the next enter may be the one that comes with the press.
    static inline bool isPointerDown = false;
    static inline bool isFirstTimeEnter = true;
    static inline float speed = 7;

    void OnPointerDown();
    void OnPointerEnter();
    void OnPointerDown(const wl::PointerEventData& e) override;
    void OnPointerEnter(const wl::PointerEventData& e) override;

    // Takes this (the last chosen) letter back off the word.
    void ResetPreviousButton();
    void ResetButton();
    char GetLetter() const;
    std::string GetText() const;
    void SetText(const std::string& text);
    void SetBaseImageSprite();
    void SetLock(bool _isLock);

    // A shuffle: in towards the centre, then out to `position` (local).
    void UpdatePosition(wl::Vector3 position, bool forceShuffle);
    // A new word: jump near the centre and fly out to `position` (local).
    void UpdatePositionOnNextWord(wl::Vector3 position, bool playEffect);

protected:
    void Awake() override;
    void Start() override;
    void Update() override;

private:
    // The checks every press and enter share: a finished level, several fingers, auto-fill, a skip.
    static bool InputBlocked();
    void Choose();
    void SetFill(const ColorGradient& gradient);
    void SetOutline(wl::Color color);
    void ParkLine();
    void TurnReceiver(wl::Vector3 position);
};
