/*
 * Turns resource paths into asset paths and reaches the main asset database; when none is set,
 * Database logs an error and gives null, while Unload just returns false.
 */
#include "Engine/Resources/Resources.h"

namespace Engine {

std::string Resources::AssetPath(std::string_view path) {
    std::string result(FOLDER);
    result += '/';
    result += path;
    result += ".json";
    return result;
}

AssetDatabase* Resources::Database() {
    AssetDatabase* database = AssetDatabase::Main();
    if (database == nullptr) Log::Error("Resources: no asset database is set.");
    return database;
}

bool Resources::Unload(const Object& asset) {
    AssetDatabase* database = AssetDatabase::Main();
    return database != nullptr && database->Unload(asset);
}

} // namespace Engine
