#pragma once

#include <memory>
#include <string>
#include <vector>

#include "Engine/Core/GameObject.h"
#include "Engine/Data/AssetDatabase.h"
#include "Engine/Data/ObjectTemplate.h"
#include "Game/Gameplay/Enemy/Spawner/Scripts/EnemyService.h"
#include "Game/Gameplay/Enemy/Spawner/Scripts/EnemySpawner.h"
#include "Game/Gameplay/Player/Aim/AutoAimObjectsManager.h"
#include "Game/Gameplay/Player/System/GameContext.h"
#include "Plugins/Corvel/Entities/Entity/SceneEntity.h"
#include "Support/EngineTest.h"

namespace SpeciesTesting {

// A level of boxes with its navigation surface (the game's layers and navigation areas), a camera, the gameplay context with the enemy
// service, and a player-tagged hero with life values at the origin. Templates and configurations
// are the shipped assets.
class SpeciesScene : public EngineTesting::EngineTest {
protected:
    void SetUp() override;
    void TearDown() override;

    std::shared_ptr<Engine::ObjectTemplate> Template(const std::string& path);
    // A wave spawner at the given points with one wave of the templates, activated.
    std::shared_ptr<Game::Gameplay::EnemySpawner> SpawnWave(std::vector<Engine::Vector3> points,
                                                            std::vector<std::shared_ptr<Engine::ObjectTemplate>> templates);
    // Steps frames.
    void Run(int frames, float dt = FIXED_STEP);
    float HeroHitPoints() const;
    // Errors and warnings the log holds.
    std::vector<std::string> Problems() const;

    std::shared_ptr<Engine::AssetDatabase> assets;
    std::shared_ptr<Game::Core::Player::GameContext> context;
    std::shared_ptr<Game::Gameplay::EnemyService> service = std::make_shared<Game::Gameplay::EnemyService>();
    std::shared_ptr<AutoAimObjectsManager> autoAim = std::make_shared<AutoAimObjectsManager>();
    std::shared_ptr<Corvel::Entities::SceneEntity> hero;
    // Set before SetUp: the whole floor is the "OpenArea" navigation area.
    bool openFloor = false;
};

} // namespace SpeciesTesting
