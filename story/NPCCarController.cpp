// NPCCarController: straight from the start point towards the end point at its speed.
#include "story/NPCCarController.h"

#include <cmath>

#include "platform/engine/Engine.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Time.h"

using namespace wl;

void NPCCarController::Start() {
    if (!path.startPoint || !path.endPoint) return;
    // Facing as the start point faces.
    float facing = 0;
    for (Transform* t = path.startPoint.Get(); t; t = t->parent()) facing += t->localEulerZ();
    transform()->SetLocalEulerZ(facing);
    Vector3 d = path.endPoint->position() - path.startPoint->position();
    float length = std::sqrt(d.x * d.x + d.y * d.y + d.z * d.z);
    direction_ = length > 0 ? d * (1 / length) : Vector3{};
}

void NPCCarController::Update() {
    if (arrived_ || !path.endPoint) return;
    const float dt = Time::deltaTime();
    transform()->SetPosition(transform()->position() + direction_ * (speed * dt));
    for (auto& tyre : tyres)
        if (tyre) tyre->SetLocalEulerZ(tyre->localEulerZ() + rotationDirection.z * tyreSpeed * dt);
    Vector3 left = path.endPoint->position() - transform()->position();
    // Within a unit of the end, or past it: a fast car can step over that last unit in one frame.
    const bool near = left.x * left.x + left.y * left.y + left.z * left.z < 1;
    const bool past = left.x * direction_.x + left.y * direction_.y + left.z * direction_.z < 0;
    if (near || past) {
        arrived_ = true;
        if (NPCCarSpawner::Instance) NPCCarSpawner::Instance->SpawnCar();
        Destroy(gameObject());
    }
}
