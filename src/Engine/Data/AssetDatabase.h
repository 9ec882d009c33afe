#pragma once

#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <unordered_map>
#include <unordered_set>

#include "Engine/Core/Log.h"
#include "Engine/Core/Object.h"
#include "Engine/Data/IAssetFileSource.h"
#include "Engine/Data/Json.h"
#include "Engine/Data/TypeRegistry.h"

namespace Engine {

class ReadContext;

// Configuration assets by path ("Configs/BootPipeline.json", relative to the assets folder).
// A loaded asset is cached: loading the same path again gives the same object, and every
// "$asset" reference to it shares it. Bad data is logged once and the load gives null.
class AssetDatabase {
public:
    explicit AssetDatabase(std::shared_ptr<IAssetFileSource> files);

    ObjectPtr Load(std::string_view path);
    template <class T>
    std::shared_ptr<T> Load(std::string_view path);

    // A parsed data file that is not a cached asset (scenes, the build list); logs and gives
    // nothing when the file is missing, escapes the folder or is not JSON.
    std::optional<Json> ReadDocument(std::string_view path);
    bool Exists(std::string_view path) const;

    // The path an object was loaded from, or null when it is not a cached asset.
    const std::string* PathOf(const Object& object) const;
    // Forgets every cached asset (objects already handed out live on).
    void Clear();
    // Forgets one cached asset, so the next load of its path reads the file again; false when
    // the object is not a cached asset.
    bool Unload(const Object& object);

    // How a file is named in error texts: "assets/" and the path.
    static std::string DisplayName(std::string_view path);

    // The database the game reads through; none until set.
    static AssetDatabase* Main() { return s_main.get(); }
    static void SetMain(std::shared_ptr<AssetDatabase> database) { s_main = std::move(database); }

    // For the reader: an "$asset" reference met while reading another file. Throws DataError.
    ObjectPtr LoadReferenced(const std::string& path, ReadContext& from);
    // Throws DataError naming the file; documents nested deeper than MAX_DOCUMENT_DEPTH are refused.
    Json ParseOrThrow(const std::string& path);
    static constexpr std::size_t MAX_DOCUMENT_DEPTH = 512;
    // The normalised path, or nothing for an absolute path or one that leaves the folder.
    static std::optional<std::string> Normalize(std::string_view path);

private:
    ObjectPtr LoadOrThrow(const std::string& path);

    std::shared_ptr<IAssetFileSource> _files;
    std::unordered_map<std::string, ObjectPtr> _cache;
    std::unordered_map<const Object*, std::string> _paths;
    std::unordered_set<std::string> _loading;

    static std::shared_ptr<AssetDatabase> s_main;
};

template <class T>
std::shared_ptr<T> AssetDatabase::Load(std::string_view path) {
    ObjectPtr loaded = Load(path);
    if (!loaded) return nullptr;
    auto typed = std::dynamic_pointer_cast<T>(loaded);
    if (!typed)
        Log::Error("Data error in " + DisplayName(path) + ": the asset is a '" + TypeRegistry::NameOf(typeid(*loaded)) +
                   "', not a '" + TypeRegistry::NameOf(typeid(T)) + "'");
    return typed;
}

} // namespace Engine
