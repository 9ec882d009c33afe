#pragma once

#include <memory>
#include <vector>

#include "Engine/Core/Object.h"
#include "Engine/Tasks/Task.h"
#include "Modules/SaveSystem/Extensions/Result.h"
#include "Modules/SaveSystem/GameRepository.h"
#include "Modules/SaveSystem/ISaveLoader.h"

namespace Modules::SaveSystem {

// The save manager of one save file: its repository and its loaders in registration order.
// Save lets every loader store its record, then writes the file; Load reads the file, then lets
// every loader set its service up. Both report what went wrong in their result: a load that
// failed (the services then took their defaults) and every save refused or failed.
// A manager, its repository and savers must outlive their operations (the app context holds
// them for the run; callers that may drop theirs keep a shared_ptr while they await).
class SaveLoadManager : public virtual Engine::Object {
public:
    explicit SaveLoadManager(std::shared_ptr<IGameStateSaver> saver);

    IGameRepository& GameRepository() { return *_gameRepository; }
    Modules::SaveSystem::GameRepository& Repository() { return *_gameRepository; }

    // No check for duplicates: a loader added twice runs twice.
    void AddSaveLoader(std::shared_ptr<ISaveLoader> loader);
    void ClearLoaders();
    // The loaders in registration order (read-only, for tools and tests).
    const std::vector<std::shared_ptr<ISaveLoader>>& SaveLoaders() const noexcept { return _saveLoaders; }

    // The loaders' walk runs within the call, so later changes of the services do not reach
    // this save. A loader that throws ends the save unwritten; a change of the loader list
    // during the walk too.
    Engine::Task<Extensions::Result<>> Save();
    // A loader that throws is logged and passed over; the others still run.
    Engine::Task<Extensions::Result<>> Load();

    template <class T>
    bool Contains() const {
        for (const auto& loader : _saveLoaders)
            if (std::dynamic_pointer_cast<T>(loader)) return true;
        return false;
    }

private:
    std::shared_ptr<Modules::SaveSystem::GameRepository> _gameRepository;
    std::vector<std::shared_ptr<ISaveLoader>> _saveLoaders;
    // Counts changes of the list, so a save sees one made during its walk.
    unsigned _listVersion = 0;
};

} // namespace Modules::SaveSystem
