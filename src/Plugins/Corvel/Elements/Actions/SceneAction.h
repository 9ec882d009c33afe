#pragma once

#include <memory>
#include <vector>

#include "Plugins/Corvel/Elements/Actions/SceneActionBase.h"

namespace Engine {
template <class T>
class TypeBuilder;
} // namespace Engine

namespace Corvel::Elements {

// Runs its configured actions in order, skipping absent entries; a failing action stops the rest.
class SceneAction : public SceneActionBase {
public:
    void Invoke() override;

    static void Register(Engine::TypeBuilder<SceneAction> type);

private:
    std::vector<std::shared_ptr<IAction<>>> _actions;
};

} // namespace Corvel::Elements
