// A ray cast and a sphere overlap among 1,000 colliders (a 10 x 10 x 10 grid of boxes and spheres,
// 3 m apart, and one trigger), through the engine's query functions, and a fixed step of that
// scene. Reports the time per call and the allocations made by the measured calls, which must be
// none once the buffers have grown.
#include <array>
#include <cstddef>
#include <cstdlib>
#include <memory>
#include <vector>

#include <LinearMath/btAlignedAllocator.h>
#include <benchmark/benchmark.h>

#include "Engine/Core/GameObject.h"
#include "Engine/Core/Runtime.h"
#include "Engine/Core/Time.h"
#include "Engine/Core/Transform.h"
#include "Engine/Physics/BoxCollider.h"
#include "Engine/Physics/Physics.h"
#include "Engine/Physics/SphereCollider.h"
#include "Support/AllocationCounter.h"

using BenchSupport::AllocationCounter;

namespace {

// Bullet allocates through its own hooks; counted as well.
void* CountedAlignedAlloc(std::size_t size, int alignment)
{
    AllocationCounter::Count();
    return std::aligned_alloc(static_cast<std::size_t>(alignment), (size + alignment - 1) / alignment * alignment);
}
void CountedAlignedFree(void* p) { std::free(p); }
void* CountedAlloc(std::size_t size)
{
    AllocationCounter::Count();
    return std::malloc(size);
}
void CountedFree(void* p) { std::free(p); }

constexpr int SIDE = 10;
constexpr float SPACING = 3.0f;

void BuildScene()
{
    btAlignedAllocSetCustom(CountedAlloc, CountedFree);
    btAlignedAllocSetCustomAligned(CountedAlignedAlloc, CountedAlignedFree);
    Engine::Runtime::Reset();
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
// among them looks for what it overlaps.
void FixedStepAmong1000(benchmark::State& state)
{
    Measure(state, [] {
        Engine::Runtime::Step(0.02f);
        return 1;
    });
}

} // namespace

BENCHMARK(FixedStepAmong1000);
BENCHMARK(RaycastAmong1000);
BENCHMARK(RaycastAllAmong1000);
BENCHMARK(OverlapSphereAmong1000);

BENCHMARK_MAIN();
