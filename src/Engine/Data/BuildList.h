#pragma once

#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "Engine/Scene/SceneManager.h"

namespace Engine {

class AssetDatabase;

// The scenes of the build, in build-index order, read from assets/BuildList.json:
//     {"scenes": [{"name": "Bootstrap", "file": "Scenes/Bootstrap.json"}, {"name": "MainMenu"},
//                 null, ...]}
// An entry's position is its build index. An entry without "file" (or with null) is a scene of
// the build that has no data yet: it keeps its index and name, and loading it is refused with
// an error. A null entry holds an index that no scene has been named for.
class BuildList {
public:
    struct Entry {
        std::string name;
        std::string file; // empty: no data yet
    };

    static constexpr std::string_view FILE_NAME = "BuildList.json";

    // Logs one error and gives nothing on a missing or bad file.
    static std::optional<BuildList> Load(AssetDatabase& assets, std::string_view path = FILE_NAME);

    const std::vector<Entry>& Entries() const { return _entries; }
    // The scene manager's form (its path is the file, or the name when there is none).
    std::vector<SceneBuildEntry> SceneEntries() const;
    // Gives the scene manager this build list and a JSON scene source reading through `assets`.
    void Install(std::shared_ptr<AssetDatabase> assets) const;

private:
    std::vector<Entry> _entries;
};

} // namespace Engine
