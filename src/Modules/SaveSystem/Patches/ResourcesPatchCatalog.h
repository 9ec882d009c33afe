#pragma once

#include <string>

#include "Modules/SaveSystem/Patches/IPatchCatalog.h"

namespace Modules::SaveSystem {

// Finds the patch of version n as the asset "{directory}/{prefix}{n}" among the game's
// resources (assets/Resources/<directory>/<prefix><n>.json).
class ResourcesPatchCatalog : public virtual IPatchCatalog {
public:
    ResourcesPatchCatalog(std::string directory, std::string prefix);

    // "{0}/{1}{2}".
    std::string PatchPath(int version) const;

    Engine::Task<Extensions::Result<std::shared_ptr<IPatch>>> LoadPatch(int version) override;
    void UnloadPatch(const std::shared_ptr<IPatch>& patch) override;

private:
    std::string _directory;
    std::string _prefix;
};

} // namespace Modules::SaveSystem
