// Frames of 50, 200, 500 and 1,000 active Infected, spawned from the shipped template on a
// navigation level around a hero: their behaviour trees (loaded from data), sight searches,
// detection, agents and capsule colliders all run. In EnemyFrame they start without a target, so
// they look for one every frame until they find the hero; in EnemyChaseFrame all 500 or 1,000 chase
// him; in EnemySearchFrame the hero is 1 km away, so every enemy searches every frame and finds no
// one. EnemyTilesFrame puts one or two copies of the 500-enemy level side by side, each with its own
// hero, so that its two sizes do the same work per enemy: the fixed level's larger crowds are denser
// and more of them find the hero, so its figures grow with the work as well as with the crowd.
// Reports the time per frame (the aim: 500 within 2 ms of one core, and 1,000 within 2.2 times that),
// the share of the crowd with a target at the end and the allocations per frame in steady state.

#include <benchmark/benchmark.h>

#include <memory>
#include <vector>

#include "Engine/Core/GameObject.h"
#include "Engine/Core/Transform.h"
#include "Engine/Math/Random.h"
#include "Engine/Physics/Physics.h"
#include "Support/AllocationCounter.h"
#include "Support/EnemyLevel.h"

using BenchSupport::EnemyLevel;

namespace {

constexpr const char* ENEMY = "Templates/Enemies/Infected.json";

// A 120 x 40 m floor with pillars about `centre`.
void AddFloor(Engine::Vector3 centre) {
    EnemyLevel::Box(centre + Engine::Vector3{0, -0.5f, 0}, {120, 1, 40});
    for (int x = -5; x <= 5; ++x)
        for (int z = -1; z <= 1; ++z) EnemyLevel::Box(centre + Engine::Vector3{x * 10.0f + 5.0f, 1, z * 12.0f}, {1, 2, 1});
}

// The share of the crowd with a target, which chases and strikes: to compare arguments like with like.
void ReportTargetedShare(benchmark::State& state) {
    const double active = state.counters["enemies"];
    state.counters["targeted share"] = active > 0 ? state.counters["targeted"] / active : 0.0;
}

// The floor and `enemies` Infected spread over it, targeting the hero when `chase`; with `heroAway`
// the hero stands 1 km off the floor.
void RunFrames(benchmark::State& state, int enemies, bool chase, bool heroAway = false) {
    EnemyLevel level = EnemyLevel::Build([](Engine::AssetDatabase&) { AddFloor({}); });
    if (heroAway) {
        level.hero->GameObject()->Transform()->SetPosition({1000, 0, 0});
        Engine::Physics::SyncTransforms(); // queries see colliders where the last step left them
    }
    level.Spawn(ENEMY, enemies, chase);
    level.RunFrames(state, enemies);
    ReportTargetedShare(state);
}

// `tiles` copies of the level, 200 m apart (far beyond any enemy's sight), each with a hero and
// 500 enemies placed as in every other copy.
void RunTiles(benchmark::State& state, int tiles) {
    constexpr int PER_TILE = 500;
    auto centre = [](int tile) { return Engine::Vector3{tile * 200.0f, 0, 0}; };
    EnemyLevel level = EnemyLevel::Build([&](Engine::AssetDatabase&) {
        for (int tile = 0; tile < tiles; ++tile) AddFloor(centre(tile));
    });
    std::vector<std::shared_ptr<Corvel::Entities::SceneEntity>> heroes; // the first is the level's own
    for (int tile = 1; tile < tiles; ++tile) heroes.push_back(EnemyLevel::AddHero(centre(tile)));
    Engine::Physics::SyncTransforms();
    for (int tile = 0; tile < tiles; ++tile) {
        Engine::Random::InitState(5);
        level.Spawn(ENEMY, PER_TILE, false, centre(tile));
    }
    level.RunFrames(state, tiles * PER_TILE);
    ReportTargetedShare(state);
}

void BM_EnemyFrame(benchmark::State& state) { RunFrames(state, static_cast<int>(state.range(0)), false); }
BENCHMARK(BM_EnemyFrame)->Arg(50)->Arg(200)->Arg(500)->Arg(1000)->Unit(benchmark::kMicrosecond)->Iterations(300);

void BM_EnemyChaseFrame(benchmark::State& state) { RunFrames(state, static_cast<int>(state.range(0)), true); }
BENCHMARK(BM_EnemyChaseFrame)->Arg(500)->Arg(1000)->Unit(benchmark::kMicrosecond)->Iterations(300);

void BM_EnemySearchFrame(benchmark::State& state) { RunFrames(state, static_cast<int>(state.range(0)), false, true); }
BENCHMARK(BM_EnemySearchFrame)->Arg(500)->Arg(1000)->Unit(benchmark::kMicrosecond)->Iterations(300);

void BM_EnemyTilesFrame(benchmark::State& state) { RunTiles(state, static_cast<int>(state.range(0)) / 500); }
BENCHMARK(BM_EnemyTilesFrame)->Arg(500)->Arg(1000)->Unit(benchmark::kMicrosecond)->Iterations(300);

} // namespace

BENCHMARK_MAIN();
