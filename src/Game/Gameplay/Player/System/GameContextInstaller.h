/*
 * Collects references to the scene's services until Install hands them to a context. They arrive
 * through the setters or through the fields named in Register. Weakly held objects need another
 * owner that keeps them alive until Install, while the shared ones live at least as long as the
 * installer holds them. Three nested installers are created along with the object and run as part
 * of its Install.
 */
#pragma once

#include <memory>

#include "Engine/Data/TypeBuilderFwd.h"
#include "Engine/Nav/NavMeshSurface.h"
#include "Game/Configs/GameConfigService.h"
#include "Game/Gameplay/Enemy/Spawner/Scripts/EnemyServiceInstaller.h"
#include "Game/Gameplay/Player/Aim/AutoAimObjectsManager.h"
#include "Game/Gameplay/Player/CameraSystem/PlayerNoizeController.h"
#include "Game/Gameplay/Player/Squad/HeroesController.h"
#include "Game/Gameplay/Player/Squad/PlayerSpawner.h"
#include "Game/Gameplay/Player/Squad/Squad.h"
#include "Game/Gameplay/Player/System/GameContextUIInstaller.h"
#include "Game/Gameplay/Player/System/GunDetailServiceInstaller.h"
#include "Game/Gameplay/Player/Weapon/BloodDecalSpawner.h"
#include "Game/Gameplay/RegularMissions/MissionController.h"
#include "Game/Meta/DialogSystem/AllCampDialogsConfig.h"
#include "Game/Meta/PostCombat/PostCombatSystem.h"
#include "Game/_Dev/CheckPoints/CheckPointsController.h"
#include "Plugins/Corvel/Context/Installers/SceneContextInstallerBase.h"

namespace Game::Gameplay {

// Fills the gameplay context with the scene's services and systems, in a fixed order: the config
// holder first (later steps read it), the UI service last but one, so it finds every screen.
// Fields are not checked: an empty one is registered as an empty value.
class GameContextInstaller : public Corvel::Contexts::SceneContextInstallerBase {
public:
    // Reads the fields as they are at the time of the call, so the setters have to come first: a
    // later one does not replace what the context was given.
    void Install(Corvel::Contexts::IContext& context) override;

    void SetConfigService(std::shared_ptr<GameConfigService> configService) { _configService = std::move(configService); }
    void SetBloodDecalSpawner(const std::shared_ptr<BloodDecalSpawner>& spawner) { _bloodDecalSpawner = spawner; }
    void SetHeroesController(const std::shared_ptr<HeroesController>& controller) { _heroesController = controller; }
    void SetSquad(const std::shared_ptr<Gameplay::Squad>& squad) { _squad = squad; }
    void SetPlayerSpawner(const std::shared_ptr<PlayerSpawner>& spawner) { _playerSpawner = spawner; }
    void SetCheckPointsController(const std::shared_ptr<CheckPoints::CheckPointsController>& controller) {
        _checkPointsController = controller;
    }
    // The nested installers are exposed so that they can be set up before Install, for example by
    // calling SetBlur on the result of UIInstaller.
    const std::shared_ptr<Meta::GunDetailServiceInstaller>& GunDetailInstaller() const noexcept { return _gunDetailInstaller; }
    const std::shared_ptr<GameContextUIInstaller>& UIInstaller() const noexcept { return _uiInstaller; }
    // Inside the class this method's name hides the type of the same name, so the type needs its
    // Gameplay prefix here and in the field below.
    const std::shared_ptr<Gameplay::EnemyServiceInstaller>& EnemyServiceInstaller() const noexcept { return _enemyServiceInstaller; }
    void SetPostCombatSystem(std::shared_ptr<Meta::PostCombatSystem> system) { _postCombatSystem = std::move(system); }
    void SetMissionController(const std::shared_ptr<MissionController>& controller) { _missionController = controller; }
    void SetAllCampDialogsConfig(std::shared_ptr<Meta::AllCampDialogsConfig> config) { _allCampDialogsConfig = std::move(config); }
    // The leading colons name a class in the global namespace, not one in Game::Gameplay.
    void SetPlayerNoizeController(std::shared_ptr<::PlayerNoizeController> controller) { _playerNoizeController = std::move(controller); }
    void SetNavMeshSurface(const std::shared_ptr<Engine::Nav::NavMeshSurface>& surface) { _navMeshSurface = surface; }
    // Returns a new shared pointer, null if the surface is unset or gone. After Install it can
    // also be the surface found by the scene search.
    std::shared_ptr<Engine::Nav::NavMeshSurface> NavMeshSurface() const { return _navMeshSurface.lock(); }
    void SetAutoAimObjectsManager(std::shared_ptr<AutoAimObjectsManager> manager) { _autoAimObjectsManager = std::move(manager); }

    static void Register(Engine::TypeBuilder<GameContextInstaller> type);

private:
    std::shared_ptr<GameConfigService> _configService;
    std::weak_ptr<BloodDecalSpawner> _bloodDecalSpawner;
    std::weak_ptr<HeroesController> _heroesController;
    std::weak_ptr<Gameplay::Squad> _squad;
    std::weak_ptr<PlayerSpawner> _playerSpawner;
    std::weak_ptr<CheckPoints::CheckPointsController> _checkPointsController;
    // Never empty by default; Install still checks for null, because the registered fields can be
    // given other values.
    std::shared_ptr<Meta::GunDetailServiceInstaller> _gunDetailInstaller = std::make_shared<Meta::GunDetailServiceInstaller>();
    std::shared_ptr<GameContextUIInstaller> _uiInstaller = std::make_shared<GameContextUIInstaller>();
    std::shared_ptr<Gameplay::EnemyServiceInstaller> _enemyServiceInstaller = std::make_shared<Gameplay::EnemyServiceInstaller>();
    std::shared_ptr<Meta::PostCombatSystem> _postCombatSystem;
    std::weak_ptr<MissionController> _missionController;
    // Not registered itself: Install passes it to the camp dialogs controller that it creates.
    std::shared_ptr<Meta::AllCampDialogsConfig> _allCampDialogsConfig;
    std::shared_ptr<::PlayerNoizeController> _playerNoizeController;
    // Not only an input: Install overwrites it when it has to search the scene for a surface.
    std::weak_ptr<Engine::Nav::NavMeshSurface> _navMeshSurface;
    std::shared_ptr<AutoAimObjectsManager> _autoAimObjectsManager;
};

} // namespace Game::Gameplay
