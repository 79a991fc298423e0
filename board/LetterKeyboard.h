// LetterKeyboard: desktop play on the keys; typed letters are chosen on the wheel as a drag would choose them.
#pragma once

#include "board/LetterButton.h"
#include "board/LetterContainer.h"
#include "platform/engine/Component.h"
#include "platform/engine/Event.h"
#include "platform/engine/Input.h"
#include "platform/engine/Object.h"

// A letter key chooses the first unchosen button of that letter (the first one is pressed, the rest
// are entered); Backspace gives the last one back; Enter hands the word over as a finger lift does.
class LetterKeyboard : public wl::Behaviour {
public:
    wl::Ref<LetterContainer> letterContainer;

    // A word is being typed (the path then ends at its last letter instead of the pointer).
    static inline bool isTyping = false;

    void TypeLetter(char letter);
    void GiveBackLast();
    void Submit();

protected:
    void OnEnable() override;
    void OnDisable() override;
    void Update() override;

private:
    void OnKey(wl::KeyCode key);
    wl::Connection keyConnection_;
};
