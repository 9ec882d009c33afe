#pragma once

#include <memory>

#include "Plugins/Corvel/Elements/Actions/IAction.h"
#include "Plugins/Corvel/Elements/Actions/SceneAction.h"

namespace Corvel::Elements {

// Lets a configured action run the actions of a scene component. A missing or destroyed
// component makes Invoke do nothing.
class SceneActionDelegate final : public virtual IAction<> {
public:
    SceneActionDelegate() = default;

    void Invoke() override;

    static void Register(Engine::TypeBuilder<SceneActionDelegate> type);

private:
    std::weak_ptr<SceneAction> _action;
};

} // namespace Corvel::Elements
