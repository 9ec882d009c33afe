/*
 * Stores the maximum and the current hit points as two separate variables, so lowering the current
 * value leaves the maximum as it was.
 */
#include "Game/Gameplay/Player/Life/HitPointsInstaller.h"

#include <memory>

#include "Engine/Data/TypeRegistration.h"
#include "Game/Codegen/LifeAPI.h"
#include "Plugins/Corvel/Elements/Variables/ReactiveFloat.h"

namespace Game::Gameplay {

using Corvel::Objects::LifeAPI;

void HitPointsInstaller::Install(Corvel::Entities::IEntity& entity) {
    LifeAPI::AddMaxHitPoints(entity, std::make_shared<Corvel::Elements::ReactiveFloat>(_maxHitPoints));
    // Hit points already present keep their value: with 4 there and a maximum of 10, the entity
    // starts at 4 of 10.
    if (!entity.HasValue(LifeAPI::HitPoints)) LifeAPI::AddHitPoints(entity, std::make_shared<Corvel::Elements::ReactiveFloat>(_maxHitPoints));
}

void HitPointsInstaller::Register(Engine::TypeBuilder<HitPointsInstaller> type) { type.Field("maxHitPoints", &HitPointsInstaller::_maxHitPoints); }

static const Engine::TypeRegistration<HitPointsInstaller> s_type{"Game::Gameplay::HitPointsInstaller"};

} // namespace Game::Gameplay
