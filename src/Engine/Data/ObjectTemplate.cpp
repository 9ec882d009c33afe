/*
 * Makes live scene objects from stored JSON. Instantiate and Clone both end in Make, which reads
 * the data, resolves references and then runs hooks. Clone first writes the original into a
 * temporary template and passes on the outside objects that the writer collected.
 */
#include "Engine/Data/ObjectTemplate.h"

#include "Engine/Core/ConstructionScope.h"
#include "Engine/Core/Log.h"
#include "Engine/Data/AssetDatabase.h"
#include "Engine/Data/DataError.h"
#include "Engine/Data/ReadContext.h"
#include "Engine/Data/SceneObjectReader.h"
#include "Engine/Data/SceneObjectWriter.h"
#include "Engine/Data/TypeRegistration.h"

namespace Engine {
namespace {
const TypeRegistration<ObjectTemplate> s_type{"Engine::ObjectTemplate"};
}

void ObjectTemplate::SetRoot(Json root, std::string fileName) {
    _root = std::move(root);
    _fileName = std::move(fileName);
}

// Remembers where the template was read from, so that errors in later copies name its file and
// their assets come from the same database.
void ObjectTemplate::OnAfterDeserialize(const ReadContext& context) {
    _fileName = context.FileName();
    _assets = context.Assets();
}

std::shared_ptr<GameObject> ObjectTemplate::Instantiate(const std::shared_ptr<Transform>& parent) const {
    return Make(parent, {});
}

std::shared_ptr<GameObject> ObjectTemplate::Clone(const GameObject& original, const std::shared_ptr<Transform>& parent) {
    ObjectTemplate copy;
    std::vector<ObjectPtr> outside;
    copy._assets = AssetDatabase::Main();
    copy.SetRoot(SceneObjectWriter::Write(original, copy._assets, &outside), "a copy of '" + original.Name() + "'");
    return copy.Make(parent, outside);
}

std::shared_ptr<GameObject> ObjectTemplate::Make(const std::shared_ptr<Transform>& parent,
                                                 const std::vector<ObjectPtr>& outside) const {
    std::vector<std::shared_ptr<GameObject>> made;
    std::shared_ptr<GameObject> root;
    {
        // Encloses the handler too, so that after bad data the objects are destroyed before the
        // scope closes and Awake could run.
        ConstructionScope scope;
        try {
            // A fresh read per copy: the copy's ids are its own, so its references stay inside it.
            ReadContext context(_fileName, _assets != nullptr ? _assets : AssetDatabase::Main());
            context.SetSceneData(true);
            // Registered before the read under the writer's ids, matched by position in the list,
            // so that a reference to an outside object resolves to the live object itself.
            for (std::size_t i = 0; i < outside.size(); ++i) context.AddId(SceneObjectWriter::OutsideId(i), outside[i]);
            context.PushField("root");
            root = SceneObjectReader::Read(_root, context, made, parent);
            context.Pop();
            context.ResolveRefs();
            context.RunHooks();
        } catch (const DataError& e) {
            for (const auto& object : made) DestroyImmediate(object);
            Log::Error(e.what());
            return nullptr;
        }
    }
    return root;
}

} // namespace Engine
