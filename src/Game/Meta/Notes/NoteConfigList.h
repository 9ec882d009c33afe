/*
 * The root of the note configuration, read by the service to build its id lookup and by the
 * journal to order its cards. Null entries are tolerated: both skip them.
 */
#pragma once

#include <memory>
#include <vector>

#include "Engine/Core/Object.h"
#include "Engine/Data/TypeBuilderFwd.h"
#include "Game/Meta/Notes/NoteCategoryConfig.h"

namespace Game::Meta {

// Every note category in journal order.
class NoteConfigList : public virtual Engine::Object {
public:
    std::vector<std::shared_ptr<NoteCategoryConfig>> Configs;

    static void Register(Engine::TypeBuilder<NoteConfigList> type);
};

} // namespace Game::Meta
