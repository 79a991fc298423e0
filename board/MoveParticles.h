// MoveParticles: pulls the live particles of an emitter towards a target, harder as they age.
#pragma once

#include <vector>

#include "platform/engine/Component.h"
#include "platform/engine/Object.h"
#include "platform/ui/ParticleSystem.h"

namespace wl {
class Transform;
}

class MoveParticles : public wl::Behaviour {
public:
    wl::Ref<wl::Transform> Target;
    float affectDistance = 0;
    float speed = 10;

protected:
    void Awake() override;
    void LateUpdate() override;

private:
    wl::Ref<wl::ParticleSystem> system_;
    std::vector<wl::Particle> particles_;
};
