/*
 * Reads the whole name table before setting the first layer, so a failed read changes none; a
 * name's position is its layer number.
 */
#include "Engine/Physics/LayerSettings.h"

#include "Engine/Data/NameTable.h"
#include "Engine/Math/Layers.h"

namespace Engine::Physics {

bool LayerSettings::Load(AssetDatabase& database, std::string_view path)
{
    const auto names = NameTable::Read(database, path, Layers::COUNT);
    if (!names) return false;
    for (std::size_t i = 0; i < names->size(); ++i) Layers::SetName(static_cast<int>(i), (*names)[i]);
    return true;
}

} // namespace Engine::Physics
