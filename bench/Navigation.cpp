// Path queries and rays on a level of a few hundred navigation polygons (a 40 x 40 m floor with a
// grid of pillars), and 100 agents walking between random points on it for 1,000 frames. Reports the time
// per call and the allocations made by the measured calls (new and Detour's allocator), which must
// be none in steady state.
#include <cfloat>
#include <cmath>
#include <cstddef>
#include <cstdlib>
#include <memory>
#include <vector>

#include <DetourAlloc.h>
#include <DetourNavMeshQuery.h>
#include <benchmark/benchmark.h>

#include "Engine/Core/GameObject.h"
#include "Engine/Core/Runtime.h"
#include "Engine/Core/Time.h"
#include "Engine/Core/Transform.h"
#include "Engine/Math/Random.h"
#include "Engine/Nav/NavMesh.h"
#include "Engine/Nav/NavMeshAgent.h"
#include "Engine/Nav/NavMeshSurface.h"
#include "Engine/Nav/NavMeshSystem.h"
#include "Engine/Physics/BoxCollider.h"
#include "Support/AllocationCounter.h"

using TestSupport::AllocationCounter;

namespace {

// Detour allocates through its own hook and not through new, so its requests are added to the same
// counter here. The memory comes from malloc and must be given back with free, as BuildLevel sets
// up.
void* CountedDetourAlloc(std::size_t size, dtAllocHint)
{
    AllocationCounter::Count();
    return std::malloc(size);
}

void Box(Engine::Vector3 center, Engine::Vector3 size)
{
    auto object = Engine::GameObject::Create("box");
    object->Transform()->SetPosition(center);
    object->AddComponent<Engine::Physics::BoxCollider>()->SetSize(size);
}

// Every benchmark here starts with this call, which clears the scene of the one before and
// restarts the random sequence. The library may call a benchmark several times with growing
// iteration counts, and each call then gets the same level and the same points.
std::shared_ptr<Engine::Nav::NavMeshSurface> BuildLevel()
{
    // Set before the level is built, so that the blocks Detour takes for it are counted and are
    // freed by the matching function.
    dtAllocSetCustom(CountedDetourAlloc, std::free);
    Engine::Runtime::Reset();
    Engine::Random::InitState(7);
    // The floor's top is at y = 0, the height at which RandomPoint places its points, and it
    // reaches 20 m from the centre each way. The 49 pillars stand on it from y = 0 to 2, shifted
    // off the centre by 1.3 and -0.7.
    Box({0, -0.5f, 0}, {40, 1, 40});
    for (int x = -3; x <= 3; ++x)
        for (int z = -3; z <= 3; ++z) Box({x * 5.0f + 1.3f, 1, z * 5.0f - 0.7f}, {1.5f, 2, 1.5f});
    auto surface = Engine::GameObject::Create("navigation")->AddComponent<Engine::Nav::NavMeshSurface>();
    surface->BuildNavMesh();
    return surface;
}

// Stays 2 m inside the floor's edge. A point may fall within a pillar's footprint, so callers
// cannot take it to lie exactly on the mesh.
Engine::Vector3 RandomPoint() { return {Engine::Random::Range(-18.0f, 18.0f), 0, Engine::Random::Range(-18.0f, 18.0f)}; }

void BM_CalculatePath(benchmark::State& state)
{
    const auto surface = BuildLevel();
    std::vector<Engine::Vector3> points;
    for (int i = 0; i < 64; ++i) points.push_back(RandomPoint());
    Engine::Nav::NavMeshPath path;
    // One query before the count begins, so that what the path and the query set up on first use
    // is not charged to the loop.
    Engine::Nav::NavMesh::CalculatePath(points[0], points[1], -1, path);
    std::size_t steadyAllocations = 0;
    std::size_t i = 0;
    int corners = 0;
    for (auto _ : state) {
        const std::size_t before = AllocationCounter::Total();
        // Visits 64 fixed pairs in turn: 0 to 3, 1 to 10, 9 to 2. The two indices differ by 6i +
        // 3, which is odd, so they are never equal modulo 64 and no query runs from a point to
        // itself.
        const bool found = Engine::Nav::NavMesh::CalculatePath(points[i % 64], points[(i * 7 + 3) % 64], -1, path);
        steadyAllocations += AllocationCounter::Total() - before;
        corners += found ? static_cast<int>(path.Corners().size()) : 0;
        ++i;
    }
    const int polygons = surface->PolygonCount();
    benchmark::DoNotOptimize(corners);
    state.counters["polygons"] = polygons;
    state.counters["allocations"] = static_cast<double>(steadyAllocations);
    // Guards the meaning of the figure: on a mesh that came out with few polygons the searches
    // would be short and the time too good.
    if (polygons < 200) state.SkipWithError("the level has too few polygons");
    if (steadyAllocations != 0) state.SkipWithError("path queries allocated");
}
BENCHMARK(BM_CalculatePath);

// A 3 m navigation ray from a random point (as an enemy checks its dash or jump) through the
// engine's query, beside the raw Detour calls
// doing the same work: the source's polygon, the ray, and the height of its end on the last
// polygon it crossed.
std::vector<Engine::Vector3> RayEnds(const std::vector<Engine::Vector3>& starts)
{
    std::vector<Engine::Vector3> ends;
    for (const Engine::Vector3& start : starts) {
        // The range is one full turn in radians.
        const float angle = Engine::Random::Range(0.0f, 6.2831853f);
        // Cosine and sine times 3 put the end exactly 3 m away on the level: angle 0 gives 3 m
        // along x. From a start at 18 the end can lie at 21, beyond the floor, and such a ray has
        // to stop at the mesh's edge.
        ends.push_back(start + Engine::Vector3{std::cos(angle) * 3.0f, 0, std::sin(angle) * 3.0f});
    }
    return ends;
}

void BM_NavRaycast(benchmark::State& state)
{
    BuildLevel();
    std::vector<Engine::Vector3> points;
    for (int i = 0; i < 64; ++i) points.push_back(RandomPoint());
    // BuildLevel reseeds, and both ray benchmarks then draw 64 points and 64 angles in the same
    // order, so they cast identical rays. Another random draw in only one of them would spoil the
    // comparison.
    const std::vector<Engine::Vector3> ends = RayEnds(points);
    Engine::Nav::NavMeshHit hit;
    std::size_t i = 0;
    int stopped = 0;
    for (auto _ : state) {
        stopped += Engine::Nav::NavMesh::Raycast(points[i % 64], ends[i % 64], hit, -1) ? 1 : 0;
        benchmark::DoNotOptimize(hit.position);
        ++i;
    }
    benchmark::DoNotOptimize(stopped);
}
BENCHMARK(BM_NavRaycast);

void BM_NavRaycastRawDetour(benchmark::State& state)
{
    BuildLevel();
    std::vector<Engine::Vector3> points;
    for (int i = 0; i < 64; ++i) points.push_back(RandomPoint());
    const std::vector<Engine::Vector3> ends = RayEnds(points);
    const dtNavMeshQuery& query = *Engine::Nav::NavMeshSystem::Get()->Query();
    dtQueryFilter filter;
    // Detour takes half sizes, so the nearest polygon is looked for in a box of 2 x 4 x 2 m around
    // the start.
    const float extents[3] = {1, 2, 1};
    // A fixed buffer on the stack for the polygons crossed; its capacity goes into maxPath so that
    // Detour does not write past it.
    dtPolyRef path[Engine::Nav::NavMeshSystem::MAX_POLYS];
    std::size_t i = 0;
    float heights = 0;
    for (auto _ : state) {
        const Engine::Vector3 a = points[i % 64], b = ends[i % 64];
        const float source[3] = {a.x, a.y, a.z}, target[3] = {b.x, b.y, b.z};
        dtPolyRef start = 0;
        float from[3];
        query.findNearestPoly(source, extents, &filter, &start, from);
        dtRaycastHit result{};
        result.path = path;
        result.maxPath = Engine::Nav::NavMeshSystem::MAX_POLYS;
        // The ray starts from the point snapped to the mesh, not from the raw one, since Detour
        // expects the start to lie on the start polygon.
        query.raycast(start, from, target, &filter, 0, &result);
        // Detour reports FLT_MAX when no wall was met, which here means the whole way. Otherwise t
        // is the fraction covered: 0.5 ends a 3 m ray after 1.5 m.
        const float t = result.t == FLT_MAX ? 1.0f : result.t;
        const float end[3] = {from[0] + (target[0] - from[0]) * t, from[1], from[2] + (target[2] - from[2]) * t};
        float height = end[1];
        // The ray works in the horizontal plane, so the height is read from the last polygon
        // crossed. If none was recorded, the height of the start is kept.
        if (result.pathCount > 0) query.getPolyHeight(result.path[result.pathCount - 1], end, &height);
        heights += height;
        ++i;
    }
    benchmark::DoNotOptimize(heights);
}
BENCHMARK(BM_NavRaycastRawDetour);

// One iteration is 1,000 frames of 100 agents; each agent takes a new destination on arrival.
void BM_Agents(benchmark::State& state)
{
    const auto surface = BuildLevel();
    Engine::Time::SetFixedDeltaTime(0.02f);
    std::vector<std::shared_ptr<Engine::Nav::NavMeshAgent>> agents;
    for (int i = 0; i < 100; ++i) {
        auto object = Engine::GameObject::Create("agent");
        object->Transform()->SetPosition(RandomPoint());
        agents.push_back(object->AddComponent<Engine::Nav::NavMeshAgent>());
    }
    // One step lets the new agents start before they are given destinations.
    Engine::Runtime::Step(0.02f);
    for (const auto& agent : agents) agent->SetDestination(RandomPoint());
    // A second of simulated time for the first paths to be found and the crowd to get moving
    // before anything is counted.
    for (int frame = 0; frame < 50; ++frame) Engine::Runtime::Step(0.02f);
    std::size_t steadyAllocations = 0;
    for (auto _ : state) {
        for (int frame = 0; frame < 1000; ++frame) {
            const std::size_t before = AllocationCounter::Total();
            Engine::Runtime::Step(0.02f);
            // Only the step is counted. Allocations made directly by SetDestination below fall
            // outside, while path work done in a later step is included.
            steadyAllocations += AllocationCounter::Total() - before;
            // Arrivals are looked for every tenth frame, that is every 0.2 s of simulated time, so
            // an agent may stand still for up to nine frames before it sets off again.
            if (frame % 10 == 0)
                for (const auto& agent : agents)
                    if (agent->RemainingDistance() <= agent->StoppingDistance()) agent->SetDestination(RandomPoint());
        }
    }
    state.counters["allocations"] = static_cast<double>(steadyAllocations);
    // A rate turned upside down: seconds per agent and frame. One iteration has 100 x 1,000 =
    // 100,000 agent frames, so an iteration of 50 ms would give 0.5 microseconds.
    state.counters["agent frames"] = benchmark::Counter(100.0 * 1000 * static_cast<double>(state.iterations()),
                                                        benchmark::Counter::kIsRate | benchmark::Counter::kInvert);
    if (steadyAllocations != 0) state.SkipWithError("agent frames allocated");
}
BENCHMARK(BM_Agents)->Unit(benchmark::kMillisecond);

} // namespace

BENCHMARK_MAIN();
