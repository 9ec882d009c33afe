#include "Plugins/Corvel/Entities/Entity/SceneEntityUpdater.h"

#include <string>

#include "Engine/Core/GameObject.h"
#include "Engine/Core/Runtime.h"
#include "Engine/Core/Time.h"

namespace Corvel::Entities {
namespace {

// The one updater and whether it was ever made; a runtime service, so a runtime reset forgets
// both.
struct UpdaterState {
    std::weak_ptr<SceneEntityUpdater> instance;
    bool installed = false;
};

UpdaterState& State() { return *Engine::Runtime::GetService<UpdaterState>(); }

} // namespace

SceneEntityUpdater* SceneEntityUpdater::Reach() {
    UpdaterState& state = State();
    if (!state.installed) {
        state.installed = true;
        auto object = Engine::GameObject::Create(std::string(OBJECT_NAME));
        object->SetHidden(true);
        Engine::DontDestroyOnLoad(object);
        state.instance = object->AddComponent<SceneEntityUpdater>();
    }
    auto instance = state.instance.lock();
    return Engine::IsAlive(instance) ? instance.get() : nullptr;
}

void SceneEntityUpdater::AddEntity(const std::shared_ptr<Entity>& entity) {
    if (!entity) return;
    SceneEntityUpdater* updater = Reach();
    if (updater && !updater->_entities.Contains(entity.get())) updater->_entities.Add(entity);
}

void SceneEntityUpdater::DelEntity(const Entity* entity) {
    SceneEntityUpdater* updater = Reach();
    if (updater && entity) updater->_entities.Remove(entity);
}

std::shared_ptr<SceneEntityUpdater> SceneEntityUpdater::Instance() {
    auto instance = State().instance.lock();
    return Engine::IsAlive(instance) ? instance : nullptr;
}

bool SceneEntityUpdater::IsInstalled() { return State().installed; }

void SceneEntityUpdater::Update() {
    const float deltaTime = Engine::Time::DeltaTime();
    _entities.Run([deltaTime](Entity& entity) { entity.Update(deltaTime); });
}

void SceneEntityUpdater::FixedUpdate() {
    const float deltaTime = Engine::Time::DeltaTime(); // the fixed step inside a fixed step
    _entities.Run([deltaTime](Entity& entity) { entity.FixedUpdate(deltaTime); });
}

void SceneEntityUpdater::LateUpdate() {
    const float deltaTime = Engine::Time::DeltaTime();
    _entities.Run([deltaTime](Entity& entity) { entity.LateUpdate(deltaTime); });
}

} // namespace Corvel::Entities
