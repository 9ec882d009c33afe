/*
 * Describes the installer for the Infected's visuals, whose run animation behaviour can be
 * configured in data.
 */
#pragma once

#include <memory>

#include "Engine/Data/TypeBuilder.h"
#include "Game/Gameplay/Enemy/Content/Infected/Scripts/ImpRandomRunAnimationBehaviour.h"
#include "Plugins/Corvel/Entities/Installers/IEntityInstaller.h"

namespace Game::Enemy {

// The Infected's look: a random run cycle and the leg-injury animation. Data: "randomRunAnimation".
class Visual_InfectedInstaller final : public virtual Corvel::Entities::IEntityInstaller {
public:
    void Install(Corvel::Entities::IEntity& entity) override;

    static void Register(Engine::TypeBuilder<Visual_InfectedInstaller> type) {
        type.Field("randomRunAnimation", &Visual_InfectedInstaller::_randomRunAnimation);
    }

private:
    // Created together with the installer, so there is an object even when the data leaves the
    // field out. Installing twice from one installer would reuse this instance.
    std::shared_ptr<ImpRandomRunAnimationBehaviour> _randomRunAnimation = std::make_shared<ImpRandomRunAnimationBehaviour>();
};

} // namespace Game::Enemy
