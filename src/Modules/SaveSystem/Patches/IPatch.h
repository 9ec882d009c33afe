#pragma once

#include "Engine/Core/Object.h"
#include "Engine/Tasks/Task.h"
#include "Modules/SaveSystem/GameState.h"

namespace Modules::SaveSystem {

// One version step of a save file: edits the raw records of the state. Gives whether it
// changed anything.
class IPatch : public virtual Engine::Object {
public:
    virtual Engine::Task<bool> Apply(GameState& state) = 0;
};

} // namespace Modules::SaveSystem
