#pragma once

#include <memory>
#include <vector>

#include "Modules/SaveSystem/Patches/ScriptablePatch.h"

namespace Game::App::SaveSystem {

// Several patches applied in list order as one version step; an entry that fails is logged
// and the next still runs. Empty entries are passed over.
class CombinedGameSavePatch : public Modules::SaveSystem::ScriptablePatch {
public:
    Engine::Task<bool> Apply(Modules::SaveSystem::GameState& state) override;

    std::vector<std::shared_ptr<Modules::SaveSystem::ScriptablePatch>>& Patches() { return _patches; }

    static void Register(Engine::TypeBuilder<CombinedGameSavePatch> type) {
        type.Field("patches", &CombinedGameSavePatch::_patches);
    }

private:
    std::vector<std::shared_ptr<Modules::SaveSystem::ScriptablePatch>> _patches;
};

} // namespace Game::App::SaveSystem
