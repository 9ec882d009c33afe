#pragma once

#include <memory>
#include <vector>

#include "Engine/Core/Object.h"
#include "Engine/Data/TypeBuilderFwd.h"
#include "Engine/Math/Quaternion.h"
#include "Engine/Math/Vector3.h"
#include "Plugins/Corvel/Entities/Entity/IEntity.h"

namespace Engine {
class GameObject;
class ObjectTemplate;
class Transform;
} // namespace Engine
namespace Corvel::Entities {
class SceneEntity;
}

namespace Game::Gameplay {

// The gameplay scene's registry of active enemies: spawns them from their templates, despawns
// them (the object is destroyed after a delay, the entity leaves the set at once) and raises the
// pause flags that enemies test.
//
// Members are kept in their scene-entity form: an entity owned by a SceneEntity is the same member
// as that SceneEntity, whichever of the two is passed in. Data: "container".
class EnemyService : public virtual Engine::Object {
public:
    using EntityPtr = std::shared_ptr<Corvel::Entities::IEntity>;
    using SceneEntityPtr = std::shared_ptr<Corvel::Entities::SceneEntity>;

    EnemyService() = default;

    // The active set itself, in the order of addition.
    const std::vector<EntityPtr>& ActiveEnemies() const noexcept { return _activeEnemies; }
    std::shared_ptr<Engine::Transform> Container() const { return _container.lock(); }
    void SetContainer(const std::shared_ptr<Engine::Transform>& container) { _container = container; }
    bool IsPause() const noexcept { return _isPause; }

    void AddEnemies(const std::vector<SceneEntityPtr>& enemies);
    void RemoveEnemy(const EntityPtr& enemy);
    // Removes every member and destroys its object at the end of the frame.
    void RemoveAllEnemiesFromScene();

    void PauseEnemy(Corvel::Entities::IEntity& enemy);
    void UnpauseEnemy(Corvel::Entities::IEntity& enemy);
    void PauseAllEnemies();
    void UnpauseAllEnemies();

    // Null, creating nothing, when the template's root carries no scene entity. While IsPause()
    // holds, the new enemy starts paused (its CoreAPI.IsPaused set), whichever spawner asked.
    SceneEntityPtr SpawnEnemy(const Engine::ObjectTemplate& prefab, Engine::Vector3 position, Engine::Quaternion rotation,
                              const std::shared_ptr<Engine::Transform>& parent = nullptr);
    // A live scene entity used as the template: its object is copied. A null parent is the container.
    SceneEntityPtr SpawnEnemy(const Corvel::Entities::SceneEntity& prefab, Engine::Vector3 position,
                              Engine::Quaternion rotation, const std::shared_ptr<Engine::Transform>& parent = nullptr);

    // Leaves the active set now; the object is destroyed after `delay` seconds of game time (at the
    // end of this frame for 0 or less). A later order with a shorter delay destroys it sooner.
    void DespawnEnemy(const SceneEntityPtr& enemy, float delay);
    // The scene entity on the entity's CoreAPI.Transform object; nothing when there is none.
    void DespawnEnemy(const Corvel::Entities::IEntity& enemy, float delay);

    // Whether an object template's root lists a scene entity component.
    static bool CarriesSceneEntity(const Engine::ObjectTemplate& prefab);

    static void Register(Engine::TypeBuilder<EnemyService> type);

private:
    void AddEnemy(const EntityPtr& enemy);
    SceneEntityPtr Place(const std::shared_ptr<Engine::GameObject>& copy);

    std::vector<EntityPtr> _activeEnemies;
    std::weak_ptr<Engine::Transform> _container;
    bool _isPause = false;
};

} // namespace Game::Gameplay
