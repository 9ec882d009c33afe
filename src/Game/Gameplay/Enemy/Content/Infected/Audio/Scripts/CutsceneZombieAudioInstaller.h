#pragma once

#include "Plugins/Corvel/Entities/Installers/SceneEntityInstallerBase.h"

namespace Game::Gameplay {

// What InfectedAudioBehaviour needs on a cutscene zombie without a life installer: the death event,
// the take-damage request and IsPreparingAttack (false).
class CutsceneZombieAudioInstaller final : public Corvel::Entities::SceneEntityInstallerBase {
public:
    void Install(Corvel::Entities::IEntity& entity) override;
};

} // namespace Game::Gameplay
