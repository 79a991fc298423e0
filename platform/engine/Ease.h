// Easing curves for tweens: map linear progress t in [0,1] to eased progress.
#pragma once

namespace wl {

enum class Ease {
    Linear,
    InQuad, OutQuad, InOutQuad,
    InCubic, OutCubic, InOutCubic,
    InSine, OutSine, InOutSine,
    InBack, OutBack, InOutBack,
    OutElastic,
    OutBounce,
    // 0 -> 1 -> 0 over the tween: for shakes and pulses.
    Punch,
};

float EaseValue(Ease ease, float t);

}  // namespace wl
