#pragma once

#include <memory>

#include "Plugins/Corvel/Entities/Entity/SceneEntity.h"
#include "Game/Meta/Quests/IQuestInteractiveObjectsService.h"

namespace Game::Meta {

// The scene entities whose damage or health quests watch, by key.
class SceneEntityService : public IQuestInteractiveObjectsService<std::weak_ptr<Corvel::Entities::SceneEntity>> {};

} // namespace Game::Meta
