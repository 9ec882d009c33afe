#pragma once

#include <benchmark/benchmark.h>

#include <cstddef>
#include <filesystem>
#include <functional>
#include <memory>
#include <string>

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
#include "Engine/Nav/NavMeshSurface.h"
#include "Engine/Physics/BoxCollider.h"
#include "Engine/Physics/CapsuleCollider.h"
#include "Engine/Physics/LayerSettings.h"
#include "Engine/Rendering/Camera.h"
#include "Game/Codegen/AIAPI.h"
#include "Game/Codegen/Context/GameContextAPI.h"
#include "Game/Codegen/CoreAPI.h"
#include "Game/Codegen/TagAPI.h"
#include "Game/Gameplay/Enemy/Spawner/Scripts/EnemyService.h"
#include "Game/Gameplay/Player/Aim/AutoAimObjectsManager.h"
#include "Game/Gameplay/Player/System/GameContext.h"
#include "Game/Gameplay/Player/Weapon/Installers/EntityLifeInstaller.h"
#include "Game/Gameplay/Resists/ResistProvider.h"
#include "Plugins/Corvel/Elements/Variables/ReactiveVariable.h"
#include "Plugins/Corvel/Entities/Entity/SceneEntity.h"
#include "Support/AllocationCounter.h"

namespace BenchSupport {

// The enemy benchmarks' level: the checkout's assets, a navigation level, the gameplay context with
// its enemy service, and a hero with a lot of hit points that enemies spawned on it may chase.
struct EnemyLevel {
    static constexpr float FRAME = 0.02f;

    std::shared_ptr<Engine::AssetDatabase> assets;
    std::shared_ptr<Game::Gameplay::EnemyService> service = std::make_shared<Game::Gameplay::EnemyService>();
    std::shared_ptr<Corvel::Entities::SceneEntity> hero;

    // The checkout's assets, found from this file's place in it.
    static std::string AssetsFolder() {
        return (std::filesystem::path(__FILE__).parent_path().parent_path().parent_path() / "assets").string();
    }

    static std::shared_ptr<Engine::GameObject> Box(Engine::Vector3 center, Engine::Vector3 size) {
        auto object = Engine::GameObject::Create("Box");
        object->Transform()->SetPosition(center);
        object->AddComponent<Engine::Physics::BoxCollider>()->SetSize(size);
        return object;
    }

    // A hero at `position` with a lot of hit points, which enemies see and may chase.
    static std::shared_ptr<Corvel::Entities::SceneEntity> AddHero(Engine::Vector3 position) {
        auto heroObject = Engine::GameObject::Create("Hero");
        heroObject->SetTag("Player");
        heroObject->SetLayer(Engine::Layers::NameToLayer("Player"));
        heroObject->Transform()->SetPosition(position);
        heroObject->AddComponent<Engine::Physics::CapsuleCollider>()->SetCenter({0, 0.9f, 0});
        auto hero = heroObject->AddComponent<Corvel::Entities::SceneEntity>();
        Corvel::Objects::CoreAPI::AddTransform(*hero, heroObject->Transform());
        Corvel::Objects::TagAPI::AddPlayerTag(*hero);
        Game::Gameplay::EntityLifeInstaller life;
        life._hitPointsInstaller = std::make_shared<Game::Gameplay::HitPointsInstaller>(1e9f);
        life._resistProvider = std::make_shared<Game::Gameplay::ResistProvider>();
        life.Install(*hero->Source());
        return hero;
    }

    // A fresh runtime (random seed 5) on the assets; `buildScene` makes the level's own objects
    // (floor, pillars), then the navigation is built and the camera, context and hero are made.
    static EnemyLevel Build(const std::function<void(Engine::AssetDatabase&)>& buildScene) {
        Engine::Runtime::Reset();
        Engine::Random::InitState(5);
        EnemyLevel level;
        level.assets = std::make_shared<Engine::AssetDatabase>(std::make_shared<Engine::FolderAssetSource>(AssetsFolder()));
        Engine::AssetDatabase::SetMain(level.assets);
        Engine::Physics::LayerSettings::Load(*level.assets);
        buildScene(*level.assets);
        auto surface = Engine::GameObject::Create("Navigation")->AddComponent<Engine::Nav::NavMeshSurface>();
        surface->SetLayerMask(Engine::LayerMask::GetMask({"Default"}));
        surface->BuildNavMesh();
        auto camera = Engine::GameObject::Create("Camera");
        camera->SetTag("MainCamera");
        camera->Transform()->SetPosition({0, 1, -10});
        camera->AddComponent<Engine::Rendering::Camera>();

        auto context = Engine::GameObject::Create("GameContext")->AddComponent<Game::Core::Player::GameContext>();
        Corvel::Contexts::GameContextAPI::AddEnemyService(*context, level.service);
        auto container = Engine::GameObject::Create("Enemies");
        Corvel::Contexts::GameContextAPI::AddEnemyContainer(*context, container->Transform());
        level.service->SetContainer(container->Transform());
        Corvel::Contexts::GameContextAPI::AddAutoAimObjectsManager(*context, std::make_shared<AutoAimObjectsManager>());

        level.hero = AddHero({0, 0, 0});
        Corvel::Contexts::GameContextAPI::AddPlayer(
            *context, std::make_shared<Corvel::Elements::ReactiveVariable<std::shared_ptr<Corvel::Entities::IEntity>>>(level.hero));
        return level;
    }

    // `count` enemies of the template at random places within 55 x 17 m of `centre`, chasing the
    // hero when `chase`.
    void Spawn(const std::string& templatePath, int count, bool chase, Engine::Vector3 centre = {}) {
        auto enemyTemplate = assets->Load<Engine::ObjectTemplate>(templatePath);
        for (int i = 0; i < count && enemyTemplate; ++i) {
            const Engine::Vector3 position =
                centre + Engine::Vector3{Engine::Random::Range(-55.0f, 55.0f), 0, Engine::Random::Range(-17.0f, 17.0f)};
            auto enemy = service->SpawnEnemy(*enemyTemplate, position, Engine::Quaternion::Identity());
            if (!enemy || !chase) continue;
            if (auto target = Corvel::Objects::AIAPI::GetTargetEntity(*enemy)) target->SetValue(hero);
        }
    }

    // 100 frames to get under way, then the measured ones; reports the active enemies, those with a
    // target at the end and the allocations per frame, fails unless `expected` enemies are active,
    // and ends the runtime.
    void RunFrames(benchmark::State& state, int expected) {
        for (int frame = 0; frame < 100; ++frame) Engine::Runtime::Step(FRAME); // init, first paths, under way
        std::size_t allocations = 0;
        int frames = 0;
        for (auto _ : state) {
            const std::size_t before = TestSupport::AllocationCounter::Total();
            Engine::Runtime::Step(FRAME);
            allocations += TestSupport::AllocationCounter::Total() - before;
            ++frames;
        }
        const int active = static_cast<int>(service->ActiveEnemies().size());
        int targeted = 0;
        for (const auto& enemy : service->ActiveEnemies())
            if (auto target = Corvel::Objects::AIAPI::GetTargetEntity(*enemy); target && target->Value()) ++targeted;
        state.counters["enemies"] = active;
        state.counters["targeted"] = targeted;
        state.counters["allocations/frame"] = frames > 0 ? static_cast<double>(allocations) / frames : 0.0;
        if (active != expected) state.SkipWithError("not every enemy was spawned");
        Engine::AssetDatabase::SetMain(nullptr);
        Engine::Runtime::Reset();
    }
};

} // namespace BenchSupport
