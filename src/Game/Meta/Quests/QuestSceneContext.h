#pragma once

#include <memory>

#include "Plugins/Corvel/Context/IContext.h"

namespace Game::Meta {

// Where quests find their scene services: the current gameplay scene's context (the camp's
// included), or null while no gameplay scene is loaded.
class QuestSceneContext {
public:
    QuestSceneContext() = delete;

    static std::shared_ptr<Corvel::Contexts::IContext> Current();
};

} // namespace Game::Meta
