#pragma once

#include <memory>
#include <string>
#include <vector>

#include "Engine/Core/GameObject.h"
#include "Engine/Core/Transform.h"
#include "Engine/Data/Json.h"
#include "Engine/Data/TypeBuilder.h"

namespace Engine {

class AssetDatabase;
class ReadContext;

// An object template: a scene object with its components and children, kept as data and made
// into live copies on demand. A template file is a configuration asset:
//     {"$type": "Engine::ObjectTemplate", "root": {<scene object, as in a scene>}}
// referenced from fields as {"$asset": "Templates/AppContext.json"}.
class ObjectTemplate : public virtual Object {
public:
    // Makes a copy under `parent` (null: a root of the active scene, or of the scene being
    // loaded). References between the template's own objects and components point into the
    // copy; "$asset" references stay shared. The copy's hooks run, then, when no outer
    // construction scope is open, its Awake and OnEnable before this returns. Bad data logs one
    // error and gives null with nothing left in the scene.
    std::shared_ptr<GameObject> Instantiate(const std::shared_ptr<Transform>& parent = nullptr) const;

    // Copies a live scene object the same way: it is written, then read back as a template.
    // References inside it point into the copy; references to other scene objects and to assets
    // stay as they are.
    static std::shared_ptr<GameObject> Clone(const GameObject& original, const std::shared_ptr<Transform>& parent = nullptr);

    const Json& Root() const { return _root; }
    void SetRoot(Json root, std::string fileName = "an object template");
    const std::string& FileName() const { return _fileName; }

    void OnAfterDeserialize(const ReadContext& context);
    static void Register(TypeBuilder<ObjectTemplate> type) { type.Field("root", &ObjectTemplate::_root); }

private:
    std::shared_ptr<GameObject> Make(const std::shared_ptr<Transform>& parent, const std::vector<ObjectPtr>& outside) const;

    Json _root = Json::object();
    std::string _fileName = "an object template";
    AssetDatabase* _assets = nullptr;
};

} // namespace Engine
