#pragma once

#include <memory>

#include "Engine/Data/TypeBuilder.h"
#include "Modules/SaveSystem/SaveLoadManager.h"
#include "Plugins/Corvel/Context/Systems/IInitSystem.h"

namespace Game::Meta {

// Debug buttons that save or load game.save at once, without awaiting the result.
class DEBUG_SaveLoader : public virtual Corvel::Contexts::IInitSystem {
public:
    // The game save manager (app key 22), found through the context's parents.
    void Init(Corvel::Contexts::IContext& context) override;
    void Save();
    void Load();

    static void Register(Engine::TypeBuilder<DEBUG_SaveLoader>) {}

private:
    std::shared_ptr<Modules::SaveSystem::SaveLoadManager> _saveLoadManager;
};

} // namespace Game::Meta
