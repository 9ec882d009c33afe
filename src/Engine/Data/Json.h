#pragma once

#include <nlohmann/json.hpp>

namespace Engine {

// The document model of data files: keeps keys in file order, so written files list fields in
// their registration order and reading walks them as authored.
using Json = nlohmann::ordered_json;

} // namespace Engine
