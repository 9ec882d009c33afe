/*
 * Keeps the global quests by id and sorts them into started and completed sets as their events
 * arrive. AddQuest subscribes three handlers to each tree, and since a tree re-raises the events
 * of its parts, the handlers tell the level by the quest's dynamic type and raise the matching
 * signal. Completing a global quest starts the next one from inside the handler, so a single call
 * can run listeners and further starts before it returns. The jumps first find the tree that holds
 * the given id, then let that tree do the move.
 */
#include "Game/Meta/Quests/GlobalQuestManager.h"

#include "Game/Meta/Quests/GlobalQuest.h"
#include "Game/Meta/Quests/LocationQuest.h"
#include "Game/Meta/Quests/SubQuest.h"
#include "Game/Sdks/AnalyticsManager.h"
#include "Game/Utils/P.h"

namespace Game::Meta {

namespace {
using QuestAction = Engine::Action<std::shared_ptr<Quest>>;
}

// The quests are shared and may outlive the manager, while the handlers are bound to a raw this.
// Without these calls a later quest event would reach a destroyed manager. They must mirror the
// subscriptions in AddQuest.
GlobalQuestManager::~GlobalQuestManager() {
    for (const auto& [id, quest] : _allQuests) {
        quest->Started.Unsubscribe(QuestAction::Bind<&GlobalQuestManager::OnQuestStarted>(this));
        quest->Completed.Unsubscribe(QuestAction::Bind<&GlobalQuestManager::OnQuestCompleted>(this));
        quest->Failed.Unsubscribe(QuestAction::Bind<&GlobalQuestManager::OnQuestFailed>(this));
    }
}

void GlobalQuestManager::SetCompletedQuests(GlobalQuestSet quests) {
    P::LogError("set comp");
    _completedQuests = std::move(quests);
}

void GlobalQuestManager::AddQuest(const std::shared_ptr<GlobalQuest>& quest) {
    if (!quest) return;
    // Subscribing comes only after the insertion succeeds, so a rejected tree has no handlers and
    // the destructor, which walks the registry, releases every subscription made here.
    if (!_allQuests.TryAdd(quest->Id(), quest)) {
        P::LogError("Global quest " + quest->Id() + " is configured twice; the second is left out.");
        return;
    }
    quest->Started.Subscribe(QuestAction::Bind<&GlobalQuestManager::OnQuestStarted>(this));
    quest->Completed.Subscribe(QuestAction::Bind<&GlobalQuestManager::OnQuestCompleted>(this));
    quest->Failed.Subscribe(QuestAction::Bind<&GlobalQuestManager::OnQuestFailed>(this));
}

void GlobalQuestManager::OnStartGame() {
    // A copy: the starts run listeners, which may change the sets.
    const std::vector<std::shared_ptr<GlobalQuest>> launch(_onStartLaunchQuests.begin(), _onStartLaunchQuests.end());
    // Emptied before the loop, so a quest that a listener adds during the launch is kept and not
    // wiped afterwards.
    _onStartLaunchQuests.Clear();
    for (const auto& quest : launch) {
        // A quest that never started (the next one of a save made before it existed) gets a full
        // start; its sub-quest alone would leave it NotStarted for good.
        if (quest->State() == QuestState::NotStarted)
            StartGlobalQuest(quest->Id());
        else
            quest->StartSubQuest();
    }
    // Runs after the launches and also picks up quests whose state was set without an event
    // reaching this manager.
    CheckQuestsState(true);
    // Set before OnInit, so its listeners already see IsInited as true.
    _isInited = true;
    OnInit.Invoke();
}

void GlobalQuestManager::CheckQuestsState(bool) {
    // This only adds: a quest that has left a state is not taken out of that set here.
    for (const auto& [id, quest] : _allQuests) {
        if (quest->IsCompleted()) _completedQuests.Add(quest);
        if (quest->State() == QuestState::Started) _startedQuests.Add(quest);
    }
}

void GlobalQuestManager::StartGlobalQuest(const std::string& id) {
    std::shared_ptr<GlobalQuest> quest;
    if (!_allQuests.TryGetValue(id, quest)) {
        P::LogError("Quest '" + id + "' not found. Skipping StartGlobalQuest.");
        return;
    }
    quest->Start();
    _startedQuests.Add(quest);
}

void GlobalQuestManager::CompleteQuest(const std::string& id) {
    std::shared_ptr<GlobalQuest> quest;
    if (!_allQuests.TryGetValue(id, quest)) {
        P::LogWarning("Don't find quest " + id);
        return;
    }
    // The sets change before Complete, because its event can start the next global quest before
    // this call returns, and listeners should already find this one among the completed.
    _startedQuests.Remove(quest);
    _completedQuests.Add(quest);
    quest->Complete();
}

void GlobalQuestManager::GoToNextQuest(const std::string& id) {
    std::shared_ptr<GlobalQuest> quest;
    if (!_allQuests.TryGetValue(id, quest)) {
        P::LogWarning("Don't find quest " + id);
        return;
    }
    quest->CompleteStep();
}

void GlobalQuestManager::StartFromLocationQuest(const std::string& locationQuestId) {
    std::shared_ptr<GlobalQuest> target;
    // The first tree that contains the id wins, so location quest ids need to be unique across all
    // trees.
    for (const auto& [id, quest] : _allQuests)
        if (quest->ContainsLocationQuest(locationQuestId)) {
            target = quest;
            break;
        }
    if (!target) {
        P::LogWarning("Global quest with location quest " + locationQuestId + " doesn't exist");
        return;
    }
    if (target->State() == QuestState::NotStarted) {
        target->ChangeToStartState();
        // Added by hand, so GetCurrentGlobalQuest can find the quest without depending on a
        // Started event.
        _startedQuests.Add(target);
    }
    target->CompleteToLocationQuestAndStart(locationQuestId);
}

void GlobalQuestManager::StartFromSubQuest(const std::string& subQuestId) {
    std::shared_ptr<GlobalQuest> target;
    for (const auto& [id, quest] : _allQuests)
        if (quest->Contains(subQuestId)) {
            target = quest;
            break;
        }
    if (!target) {
        P::LogWarning("Global quest with subquest " + subQuestId + " doesn't exist");
        return;
    }
    // Unlike the jump to a location quest, this one gives a quest that has not started a full
    // start before moving on.
    if (target->State() == QuestState::NotStarted) StartGlobalQuest(target->Id());
    target->CompleteToQuestAndStart(subQuestId);
    // The jump leaves the target sub-quest Started without its start hook: when it had not
    // begun, start its first location quest as its own start would, so the jump leads somewhere.
    std::shared_ptr<SubQuest> subQuest;
    if (target->TryGetCurrentQuest(subQuest) && subQuest->Id() == subQuestId &&
        subQuest->State() == QuestState::Started && subQuest->Index() == -1) {
        // The index has to move first, from -1 to 0, so that there is a current location quest to
        // start.
        subQuest->IncreaseIndex();
        subQuest->StartLocationQuest();
    }
    target->Start();
}

void GlobalQuestManager::UncompleteSubQuest(const std::string& subQuestId) {
    std::shared_ptr<SubQuest> quest;
    if (!TryGetSubQuest(subQuestId, quest)) return;
    quest->ForceState(QuestState::NotStarted);
    quest->SetIndex(-1);
    // The location quests are reset too, or they would still count as completed under a sub-quest
    // that has not begun. The global quest above keeps its own state and index.
    for (const auto& location : quest->Quests()) location->ForceState(QuestState::NotStarted);
}

bool GlobalQuestManager::IsQuestCompleted(const std::string& id) const {
    std::shared_ptr<GlobalQuest> quest;
    // An unknown id ends the test at the lookup, so the null pointer is not dereferenced.
    return _allQuests.TryGetValue(id, quest) && quest->IsCompleted();
}

bool GlobalQuestManager::IsSubQuestCompleted(const std::string& subQuestId) const {
    // The first tree containing the id gives the answer, whether true or false; later trees are
    // not asked.
    for (const auto& [id, quest] : _allQuests)
        if (quest->Contains(subQuestId)) return quest->IsSubQuestCompleted(subQuestId);
    return false;
}

bool GlobalQuestManager::IsLocationQuestCompleted(const std::string& locationQuestId) const {
    for (const auto& [id, quest] : _allQuests)
        if (quest->ContainsLocationQuest(locationQuestId)) return quest->IsLocationQuestCompleted(locationQuestId);
    return false;
}

bool GlobalQuestManager::TryGetQuest(const std::string& id, std::shared_ptr<GlobalQuest>& quest) const {
    return _allQuests.TryGetValue(id, quest);
}

bool GlobalQuestManager::TryGetSubQuest(const std::string& id, std::shared_ptr<SubQuest>& quest) const {
    // Searched silently: the global quests without the id are no failure.
    for (const auto& [globalId, global] : _allQuests)
        if (global->Contains(id)) return global->TryGetSubQuest(id, quest);
    P::LogError("Can't find SubQuest with id: " + id);
    quest = nullptr;
    return false;
}

bool GlobalQuestManager::TryGetLocationQuest(const std::string& id, std::shared_ptr<LocationQuest>& quest) const {
    for (const auto& [globalId, global] : _allQuests)
        if (global->TryGetLocationQuest(id, quest)) return true;
    P::LogError("Can't find LocationQuest with id: " + id);
    // Cleared so that a pointer the caller passed in does not survive a failed lookup.
    quest = nullptr;
    return false;
}

std::shared_ptr<GlobalQuest> GlobalQuestManager::GetCurrentGlobalQuest() const {
    return _startedQuests.Empty() ? nullptr : _startedQuests.First();
}

std::shared_ptr<GlobalQuest> GlobalQuestManager::GetNextGlobalQuest() const {
    // With the states Completed, Started, NotStarted, NotStarted this returns the third quest; a
    // quest already running does not hold back the next.
    for (const auto& [id, quest] : _allQuests)
        if (quest->State() == QuestState::NotStarted) return quest;
    return nullptr;
}

void GlobalQuestManager::AddQuestsOnStartGame(const std::vector<std::shared_ptr<GlobalQuest>>& quests) {
    for (const auto& quest : quests) _onStartLaunchQuests.Add(quest);
}

// Only stores the quest: no signal is raised, whatever the flag says.
void GlobalQuestManager::AddCompletedQuest(const std::shared_ptr<GlobalQuest>& quest, bool) { _completedQuests.Add(quest); }

void GlobalQuestManager::TryStartNextGlobalQuest() {
    P::Log(this, "<color=#D48414>TryStartNextGlobalQuest</color>");
    // Null means every quest has left NotStarted, so after the last one completes this only logs.
    if (const std::shared_ptr<GlobalQuest> next = GetNextGlobalQuest())
        StartGlobalQuest(next->Id());
    else
        P::Log("<color=#D48414>No more global quests to start.</color>");
}

void GlobalQuestManager::OnQuestStarted(std::shared_ptr<Quest> quest) {
    if (!quest) return;
    if (auto global = std::dynamic_pointer_cast<GlobalQuest>(quest)) {
        // The set is updated before the signal, so listeners already find the quest in
        // StartedQuests.
        _startedQuests.Add(global);
        OnGlobalQuestStarted.Invoke(global);
    } else if (auto subQuest = std::dynamic_pointer_cast<SubQuest>(quest)) {
        OnSubQuestStarted.Invoke(subQuest);
    } else if (auto location = std::dynamic_pointer_cast<LocationQuest>(quest)) {
        OnLocationQuestStarted.Invoke(location);
    }
}

void GlobalQuestManager::OnQuestCompleted(std::shared_ptr<Quest> quest) {
    if (!quest) return;
    if (auto global = std::dynamic_pointer_cast<GlobalQuest>(quest)) {
        P::Log("<color=#D48414>MANAGER: Global quest " + global->Id() + " completed!</color>");
        _startedQuests.Remove(global);
        _completedQuests.Add(global);
        OnGlobalQuestCompleted.Invoke(global);
        // Comes after the signal, so listeners hear of this completion before the next quest's
        // start. That start runs nested inside this handler.
        TryStartNextGlobalQuest();
    } else if (auto subQuest = std::dynamic_pointer_cast<SubQuest>(quest)) {
        OnSubQuestCompleted.Invoke(subQuest);
    } else if (auto location = std::dynamic_pointer_cast<LocationQuest>(quest)) {
        OnLocationQuestCompleted.Invoke(location);
    }
    // Applies to all three levels. For a global quest the report goes out after the next one has
    // been started.
    if (!_isRestoringProgress) Sdks::AnalyticsManager::SendQuestCompletedEvent(quest->Id());
}

// A failed quest therefore stays in the set it was in, and no next quest is started.
void GlobalQuestManager::OnQuestFailed(std::shared_ptr<Quest>) {}

} // namespace Game::Meta
