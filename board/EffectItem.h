// EffectItem: one flying coin, answer or hint of the collect effect: scatters, waits, then homes in on its target.
#pragma once

#include "platform/engine/Component.h"
#include "platform/engine/Math.h"

class EffectItem : public wl::Behaviour {
public:
    enum class ItemType { Coins = 0, Answers = 1, Hints = 2 };

    wl::Vector3 target;
    float moveSpeed = 1;
    ItemType itemType = ItemType::Coins;
    float delayToMove = 0.2f;
    float randomExtra = 0;

    void OnStart(wl::Vector3 start, wl::Vector3 target);

protected:
    void Update() override;

private:
    float waited_ = 0;
};
