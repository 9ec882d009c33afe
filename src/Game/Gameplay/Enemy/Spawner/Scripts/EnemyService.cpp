/*
 * Keeps the list of active enemies and routes spawning, pausing and despawning through it. Both
 * SpawnEnemy overloads build and position a copy, then hand it to Place, which lists it and
 * applies a running pause. Both DespawnEnemy overloads meet in one routine that unlists the enemy
 * before its object goes. Adding and removing pass the entity through EnemyUseCases::Identity
 * first, so the list and its lookups compare the same form.
 */
#include "Game/Gameplay/Enemy/Spawner/Scripts/EnemyService.h"

#include <algorithm>

#include "Engine/Core/ConstructionScope.h"
#include "Engine/Core/GameObject.h"
#include "Engine/Core/Transform.h"
#include "Engine/Data/ObjectTemplate.h"
#include "Engine/Data/TypeRegistration.h"
#include "Engine/Data/TypeRegistry.h"
#include "Game/Codegen/CoreAPI.h"
#include "Game/Gameplay/Enemy/Content/Common/Scripts/Behaviours/EnemyUseCases.h"
#include "Game/Utils/StaticMethods/RoutineHelper.h"
#include "Plugins/Corvel/Entities/Entity/SceneEntity.h"

namespace Game::Gameplay {

using Corvel::Entities::IEntity;
using Corvel::Entities::SceneEntity;

// Nulls and enemies already listed are dropped by AddEnemy, so adding the same vector twice
// changes nothing.
void EnemyService::AddEnemies(const std::vector<SceneEntityPtr>& enemies) {
    for (const auto& enemy : enemies) AddEnemy(enemy);
}

void EnemyService::AddEnemy(const EntityPtr& enemy) {
    if (!enemy) return;
    auto member = EnemyUseCases::Identity(enemy);
    if (std::find(_activeEnemies.begin(), _activeEnemies.end(), member) == _activeEnemies.end())
        _activeEnemies.push_back(std::move(member));
}

void EnemyService::RemoveEnemy(const EntityPtr& enemy) {
    if (!enemy) return;
    // An enemy that is not listed is ignored, so removing it twice does no harm.
    const auto member = EnemyUseCases::Identity(enemy);
    const auto it = std::find(_activeEnemies.begin(), _activeEnemies.end(), member);
    if (it != _activeEnemies.end()) _activeEnemies.erase(it);
}

void EnemyService::RemoveAllEnemiesFromScene() {
    // RemoveEnemy erases from _activeEnemies, so the loop walks a copy; iterating over the member
    // itself would leave the iterators invalid.
    const auto members = _activeEnemies;
    for (const auto& member : members) {
        // Unlisting comes first so that a member whose cast yields null still leaves the set; the
        // removal inside DespawnEnemy then finds nothing to do.
        RemoveEnemy(member);
        if (auto sceneEntity = SceneEntity::Cast(member.get())) DespawnEnemy(sceneEntity, 0.0f);
    }
}

void EnemyService::PauseEnemy(IEntity& enemy) {
    if (auto paused = Corvel::Objects::CoreAPI::GetIsPaused(enemy)) paused->SetValue(true);
}

void EnemyService::UnpauseEnemy(IEntity& enemy) {
    if (auto paused = Corvel::Objects::CoreAPI::GetIsPaused(enemy)) paused->SetValue(false);
}

void EnemyService::PauseAllEnemies() {
    // Raised before the loop, so an enemy spawned while it runs is paused by Place although the
    // copied list lacks it.
    _isPause = true;
    const auto members = _activeEnemies;
    for (const auto& member : members) PauseEnemy(*member);
}

// Lowers the flag on every member, including one that was paused singly through PauseEnemy.
void EnemyService::UnpauseAllEnemies() {
    _isPause = false;
    const auto members = _activeEnemies;
    for (const auto& member : members) UnpauseEnemy(*member);
}

// Reads the template's data without instantiating it. Only the root's own component list is
// searched, and a malformed entry or a type name unknown to the registry is skipped rather than
// treated as an error.
bool EnemyService::CarriesSceneEntity(const Engine::ObjectTemplate& prefab) {
    const auto& root = prefab.Root();
    if (!root.is_object()) return false;
    const auto components = root.find("components");
    if (components == root.end() || !components->is_array()) return false;
    for (const auto& component : *components) {
        if (!component.is_object()) continue;
        const auto type = component.find("$type");
        if (type == component.end() || !type->is_string()) continue;
        const auto* info = Engine::TypeRegistry::Instance().Find(type->get<std::string>());
        if (info && info->IsA(typeid(SceneEntity))) return true;
    }
    return false;
}

EnemyService::SceneEntityPtr EnemyService::SpawnEnemy(const Engine::ObjectTemplate& prefab, Engine::Vector3 position,
                                                      Engine::Quaternion rotation,
                                                      const std::shared_ptr<Engine::Transform>& parent) {
    if (!CarriesSceneEntity(prefab)) return nullptr;
    std::shared_ptr<Engine::GameObject> copy;
    {
        Engine::ConstructionScope scope; // placed before its scene entity installs itself
        copy = prefab.Instantiate(parent ? parent : Container());
        if (copy) {
            copy->Transform()->SetPosition(position);
            copy->Transform()->SetRotation(rotation);
        }
    }
    return Place(copy);
}

EnemyService::SceneEntityPtr EnemyService::SpawnEnemy(const SceneEntity& prefab, Engine::Vector3 position,
                                                      Engine::Quaternion rotation,
                                                      const std::shared_ptr<Engine::Transform>& parent) {
    // The source already is a scene entity, so CarriesSceneEntity is not asked; an entity without
    // an object has nothing to copy and gives null.
    const auto original = prefab.GameObject();
    if (!original) return nullptr;
    std::shared_ptr<Engine::GameObject> copy;
    {
        Engine::ConstructionScope scope;
        copy = Engine::ObjectTemplate::Clone(*original, parent ? parent : Container());
        if (copy) {
            copy->Transform()->SetPosition(position);
            copy->Transform()->SetRotation(rotation);
        }
    }
    return Place(copy);
}

EnemyService::SceneEntityPtr EnemyService::Place(const std::shared_ptr<Engine::GameObject>& copy) {
    if (!copy) return nullptr;
    auto enemy = copy->GetComponent<SceneEntity>();
    // AddEnemy ignores null, so a copy on which no SceneEntity is found is neither listed nor
    // paused, and null is returned.
    AddEnemy(enemy);
    // Whichever spawner asked: an enemy born during a pause starts paused.
    if (enemy && _isPause) PauseEnemy(*enemy);
    return enemy;
}

void EnemyService::DespawnEnemy(const SceneEntityPtr& enemy, float delay) {
    if (!enemy) return;
    RemoveEnemy(enemy);
    const auto object = enemy->GameObject();
    if (!object) return;
    if (delay <= 0.0f) {
        Engine::Destroy(object);
        return;
    }
    // The wait holds the object weakly, so it does not prolong its life. With orders of 5 and then
    // 1 second, the second destroys the object and the first later finds no live target.
    std::weak_ptr<Engine::GameObject> weakObject = object;
    ZARN::StaticMethods::RoutineHelper::WaitForSecond(Engine::Action<>([weakObject] {
                                                          if (auto target = weakObject.lock(); Engine::IsAlive(target.get()))
                                                              Engine::Destroy(target);
                                                      }),
                                                      delay);
}

void EnemyService::DespawnEnemy(const IEntity& enemy, float delay) {
    auto transform = Corvel::Objects::CoreAPI::GetTransform(enemy);
    if (!transform || !transform->GameObject()) return;
    if (auto sceneEntity = transform->GameObject()->GetComponent<SceneEntity>()) DespawnEnemy(sceneEntity, delay);
}

void EnemyService::Register(Engine::TypeBuilder<EnemyService> type) { type.Field("container", &EnemyService::_container); }

static const Engine::TypeRegistration<EnemyService> s_type{"Game::Gameplay::EnemyService"};

} // namespace Game::Gameplay
