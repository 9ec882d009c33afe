/*
 * Builds the small level that the enemy scene tests share and tears its global settings down
 * again. SetUp goes from the asset database and settings to the floor and its navigation mesh,
 * then the camera, the gameplay context and finally the hero, since later steps look up names or
 * objects that earlier ones provide. Tests then load templates, spawn them through a wave and step
 * frames. They read the outcome from the service, the hero's hit points and the log, all held by
 * the fixture.
 */
#include "SpeciesScene.h"

#include "Engine/Core/Transform.h"
#include "Engine/Data/FolderAssetSource.h"
#include "Engine/Math/Layers.h"
#include "Engine/Math/Random.h"
#include "Engine/Nav/NavMesh.h"
#include "Engine/Nav/NavMeshModifier.h"
#include "Engine/Nav/NavMeshSurface.h"
#include "Engine/Physics/BoxCollider.h"
#include "Engine/Physics/CapsuleCollider.h"
#include "Engine/Physics/LayerSettings.h"
#include "Engine/Rendering/Camera.h"
#include "Game/Codegen/Context/GameContextAPI.h"
#include "Game/Codegen/CoreAPI.h"
#include "Game/Codegen/LifeAPI.h"
#include "Game/Codegen/TagAPI.h"
#include "Game/Codegen/VisualAPI.h"
#include "Game/Gameplay/Enemy/Spawner/Scripts/EnemyService.h"
#include "Game/Gameplay/Enemy/Spawner/Scripts/EnemySpawnConfig.h"
#include "Game/Gameplay/Player/Aim/AutoAimObjectsManager.h"
#include "Game/Gameplay/Player/Weapon/Installers/EntityLifeInstaller.h"
#include "Game/Gameplay/Resists/ResistProvider.h"
#include "GameSourceDir.h"
#include "Plugins/Corvel/Elements/Variables/ReactiveVariable.h"

