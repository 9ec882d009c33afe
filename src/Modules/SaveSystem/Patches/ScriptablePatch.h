#pragma once

#include <string>

#include "Engine/Data/TypeBuilderFwd.h"
#include "Modules/SaveSystem/Patches/IPatch.h"

namespace Modules::SaveSystem {

// A patch that is a configuration asset; which kind lies at which version is data.
class ScriptablePatch : public virtual IPatch {
public:
    Engine::Task<bool> Apply(GameState& state) override = 0;

    // The asset's name: its file name without folder or extension when it was loaded as an
    // asset, else its type's short name.
    std::string Name() const;
};

} // namespace Modules::SaveSystem
