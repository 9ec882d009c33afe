#pragma once

#include <memory>

#include "Modules/SaveSystem/IGameStateSaver.h"
#include "Modules/SaveSystem/Patches/IPatchCatalog.h"

namespace Modules::SaveSystem {

// The version step over a file saver: every save stamps "version" with the current version;
// a load brings an older state up one version at a time with the catalogue's patches. A new,
// empty state is taken as current (no patch runs on a first launch). A missing patch, a patch
// that fails or a version that is not a number fails the load with no state, so the file is
// kept as it is.
class PatchGameStateSaver : public virtual IGameStateSaver {
public:
    static constexpr const char* VERSION_KEY = "version";

    PatchGameStateSaver(int version, std::shared_ptr<IGameStateSaver> gameStateSaver,
                        std::shared_ptr<IPatchCatalog> patchCatalog);

    Engine::Task<Extensions::Result<>> SaveState(GameStatePtr state) override;
    Engine::Task<Extensions::Result<GameStatePtr>> LoadState() override;
    bool HasState() override;
    void ClearState() override;

private:
    int _version;
    std::shared_ptr<IGameStateSaver> _gameStateSaver;
    std::shared_ptr<IPatchCatalog> _patchCatalog;
};

} // namespace Modules::SaveSystem
