// HandTutorial: passes of the pointing hand over the target word's letters, a short rest at each, a longer one after the word.
#include "board/HandTutorial.h"

#include <algorithm>
#include <cctype>

#include "core/UserPrefs.h"
#include "platform/engine/Tween.h"
#include "ui/Hud.h"

HandTutorial::HandTutorial() {
    RegisterMethod("RestartTutorial", [this] { RestartTutorial(); });
    RegisterMethod("GetNextTarget", [this] { GetNextTarget(); });
}

void HandTutorial::OnEnable() { Invoke("RestartTutorial", toturialStartDelay); }

void HandTutorial::OnDisable() {
    if (hand) hand->gameObject()->SetActive(false);
    ResetWheel();
    currentIndex = 0;
    if (hand) wl::Tweens::Kill(hand->gameObject());
    CancelInvoke();
}

void HandTutorial::ResetWheel() {
    if (!letterContainer) return;
    for (auto& button : letterContainer->allButtons)
        if (button) button->ResetButton();
}

void HandTutorial::CloseTutorial() {
    UserPrefs::isDialTutorialFinished = true;
    UserPrefs::Save();
    ResetWheel();
    gameObject()->SetActive(false);
}

void HandTutorial::RestartTutorial() {
    // A pass resets the wheel: coming back in the middle of a swipe would drop the player's letters from the
    // wheel and leave them in the word, so the hand waits for the finger to lift.
    if (LetterButton::isPointerDown) {
        Invoke("RestartTutorial", 0.25f);
        return;
    }
    previousLine = nullptr;
    if (hand) hand->gameObject()->SetActive(false);
    ResetWheel();
    currentIndex = 0;

    if (Hud* hud = LetterContainer::CurrentHud()) {
        correctWord = hud->correctWord;
        for (char& c : correctWord) c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
    }
    if (hand) hand->gameObject()->SetActive(true);
    lettersList = letterContainer ? letterContainer->allButtons : std::vector<wl::Ref<LetterButton>>{};
    if (correctWord.empty()) return;

    target = nullptr;
    auto first = std::find_if(lettersList.begin(), lettersList.end(),
                              [&](const wl::Ref<LetterButton>& b) { return b && b->GetLetter() == correctWord[0]; });
    if (first != lettersList.end()) {
        target = *first;
        lettersList.erase(first);
        if (target->_line) {
            target->_line->gameObject()->SetActive(true);
            if (hand) hand->SetPosition(target->_line->transform()->position());
        }
        target->SetBaseImageSprite();
    }
    GetNextTarget();
}

void HandTutorial::GetNextTarget() {
    oldTarget = target;
    currentIndex += 1;
    if (currentIndex >= static_cast<int>(correctWord.size())) {
        Invoke("RestartTutorial", 1);
        return;
    }
    const char wanted = correctWord[static_cast<size_t>(currentIndex)];
    auto next = std::find_if(lettersList.begin(), lettersList.end(),
                             [&](const wl::Ref<LetterButton>& b) { return b && b->GetLetter() == wanted; });
    // A letter no unused button carries ends this pass; the next one waits for the hand to be shown again.
    if (next == lettersList.end()) return;
    target = *next;
    lettersList.erase(next);
    if (previousLine) previousLine->SetActive(true);
    previousLine = target->_line ? target->_line->gameObject() : nullptr;
    MoveToTarget();
}

void HandTutorial::MoveToTarget() {
    if (!hand || !target || !target->_line) return;
    const wl::Vector3 from = hand->position();
    const wl::Vector3 to = target->_line->transform()->position();
    const float time = animationTime > 0 ? wl::Vector3::Distance(from, to) / animationTime : 0;
    wl::Tweens::Value(hand->gameObject(), from, to, time,
                      [this](wl::Vector3 v) {
                          if (hand) hand->SetPosition(v);
                          if (oldTarget && oldTarget->_line) {
                              wl::LineRenderer* trail = oldTarget->_line.Get();
                              trail->SetPositionCount(2);
                              trail->SetPosition(0, trail->transform()->position());
                              trail->SetPosition(1, hand ? hand->position() : v);
                          }
                      })
        .OnComplete([this] {
            if (target) target->SetBaseImageSprite();
            Invoke("GetNextTarget", 0.2f);
        });
}
