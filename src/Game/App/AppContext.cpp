/*
 * Publishes the context that passes the check in Awake. A duplicate returns before
 * SceneContext::Awake, so it is not set up.
 */
#include "Game/App/AppContext.h"

#include "Engine/Core/GameObject.h"
#include "Engine/Data/TypeRegistration.h"

namespace App {

static const Engine::TypeRegistration<AppContext> s_type{"App::AppContext"};

void AppContext::Awake() {
    const auto existing = Instance();
    if (existing && existing.get() != this) {
        Engine::Destroy(GameObject());
        return;
    }
    SceneContext::Awake();
    s_instance = std::dynamic_pointer_cast<AppContext>(shared_from_this());
    Engine::DontDestroyOnLoad(GameObject());
}

void AppContext::OnDestroy() {
    SceneContext::OnDestroy();
    // Keeps a dying duplicate from clearing the live context.
    if (Instance().get() == this) s_instance.reset();
}

} // namespace App
