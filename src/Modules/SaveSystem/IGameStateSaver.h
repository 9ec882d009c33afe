#pragma once

#include "Engine/Core/Object.h"
#include "Engine/Tasks/Task.h"
#include "Modules/SaveSystem/Extensions/Result.h"
#include "Modules/SaveSystem/GameState.h"

namespace Modules::SaveSystem {

// Where one save state is kept. SaveState reads the state within the call (later changes do
// not reach that write); LoadState gives the stored state, or a failure: with a state to go on
// with (a damaged file that was kept aside) or with none (the stored state could not be taken
// over and must not be overwritten).
class IGameStateSaver : public virtual Engine::Object {
public:
    virtual Engine::Task<Extensions::Result<>> SaveState(GameStatePtr state) = 0;
    virtual Engine::Task<Extensions::Result<GameStatePtr>> LoadState() = 0;
    virtual bool HasState() = 0;
    virtual void ClearState() = 0;
};

} // namespace Modules::SaveSystem
