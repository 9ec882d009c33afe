#pragma once

#include <memory>
#include <vector>

#include "Engine/Core/GameObject.h"
#include "Engine/Core/Transform.h"
#include "Engine/Data/Json.h"
#include "Engine/Data/ReadContext.h"

namespace Engine {

// Makes live scene objects from their data:
//     {"$id": "hero", "name": "Hero", "active": true, "layer": "Default", "tag": "Player",
//      "hidden": false, "transform": {"$id": "heroT", "position": {...}, "rotation": {...euler
//      degrees}, "scale": {...}}, "components": [{"$type": "Ns::C", "$id": "c", "enabled": true,
//      ...fields}], "children": [...]}
// A transform subclass is given with "$type" in "transform" (a UI element's
// {"$type": "Engine::RectTransform", "anchorMin": {...}, "sizeDelta": {...}, ...}).
// Every key may be left out (name "GameObject", active, layer "Default", tag "Untagged").
// Call it inside a construction scope, so no lifecycle runs before the caller has resolved
// the references; throws DataError on bad data.
class SceneObjectReader {
public:
    // Reads one object (and its children) under `parent` (null: a root of the scene being
    // made). The object is appended to `made` as soon as it exists, so a caller can destroy
    // what a refused read left.
    static std::shared_ptr<GameObject> Read(const Json& object, ReadContext& context,
                                            std::vector<std::shared_ptr<GameObject>>& made,
                                            const std::shared_ptr<Transform>& parent = nullptr);
    // Reads a list of root objects (the "objects" of a scene).
    static void ReadList(const Json& objects, ReadContext& context, std::vector<std::shared_ptr<GameObject>>& made);
};

} // namespace Engine
