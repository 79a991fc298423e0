// The display letter's shake after a miss.
#include "board/ShakeEffect.h"

#include <cmath>

#include "platform/engine/GameObject.h"
#include "platform/engine/RectTransform.h"
#include "platform/engine/Time.h"
#include "platform/ui/Text.h"
#include "core/UserPrefs.h"

ShakeEffect::ShakeEffect() { RegisterMethod("StopShake", [this] { StopShake(); }); }

void ShakeEffect::StartShake() {
    startEffect = true;
    Invoke("StopShake", 0.5f);
}

void ShakeEffect::StopShake() {
    startEffect = false;
    if (auto* label = GetComponent<wl::Text>()) label->color.a = 1;
    // The label is stretched over its slot, so zero offsets put it back where it belongs.
    if (auto* rect = transform()->AsRect()) {
        rect->SetOffsetMin({0, 0});
        rect->SetOffsetMax({0, 0});
    }
}

void ShakeEffect::Update() {
    if (!startEffect) return;
    if (UserPrefs::isReducedMotion) {
        // Reduced motion: the letter dims and comes back instead of moving.
        if (auto* label = GetComponent<wl::Text>())
            label->color.a = 0.55f + 0.45f * std::fabs(std::cos(wl::Time::time() * speed * 0.25f));
        return;
    }
    wl::Vector3 p = transform()->position();
    p.x += std::sin(wl::Time::time() * speed) * amount;
    transform()->SetPosition(p);
}

void ShakeEffect::OnDisable() { StopShake(); }
