/*
 * Turns quest configs into a tree of live quests: a global quest, its sub-quests and their
 * location quests. A parent's CreateQuest makes its own object first, has each child config build
 * its quest, gives that child its owner, and last hands the whole list to the parent. Empty child
 * configs are logged and dropped instead of stopping the build. The registrations and Register
 * functions describe the config types and their fields to the engine.
 */
#include "Engine/Data/TypeRegistration.h"
#include "Game/Meta/Quests/GlobalQuest.h"
#include "Game/Meta/Quests/GlobalQuestConfig.h"
#include "Game/Meta/Quests/LocationQuest.h"
#include "Game/Meta/Quests/LocationQuestConfig.h"
#include "Game/Meta/Quests/SubQuest.h"
#include "Game/Meta/Quests/SubQuestConfig.h"
#include "Game/Meta/Quests/TakeDamageQuestConfig.h"
#include "Game/Utils/P.h"

namespace Game::Meta {

static const Engine::TypeRegistration<GlobalQuestConfig> s_global{"Game::Meta::GlobalQuestConfig"};
static const Engine::TypeRegistration<SubQuestConfig> s_sub{"Game::Meta::SubQuestConfig"};
static const Engine::TypeRegistration<LocationQuestConfig> s_location{"Game::Meta::LocationQuestConfig"};
static const Engine::TypeRegistration<TakeDamageQuestConfig> s_takeDamage{"Game::Meta::TakeDamageQuestConfig"};

// The strings are independent of the member names: renaming a member in C++ leaves the registered
// field name as it was.
void GlobalQuestConfig::Register(Engine::TypeBuilder<GlobalQuestConfig> type) {
    type.Base<QuestConfig>().Field("QuestType", &GlobalQuestConfig::QuestType).Field("QuestConfigs", &GlobalQuestConfig::QuestConfigs);
}

void SubQuestConfig::Register(Engine::TypeBuilder<SubQuestConfig> type) {
    type.Base<QuestConfig>()
        .Field("IsCampQuest", &SubQuestConfig::IsCampQuest)
        .Field("Location_LocalizationKey", &SubQuestConfig::Location_LocalizationKey)
        .Field("RelatedSubQuests", &SubQuestConfig::RelatedSubQuests)
        .Field("LocationQuestConfigs", &SubQuestConfig::LocationQuestConfigs);
}

void LocationQuestConfig::Register(Engine::TypeBuilder<LocationQuestConfig> type) {
    type.Base<QuestConfig>()
        .Field("OnStartEventsKey", &LocationQuestConfig::OnStartEventsKey)
        .Field("OnCompleteEventsKey", &LocationQuestConfig::OnCompleteEventsKey)
        .Field("TrackPointKey", &LocationQuestConfig::TrackPointKey)
        .Field("TrackPointOffset", &LocationQuestConfig::TrackPointOffset)
        .Field("IsCompleteOnOneScene", &LocationQuestConfig::IsCompleteOnOneScene)
        .Field("CompleteSceneType", &LocationQuestConfig::CompleteSceneType)
        .Field("CompletePointName", &LocationQuestConfig::CompletePointName);
}

std::shared_ptr<Quest> GlobalQuestConfig::InstantiateQuest() { return CreateQuest(); }

std::shared_ptr<GlobalQuest> GlobalQuestConfig::CreateQuest() {
    // shared_from_this needs the config to be owned by a shared_ptr already; on a config built on
    // the stack it throws std::bad_weak_ptr.
    auto quest = std::make_shared<GlobalQuest>(std::dynamic_pointer_cast<GlobalQuestConfig>(shared_from_this()));
    std::vector<std::shared_ptr<SubQuest>> quests;
    // The size is an upper bound, since empty configs are skipped: entries A, empty, B reserve
    // three places and yield the quests A and B, in that order.
    quests.reserve(QuestConfigs.size());
    for (const auto& config : QuestConfigs) {
        if (!config) {
            P::LogError("Global quest " + Id + " lists an empty sub-quest config; it is left out.");
            continue;
        }
        auto subQuest = config->CreateQuest();
        // Must come before the push_back, because the move there leaves subQuest null.
        subQuest->Construct(quest);
        quests.push_back(std::move(subQuest));
    }
    quest->Construct(std::move(quests));
    return quest;
}

std::shared_ptr<Quest> SubQuestConfig::InstantiateQuest() { return CreateQuest(); }

std::shared_ptr<SubQuest> SubQuestConfig::CreateQuest() {
    auto quest = std::make_shared<SubQuest>(std::dynamic_pointer_cast<SubQuestConfig>(shared_from_this()));
    std::vector<std::shared_ptr<LocationQuest>> quests;
    quests.reserve(LocationQuestConfigs.size());
    for (const auto& config : LocationQuestConfigs) {
        // An empty config and a config that yields no quest end up as the same null, so one check
        // below covers both.
        std::shared_ptr<LocationQuest> location = config ? config->CreateQuest() : nullptr;
        if (!location) {
            P::LogError("Sub quest " + Id + " lists an empty location-quest config; it is left out.");
            continue;
        }
        location->Construct(quest);
        quests.push_back(std::move(location));
    }
    // Runs once the loop is done, so the sub-quest receives only location quests that already know
    // their owner.
    quest->Construct(std::move(quests));
    return quest;
}

std::shared_ptr<Quest> LocationQuestConfig::InstantiateQuest() { return CreateQuest(); }

} // namespace Game::Meta
