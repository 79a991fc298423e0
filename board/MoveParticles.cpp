// Pulls an emitter's particles towards a target.
#include "board/MoveParticles.h"

#include "platform/engine/GameObject.h"
#include "platform/engine/Transform.h"

// Copies the emitter's live particles out each late frame, replaces their velocities so that they
// head for the target, and copies them back.
void MoveParticles::Awake() { system_ = GetComponent<wl::ParticleSystem>(); }

void MoveParticles::LateUpdate() {
    if (!system_ || !Target) return;
    int n = system_->GetParticles(particles_);
    if (n == 0) return;
    // Particles live in the emitter's local space.
    wl::Vector3 target = transform()->InverseTransformPoint(Target->position());
    for (auto& p : particles_) {
        wl::Vector3 to = target - p.position;
        float dist = to.Magnitude();
        // A particle exactly on the target keeps its velocity, which also avoids dividing by zero.
        if (dist <= 0) continue;
        float age = p.startLifetime - p.remainingLifetime;
        // The distance cancels out, leaving offset times speed times age: 3 units away at speed 10
        // and age 0.5 gives 15 units per second. A newborn particle gets zero.
        p.velocity = to * (1.0f / dist) * speed * dist * age;
    }
    system_->SetParticles(particles_);
}
