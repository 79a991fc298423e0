// LetterKeyboard: letter keys choose wheel letters through the press and drag-over paths; Backspace and Enter.
#include "board/LetterKeyboard.h"

#include <cctype>

#include "board/AutoComplete.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/base/Statics.h"
#include "platform/ui/EventSystem.h"
#include "platform/ui/FocusNavigator.h"
#include "platform/ui/Graphic.h"
#include "ui/Hud.h"

namespace {

wl::StaticReset resetLetterKeyboard{[] { LetterKeyboard::isTyping = false; }};

// Keys reach only a wheel the player could touch: a pop-up over the letter takes the key as it would the finger.
bool Reachable(LetterButton* button) {
    if (!button || !button->gameObject()->activeInHierarchy()) return false;
    wl::Transform* area = button->rayCastReceiver ? static_cast<wl::Transform*>(button->rayCastReceiver.Get())
                                                  : button->transform();
    wl::Graphic* hit = wl::EventSystem::Raycast(area->position().xy());
    return hit && hit->transform()->IsChildOf(button->transform());
}

}  // namespace

void LetterKeyboard::OnEnable() {
    keyConnection_ = wl::Input::onKeyDown.Subscribe([this](wl::KeyCode key) { OnKey(key); });
}

void LetterKeyboard::OnDisable() { keyConnection_.Disconnect(); }

void LetterKeyboard::Update() {
    if (!LetterButton::isPointerDown) isTyping = false;
}

void LetterKeyboard::OnKey(wl::KeyCode key) {
    // Control and Alt make shortcuts (Ctrl+Q, Left Control + X), never letters on the wheel.
    if (wl::Input::controlHeld() || wl::Input::altHeld()) return;
    if (key == wl::KeyCode::Backspace) {
        GiveBackLast();
    } else if (key == wl::KeyCode::Return) {
        // With the focus ring on a button, Enter presses that button instead.
        if (!wl::FocusNavigator::ringShown()) Submit();
    } else if (char letter = wl::LetterForKey(key)) {
        TypeLetter(letter);
    }
}

void LetterKeyboard::TypeLetter(char letter) {
    if (!letterContainer) return;
    letter = static_cast<char>(std::toupper(static_cast<unsigned char>(letter)));
    LetterButton* button = nullptr;
    for (auto& b : letterContainer->allButtons) {
        if (b && !b->isUsed && b->GetLetter() == letter) {
            button = b.Get();
            break;
        }
    }
    if (!Reachable(button)) return;
    if (!LetterButton::isPointerDown) {
        button->OnPointerDown();
        if (LetterButton::isPointerDown) isTyping = true;
    } else {
        button->OnPointerEnter();
    }
}

void LetterKeyboard::GiveBackLast() {
    if (!letterContainer || !LetterButton::isPointerDown) return;
    auto& chosen = letterContainer->currentLetterButtons;
    if (chosen.empty()) return;
    if (chosen.size() > 1) {
        // Back over the second-to-last letter, as a finger would go.
        if (LetterButton* previous = chosen[chosen.size() - 2].Get(); previous && !previous->isLock) previous->OnPointerEnter();
    } else if (LetterButton* only = chosen.back().Get(); only && !only->isLock) {
        only->ResetPreviousButton();
    }
}

void LetterKeyboard::Submit() {
    if (!LetterButton::isPointerDown || AutoComplete::enableAutoFill) return;
    Hud* hud = LetterContainer::CurrentHud();
    if (!hud) return;
    hud->SubmitCurrentWord();
}
