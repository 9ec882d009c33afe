// Frames of 100 Imps, 100 Mantises and the Manticore boss, spawned from the shipped templates on
// a navigation level (an open floor with pillars and the boss arena) and all chasing a hero: their
// behaviour trees, grip searches, shots, sky attacks, boss patterns, agents and colliders run.
// Reports the time per frame and the allocations per frame.

#include <benchmark/benchmark.h>

#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "Engine/Core/GameObject.h"
#include "Engine/Core/Runtime.h"
#include "Engine/Core/Transform.h"
#include "Engine/Data/AssetDatabase.h"
#include "Engine/Data/FolderAssetSource.h"
#include "Engine/Data/ObjectTemplate.h"
#include "Engine/Math/Layers.h"
#include "Engine/Math/LayerMask.h"
#include "Engine/Math/Quaternion.h"
#include "Engine/Math/Random.h"
#include "Engine/Nav/NavMesh.h"
#include "Engine/Nav/NavMeshModifier.h"
#include "Engine/Nav/NavMeshSurface.h"
#include "Engine/Physics/BoxCollider.h"
#include "Engine/Physics/CapsuleCollider.h"
#include "Engine/Physics/LayerSettings.h"
#include "Engine/Rendering/Camera.h"
#include "Game/Codegen/AIAPI.h"
#include "Game/Codegen/Context/GameContextAPI.h"
#include "Game/Codegen/CoreAPI.h"
#include "Game/Codegen/TagAPI.h"
#include "Game/Core/RoutineHost.h"
#include "Game/Gameplay/Enemy/Spawner/Scripts/EnemyService.h"
#include "Game/Gameplay/Player/Aim/AutoAimObjectsManager.h"
#include "Game/Gameplay/Player/System/GameContext.h"
#include "Game/Gameplay/Player/Weapon/Installers/EntityLifeInstaller.h"
#include "Game/Gameplay/Resists/ResistProvider.h"
#include "Plugins/Corvel/Elements/Variables/ReactiveVariable.h"
#include "Plugins/Corvel/Entities/Entity/SceneEntity.h"
#include "Support/AllocationCounter.h"

using BenchSupport::AllocationCounter;

