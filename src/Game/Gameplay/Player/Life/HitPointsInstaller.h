#pragma once

#include "Engine/Data/TypeBuilderFwd.h"
#include "Plugins/Corvel/Entities/Installers/IEntityInstaller.h"

namespace Game::Gameplay {

// Adds the maximum hit points and, unless an earlier installer put hit points there, the current
// hit points, both at "maxHitPoints".
class HitPointsInstaller : public virtual Corvel::Entities::IEntityInstaller {
public:
    HitPointsInstaller() = default;
    explicit HitPointsInstaller(float maxHitPoints) : _maxHitPoints(maxHitPoints) {}

    void Install(Corvel::Entities::IEntity& entity) override;

    static void Register(Engine::TypeBuilder<HitPointsInstaller> type);

private:
    float _maxHitPoints = 10.0f;
};

} // namespace Game::Gameplay
