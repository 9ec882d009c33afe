#pragma once

#include "Plugins/Corvel/Context/Installers/IContextInstaller.h"

namespace Game::Meta {

// Makes the camp storage (entries and stacks without limit) under CampContextAPI.Storage, with
// its max-value observer and save controller as systems.
class CampStorageInstaller : public virtual Corvel::Contexts::IContextInstaller {
public:
    void Install(Corvel::Contexts::IContext& context) override;
};

} // namespace Game::Meta
