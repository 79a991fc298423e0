// EyeController: the character's eyes between expressions: the pupils wander a little and the lids blink.
#pragma once

#include <random>
#include <vector>

#include "platform/engine/Component.h"
#include "platform/render/DrawList.h"
#include "platform/ui/Image.h"

class EyeController : public wl::Behaviour {
public:
    float rangeOfMotion = 6;    // canvas units the pupils may wander from the eye's centre
    float BlinkInterval = 4;    // longest pause between blinks, seconds
    wl::Ref<wl::Image> face;
    std::vector<wl::Ref<wl::Image>> eyeLids;
    std::vector<wl::Ref<wl::Image>> pupils;
    wl::SpriteRef closedLid;    // shown during a blink

    // The lid sprite of eye i while not blinking (an expression sets it).
    void SetLid(size_t i, wl::SpriteRef sprite);

protected:
    void Start() override;
    void Update() override;

private:
    void ScheduleBlink();
    float Between(float lo, float hi);
    void ShowLids(bool closed);
    std::vector<wl::SpriteRef> lids_;
    std::vector<wl::Vector2> home_;
    wl::Vector2 look_{}, target_{};
    // The eyes draw from a generator of their own: a glance or a blink never shifts the game's random sequence.
    std::minstd_rand random_{20240611};
    float nextLook_ = 0, nextBlink_ = 0, blinkEnds_ = -1, clock_ = 0;
};
