/*
 * Implements both the scene component that runs a list of actions and the delegate that forwards
 * to such a component, and registers them with their shared base.
 */
#include "Plugins/Corvel/Elements/Actions/SceneAction.h"

#include "Engine/Data/TypeRegistration.h"
#include "Plugins/Corvel/Elements/Actions/SceneActionDelegate.h"

namespace Corvel::Elements {

void SceneAction::Invoke() {
    for (const auto& action : _actions)
        if (action) action->Invoke();
}

void SceneAction::Register(Engine::TypeBuilder<SceneAction> type) {
    type.Base<SceneActionBase>().Field("actions", &SceneAction::_actions);
}

void SceneActionDelegate::Invoke() {
    // The locked pointer keeps the component's memory valid during the call. IsAlive is a separate
    // test, since a destroyed component can still be referenced.
    auto action = _action.lock();
    if (Engine::IsAlive(action.get())) action->Invoke();
}

void SceneActionDelegate::Register(Engine::TypeBuilder<SceneActionDelegate> type) {
    type.Field("action", &SceneActionDelegate::_action);
}

static const Engine::TypeRegistration<SceneActionBase> s_sceneActionBase{"Corvel::Elements::SceneActionBase"};
static const Engine::TypeRegistration<SceneAction> s_sceneAction{"Corvel::Elements::SceneAction"};
static const Engine::TypeRegistration<SceneActionDelegate> s_sceneActionDelegate{
    "Corvel::Elements::SceneActionDelegate"};

} // namespace Corvel::Elements
