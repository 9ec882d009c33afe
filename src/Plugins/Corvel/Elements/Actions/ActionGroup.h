#pragma once

#include <memory>
#include <vector>

#include "Plugins/Corvel/Elements/Actions/IAction.h"

namespace Engine {
template <class T>
class TypeBuilder;
} // namespace Engine

namespace Corvel::Elements {

// Runs its actions in order, skipping absent entries; a failing action stops the rest.
class ActionGroup final : public virtual IAction<> {
public:
    using Actions = std::vector<std::shared_ptr<IAction<>>>;

    ActionGroup() = default;
    explicit ActionGroup(Actions actions);

    void Invoke() override;

    static void Register(Engine::TypeBuilder<ActionGroup> type);

private:
    Actions _actions;
};

} // namespace Corvel::Elements
