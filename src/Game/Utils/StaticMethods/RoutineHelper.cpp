#include "Game/Utils/StaticMethods/RoutineHelper.h"

#include "Engine/Core/GameObject.h"

namespace ZARN::StaticMethods {

void RoutineHelper::WaitForSecond(Engine::Action<> action, float seconds) {
    StartRoutine(WaitForSecondRoutine(std::move(action), seconds));
}

void RoutineHelper::WaitForFrame(Engine::Action<> action, int frames) {
    StartRoutine(WaitForFrameRoutine(std::move(action), frames));
}

Engine::RoutineHandle RoutineHelper::StartRoutine(Engine::Routine routine) {
    TryInitialize();
    return s_instance.lock()->Component::StartRoutine(std::move(routine));
}

void RoutineHelper::StopRoutine(Engine::RoutineHandle handle) {
    // Without a runner there is nothing to stop; making one here would leave an object behind
    // (a screen that stops its routine as the scene goes).
    const std::shared_ptr<RoutineHelper> instance = s_instance.lock();
    if (Engine::IsAlive(instance)) instance->Component::StopRoutine(handle);
}

void RoutineHelper::TryInitialize() {
    if (Engine::IsAlive(s_instance.lock())) return;
    auto object = Engine::GameObject::Create();
    auto runner = object->AddComponent<RoutineHelper>();
    s_instance = runner;
    object->SetName(OBJECT_NAME);
}

Engine::Routine RoutineHelper::WaitForSecondRoutine(Engine::Action<> action, float seconds) {
    // A routine's wait ends in a later frame: a delay of 0 or less waits for the next one.
    if (seconds > 0.0f)
        co_await Engine::WaitForSeconds(seconds);
    else
        co_await Engine::NextFrame();
    action();
}

Engine::Routine RoutineHelper::WaitForFrameRoutine(Engine::Action<> action, int frames) {
    for (int i = 0; i < frames; ++i) co_await Engine::NextFrame();
    action();
}

} // namespace ZARN::StaticMethods
