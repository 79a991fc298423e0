/*
 * Pulses the opacity of the object's own image: Play restarts the clock, and Update follows half a
 * sine wave from 0 up to peakAlpha and back to 0, then goes idle.
 */
#include "ui/ShineEffect.h"

#include <cmath>

#include "platform/engine/GameObject.h"
#include "platform/engine/Time.h"
#include "platform/ui/Image.h"

namespace {
void SetAlpha(wl::GameObject* go, float a) {
    if (auto* image = go->GetComponent<wl::Image>()) image->color.a = a;
}
}  // namespace

void ShineEffect::Awake() { SetAlpha(gameObject(), 0); }

void ShineEffect::Play() {
    elapsed_ = 0;
    playing_ = true;
}

void ShineEffect::Update() {
    if (!playing_) return;
    elapsed_ += wl::Time::deltaTime();
    const float t = std::min(1.0f, elapsed_ / duration);
    // With the defaults, 0.35 s gives t = 0.5, a sine of 1 and an alpha of 0.55.
    SetAlpha(gameObject(), peakAlpha * std::sin(t * 3.14159265f));
    if (t >= 1) playing_ = false;
}
