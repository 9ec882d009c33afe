#pragma once

#include <memory>
#include <string>
#include <vector>

#include "Engine/Core/GameObject.h"
#include "Engine/Data/ObjectTemplate.h"
#include "Engine/Data/TypeBuilder.h"
#include "Game/Codegen/AbilitiyAPI.h"
#include "Game/Codegen/Context/GameContextAPI.h"
#include "Game/Codegen/Context/HeroesContextAPI.h"
#include "Game/Codegen/CoreAPI.h"
#include "Game/Codegen/LifeAPI.h"
#include "Game/Configs/GameConfigService.h"
#include "Game/Gameplay/Player/Squad/HeroesController.h"
#include "Game/Gameplay/Player/Squad/HeroesId.h"
#include "Game/Gameplay/Player/Squad/PlayerSpawner.h"
#include "Game/Gameplay/Player/Squad/Squad.h"
#include "Game/Gameplay/Player/System/GameContext.h"
#include "Plugins/Corvel/Elements/Variables/ReactiveVariable.h"
#include "Plugins/Corvel/Entities/Installers/SceneEntityInstallerBase.h"
#include "Support/EngineTest.h"

namespace SquadTesting {

// The life values a hero entity carries, installed in code; the visual transform is the child
// "Visual".
class HeroInstaller : public Corvel::Entities::SceneEntityInstallerBase {
public:
    void Install(Corvel::Entities::IEntity& entity) override;
    static void Register(Engine::TypeBuilder<HeroInstaller> type) {
        type.Field("maxHitPoints", &HeroInstaller::_maxHitPoints).Field("withDeadFlag", &HeroInstaller::_withDeadFlag);
    }

private:
    float _maxHitPoints = 100.0f;
    bool _withDeadFlag = true;
};

// A gameplay context holding the player value, the config service with one template per hero,
// the spawner, the heroes controller and the squad.
class SquadTest : public EngineTesting::EngineTest {
protected:
    void SetUp() override;
    // The context and services in the active scene.
    void MakeScene();

    // The hero's template: a scene entity with the life values (and optionally no dead flag).
    static std::shared_ptr<Engine::ObjectTemplate> HeroTemplate(float maxHitPoints = 100.0f, bool withDeadFlag = true);
    std::shared_ptr<Game::Gameplay::HeroData> Record(const std::string& id, int squadIndex, int rank = 1);
    // Hands the records over as the save loader does, and starts the scene components.
    void Load(std::vector<std::shared_ptr<Game::Gameplay::HeroData>> records);

    std::shared_ptr<Game::Gameplay::SquadHero> Slot(int index) const { return squad->SquadHeroes()[static_cast<std::size_t>(index)]; }
    static void Kill(const std::shared_ptr<Corvel::Entities::SceneEntity>& hero);
    static bool IsActive(const std::shared_ptr<Corvel::Entities::SceneEntity>& hero) { return hero->GameObject()->ActiveSelf(); }
    static Engine::Vector3 Position(const std::shared_ptr<Corvel::Entities::SceneEntity>& hero) {
        return Corvel::Objects::CoreAPI::GetTransform(*hero)->Position();
    }

    using PlayerVariable = Corvel::Elements::ReactiveVariable<std::shared_ptr<Corvel::Entities::IEntity>>;

    std::shared_ptr<Game::Core::Player::GameContext> context;
    std::shared_ptr<PlayerVariable> player = std::make_shared<PlayerVariable>();
    std::shared_ptr<Game::Gameplay::HeroPrefabConfigs> configs = std::make_shared<Game::Gameplay::HeroPrefabConfigs>();
    std::shared_ptr<Engine::GameObject> spawnPoint;
    std::shared_ptr<Game::Gameplay::PlayerSpawner> spawner;
    std::shared_ptr<Game::Gameplay::HeroesController> heroes;
    std::shared_ptr<Game::Gameplay::Squad> squad;
};

} // namespace SquadTesting