namespace {

constexpr float FRAME = 0.02f;
constexpr int IMPS = 100;
constexpr int MANTISES = 100;

// The checkout's assets, found from this file's place in it.
std::string AssetsFolder() { return (std::filesystem::path(__FILE__).parent_path().parent_path() / "assets").string(); }

std::shared_ptr<Engine::GameObject> Box(Engine::Vector3 center, Engine::Vector3 size) {
    auto object = Engine::GameObject::Create("Box");
    object->Transform()->SetPosition(center);
    object->AddComponent<Engine::Physics::BoxCollider>()->SetSize(size);
    return object;
}

struct Level {
    std::shared_ptr<Game::Gameplay::EnemyService> service = std::make_shared<Game::Gameplay::EnemyService>();
    std::shared_ptr<Corvel::Entities::SceneEntity> hero;
};

// A 120 x 40 m open floor (the "OpenArea" navigation area) with pillars, the boss arena at its
// centre, the gameplay context, a hero with a lot of hit points, and the Imps, the Mantises and the
// boss spread over the floor, all chasing him.
Level BuildLevel() {
    Engine::Runtime::Reset();
    Engine::Random::InitState(5);
    auto assets = std::make_shared<Engine::AssetDatabase>(std::make_shared<Engine::FolderAssetSource>(AssetsFolder()));
    Engine::AssetDatabase::SetMain(assets);
    Engine::Physics::LayerSettings::Load(*assets);
    Engine::Nav::NavMesh::LoadAreaSettings(*assets);
    Box({0, -0.5f, 0}, {120, 1, 40})->AddComponent<Engine::Nav::NavMeshModifier>()->SetArea("OpenArea");
    for (int x = -5; x <= 5; ++x)
        for (int z = -1; z <= 1; z += 2) Box({x * 10.0f + 5.0f, 1, z * 12.0f}, {1, 2, 1});
    auto surface = Engine::GameObject::Create("Navigation")->AddComponent<Engine::Nav::NavMeshSurface>();
    surface->SetLayerMask(Engine::LayerMask::GetMask({"Default"}));
    surface->BuildNavMesh();
    auto camera = Engine::GameObject::Create("Camera");
    camera->SetTag("MainCamera");
    camera->Transform()->SetPosition({0, 1, -10});
    camera->AddComponent<Engine::Rendering::Camera>();
    Engine::GameObject::Create("RoutineHost")->AddComponent<Game::Core::RoutineHost>();

    Level level;
    auto context = Engine::GameObject::Create("GameContext")->AddComponent<Game::Core::Player::GameContext>();
    Corvel::Contexts::GameContextAPI::AddEnemyService(*context, level.service);
    auto container = Engine::GameObject::Create("Enemies");
    Corvel::Contexts::GameContextAPI::AddEnemyContainer(*context, container->Transform());
    level.service->SetContainer(container->Transform());
    Corvel::Contexts::GameContextAPI::AddAutoAimObjectsManager(*context, std::make_shared<AutoAimObjectsManager>());

    auto heroObject = Engine::GameObject::Create("Hero");
    heroObject->SetTag("Player");
    heroObject->SetLayer(Engine::Layers::NameToLayer("Player"));
    heroObject->AddComponent<Engine::Physics::CapsuleCollider>()->SetCenter({0, 0.9f, 0});
    level.hero = heroObject->AddComponent<Corvel::Entities::SceneEntity>();
    Corvel::Objects::CoreAPI::AddTransform(*level.hero, heroObject->Transform());
    Corvel::Objects::TagAPI::AddPlayerTag(*level.hero);
    Game::Gameplay::EntityLifeInstaller life;
    life._hitPointsInstaller = std::make_shared<Game::Gameplay::HitPointsInstaller>(1e9f);
    life._resistProvider = std::make_shared<Game::Gameplay::ResistProvider>();
    life.Install(*level.hero->Source());
    Corvel::Contexts::GameContextAPI::AddPlayer(
        *context, std::make_shared<Corvel::Elements::ReactiveVariable<std::shared_ptr<Corvel::Entities::IEntity>>>(level.hero));

    // The arena comes first: the boss's tree finds it when the boss is made.
    if (auto arena = assets->Load<Engine::ObjectTemplate>("Templates/Arenas/ManticoreArena.json")) arena->Instantiate();
    const auto spawn = [&](const char* path, int count) {
        auto enemyTemplate = assets->Load<Engine::ObjectTemplate>(path);
        for (int i = 0; i < count && enemyTemplate; ++i) {
            const Engine::Vector3 position{Engine::Random::Range(-55.0f, 55.0f), 0, Engine::Random::Range(-17.0f, 17.0f)};
            auto enemy = level.service->SpawnEnemy(*enemyTemplate, position, Engine::Quaternion::Identity());
            if (!enemy) continue;
            if (auto target = Corvel::Objects::AIAPI::GetTargetEntity(*enemy)) target->SetValue(level.hero);
        }
    };
    spawn("Templates/Enemies/Imp.json", IMPS);
    spawn("Templates/Enemies/Mantis.json", MANTISES);
    spawn("Templates/Enemies/Manticore.json", 1);
    return level;
}

void BM_SpeciesFrame(benchmark::State& state) {
    Level level = BuildLevel();
    for (int frame = 0; frame < 100; ++frame) Engine::Runtime::Step(FRAME); // init, first paths, under way
    std::size_t allocations = 0;
    int frames = 0;
    for (auto _ : state) {
        const std::size_t before = AllocationCounter::Total();
        Engine::Runtime::Step(FRAME);
        allocations += AllocationCounter::Total() - before;
        ++frames;
    }
    const int active = static_cast<int>(level.service->ActiveEnemies().size());
    state.counters["enemies"] = active;
    // Shots, dives and jumps start routines and tweens as they happen, so some frames allocate.
    state.counters["allocations/frame"] = frames > 0 ? static_cast<double>(allocations) / frames : 0.0;
    if (active != IMPS + MANTISES + 1) state.SkipWithError("not every enemy was spawned");
    Engine::AssetDatabase::SetMain(nullptr);
    Engine::Runtime::Reset();
}
BENCHMARK(BM_SpeciesFrame)->Unit(benchmark::kMicrosecond)->Iterations(300);

} // namespace

BENCHMARK_MAIN();
