// Line renderer geometry and the particle system's emission, lifetime and live-particle access.
#include <gtest/gtest.h>

#include "support/EngineTest.h"
#include "tests/ui/UiTestSupport.h"
#include "platform/engine/Random.h"
#include "platform/render/DrawList.h"
#include "platform/ui/LineRenderer.h"
#include "platform/ui/ParticleSystem.h"

using namespace wl;
using namespace wltest;

namespace {

class LineAndParticlesTest : public EngineTest {
protected:
    void SetUp() override { canvas = MakeCanvas(); }
    GameObject* canvas = nullptr;
};

TEST_F(LineAndParticlesTest, LineTrianglesFollowPointsWidthAndCaps) {
    auto* line = GameObject::CreateUI("Line", canvas->transform())->AddComponent<LineRenderer>();
    line->SetPositionCount(3);
    line->SetPosition(0, {0, 0});
    line->SetPosition(1, {100, 0});
    line->SetPosition(2, {100, 0});  // a repeated point adds nothing
    line->SetWidth(20);
    line->capVertices = 0;
    std::vector<Vector2> pos;
    std::vector<Color> col;
    line->BuildTriangles(pos, col);
    ASSERT_EQ(pos.size(), 6u);  // one segment: two triangles
    float minY = 1e9f, maxY = -1e9f;
    for (auto p : pos) minY = std::min(minY, p.y), maxY = std::max(maxY, p.y);
    EXPECT_NEAR(maxY - minY, 20, 1e-3);
    line->widthMultiplier = 0.5f;
    line->BuildTriangles(pos, col);
    minY = 1e9f, maxY = -1e9f;
    for (auto p : pos) minY = std::min(minY, p.y), maxY = std::max(maxY, p.y);
    EXPECT_NEAR(maxY - minY, 10, 1e-3);

    // Round caps add a fan at each end; a right-angle corner gets a rounded outer side.
    line->capVertices = 6;
    line->cornerVertices = 4;
    line->SetPosition(2, {100, 100});
    line->BuildTriangles(pos, col);
    EXPECT_EQ(pos.size(), 3u * (2 * 2 + 2 * 6));  // gentle enough to mitre: no corner fan
    line->SetPositions({{0, 0}, {100, 0}, {0, 10}});  // a hairpin: split and rounded
    line->BuildTriangles(pos, col);
    EXPECT_EQ(pos.size(), 3u * (2 * 2 + 2 * 6 + 4));

    // Drawn through the draw list in screen pixels; colours fade from start to end.
    line->startColor = Color(1, 0, 0, 1);
    line->endColor = Color(0, 0, 1, 1);
    DrawList list;
    DrawContext ctx;
    ctx.list = &list;
    ctx.scale = 0.5f;
    ctx.screenSize = {540, 960};
    line->Draw(ctx);
    EXPECT_EQ(list.vertices.size(), pos.size());
    EXPECT_EQ(list.indices.size(), pos.size());
}

TEST_F(LineAndParticlesTest, EmissionCountsAreFixedBySeedRateBurstsAndLimit) {
    auto run = [&](uint64_t seed) {
        Random::InitState(seed);
        auto* ps = GameObject::CreateUI("Sparks", canvas->transform())->AddComponent<ParticleSystem>();
        ps->rateOverTime = 20;
        ps->startLifetime = MinMax(0.5f, 2.0f);
        ps->bursts = {{0.25f, 15, 1, 0}};
        ps->shape = ParticleSystem::Shape::Circle;
        std::vector<int> counts;
        for (int i = 0; i < 30; ++i) {
            ps->Simulate(0.05f);
            counts.push_back(ps->particleCount());
        }
        std::vector<Particle> live;
        ps->GetParticles(live);
        Destroy(ps->gameObject());
        return std::make_pair(counts, live.empty() ? Vector3{} : live.front().position);
    };
    auto [a, pa] = run(7);
    auto [b, pb] = run(7);
    EXPECT_EQ(a, b);
    EXPECT_EQ(pa, pb);
    EXPECT_EQ(a[3], 4);        // 20/s over 0.2 s
    EXPECT_EQ(a[4], 5 + 15);   // the burst at 0.25 s
    // Lifetimes of at least 0.5 s: nothing has died by then.
    EXPECT_EQ(a[8], 9 + 15);

    auto* ps = GameObject::CreateUI("Capped", canvas->transform())->AddComponent<ParticleSystem>();
    ps->maxParticles = 10;
    ps->rateOverTime = 0;
    ps->Emit(25);
    EXPECT_EQ(ps->particleCount(), 10);
    ps->Stop(true);
    EXPECT_EQ(ps->particleCount(), 0);
    EXPECT_FALSE(ps->isPlaying());
}

TEST_F(LineAndParticlesTest, LiveParticlesCanBeReadAndWritten) {
    auto* ps = GameObject::CreateUI("Pull", canvas->transform())->AddComponent<ParticleSystem>();
    ps->rateOverTime = 0;
    ps->gravity = {0, -100};
    ps->startLifetime = 1;
    ps->Emit(3);
    std::vector<Particle> live;
    ASSERT_EQ(ps->GetParticles(live), 3);
    for (auto& p : live) {
        p.position = {10, 20, 0};
        p.velocity = {50, 0, 0};
    }
    live[2].remainingLifetime = 0.05f;  // dies in the next step
    ps->SetParticles(live);
    ps->Simulate(0.1f);
    ASSERT_EQ(ps->GetParticles(live), 2);
    EXPECT_NEAR(live[0].position.x, 15, 1e-4);
    EXPECT_NEAR(live[0].velocity.y, -10, 1e-4);
    EXPECT_NEAR(live[0].remainingLifetime, 0.9f, 1e-4);
    // Colour over lifetime fades alpha out as the particle ages.
    EXPECT_NEAR(ps->CurrentColor(live[0]).a, 0.9f, 1e-4);
}

}  // namespace
