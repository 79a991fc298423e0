// The hidden slot's pulse.
#include "board/ScaleEffect.h"

#include "board/WordItem.h"
#include "core/LevelManager.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Time.h"
#include "platform/ui/Text.h"

// Pulses a slot with named timers and frame updates. Enabling the object schedules StartCycle,
// which arms one cycle; Update then runs time from 1 down to 0 and back to 1 through the curve and
// schedules the next cycle. Once the letter shows or the level is completed, Update restores the
// scale and schedules nothing more, so the loop ends there.
ScaleEffect::ScaleEffect() { RegisterMethod("StartCycle", [this] { StartCycle(); }); }

void ScaleEffect::OnEnable() {
    // Drops a start still pending from an earlier showing, which would otherwise restart the new
    // cycle midway.
    CancelInvoke();
    // Slots further along the row start later, so the pulse runs along the word.
    startDelay = static_cast<float>(transform()->GetSiblingIndex() + 1);
    loopDelay = static_cast<float>(transform()->childCount() + 1);
    Invoke("StartCycle", startDelay);
}

void ScaleEffect::StartCycle() {
    time = 1;
    direction = -1;
    isScaleStarted = true;
    inLoop = true;
}

void ScaleEffect::Update() {
    auto* item = GetComponent<WordItem>();
    bool letterShown = item && item->text && item->text->enabled();
    if (LevelManager::isLevelCompleted || letterShown) {
        if (isScaleStarted) {
            transform()->SetLocalScale({1, 1, 0});
            isScaleStarted = false;
            inLoop = false;
        }
        return;
    }
    if (!isScaleStarted) return;
    time += wl::Time::deltaTime() * speed * direction;
    float s = scaleBehaviour.keys.empty() ? 1.0f : scaleBehaviour.Evaluate(time);
    transform()->SetLocalScale({s, s, 0});
    if (direction < 0 && time <= 0) {
        time = 0;
        direction = 1;
    } else if (direction > 0 && time >= 1) {
        isScaleStarted = false;
        Invoke("StartCycle", loopDelay);
    }
}
