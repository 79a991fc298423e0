// HandTutorial: the pointing hand that traces the target word over the wheel letters, with a trail behind it.
#pragma once

#include <string>
#include <vector>

#include "board/LetterButton.h"
#include "board/LetterContainer.h"
#include "platform/engine/Component.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Object.h"
#include "platform/engine/Transform.h"

class HandTutorial : public wl::Behaviour {
public:
    HandTutorial();

    // Scene data.
    wl::Ref<wl::Transform> hand;
    wl::Ref<LetterContainer> letterContainer;

    std::string correctWord = "GET";
    wl::Ref<LetterButton> target;
    wl::Ref<LetterButton> oldTarget;
    int currentIndex = 0;
    float animationTime = 2;  // world units per second
    std::vector<wl::Ref<LetterButton>> lettersList;
    float toturialStartDelay = 2;
    wl::Ref<wl::GameObject> previousLine;

    void CloseTutorial();
    void RestartTutorial();
    void GetNextTarget();

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    void ResetWheel();
    void MoveToTarget();
};
