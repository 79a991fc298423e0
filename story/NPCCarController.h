// NPCCarController: drives one car along its path and turns its wheels; at the end a new car takes its place.
#pragma once

#include <vector>

#include "platform/engine/Component.h"
#include "platform/engine/Math.h"
#include "story/NPCCarSpawner.h"

class NPCCarController : public wl::Behaviour {
public:
    NPCCarSpawner::MovePath path;
    float speed = 1;
    float tyreSpeed = 1;
    std::vector<wl::Ref<wl::Transform>> tyres;
    wl::Vector3 rotationDirection{0, 0, -1};  // degrees per second per unit of tyreSpeed, about each axis

protected:
    void Start() override;
    void Update() override;

private:
    wl::Vector3 direction_{};
    bool arrived_ = false;
};
