#pragma once

#include <string_view>

namespace Engine {
class AssetDatabase;
}

namespace Engine::Physics {

// The project's physics layer names, as data: {"names": [...]}, a name per layer index from 0
// ("" leaves a layer unnamed). The game loads them at start-up, before any scene names a layer.
class LayerSettings {
public:
    static constexpr std::string_view FILE_NAME = "Settings/Layers.json";

    // Sets every layer of the file (the others keep their names). Bad data is logged once
    // ("Data error in assets/<path> at names: ...") and changes nothing; returns whether it loaded.
    static bool Load(AssetDatabase& database, std::string_view path = FILE_NAME);
};

} // namespace Engine::Physics
