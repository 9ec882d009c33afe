/*
 * Reads the list of scenes from a JSON document, checking it strictly, and hands it to
 * SceneManager. Load accepts the whole document or nothing: the first problem throws a DataError,
 * which is logged at the end, and the partly filled list is dropped. Install then passes on the
 * entries together with a scene source made from the same list.
 */
#include "Engine/Data/BuildList.h"

#include <unordered_set>

#include <fmt/format.h>

#include "Engine/Core/Log.h"
#include "Engine/Data/AssetDatabase.h"
#include "Engine/Data/DataError.h"
#include "Engine/Data/JsonSceneSource.h"

namespace Engine {

std::optional<BuildList> BuildList::Load(AssetDatabase& assets, std::string_view path) {
    const std::string fileName = AssetDatabase::DisplayName(path);
    try {
        const Json document = assets.ParseOrThrow(std::string(path));
        // Never returns, which the code below relies on when it dereferences iterators right after
        // a check. With where as "scenes[1].name", the text reads "Data error in
        // assets/BuildList.json at scenes[1].name: expected a scene name".
        auto fail = [&fileName](const std::string& where, const std::string& what) {
            if (where.empty()) throw DataError(fmt::format("Data error in {0}: {1}", fileName, what));
            throw DataError(fmt::format("Data error in {0} at {1}: {2}", fileName, where, what));
        };
        if (!document.is_object()) fail("", "expected an object");
        for (auto it = document.begin(); it != document.end(); ++it)
            if (it.key() != "scenes") fail("", fmt::format("unknown key '{0}'", it.key()));
        auto scenes = document.find("scenes");
        if (scenes == document.end() || !scenes->is_array()) fail("scenes", "expected a list");
        BuildList list;
        std::unordered_set<std::string> names;
        for (std::size_t i = 0; i < scenes->size(); ++i) {
            const Json& item = (*scenes)[i];
            const std::string where = fmt::format("scenes[{0}]", i);
            Entry entry;
            // A null item skips the checks and the duplicate test, so several may appear.
            if (!item.is_null()) {
                if (!item.is_object()) fail(where, "expected an object or null");
                for (auto it = item.begin(); it != item.end(); ++it)
                    if (it.key() != "name" && it.key() != "file") fail(where, fmt::format("unknown key '{0}'", it.key()));
                auto name = item.find("name");
                if (name == item.end() || !name->is_string() || name->get<std::string>().empty())
                    fail(where + ".name", "expected a scene name");
                entry.name = name->get<std::string>();
                if (!names.insert(entry.name).second) fail(where + ".name", fmt::format("scene '{0}' is listed twice", entry.name));
                auto file = item.find("file");
                if (file != item.end() && !file->is_null()) {
                    // The type test comes first so that get runs only on a text. The normalised
                    // path is stored, not the spelling in the file.
                    if (!file->is_string() || !AssetDatabase::Normalize(file->get<std::string>()))
                        fail(where + ".file", "expected a path inside the assets folder");
                    entry.file = *AssetDatabase::Normalize(file->get<std::string>());
                }
            }
            // Null items are pushed too, as empty entries: in [A, null, B], B must keep index 2.
            list._entries.push_back(std::move(entry));
        }
        return list;
    } catch (const DataError& e) {
        Log::Error(e.what());
        return std::nullopt;
    }
}

std::vector<SceneBuildEntry> BuildList::SceneEntries() const {
    std::vector<SceneBuildEntry> out;
    out.reserve(_entries.size());
    // One output per entry, empty ones included, so positions still match the build indices.
    for (const Entry& e : _entries) out.push_back({e.name, e.file});
    return out;
}

void BuildList::Install(std::shared_ptr<AssetDatabase> assets) const {
    SceneManager::SetBuildList(SceneEntries());
    SceneManager::SetSceneSource(std::make_shared<JsonSceneSource>(std::move(assets), *this));
}

} // namespace Engine
