#pragma once

#include "Engine/Data/TypeBuilder.h"
#include "Plugins/Corvel/Context/Installers/IContextInstaller.h"

namespace Game::Meta {

// Appends the camp's records to the game save manager of the app context (app key 22), after
// the gameplay records: the building levels first, so the level rewards are in place before
// the records that depend on them load. Without an app context nothing is added.
class CampSaveInstaller : public virtual Corvel::Contexts::IContextInstaller {
public:
    void Install(Corvel::Contexts::IContext& context) override;

    static void Register(Engine::TypeBuilder<CampSaveInstaller>) {}
};

} // namespace Game::Meta
