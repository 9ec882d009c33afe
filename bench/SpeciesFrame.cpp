// Frames of 100 Imps, 100 Mantises and the Manticore boss, spawned from the shipped templates on
// a navigation level (an open floor with pillars and the boss arena) and all chasing a hero: their
// behaviour trees, grip searches, shots, sky attacks, boss patterns, agents and colliders run.
// Reports the time per frame and the allocations per frame: shots, dives and jumps start routines
// and tweens as they happen, so some frames allocate.

#include <benchmark/benchmark.h>

#include "Engine/Core/GameObject.h"
#include "Engine/Data/AssetDatabase.h"
#include "Engine/Data/ObjectTemplate.h"
#include "Engine/Nav/NavMesh.h"
#include "Engine/Nav/NavMeshModifier.h"
#include "Game/Core/RoutineHost.h"
#include "Support/AllocationCounter.h"
#include "Support/EnemyLevel.h"

using BenchSupport::EnemyLevel;

namespace {

constexpr int IMPS = 100;
constexpr int MANTISES = 100;

// A 120 x 40 m open floor (the "OpenArea" navigation area) with pillars, the boss arena at its
// centre, and the Imps, the Mantises and the boss spread over the floor, all chasing the hero.
void BM_SpeciesFrame(benchmark::State& state) {
    EnemyLevel level = EnemyLevel::Build([](Engine::AssetDatabase& assets) {
        Engine::Nav::NavMesh::LoadAreaSettings(assets);
        EnemyLevel::Box({0, -0.5f, 0}, {120, 1, 40})->AddComponent<Engine::Nav::NavMeshModifier>()->SetArea("OpenArea");
        for (int x = -5; x <= 5; ++x)
            for (int z = -1; z <= 1; z += 2) EnemyLevel::Box({x * 10.0f + 5.0f, 1, z * 12.0f}, {1, 2, 1});
        Engine::GameObject::Create("RoutineHost")->AddComponent<Game::Core::RoutineHost>();
    });
    // The arena comes first: the boss's tree finds it when the boss is made.
    if (auto arena = level.assets->Load<Engine::ObjectTemplate>("Templates/Arenas/ManticoreArena.json")) arena->Instantiate();
    level.Spawn("Templates/Enemies/Imp.json", IMPS, true);
    level.Spawn("Templates/Enemies/Mantis.json", MANTISES, true);
    level.Spawn("Templates/Enemies/Manticore.json", 1, true);
    level.RunFrames(state, IMPS + MANTISES + 1);
}
BENCHMARK(BM_SpeciesFrame)->Unit(benchmark::kMicrosecond)->Iterations(300);

} // namespace

BENCHMARK_MAIN();
