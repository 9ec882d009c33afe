/*
 * Copies three grenade stats into a hero entity, each through its own lookup. The numbers are read
 * at the moment of the call, so a later change of the stats needs another call.
 */
#include "Game/Meta/HeroUpgrades/Content/Heroes/Roman/Adapters/RomanAbilityStatsApplier.h"

#include "Game/Codegen/AbilitiyAPI.h"
#include "Plugins/Corvel/Entities/Entity/SceneEntity.h"

namespace Game::Meta::HeroUpgrades {

using Corvel::Objects::AbilitiyAPI;

void RomanAbilityStatsApplier::ApplyStats(Corvel::Entities::SceneEntity& hero, Gameplay::GrenadeAbilityStats& stats) {
    // A hero without one of the values keeps the rest.
    std::shared_ptr<Corvel::Elements::IReactiveVariable<float>> value;
    if (AbilitiyAPI::TryGetGrenadeDamage(hero, value)) value->SetValue(stats.Damage->Value());
    if (AbilitiyAPI::TryGetExplosionRadius(hero, value)) value->SetValue(stats.Radius->Value());
    // The cooldown sets the length of a timer, not a plain value.
    std::shared_ptr<Corvel::Elements::Timer> timer;
    if (AbilitiyAPI::TryGetAbilityReloadTimer(hero, timer)) timer->SetDuration(stats.Cooldown->Value());
}

} // namespace Game::Meta::HeroUpgrades
