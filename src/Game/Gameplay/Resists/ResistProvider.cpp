/*
 * Looks up one entity's resist by damage type and registers the resist types,
 * PercentageDamageByTypeConfig among them, with the engine's type data.
 */
#include "Game/Gameplay/Resists/ResistProvider.h"

#include "Engine/Data/TypeRegistration.h"
#include "Game/Gameplay/Resists/PercentageDamageByTypeConfig.h"

namespace Game::Gameplay {

// A miss clears the caller's pointer, so a value left from an earlier lookup can't be taken for
// this type's resist. A hit hands out the shared ReactiveFloat itself, so later changes to the
// resist show through it.
bool ResistProvider::TryGetResist(DamageType type, std::shared_ptr<Corvel::Elements::ReactiveFloat>& resist) const {
    const auto found = Resists.find(type);
    if (found == Resists.end()) {
        resist = nullptr;
        return false;
    }
    resist = found->second;
    return true;
}

void ResistProvider::Register(Engine::TypeBuilder<ResistProvider> type) { type.Field("Resists", &ResistProvider::Resists); }

void PercentageDamageByTypeConfig::Register(Engine::TypeBuilder<PercentageDamageByTypeConfig> type) {
    type.Field("PercentageDamageData", &PercentageDamageByTypeConfig::PercentageDamageData);
}

namespace {
// The lambda's parameter is generic, so Base needs the template keyword to parse as a template
// call.
const Engine::TypeRegistration<ResistDictionary> s_resistDictionary{
    "Game::Gameplay::ResistDictionary",
    [](auto type) { type.template Base<Game::Utils::SerializedDictionary<DamageType, std::shared_ptr<Corvel::Elements::ReactiveFloat>>>(); }};
const Engine::TypeRegistration<IResistProvider> s_resistProviderInterface{"Game::Gameplay::IResistProvider"};
const Engine::TypeRegistration<ResistProvider> s_resistProvider{"Game::Gameplay::ResistProvider"};
const Engine::TypeRegistration<Game::Utils::SerializedDictionary<EntityType, float>> s_percentages{
    "Game::Utils::SerializedDictionary<Game::Gameplay::EntityType, float>"};
const Engine::TypeRegistration<PercentageDamageByTypeConfig> s_percentageConfig{"Game::Gameplay::PercentageDamageByTypeConfig"};
} // namespace

} // namespace Game::Gameplay
