// One item of the collect effect.
#include "board/EffectItem.h"

#include "platform/engine/GameObject.h"
#include "platform/engine/Random.h"
#include "platform/engine/Time.h"
#include "platform/engine/Transform.h"

// Places the item up to 50 units from its start in x and y and restarts its wait, which a random
// extra varies so that items set off at different moments; Update then moves it.
void EffectItem::OnStart(wl::Vector3 start, wl::Vector3 to) {
    randomExtra = wl::Random::Range(0.1f, 0.3f);
    wl::Vector3 scatter = wl::Random::insideUnitSphere() * 50.0f;
    transform()->SetPosition({start.x + scatter.x, start.y + scatter.y, start.z});
    target = to;
    gameObject()->SetActive(true);
    waited_ = 0;
}

void EffectItem::Update() {
    if (waited_ < delayToMove + randomExtra) {
        waited_ += wl::Time::deltaTime();
        return;
    }
    wl::Vector3 from = transform()->position();
    wl::Vector3 next = wl::Vector3::Lerp(from, target, wl::Mathf::Clamp01(wl::Time::deltaTime() * moveSpeed));
    transform()->SetPosition(next);
    // Each step is a share of the distance left, so steps shrink; one under about 0.32 units
    // switches the item off.
    if ((next - from).SqrMagnitude() < 0.1f) gameObject()->SetActive(false);
}
