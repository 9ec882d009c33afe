#pragma once

#include <string>

#include "Engine/Core/Delegate.h"

namespace Corvel::Contexts {

// The text of a context key in error messages.
class DebugUtils {
public:
    DebugUtils() = delete;

    // Names a key; when unset (or it gives an empty text) the key's decimal number is used.
    static inline Engine::Func<std::string, int> ValueNameFormatter;

    static std::string ConvertToName(int id) {
        if (ValueNameFormatter) {
            std::string name = ValueNameFormatter(id);
            if (!name.empty()) return name;
        }
        return std::to_string(id);
    }
};

} // namespace Corvel::Contexts
