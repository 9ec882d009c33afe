#pragma once

#include <memory>

#include "Engine/Core/Object.h"
#include "Engine/Tasks/Task.h"
#include "Modules/SaveSystem/Extensions/Result.h"
#include "Modules/SaveSystem/Patches/IPatch.h"

namespace Modules::SaveSystem {

// Where the patch of each version is found.
class IPatchCatalog : public virtual Engine::Object {
public:
    virtual Engine::Task<Extensions::Result<std::shared_ptr<IPatch>>> LoadPatch(int version) = 0;
    virtual void UnloadPatch(const std::shared_ptr<IPatch>& patch) = 0;
};

} // namespace Modules::SaveSystem
