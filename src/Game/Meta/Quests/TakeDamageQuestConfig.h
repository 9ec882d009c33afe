#pragma once

#include <memory>

#include "Engine/Data/TypeBuilder.h"
#include "Game/Meta/Quests/Quest.h"
#include "Game/Meta/Quests/QuestConfig.h"

namespace Game::Meta {

// A quest without behaviour of its own, not part of any tree.
class TakeDamageQuest : public Quest {
public:
    explicit TakeDamageQuest(std::shared_ptr<QuestConfig> config) : Quest(std::move(config)) {}
};

class TakeDamageQuestConfig : public QuestConfig {
public:
    std::shared_ptr<Quest> InstantiateQuest() override { return std::make_shared<TakeDamageQuest>(shared_from_this()); }

    static void Register(Engine::TypeBuilder<TakeDamageQuestConfig> type) { type.Base<QuestConfig>(); }
};

} // namespace Game::Meta
