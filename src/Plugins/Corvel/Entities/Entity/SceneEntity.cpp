#include "Plugins/Corvel/Entities/Entity/SceneEntity.h"

#include <unordered_map>

#include "Engine/Core/GameObject.h"
#include "Engine/Core/Runtime.h"
#include "Plugins/Corvel/Entities/Entity/EntityExtensions.h"
#include "Plugins/Corvel/Entities/Entity/SceneEntityUpdater.h"
#include "Plugins/Corvel/Entities/Installers/SceneEntityInstallerBase.h"

namespace Corvel::Entities {
namespace {

// Owned entity -> its scene entity, for every installed scene entity not yet destroyed. A runtime
// service, so a runtime reset starts it empty.
struct SceneEntityMap {
    std::unordered_map<const IEntity*, std::weak_ptr<SceneEntity>> map;
};

SceneEntityMap& Map() {
    return *Engine::Runtime::GetService<SceneEntityMap>();
}

} // namespace

SceneEntity::SceneEntity() = default;

void SceneEntity::Install() {
    if (_installed) return;
    if (auto object = GameObject()) _entity->SetName(object->Name());
    const std::size_t n = _installPipeline.size();
    for (std::size_t i = 0; i < n && i < _installPipeline.size(); ++i) {
        const auto installer = _installPipeline[i];
        if (Engine::IsAlive(installer)) installer->Install(*_entity);
    }
    Map().map[_entity.get()] = std::dynamic_pointer_cast<SceneEntity>(shared_from_this());
    _installed = true;
}

void SceneEntity::Init() {
    Install(); // an inactive object has not run its creation step yet
    _entity->Init();
    _entity->Enable();
}

void SceneEntity::Awake() { Install(); }

void SceneEntity::OnEnable() {
    if (!_entity->Initialized() || _entity->Enabled()) return;
    _entity->Enable();
    if (_controlUpdates) SceneEntityUpdater::AddEntity(_entity);
}

void SceneEntity::Start() {
    Init();
    if (_controlUpdates) SceneEntityUpdater::AddEntity(_entity);
}

void SceneEntity::OnDisable() {
    if (!_entity->Enabled()) return;
    _entity->Disable();
    if (_controlUpdates) SceneEntityUpdater::DelEntity(_entity.get());
}

void SceneEntity::OnDestroy() {
    if (_entity->Initialized()) _entity->Dispose();
    Map().map.erase(_entity.get());
    // Values may hold entities that hold this one (a gun and its details, a hero and its gun):
    // a destroyed entity lets go of its values so such pairs are freed.
    _entity->ClearValues();
}

std::shared_ptr<SceneEntity> SceneEntity::Instantiate(const std::string& name, const std::vector<int>& tags,
                                                      const Entity::ValueList& values,
                                                      const std::vector<BehaviourPtr>& behaviours) {
    auto object = Engine::GameObject::Create(name);
    auto sceneEntity = object->AddComponent<SceneEntity>();
    sceneEntity->Install(); // already done by its creation step when the object is active
    sceneEntity->SetName(name);
    EntityExtensions::AddTags(*sceneEntity, tags);
    EntityExtensions::AddValues(*sceneEntity, values);
    EntityExtensions::AddBehaviours(*sceneEntity, behaviours);
    return sceneEntity;
}

std::shared_ptr<SceneEntity> SceneEntity::Cast(const IEntity* entity) {
    if (!entity) return nullptr;
    if (auto* self = dynamic_cast<const SceneEntity*>(entity))
        return std::dynamic_pointer_cast<SceneEntity>(const_cast<SceneEntity*>(self)->shared_from_this());
    auto& map = Map().map;
    auto it = map.find(entity);
    return it == map.end() ? nullptr : it->second.lock();
}

bool SceneEntity::Cast(const std::shared_ptr<IEntity>& entity, std::shared_ptr<SceneEntity>& sceneEntity) {
    sceneEntity = Cast(entity.get());
    return sceneEntity != nullptr;
}

} // namespace Corvel::Entities
