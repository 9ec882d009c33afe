/*
 * Converts quest progress between the manager's live tree and plain records, level by level:
 * global quest, sub-quest, location quest. Saving walks the tree downwards and copies ids, states
 * and indices. Loading finds the live objects by saved id, restores the sub-quests before their
 * global quest's own state, and then hands the manager the quests to launch at game start. Without
 * a record, the default path starts the first quest instead.
 */
#include "Game/Meta/Quests/GlobalQuestsSaveLoader.h"

#include <algorithm>
#include <string>

#include <fmt/format.h>

#include "Engine/Data/TypeRegistration.h"
#include "Game/Codegen/Context/QuestsContextAPI.h"
#include "Game/Meta/Quests/GlobalQuest.h"
#include "Game/Meta/Quests/GlobalQuestManager.h"
#include "Game/Meta/Quests/LocationQuest.h"
#include "Game/Meta/Quests/QuestSceneContext.h"
#include "Game/Meta/Quests/SubQuest.h"
#include "Game/Meta/Quests/SubQuestConfig.h"
#include "Game/Utils/P.h"

namespace Game::Meta {

// Each registration ties a field's string name to its member, so a member added to one of these
// structs has to be listed here as well.
static const Engine::TypeRegistration<LocationQuestData> s_location{"Game::Meta::LocationQuestData", [](auto type) {
    type.Field("Id", &LocationQuestData::Id).Field("QuestState", &LocationQuestData::QuestState);
}};
static const Engine::TypeRegistration<SubQuestData> s_sub{"Game::Meta::SubQuestData", [](auto type) {
    type.Field("QuestsData", &SubQuestData::QuestsData)
        .Field("Id", &SubQuestData::Id)
        .Field("QuestState", &SubQuestData::QuestState)
        .Field("Index", &SubQuestData::Index)
        .Field("IsCampQuest", &SubQuestData::IsCampQuest);
}};
static const Engine::TypeRegistration<GlobalQuestData> s_global{"Game::Meta::GlobalQuestData", [](auto type) {
    type.Field("SubQuestsData", &GlobalQuestData::SubQuestsData)
        .Field("QuestState", &GlobalQuestData::QuestState)
        .Field("Index", &GlobalQuestData::Index)
        .Field("Id", &GlobalQuestData::Id);
}};
static const Engine::TypeRegistration<GlobalQuestsData> s_record{"Game::Meta::GlobalQuestsData", [](auto type) {
    type.Field("QuestsData", &GlobalQuestsData::QuestsData).Field("QuestState", &GlobalQuestsData::QuestState);
}};

// Null when there is no current quest scene context.
std::shared_ptr<GlobalQuestManager> GlobalQuestsSaveLoader::GetService() {
    const auto context = QuestSceneContext::Current();
    return context ? Corvel::Contexts::QuestsContextAPI::GetGlobalQuestManager(*context) : nullptr;
}

GlobalQuestsData GlobalQuestsSaveLoader::ConvertToData(GlobalQuestManager& manager) {
    GlobalQuestsData data;
    for (const auto& [id, quest] : manager.AllQuests())
        if (!quest->Id().empty()) data.QuestsData.push_back(GetGlobalQuestData(*quest));
    return data;
}

GlobalQuestData GlobalQuestsSaveLoader::GetGlobalQuestData(const GlobalQuest& quest) {
    GlobalQuestData data;
    data.Id = quest.Id();
    data.QuestState = quest.State();
    const int count = static_cast<int>(quest.Quests().size());
    // Keeps the saved index within -1 and the last position: with three sub-quests 5 is saved as 2
    // and -4 as -1, and with none the result is -1.
    data.Index = std::clamp(quest.Index(), -1, std::max(-1, count - 1));
    for (const auto& subQuest : quest.Quests()) data.SubQuestsData.push_back(GetSubQuestData(*subQuest));
    return data;
}

SubQuestData GlobalQuestsSaveLoader::GetSubQuestData(const SubQuest& quest) {
    SubQuestData data;
    data.Id = quest.Id();
    data.QuestState = quest.State();
    data.IsCampQuest = quest.IsCampQuest();
    // Only camp quests record an index and location quests; for the others those fields keep their
    // defaults, and SetupSubQuestData skips them in the same way.
    if (data.IsCampQuest) {
        data.Index = quest.Index();
        for (const auto& location : quest.Quests()) data.QuestsData.push_back(GetLocationQuestData(*location));
    }
    return data;
}

LocationQuestData GlobalQuestsSaveLoader::GetLocationQuestData(const LocationQuest& quest) {
    return LocationQuestData{quest.Id(), quest.State()};
}

bool GlobalQuestsSaveLoader::IsLastSubQuest(const GlobalQuest& quest) {
    // With three sub-quests this holds at index 2; with none it holds at -1.
    return quest.Index() == static_cast<int>(quest.Quests().size()) - 1;
}

void GlobalQuestsSaveLoader::SetupData(GlobalQuestManager& manager, const GlobalQuestsData& data) {
    // Loading replaces the manager's lists, so quests listed before the load do not mix with the
    // restored ones.
    manager.StartedQuests().Clear();
    manager.ClearCompletedQuests();
    manager.OnStartLaunchQuests().Clear();
    GlobalQuestSet launch;
    // The completions raised below restore progress: no analytics report for them.
    manager.SetIsRestoringProgress(true);
    // The destructor ends restoring mode on every way out, including the early return when no
    // quest is left and an exception.
    struct RestoreEnd {
        GlobalQuestManager& manager;
        ~RestoreEnd() { manager.SetIsRestoringProgress(false); }
    } restoreEnd{manager};

    for (const GlobalQuestData& saved : data.QuestsData) {
        std::shared_ptr<GlobalQuest> quest;
        if (!manager.TryGetQuest(saved.Id, quest)) {
            P::LogWarning("Saved quest id '" + saved.Id + "' not found in AllQuests.");
            // One unknown id drops only its own record; the remaining quests are still restored.
            continue;
        }
        const int count = static_cast<int>(quest->Quests().size());
        // The lower bound here is 0, not the -1 that saving allows: a saved -1 becomes 0, and with
        // three sub-quests a saved 7 becomes 2.
        quest->SetIndex(std::max(0, std::min(saved.Index, count - 1)));
        P::Log(fmt::format("Global Quest set data {0} | Completed index {1}", saved.Id, saved.Index));
        for (const SubQuestData& subData : saved.SubQuestsData) {
            std::shared_ptr<SubQuest> subQuest;
            // Matched by id and not by position, so reordering sub-quests keeps their progress; a
            // record without a match is skipped.
            if (quest->TryGetSubQuest(subData.Id, subQuest)) SetupSubQuestData(subData, *subQuest);
        }
        // Passes the position before the saved index, so 2 gives 1 and 0 gives -1.
        quest->NotifyCompletedQuests(saved.Index - 1, true);
        quest->SetState(saved.QuestState, true);
        if (saved.QuestState == QuestState::Started) launch.Add(quest);
    }

    std::shared_ptr<GlobalQuest> next = manager.GetCurrentGlobalQuest();
    if (!next) next = manager.GetNextGlobalQuest();
    if (!next) {
        P::Log(this, "All quests have been completed");
        return;
    }
    // The chosen quest may already be in the set as a started one; Add then ignores it, so the
    // launch list holds it once.
    launch.Add(next);
    manager.AddQuestsOnStartGame(std::vector<std::shared_ptr<GlobalQuest>>(launch.begin(), launch.end()));
}

void GlobalQuestsSaveLoader::SetupSubQuestData(const SubQuestData& data, SubQuest& quest) {
    if (data.QuestState == QuestState::Completed) quest.CompleteAllQuests();
    // A saved Started sub-quest stays NotStarted, so the game start starts it again.
    if (data.QuestState != QuestState::Started) quest.SetState(data.QuestState, true);
    // The rest restores the index and location quests, which are written for camp quests only.
    if (!data.IsCampQuest) return;
    // A saved index outside -1..count would leave the sub-quest stuck.
    const int index = std::clamp(data.Index, -1, static_cast<int>(quest.Quests().size()));
    quest.CompleteQuestsIndex(index - 1);
    // Set after the completion call, so the clamped index is the value given last.
    quest.SetIndex(index);
    for (const LocationQuestData& locationData : data.QuestsData) {
        std::shared_ptr<LocationQuest> location;
        // Runs after the completion by index, so a saved state is applied on top of it. Started is
        // skipped here too, and that location keeps the state it has by now.
        if (quest.TryGetLocationQuest(locationData.Id, location) && locationData.QuestState != QuestState::Started)
            location->SetState(locationData.QuestState, true);
    }
}

void GlobalQuestsSaveLoader::SetupByDefault(GlobalQuestManager& manager) {
    SaveLoader::SetupByDefault(manager);
    // StartQuestId is a string_view, which does not convert to std::string implicitly.
    manager.StartGlobalQuest(std::string(StartQuestId));
}

} // namespace Game::Meta
