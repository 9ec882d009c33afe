/*
 * Turns asset paths into shared objects, with a file source supplying the text and ReadContext
 * building the object. The throwing functions do the work; Load and ReadDocument wrap them, so a
 * DataError becomes one log line and an empty result. LoadOrThrow normalises the path, tries the
 * cache, checks for a cycle, then parses and reads. The two maps change together, because _paths
 * holds raw pointers that _cache keeps alive.
 */
#include "Engine/Data/AssetDatabase.h"

#include <filesystem>
#include <utility>
#include <vector>

#include <fmt/format.h>

#include "Engine/Data/DataError.h"
#include "Engine/Data/JsonDocumentParser.h"
#include "Engine/Data/ReadContext.h"

namespace Engine {

std::shared_ptr<AssetDatabase> AssetDatabase::s_main;

AssetDatabase::AssetDatabase(std::shared_ptr<IAssetFileSource> files) : _files(std::move(files)) {}

std::string AssetDatabase::DisplayName(std::string_view path) { return "assets/" + std::string(path); }

// Works on the text alone: "Configs/../Configs/A.json" becomes "Configs/A.json", while "a/../../b"
// becomes "../b" and is refused. The result is the cache key, so both spellings share one object.
std::optional<std::string> AssetDatabase::Normalize(std::string_view path) {
    std::filesystem::path p{std::string(path)};
    if (path.empty() || p.is_absolute() || p.has_root_name()) return std::nullopt;
    const std::string normal = p.lexically_normal().generic_string();
    if (normal.empty() || normal == "." || normal == ".." || normal.rfind("../", 0) == 0) return std::nullopt;
    return normal;
}

bool AssetDatabase::Exists(std::string_view path) const {
    auto normal = Normalize(path);
    return normal && _files && _files->ReadText(*normal).has_value();
}

Json AssetDatabase::ParseOrThrow(const std::string& path) {
    auto normal = Normalize(path);
    if (!normal) throw DataError(fmt::format("Data error in {0}: the path leaves the assets folder", DisplayName(path)));
    std::optional<std::string> text = _files ? _files->ReadText(*normal) : std::nullopt;
    if (!text) throw DataError(fmt::format("Data error in {0}: file not found", DisplayName(*normal)));
    Json document;
    std::string error;
    if (!JsonDocumentParser::Parse(*text, document, error, MAX_DOCUMENT_DEPTH))
        throw DataError(fmt::format("Data error in {0}: {1}", DisplayName(*normal), error));
    return document;
}

std::optional<Json> AssetDatabase::ReadDocument(std::string_view path) {
    try {
        return ParseOrThrow(std::string(path));
    } catch (const DataError& e) {
        Log::Error(e.what());
        return std::nullopt;
    }
}

ObjectPtr AssetDatabase::LoadOrThrow(const std::string& path) {
    auto normal = Normalize(path);
    if (!normal) throw DataError(fmt::format("Data error in {0}: the path leaves the assets folder", DisplayName(path)));
    if (auto it = _cache.find(*normal); it != _cache.end()) return it->second;
    // The path is still being read further up the call stack, as when A refers to B and B back to
    // A.
    if (_loading.count(*normal) != 0)
        throw DataError(fmt::format("Data error in {0}: the asset refers to itself through '$asset'", DisplayName(*normal)));
    Json document = ParseOrThrow(*normal);
    _loading.insert(*normal);
    // Clears the mark on return and on a throw; otherwise one failed load would make later ones
    // look like a cycle. It holds references, so it must be declared after normal.
    struct Done {
        std::unordered_set<std::string>& loading;
        const std::string& path;
        ~Done() { loading.erase(path); }
    } done{_loading, *normal};
    ReadContext context(DisplayName(*normal), this);
    ObjectPtr root = context.ReadNewObject(document, nullptr);
    context.Finish();
    // Cached only after Finish, so a throw above leaves nothing behind and the next load reads the
    // file again.
    _cache.emplace(*normal, root);
    _paths.emplace(root.get(), *normal);
    return root;
}

ObjectPtr AssetDatabase::Load(std::string_view path) {
    try {
        return LoadOrThrow(std::string(path));
    } catch (const DataError& e) {
        Log::Error(e.what());
        return nullptr;
    }
}

ObjectPtr AssetDatabase::LoadReferenced(const std::string& path, ReadContext& from) {
    auto normal = Normalize(path);
    if (!normal) from.Fail(fmt::format("asset path '{0}' leaves the assets folder", path));
    // A cached asset is accepted without touching the file source.
    if (_cache.count(*normal) == 0 && !(_files && _files->ReadText(*normal)))
        from.Fail(fmt::format("asset '{0}' not found", path));
    return LoadOrThrow(*normal);
}

const std::string* AssetDatabase::PathOf(const Object& object) const {
    auto it = _paths.find(&object);
    return it == _paths.end() ? nullptr : &it->second;
}

bool AssetDatabase::Unload(const Object& object) {
    auto it = _paths.find(&object);
    if (it == _paths.end()) return false;
    // This may destroy the object, so the next erase goes by iterator and not by its address.
    // Erasing _paths first would free the key used here.
    _cache.erase(it->second);
    _paths.erase(it);
    return true;
}

void AssetDatabase::Clear() {
    _cache.clear();
    _paths.clear();
}

} // namespace Engine
