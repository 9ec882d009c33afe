#pragma once

#include "Modules/SaveSystem/IGameStateSaver.h"

namespace Modules::SaveSystem {

// A state kept as one JSON text in the preference store under "GameState". No save manager uses
// it; ClearState deletes every preference.
class PreferencesGameStateSaver : public virtual IGameStateSaver {
public:
    static constexpr const char* GAME_STATE_KEY = "GameState";

    Engine::Task<Extensions::Result<>> SaveState(GameStatePtr state) override;
    Engine::Task<Extensions::Result<GameStatePtr>> LoadState() override;
    bool HasState() override;
    void ClearState() override;
};

} // namespace Modules::SaveSystem
