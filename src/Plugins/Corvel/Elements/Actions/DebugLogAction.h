#pragma once

#include <string>

#include "Plugins/Corvel/Elements/Actions/IAction.h"

namespace Corvel::Elements {

// Writes its message to the log as information.
class DebugLogAction final : public virtual IAction<> {
public:
    DebugLogAction() = default;

    void Invoke() override;

private:
    std::string _message;
};

} // namespace Corvel::Elements