namespace SpeciesTesting {

using namespace Engine;

namespace {

std::shared_ptr<GameObject> Box(Vector3 center, Vector3 size) {
    auto object = GameObject::Create("Box");
    object->Transform()->SetPosition(center);
    object->AddComponent<Physics::BoxCollider>()->SetSize(size);
    return object;
}

} // namespace

void SpeciesScene::SetUp() {
    EngineTest::SetUp();
    // A fixed seed makes random choices repeat from run to run, so frame limits in the tests stay
    // meaningful.
    Random::InitState(11);
    assets = std::make_shared<AssetDatabase>(std::make_shared<FolderAssetSource>(std::string(GAME_SOURCE_DIR) + "/assets"));
    AssetDatabase::SetMain(assets);
    // Layer and area settings must be loaded before the code below looks up "Default", "Player"
    // and "OpenArea" by name.
    Physics::LayerSettings::Load(*assets);
    Nav::NavMesh::LoadAreaSettings(*assets);

    // A floor 60 m long and 8 m deep.
    auto floor = Box({0, -0.5f, 0}, {60, 1, 8});
    // The modifier has to be on the floor before BuildNavMesh runs, or the mesh would be built
    // without the area. The floor's top is at y = 0, as its box is 1 high and centred at -0.5.
    if (openFloor) floor->AddComponent<Nav::NavMeshModifier>()->SetArea("OpenArea");
    auto surface = GameObject::Create("Navigation")->AddComponent<Nav::NavMeshSurface>();
    surface->SetLayerMask(LayerMask::GetMask({"Default"}));
    surface->BuildNavMesh();

    auto camera = GameObject::Create("Camera");
    camera->SetTag("MainCamera");
    camera->Transform()->SetPosition({0, 1, -10});
    camera->AddComponent<Rendering::Camera>();

    context = GameObject::Create("GameContext")->AddComponent<Game::Core::Player::GameContext>();
    // The context gets the fixture's own service instance, so enemies reached through the context
    // and those a test reads from service are the same set.
    Corvel::Contexts::GameContextAPI::AddEnemyService(*context, service);
    auto container = GameObject::Create("Enemies");
    Corvel::Contexts::GameContextAPI::AddEnemyContainer(*context, container->Transform());
    service->SetContainer(container->Transform());
    Corvel::Contexts::GameContextAPI::AddAutoAimObjectsManager(*context, autoAim);

    auto heroObject = GameObject::Create("Hero");
    heroObject->SetTag("Player");
    heroObject->SetLayer(Layers::NameToLayer("Player"));
    auto capsule = heroObject->AddComponent<Physics::CapsuleCollider>();
    // The centre lies at half the height (1.8 / 2 = 0.9), which puts the capsule's bottom at the
    // hero's origin, on the floor.
    capsule->SetCenter({0, 0.9f, 0});
    capsule->SetHeight(1.8f);
    capsule->SetRadius(0.3f);
    hero = heroObject->AddComponent<Corvel::Entities::SceneEntity>();
    Corvel::Objects::CoreAPI::AddTransform(*hero, heroObject->Transform());
    Corvel::Objects::TagAPI::AddPlayerTag(*hero);
    Game::Gameplay::EntityLifeInstaller life;
    life._hitPointsInstaller = std::make_shared<Game::Gameplay::HitPointsInstaller>(100.0f);
    life._resistProvider = std::make_shared<Game::Gameplay::ResistProvider>();
    // The life values go onto the entity behind the SceneEntity. HeroHitPoints() dereferences one
    // of them, so it needs this step to have run.
    life.Install(*hero->Source());
    Corvel::Contexts::GameContextAPI::AddPlayer(
        *context, std::make_shared<Corvel::Elements::ReactiveVariable<std::shared_ptr<Corvel::Entities::IEntity>>>(hero));
}

void SpeciesScene::TearDown() {
    if (const int open = Nav::NavMesh::GetAreaFromName("OpenArea"); open >= 0) Nav::NavMesh::SetAreaName(open, "");
    EngineTest::TearDown();
    // The main database is cleared only after the base teardown, so it is still set while that
    // runs.
    AssetDatabase::SetMain(nullptr);
    Layers::Reset();
}

std::shared_ptr<ObjectTemplate> SpeciesScene::Template(const std::string& path) { return assets->Load<ObjectTemplate>(path); }

std::shared_ptr<Game::Gameplay::EnemySpawner> SpeciesScene::SpawnWave(std::vector<Vector3> points,
                                                                      std::vector<std::shared_ptr<ObjectTemplate>> templates) {
    // The spawn points are children of the spawner's object and are placed before the spawner
    // component is added. Callers run 30 frames after this call before they look at
    // ActiveEnemies(), to let the wave's delay pass.
    auto object = GameObject::Create("Spawner");
    for (const auto& p : points) {
        auto point = GameObject::Create("Point");
        point->Transform()->SetParent(object->Transform());
        point->Transform()->SetPosition(p);
    }
    auto spawner = object->AddComponent<Game::Gameplay::EnemySpawner>();
    auto config = std::make_shared<Game::Gameplay::EnemySpawnConfig>();
    config->Waves = {{1, 0.5f, std::move(templates)}};
    spawner->SetSpawnConfig(config);
    // Activation comes last because the spawner needs its configuration by then.
    spawner->ResetAndActivate();
    return spawner;
}

void SpeciesScene::Run(int frames, float dt) {
    for (int i = 0; i < frames; ++i) Step(dt);
}

float SpeciesScene::HeroHitPoints() const { return Corvel::Objects::LifeAPI::GetHitPoints(*hero)->Value(); }

std::vector<std::string> SpeciesScene::Problems() const {
    // Errors come first and warnings after them, so the list does not follow the order of logging.
    // Tests compare it with an empty vector, which makes a failure print the messages themselves.
    auto problems = log->Messages(LogLevel::Error);
    for (auto& warning : log->Messages(LogLevel::Warning)) problems.push_back(std::move(warning));
    return problems;
}

} // namespace SpeciesTesting
