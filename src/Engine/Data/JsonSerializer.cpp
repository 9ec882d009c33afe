/*
 * Forwards untyped reads to the typed template with Object as the type, and gives each write its
 * own context.
 */
#include "Engine/Data/JsonSerializer.h"

namespace Engine {

ObjectPtr JsonSerializer::Read(const Json& json, std::string_view fileName, AssetDatabase* assets) {
    return Read<Object>(json, fileName, assets);
}

Json JsonSerializer::Write(const std::shared_ptr<const Object>& object, AssetDatabase* assets) {
    WriteContext context(assets);
    return context.WriteRoot(object);
}

} // namespace Engine
