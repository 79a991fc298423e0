// The looping sleeping marks.
#include "board/SleepingAnimation.h"

#include "platform/engine/GameObject.h"
#include "platform/engine/Time.h"

// Advances the row by at most one step per frame, carrying leftover time into the next step.
void SleepingAnimation::Update() {
    if (!playAnimation) return;
    currentTime += wl::Time::deltaTime();
    if (currentTime < speed) return;
    currentTime -= speed;
    Step();
}

void SleepingAnimation::Step() {
    int n = static_cast<int>(zObjects.size());
    if (n < 2) return;
    int c = currentIndex;
    auto show = [&](int i, bool on) {
        if (auto& go = zObjects[((i % n) + n) % n]) go->SetActive(on);
    };
    // Hiding comes first because indices wrap: with three marks, step 0 hides 1 and 2, then shows
    // 0 and 1.
    show(c - 2, false);
    show(c - 1, false);
    show(c, true);
    show(c + 1, true);
    currentIndex = c + 2 >= n ? 0 : c + 1;
}
