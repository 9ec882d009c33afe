#include "Plugins/Corvel/Entities/Entity/SceneEntityUpdater.h"

#include <string>

#include "Engine/Core/GameObject.h"
#include "Engine/Core/Runtime.h"
#include "Engine/Core/Time.h"

namespace Corvel::Entities {
namespace {

// The updater, whether one was ever made and the registrations; a runtime service, so a runtime
// reset forgets them. The registrations outlive an updater whose object was destroyed, so the one
// made in its place ticks them.
struct UpdaterState {
    std::weak_ptr<SceneEntityUpdater> instance;
    bool installed = false;
    TickList<Entity> entities;
};

UpdaterState& State() { return *Engine::Runtime::GetService<UpdaterState>(); }

} // namespace

void SceneEntityUpdater::Create() {
    UpdaterState& state = State();
    state.installed = true;
    auto object = Engine::GameObject::Create(std::string(OBJECT_NAME));
    object->SetHidden(true);
    Engine::DontDestroyOnLoad(object);
    state.instance = object->AddComponent<SceneEntityUpdater>();
}

void SceneEntityUpdater::AddEntity(const std::shared_ptr<Entity>& entity) {
    if (!entity) return;
    if (!Instance()) Create();
    TickList<Entity>& entities = State().entities;
    if (!entities.Contains(entity.get())) entities.Add(entity);
}

void SceneEntityUpdater::DelEntity(const Entity* entity) {
    UpdaterState& state = State();
    if (!state.installed) Create();
    if (entity) state.entities.Remove(entity);
}

std::shared_ptr<SceneEntityUpdater> SceneEntityUpdater::Instance() {
    auto instance = State().instance.lock();
    return Engine::IsAlive(instance) ? instance : nullptr;
}

bool SceneEntityUpdater::IsInstalled() { return State().installed; }

const TickList<Entity>& SceneEntityUpdater::Entities() const noexcept { return State().entities; }

void SceneEntityUpdater::Update() {
    const float deltaTime = Engine::Time::DeltaTime();
    State().entities.Run([deltaTime](Entity& entity) { entity.Update(deltaTime); });
}

void SceneEntityUpdater::FixedUpdate() {
    const float deltaTime = Engine::Time::DeltaTime(); // the fixed step inside a fixed step
    State().entities.Run([deltaTime](Entity& entity) { entity.FixedUpdate(deltaTime); });
}

void SceneEntityUpdater::LateUpdate() {
    const float deltaTime = Engine::Time::DeltaTime();
    State().entities.Run([deltaTime](Entity& entity) { entity.LateUpdate(deltaTime); });
}

} // namespace Corvel::Entities
