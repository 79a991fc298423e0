// ShineEffect: a short gleam over a button: its own image (a soft white glow) flares up and fades away.
#pragma once

#include "platform/engine/Component.h"

class ShineEffect : public wl::Behaviour {
public:
    float duration = 0.7f;
    float peakAlpha = 0.55f;

    void Play();
    bool IsPlaying() const { return playing_; }

protected:
    void Awake() override;
    void Update() override;

private:
    float elapsed_ = 0;
    bool playing_ = false;
};
