// ParticleSystem: emission, simulation and quad drawing; every random draw comes from wl::Random.
#include "platform/ui/ParticleSystem.h"

#include <algorithm>
#include <cmath>

#include "platform/engine/GameObject.h"
#include "platform/engine/Random.h"
#include "platform/engine/Time.h"

namespace wl {

// Keeps a list of live particles that Simulate ages, moves and removes before adding new ones from
// the steady rate and the bursts. Emission goes through Emit, which enforces the cap, to EmitOne,
// which rolls the starting values; Draw turns what is alive into quads. Two flags carry the state:
// stopped_ ends emission, while playing_ stays true until the last particle is gone.
float MinMax::Sample() const { return min == max ? min : Random::Range(min, max); }

void ParticleSystem::Awake() {
    if (playOnAwake) Play();
}

void ParticleSystem::Update() { Simulate(Time::deltaTime()); }

void ParticleSystem::Play() {
    // Calling this while already emitting changes nothing; after a Stop or a finished run the
    // cycle starts over, and particles still alive are kept.
    if (!playing_ || stopped_) {
        time_ = 0;
        emitCarry_ = 0;
        burstDone_.assign(bursts.size(), 0);
    }
    playing_ = true;
    stopped_ = false;
}

void ParticleSystem::Stop(bool clear) {
    stopped_ = true;
    if (clear) Clear();
    // Without a clear, live particles finish their lives and Simulate drops playing_ later.
    if (particles_.empty()) playing_ = false;
}

void ParticleSystem::Clear() { particles_.clear(); }

void ParticleSystem::Emit(int count) {
    // The cap is tested before each particle, so whatever exceeds it is dropped, not queued.
    for (int i = 0; i < count && static_cast<int>(particles_.size()) < maxParticles; ++i) EmitOne();
}

void ParticleSystem::EmitOne() {
    Particle p;
    Vector2 pos{}, dir{0, 1};
    switch (shape) {
        case Shape::Point: {
            // The arc is split evenly around straight up: 90 gives directions from 45 to 135
            // degrees.
            float half = std::min(arc, 360.0f) * 0.5f * Mathf::Deg2Rad;
            float a = Mathf::PI * 0.5f + Random::Range(-half, half);
            dir = {std::cos(a), std::sin(a)};
            break;
        }
        case Shape::Circle: {
            float a = Random::Range(0.0f, 2 * Mathf::PI);
            // The square root spreads particles evenly over the area instead of crowding the
            // centre: a draw of 0.25 lands at half the radius.
            float r = radius * std::sqrt(Random::value());
            dir = {std::cos(a), std::sin(a)};
            // The scale stretches the starting position only; the direction stays that of the
            // unscaled circle.
            pos = {dir.x * r * shapeScale.x, dir.y * r * shapeScale.y};
            break;
        }
        case Shape::Edge: {
            float half = edgeLength * shapeScale.x * 0.5f;
            pos = {Random::Range(-half, half), 0};
            dir = {0, 1};
            break;
        }
    }
    const float speed = startSpeed.Sample();
    p.position = {pos.x, pos.y, 0};
    p.velocity = {dir.x * speed, dir.y * speed, 0};
    // The floor keeps the age divisions in CurrentColor and CurrentSize away from zero.
    p.startLifetime = std::max(0.001f, startLifetime.Sample());
    p.remainingLifetime = p.startLifetime;
    p.startSize = startSize.Sample();
    // Equal colours use up no random draw, so making them differ shifts the values that later
    // draws receive.
    p.startColor = startColor == startColor2 ? startColor : Color::Lerp(startColor, startColor2, Random::value());
    p.rotation = startRotation.Sample();
    p.angularVelocity = angularVelocity.Sample();
    particles_.push_back(p);
}

int ParticleSystem::GetParticles(std::vector<Particle>& out) const {
    out = particles_;
    return static_cast<int>(out.size());
}

void ParticleSystem::SetParticles(const std::vector<Particle>& in) {
    particles_ = in;
    if (static_cast<int>(particles_.size()) > maxParticles) particles_.resize(static_cast<size_t>(std::max(0, maxParticles)));
}

void ParticleSystem::Simulate(float dt) {
    if (dt <= 0) return;
    // Age and move what is alive first, so particles born this step start at their origin.
    for (auto& p : particles_) {
        p.remainingLifetime -= dt;
        // Velocity changes before position, so gravity counts within the same step: from rest,
        // -100 over 0.1 s gives a speed of -10 and a move of -1.
        p.velocity += Vector3{gravity.x, gravity.y, 0} * dt;
        p.position += p.velocity * dt;
        p.rotation += p.angularVelocity * dt;
    }
    std::erase_if(particles_, [](const Particle& p) { return p.remainingLifetime <= 0; });

    if (playing_ && !stopped_) {
        time_ += dt;
        // The fraction is carried over so low rates still emit: rate 10 at 0.016 s adds 0.16 a
        // step, and the seventh step reaches 1.12, emits one and keeps 0.12.
        emitCarry_ += rateOverTime * dt;
        int n = static_cast<int>(emitCarry_);
        emitCarry_ -= static_cast<float>(n);
        Emit(n);
        // Keeps the counters the same length as the list, which the loop below indexes by; a
        // resized list starts them all at zero.
        if (burstDone_.size() != bursts.size()) burstDone_.assign(bursts.size(), 0);
        for (size_t b = 0; b < bursts.size(); ++b) {
            const ParticleBurst& burst = bursts[b];
            // A loop, so a long step fires every repeat it passed: time 1, interval 0.5 and 3
            // cycles fire at 1, 1.5 and 2. Cycles below 1 count as 1.
            while (burstDone_[b] < std::max(1, burst.cycles)) {
                float at = burst.time + burst.interval * static_cast<float>(burstDone_[b]);
                if (at > time_) break;
                Emit(burst.count);
                ++burstDone_[b];
            }
        }
        if (time_ >= duration) {
            if (loop) {
                // Keeps the overshoot so the rhythm does not drift: 5.02 with a duration of 5
                // becomes 0.02. The bursts ran before this, so those due at the end of the cycle
                // are not lost.
                time_ = std::fmod(time_, std::max(duration, 1e-3f));
                burstDone_.assign(bursts.size(), 0);
            } else {
                stopped_ = true;
            }
        }
    }
    if (stopped_ && particles_.empty()) playing_ = false;
}

Color ParticleSystem::CurrentColor(const Particle& p) const {
    Color c{p.startColor.r * color.r, p.startColor.g * color.g, p.startColor.b * color.b, p.startColor.a * color.a};
    if (!colorOverLifetime) return c;
    // Age runs from 0 at birth to 1 at death: 0.5 s left of 2 is 0.75, which leaves a quarter of
    // the alpha with the default fade.
    float age = 1.0f - std::clamp(p.remainingLifetime / p.startLifetime, 0.0f, 1.0f);
    Color k = Color::Lerp(colorStart, colorEnd, age);
    return {c.r * k.r, c.g * k.g, c.b * k.b, c.a * k.a};
}

float ParticleSystem::CurrentSize(const Particle& p) const {
    float age = 1.0f - std::clamp(p.remainingLifetime / p.startLifetime, 0.0f, 1.0f);
    return p.startSize * Mathf::LerpUnclamped(sizeStartMultiplier, sizeEndMultiplier, age);
}

void ParticleSystem::Draw(DrawContext& ctx) {
    if (particles_.empty()) return;
    const Affine m = transform()->WorldMatrix();
    TextureRef tex = sprite ? sprite->texture : nullptr;
    Rect uv{0, 0, 1, 1};
    if (sprite && tex && tex->width > 0 && tex->height > 0)
        uv = {sprite->rect.x / tex->width, sprite->rect.y / tex->height, sprite->rect.width / tex->width,
              sprite->rect.height / tex->height};
    // Texture v grows downwards while the corners go up, so the bottom corners take yMax. Both
    // arrays must keep the same corner order.
    const Vector2 uvs[4] = {{uv.xMin(), uv.yMax()}, {uv.xMin(), uv.yMin()}, {uv.xMax(), uv.yMin()}, {uv.xMax(), uv.yMax()}};
    const Vector2 corners[4] = {{-0.5f, -0.5f}, {-0.5f, 0.5f}, {0.5f, 0.5f}, {0.5f, -0.5f}};
    for (const Particle& p : particles_) {
        const float size = CurrentSize(p);
        const Color c = DrawColor(ctx, CurrentColor(p));
        if (c.a <= 0 || size <= 0) continue;
        const float rad = p.rotation * Mathf::Deg2Rad, cs = std::cos(rad), sn = std::sin(rad);
        DrawVertex v[4];
        for (int i = 0; i < 4; ++i) {
            Vector2 k = corners[i] * size;
            // Spins the corner about the particle's own centre first; the object's matrix then
            // moves, turns and scales the whole quad.
            Vector3 local{p.position.x + k.x * cs - k.y * sn, p.position.y + k.x * sn + k.y * cs, 0};
            v[i].position = ctx.ToScreen(m.Apply(local));
            v[i].color = c;
            v[i].uv = uvs[i];
        }
        ctx.list->AddQuad(tex, v);
    }
}

}  // namespace wl
