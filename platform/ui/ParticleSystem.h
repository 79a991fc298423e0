// ParticleSystem: a small emitter (point, circle or edge) of textured or flat quads with lifetime,
// speed, size, colour over lifetime and gravity; live particles can be read and written.
#pragma once

#include <vector>

#include "platform/engine/Math.h"
#include "platform/render/DrawList.h"
#include "platform/ui/Graphic.h"

namespace wl {

struct Particle {
    Vector3 position;        // local to the system's object
    Vector3 velocity;        // units per second
    float remainingLifetime = 0;
    float startLifetime = 1;
    float startSize = 10;
    Color startColor = Color::White();
    float rotation = 0;      // degrees
    float angularVelocity = 0;
};

struct MinMax {
    float min = 0, max = 0;
    MinMax() = default;
    MinMax(float v) : min(v), max(v) {}  // NOLINT: a constant reads naturally
    MinMax(float lo, float hi) : min(lo), max(hi) {}
    float Sample() const;
};

struct ParticleBurst {
    float time = 0;   // seconds into each cycle of the system
    int count = 10;
    int cycles = 1;
    float interval = 0.01f;
};

class ParticleSystem : public Graphic {
public:
    enum class Shape { Point, Circle, Edge };

    ParticleSystem() { raycastTarget = false; }

    // Main.
    float duration = 5;
    bool loop = true;
    bool playOnAwake = true;
    MinMax startLifetime{1};
    MinMax startSpeed{100};
    MinMax startSize{20};
    MinMax startRotation{0};
    MinMax angularVelocity{0};
    Color startColor = Color::White();
    Color startColor2 = Color::White();  // a random blend between the two colours
    Vector2 gravity{0, 0};               // units per second squared
    int maxParticles = 200;
    // Emission.
    float rateOverTime = 10;
    std::vector<ParticleBurst> bursts;
    // Shape: circle emits outward from inside the radius; edge along a line of `edgeLength` x
    // shapeScale.x, upward; point in every direction (within `arc` degrees around up when < 360).
    Shape shape = Shape::Point;
    float radius = 50;
    float edgeLength = 100;
    Vector3 shapeScale{1, 1, 1};
    float arc = 360;
    // Over lifetime: colour (multiplies start colour) and size multiplier from start to end.
    bool colorOverLifetime = true;
    Color colorStart = Color::White();
    Color colorEnd = Color::White().WithAlpha(0);
    float sizeStartMultiplier = 1;
    float sizeEndMultiplier = 1;
    // Drawn texture; flat quads without one.
    SpriteRef sprite;

    void Play();
    void Stop(bool clear = false);
    void Clear();
    bool isPlaying() const { return playing_; }
    bool isEmitting() const { return playing_ && !stopped_; }
    bool IsAlive() const { return playing_ || !particles_.empty(); }
    int particleCount() const { return static_cast<int>(particles_.size()); }
    float time() const { return time_; }

    // Emits `count` particles at once (up to maxParticles).
    void Emit(int count);
    // Copies the live particles into `out`; returns their count.
    int GetParticles(std::vector<Particle>& out) const;
    // Replaces the live particles (ones with no lifetime left go at the next step).
    void SetParticles(const std::vector<Particle>& in);
    // Steps the system by dt seconds (the engine does this each frame).
    void Simulate(float dt);

    Color CurrentColor(const Particle& p) const;
    float CurrentSize(const Particle& p) const;
    void Draw(DrawContext& ctx) override;

protected:
    void Awake() override;
    void Update() override;

private:
    void EmitOne();
    std::vector<Particle> particles_;
    bool playing_ = false;
    bool stopped_ = false;
    float time_ = 0;          // seconds into the current cycle
    float emitCarry_ = 0;
    std::vector<int> burstDone_;  // bursts fired in this cycle, per burst
};

}  // namespace wl
