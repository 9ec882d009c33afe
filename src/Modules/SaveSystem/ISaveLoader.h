#pragma once

#include "Engine/Core/Object.h"
#include "Modules/SaveSystem/IGameRepository.h"

namespace Modules::SaveSystem {

// Connects one service to one record of a save file.
class ISaveLoader : public virtual Engine::Object {
public:
    virtual void LoadGame(IGameRepository& repository) = 0;
    virtual void SaveGame(IGameRepository& repository) = 0;
};

} // namespace Modules::SaveSystem
