// A ray cast and a sphere overlap among 1,000 colliders (a 10 x 10 x 10 grid of boxes and spheres,
// 3 m apart, and one trigger), through the engine's query functions, a fixed step of that scene,
// and the sight overlap of a crowd. Reports the time per call and the allocations made by the measured calls, which must be
// none once the buffers have grown.
#include <array>
#include <cstddef>
#include <cstdlib>
#include <memory>
#include <vector>

#include <benchmark/benchmark.h>

#include "Engine/Core/GameObject.h"
#include "Engine/Core/Runtime.h"
#include "Engine/Core/Time.h"
#include "Engine/Core/Transform.h"
#include "Engine/Math/Random.h"
#include "Engine/Physics/BoxCollider.h"
#include "Engine/Physics/PhysicsWorld.h"
#include "Engine/Physics/Physics.h"
#include "Engine/Physics/SphereCollider.h"
#include "Support/AllocationCounter.h"
#include "Support/BulletAllocationCounting.h"

using TestSupport::AllocationCounter;

namespace {

constexpr int SIDE = 10;
constexpr float SPACING = 3.0f;

void ResetCounted()
{
    BenchSupport::CountBulletAllocations();
    Engine::Runtime::Reset();
}

void BuildScene()
{
    ResetCounted();
    Engine::Time::SetFixedDeltaTime(0.02f);
    for (int x = 0; x < SIDE; ++x)
        for (int y = 0; y < SIDE; ++y)
            for (int z = 0; z < SIDE; ++z) {
                auto object = Engine::GameObject::Create("collider");
                object->SetLayer((x + y + z) % 4);
                object->Transform()->SetPosition({x * SPACING, y * SPACING, z * SPACING});
                if ((x + y + z) % 2 == 0)
                    object->AddComponent<Engine::Physics::BoxCollider>();
                else
                    object->AddComponent<Engine::Physics::SphereCollider>();
                if (x == 1 && y == 1 && z == 1) {
                    auto zone = object->AddComponent<Engine::Physics::SphereCollider>();
                    zone->SetRadius(4);
                    zone->SetIsTrigger(true);
                    // Listened, so the step's trigger pass has a pair to look for.
                    zone->OnTriggerStay.Subscribe([](const std::shared_ptr<Engine::Physics::Collider>&) {});
                }
            }
    Engine::Runtime::Step(0.02f);
}

template <class Query>
void Measure(benchmark::State& state, Query&& query)
{
    BuildScene();
    query(); // the reused buffers reach their size
    if (AllocationCounter::Total() == 0) state.SkipWithError("the allocation counter is not installed");
    std::size_t steadyAllocations = 0;
    int found = 0;
    for (auto _ : state) {
        const std::size_t before = AllocationCounter::Total();
        found += query();
        steadyAllocations += AllocationCounter::Total() - before;
    }
    const int total = found;
    benchmark::DoNotOptimize(total);
    state.counters["steady_allocations"] = static_cast<double>(steadyAllocations);
    if (steadyAllocations != 0) state.SkipWithError("steady-state queries allocated");
    Engine::Runtime::Reset();
}

void RaycastAmong1000(benchmark::State& state)
{
    // Through the middle of the grid, diagonally, to its far side: many candidates, one nearest.
    Measure(state, [] {
        Engine::Physics::RaycastHit hit;
        return Engine::Physics::Raycast({-5, 13.4f, -5}, {1, 0.05f, 1}, hit, 100) ? 1 : 0;
    });
}

void RaycastAllAmong1000(benchmark::State& state)
{
    std::array<Engine::Physics::RaycastHit, 25> hits;
    Measure(state, [&] { return Engine::Physics::RaycastAll({-5, 13.4f, -5}, {1, 0.05f, 1}, hits, 100); });
}

void OverlapSphereAmong1000(benchmark::State& state)
{
    std::array<std::shared_ptr<Engine::Physics::Collider>, 50> found;
    Measure(state, [&] { return Engine::Physics::OverlapSphere({13.5f, 13.5f, 13.5f}, 4.0f, found); });
}

// A frame with one fixed step: every collider is checked against its transform and the trigger
// among them (the only listened collider) looks for what it overlaps.
void FixedStepAmong1000(benchmark::State& state)
{
    Measure(state, [] {
        Engine::Runtime::Step(0.02f);
        return 1;
    });
}

constexpr int HERO_LAYER = 8;
constexpr int CROWD_LAYER = 9;

// The sight search's overlap, in the world itself: a 4 m sphere around one of 50 eyes spread over
// a 120 x 40 m floor, for the heroes' layer, among 4 heroes and range(0) enemy capsules on a layer
// of their own. The figure with the crowd against the one without it is what the crowd costs.
void SightOverlap(benchmark::State& state)
{
    ResetCounted();
    Engine::Random::InitState(3);
    Engine::Physics::PhysicsWorld world;
    world.CreateCollider(Engine::Physics::ColliderShape::Box({}, {120, 1, 40}))
        .SetPose({0, -0.5f, 0}, Engine::Quaternion::Identity());
    auto capsule = [&](Engine::Vector3 position, int layer) {
        auto& collider = world.CreateCollider(Engine::Physics::ColliderShape::Capsule({0, 0.9f, 0}, 0.5f, 2.0f));
        collider.SetLayer(layer);
        collider.SetPose(position, Engine::Quaternion::Identity());
    };
    auto somewhere = [] {
        return Engine::Vector3{Engine::Random::Range(-55.0f, 55.0f), 0, Engine::Random::Range(-17.0f, 17.0f)};
    };
    for (int i = 0; i < 4; ++i) capsule({i * 30.0f - 45.0f, 0, 0}, HERO_LAYER);
    std::vector<Engine::Vector3> eyes;
    for (int i = 0; i < 50; ++i) eyes.push_back(somewhere() + Engine::Vector3{0, 1.6f, 0});
    for (int i = 0; i < state.range(0); ++i) capsule(somewhere(), CROWD_LAYER);

    const int heroes = 1 << HERO_LAYER;
    std::array<Engine::Physics::WorldCollider*, 16> found{};
    auto query = [&](std::size_t i) {
        return world.OverlapSphere(eyes[i % eyes.size()], 4.0f, heroes, Engine::Physics::QueryTriggerInteraction::Ignore,
                                   found);
    };
    for (std::size_t i = 0; i < eyes.size(); ++i) query(i);
    std::size_t steadyAllocations = 0, i = 0;
    int seen = 0;
    for (auto _ : state) {
        const std::size_t before = AllocationCounter::Total();
        seen += query(i++);
        steadyAllocations += AllocationCounter::Total() - before;
    }
    benchmark::DoNotOptimize(seen);
    state.counters["steady_allocations"] = static_cast<double>(steadyAllocations);
    if (steadyAllocations != 0) state.SkipWithError("steady-state queries allocated");
}

} // namespace

BENCHMARK(FixedStepAmong1000);
BENCHMARK(SightOverlap)->Arg(0)->Arg(500);
BENCHMARK(RaycastAmong1000);
BENCHMARK(RaycastAllAmong1000);
BENCHMARK(OverlapSphereAmong1000);

BENCHMARK_MAIN();
