// The display letter's shake after a miss.
#include "board/ShakeEffect.h"

#include <cmath>

#include "platform/engine/RectTransform.h"
#include "platform/engine/Time.h"

ShakeEffect::ShakeEffect() { RegisterMethod("StopShake", [this] { StopShake(); }); }

void ShakeEffect::StartShake() {
    startEffect = true;
    Invoke("StopShake", 0.5f);
}

void ShakeEffect::StopShake() {
    startEffect = false;
    // The label is stretched over its slot, so zero offsets put it back where it belongs.
    if (auto* rect = transform()->AsRect()) {
        rect->SetOffsetMin({0, 0});
        rect->SetOffsetMax({0, 0});
    }
}

void ShakeEffect::Update() {
    if (!startEffect) return;
    wl::Vector3 p = transform()->position();
    p.x += std::sin(wl::Time::time() * speed) * amount;
    transform()->SetPosition(p);
}

void ShakeEffect::OnDisable() { StopShake(); }
