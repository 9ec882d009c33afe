/*
 * Describes the map point configuration to the data layer by binding field names to members, and
 * registers it along with its quest step type. Both registrations are namespace-scope objects, so
 * nothing has to call them explicitly.
 */
#include "Game/Meta/WorldMap/WorldMapPointConfig.h"

#include "Engine/Data/TypeRegistration.h"

namespace Game::Meta {

// The strings are independent of the C++ names: renaming a member does not rename its field, and a
// member left out here stays unknown to the data layer.
void WorldMapPointConfig::Register(Engine::TypeBuilder<WorldMapPointConfig> type) {
    type.Field("Id", &WorldMapPointConfig::Id)
        .Field("LocationImage", &WorldMapPointConfig::LocationImage)
        .Field("LocationPointIcon", &WorldMapPointConfig::LocationPointIcon)
        .Field("LocationName", &WorldMapPointConfig::LocationName)
        .Field("LocationDescription", &WorldMapPointConfig::LocationDescription)
        .Field("DurationText", &WorldMapPointConfig::DurationText)
        .Field("Scene", &WorldMapPointConfig::Scene)
        .Field("IsRegularMission", &WorldMapPointConfig::IsRegularMission)
        .Field("Position", &WorldMapPointConfig::Position)
        .Field("Level", &WorldMapPointConfig::Level)
        .Field("LockedHeroes", &WorldMapPointConfig::LockedHeroes)
        .Field("QuestActions", &WorldMapPointConfig::QuestActions);
}

namespace {
// Objects in one source file are initialized in order, so the step type is registered before the
// configuration that holds a list of it.
const Engine::TypeRegistration<WorldMapPointQuestActions> s_actions{"Game::Meta::WorldMapPointQuestActions"};
const Engine::TypeRegistration<WorldMapPointConfig> s_config{"Game::Meta::WorldMapPointConfig"};
} // namespace

} // namespace Game::Meta
