#pragma once

#include <memory>

namespace Game::Meta {

class LocationQuestConfig;
class Quest;
class QuestConfig;

class QuestUseCases {
public:
    QuestUseCases() = delete;

    static std::shared_ptr<Quest> CreateQuest(QuestConfig& config);
    // Both present and their config ids equal.
    static bool IsEquals(const Quest* a, const Quest* b);
    static bool IsEquals(const Quest* quest, const QuestConfig* config);
    // True unless the quest belongs to one scene and the scene last loaded is another.
    static bool CanCompleteOnLocation(const LocationQuestConfig* config);
};

} // namespace Game::Meta
