/*
 * Finds a scene's file by its build index and fills the scene from it. The document is parsed and
 * its keys checked, the objects are made, then references are resolved and hooks run last. A
 * DataError on the way is logged, what was made is destroyed, and the load is refused.
 */
#include "Engine/Data/JsonSceneSource.h"

#include <fmt/format.h>

#include "Engine/Core/Log.h"
#include "Engine/Data/AssetDatabase.h"
#include "Engine/Data/DataError.h"
#include "Engine/Data/ReadContext.h"
#include "Engine/Data/SceneObjectReader.h"
#include "Engine/Scene/Scene.h"

namespace Engine {

JsonSceneSource::JsonSceneSource(std::shared_ptr<AssetDatabase> assets, BuildList buildList)
    : _assets(std::move(assets)), _buildList(std::move(buildList)) {}

bool JsonSceneSource::Populate(Scene& scene) {
    const auto& entries = _buildList.Entries();
    const int index = scene.BuildIndex();
    // The range is tested before the entry is touched: with 3 entries, indexes 0 to 2 get as far
    // as the file test.
    if (index < 0 || static_cast<std::size_t>(index) >= entries.size() || entries[static_cast<std::size_t>(index)].file.empty()) {
        Log::Error(fmt::format("Scene '{0}' (build index {1}) has no file in the build list", scene.Name(), index));
        return false;
    }
    const std::string& file = entries[static_cast<std::size_t>(index)].file;
    // Declared outside the try block so that the handler can reach the objects made before the
    // failure.
    std::vector<std::shared_ptr<GameObject>> made;
    try {
        const Json document = _assets->ParseOrThrow(file);
        ReadContext context(AssetDatabase::DisplayName(file), _assets.get());
        context.SetSceneData(true);
        if (!document.is_object()) context.Fail("expected an object");
        for (auto it = document.begin(); it != document.end(); ++it)
            if (it.key() != "objects") context.Fail(fmt::format("unknown key '{0}'", it.key()));
        // A document without "objects" is valid and adds nothing to the scene.
        if (auto objects = document.find("objects"); objects != document.end()) {
            context.PushField("objects");
            SceneObjectReader::ReadList(*objects, context, made);
            context.Pop();
        }
        context.ResolveRefs();
        context.RunHooks();
        return true;
    } catch (const DataError& e) {
        for (const auto& object : made) DestroyImmediate(object);
        Log::Error(e.what());
        return false;
    }
}

} // namespace Engine
