#pragma once

#include <string>

#include "Plugins/Corvel/Elements/Actions/IAction.h"

namespace Engine {
template <class T>
class TypeBuilder;
} // namespace Engine

namespace Corvel::Elements {

// Writes its message to the log as information.
class DebugLogAction final : public virtual IAction<> {
public:
    DebugLogAction() = default;

    void Invoke() override;

    static void Register(Engine::TypeBuilder<DebugLogAction> type);

private:
    std::string _message;
};

} // namespace Corvel::Elements
