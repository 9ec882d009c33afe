#pragma once

#include <optional>
#include <string>

#include "Engine/Core/Delegate.h"

namespace Corvel::UI {

// Names view keys for debug output.
class DebugUtils {
public:
    using Formatter = Engine::Delegate<std::optional<std::string>(int)>;

    // None by default.
    static Formatter ValueNameFormatter;

    // The formatter's text when it gives one, else the decimal id.
    static std::string ConvertToName(int id);
};

} // namespace Corvel::UI
