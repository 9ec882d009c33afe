#include "Engine/Physics/LayerSettings.h"

#include <string>

#include "Engine/Core/Log.h"
#include "Engine/Data/AssetDatabase.h"
#include "Engine/Math/Layers.h"

namespace Engine::Physics {

bool LayerSettings::Load(AssetDatabase& database, std::string_view path)
{
    std::optional<Json> document = database.ReadDocument(path);
    if (!document) return false;
    auto fail = [&](const char* what) {
        Log::Error("Data error in " + AssetDatabase::DisplayName(path) + " at names: " + what);
        return false;
    };
    if (!document->is_object() || !document->contains("names")) return fail("missing");
    const Json& names = (*document)["names"];
    if (!names.is_array() || names.size() > static_cast<std::size_t>(Layers::COUNT))
        return fail("expected a list of at most 32 names");
    for (const Json& name : names)
        if (!name.is_string()) return fail("expected a list of at most 32 names");
    for (std::size_t i = 0; i < names.size(); ++i) Layers::SetName(static_cast<int>(i), names[i].get<std::string>());
    return true;
}

} // namespace Engine::Physics
