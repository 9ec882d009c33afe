#pragma once

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace Engine {

class AssetDatabase;

// A table of names as data, {"names": [...]}, a name per index from 0 ("" leaves one unnamed):
// the project's layer and navigation area names.
class NameTable {
public:
    // The file's names, at most maxCount of them. Bad data is logged once ("Data error in
    // assets/<path> at names: ...") and gives nothing.
    static std::optional<std::vector<std::string>> Read(AssetDatabase& database, std::string_view path,
                                                        std::size_t maxCount);
};

} // namespace Engine
