#pragma once

#include <map>
#include <memory>
#include <string>

namespace Modules::SaveSystem {

// One save file's records: the record's type name (without namespace) -> its JSON text, plus
// "version". Ordered, so equal states always serialise to equal bytes.
using GameState = std::map<std::string, std::string>;
// Null means "no state": the file could not be taken over (see GameRepository).
using GameStatePtr = std::shared_ptr<GameState>;

} // namespace Modules::SaveSystem
