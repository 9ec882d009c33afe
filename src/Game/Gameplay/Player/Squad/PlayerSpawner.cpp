/*
 * Creates hero entities from their configured prefabs. SpawnSquad refills the squad through
 * AddHero and then switches to slot 0, while Spawn builds one entity: it finds the config,
 * instantiates and places the object, initialises hero and weapon, and attaches the id. Slot 0 is
 * special in Spawn: that hero starts active, becomes the context's player and gets the camera.
 */
#include "Game/Gameplay/Player/Squad/PlayerSpawner.h"

#include "Engine/Core/ConstructionScope.h"
#include "Engine/Core/GameObject.h"
#include "Engine/Data/TypeRegistration.h"
#include "Engine/Math/Quaternion.h"
#include "Game/Codegen/Context/GameContextAPI.h"
#include "Game/Codegen/CoreAPI.h"
#include "Game/Codegen/WeaponAPI.h"
#include "Game/Configs/GameConfigService.h"
#include "Game/Gameplay/Player/Squad/HeroUseCases.h"
#include "Game/Gameplay/Player/Squad/Squad.h"
#include "Game/Gameplay/Player/System/GameContext.h"
#include "Plugins/Corvel/Elements/Variables/ReactiveVariable.h"

namespace Game::Gameplay {

using Corvel::Entities::SceneEntity;
using GameContextAPI = Corvel::Contexts::GameContextAPI;

namespace {

// Compared with a squared length, so it means a distance of 0.00001: an offset of 0.001 squares to
// 0.000001 and counts as a real position.
constexpr float ZERO_POSITION_SQR = 1e-10f;

} // namespace

void PlayerSpawner::SpawnSquad(const std::vector<std::string>& heroIds)
{
    auto squad = _squad.lock();
    if (!squad) return;
    // Clearing first keeps heroes of an earlier squad out of the new slots; an empty list
    // therefore leaves the squad cleared.
    squad->Clear();
    for (std::size_t i = 0; i < heroIds.size(); ++i) squad->AddHero(heroIds[i], static_cast<int>(i));
    squad->SwitchHero(0);
}

std::shared_ptr<SceneEntity> PlayerSpawner::Spawn(const std::string& heroId, int slotIndex, Engine::Vector3 position)
{
    auto context = Core::Player::GameContext::Instance();
    if (!context) return nullptr;
    auto configService = GameContextAPI::GetGameConfigService(*context);
    _heroPrefabConfigs = configService ? configService->HeroPrefabConfigs : nullptr;
    if (!_heroPrefabConfigs) return nullptr;
    const auto& config = _heroPrefabConfigs->GetHeroConfig(heroId);
    if (!config || !config->Hero) return nullptr;

    // A position of practically zero means "use the spawn point"; without a spawn point it is
    // taken literally.
    if (position.SqrMagnitude() < ZERO_POSITION_SQR)
        if (auto spawnPoint = SpawnPoint()) position = spawnPoint->Position();

    std::shared_ptr<Engine::GameObject> object;
    {
        // Reserve heroes never run their creation steps active.
        Engine::ConstructionScope scope;
        object = config->Hero->Instantiate();
        if (!object) return nullptr;
        // Place, rotation and active state are all set before the scope closes, and Init runs only
        // after it.
        object->Transform()->SetPosition(position);
        object->Transform()->SetRotation(Engine::Quaternion::Identity());
        object->SetActive(slotIndex == 0);
    }
    auto hero = object->GetComponent<SceneEntity>();
    if (!hero) return nullptr;
    hero->Init();

    if (auto isEnableWeapon = Corvel::Objects::WeaponAPI::GetIsEnableWeapon(*hero)) isEnableWeapon->SetValue(true);
    // The weapon is an entity of its own and needs its own Init; a hero without one is still
    // returned.
    if (auto weapon = Corvel::Objects::WeaponAPI::GetWeapon(*hero); weapon && weapon->Value()) {
        if (auto weaponTransform = Corvel::Objects::CoreAPI::GetTransform(*weapon->Value()))
            if (auto weaponEntity = weaponTransform->GetComponent<SceneEntity>()) weaponEntity->Init();
    }
    Corvel::Objects::CoreAPI::AddID(*hero, std::make_shared<Corvel::Elements::ReactiveVariable<std::string>>(heroId));

    if (slotIndex == 0) {
        if (auto player = GameContextAPI::GetPlayer(*context)) player->SetValue(hero);
        HeroUseCases::PointCamera(*hero);
    }
    return hero;
}

void PlayerSpawner::Register(Engine::TypeBuilder<PlayerSpawner> type)
{
    type.Field("spawnPoint", &PlayerSpawner::_spawnPoint).Field("squad", &PlayerSpawner::_squad);
}

static const Engine::TypeRegistration<PlayerSpawner> s_type{"Game::Gameplay::PlayerSpawner"};

} // namespace Game::Gameplay
