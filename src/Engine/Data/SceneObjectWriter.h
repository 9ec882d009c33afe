#pragma once

#include <vector>

#include "Engine/Core/GameObject.h"
#include "Engine/Data/Json.h"

namespace Engine {

class AssetDatabase;

// Writes a live scene object, its components and children in the form SceneObjectReader
// reads. Objects and components of the tree that fields refer to get an "$id"; cached assets
// are written as "$asset"; references to scene objects outside the tree are written as null,
// or, when `outside` is given, as {"$ref": "outside<n>"} with the object appended to it.
class SceneObjectWriter {
public:
    static Json Write(const GameObject& root, AssetDatabase* assets = nullptr, std::vector<ObjectPtr>* outside = nullptr);
    static std::string OutsideId(std::size_t index);
};

} // namespace Engine
