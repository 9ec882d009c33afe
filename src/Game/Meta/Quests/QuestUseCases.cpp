/*
 * Stateless helpers that create quests, compare them by config id and decide whether the current
 * scene lets a location quest complete.
 */
#include "Game/Meta/Quests/QuestUseCases.h"

#include "Game/App/SceneLoader.h"
#include "Game/Meta/Quests/LocationQuestConfig.h"
#include "Game/Meta/Quests/Quest.h"
#include "Game/Meta/Quests/QuestConfig.h"

namespace Game::Meta {

std::shared_ptr<Quest> QuestUseCases::CreateQuest(QuestConfig& config) { return config.InstantiateQuest(); }

// Two null quests are not equal. The config checks come before Id(), so ids are compared only
// between configured quests.
bool QuestUseCases::IsEquals(const Quest* a, const Quest* b) {
    return a && b && a->Config() && b->Config() && a->Id() == b->Id();
}

bool QuestUseCases::IsEquals(const Quest* quest, const QuestConfig* config) {
    return quest && config && quest->Config() && quest->Id() == config->Id;
}

bool QuestUseCases::CanCompleteOnLocation(const LocationQuestConfig* config) {
    if (!config) return false;
    // The current scene matters only for quests tied to one scene.
    return !config->IsCompleteOnOneScene || config->CompleteSceneType == App::SceneLoader::CurrentScene();
}

} // namespace Game::Meta
