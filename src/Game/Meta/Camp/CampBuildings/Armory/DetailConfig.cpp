#include "Game/Meta/Camp/CampBuildings/Armory/DetailConfig.h"

#include "Engine/Data/TypeRegistration.h"

namespace Game::Meta {

static const Engine::TypeRegistration<DetailUpgradeConfig> s_upgrade{"Game::Meta::DetailUpgradeConfig"};
static const Engine::TypeRegistration<DetailConfig> s_config{"Game::Meta::DetailConfig"};

} // namespace Game::Meta
