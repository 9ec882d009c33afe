/*
 * Registers the patch type under its full name during static initialisation and names a patch
 * after its asset file.
 */
#include "Modules/SaveSystem/Patches/ScriptablePatch.h"

#include <filesystem>

#include "Engine/Data/AssetDatabase.h"
#include "Engine/Data/TypeRegistration.h"
#include "Modules/SaveSystem/SaveRecords.h"

namespace Modules::SaveSystem {

static const Engine::TypeRegistration<ScriptablePatch> s_type{"Modules::SaveSystem::ScriptablePatch"};

std::string ScriptablePatch::Name() const {
    if (Engine::AssetDatabase* assets = Engine::AssetDatabase::Main())
        if (const std::string* path = assets->PathOf(*this)) return std::filesystem::path(*path).stem().string();
    return ShortTypeName(typeid(*this));
}

} // namespace Modules::SaveSystem
