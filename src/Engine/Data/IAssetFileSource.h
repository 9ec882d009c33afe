#pragma once

#include <optional>
#include <string>

#include "Engine/Core/Object.h"

namespace Engine {

// Where the asset database reads its files: a folder on disk in the game, memory in tests.
// Paths are relative to the assets root, with '/' separators, already checked to stay inside it.
class IAssetFileSource : public virtual Object {
public:
    // The file's text, or nothing when there is no such file.
    virtual std::optional<std::string> ReadText(const std::string& path) = 0;
};

} // namespace Engine
