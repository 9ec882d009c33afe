#pragma once

#include <memory>
#include <string>
#include <vector>

#include "Engine/Core/Object.h"
#include "Engine/Core/Signal.h"
#include "Game/Meta/Quests/GlobalQuestsDictionary.h"

namespace Game::Meta {

class GlobalQuest;
class LocationQuest;
class Quest;
class SubQuest;

// The registry of the scene's quest trees: every global quest in configuration order, the
// started, completed and launch sets, the tree's events re-raised per level, the start of the
// next global quest when one completes, analytics for every completion, queries and jumps.
class GlobalQuestManager : public virtual Engine::Object {
public:
    Engine::Signal<std::shared_ptr<LocationQuest>> OnLocationQuestStarted;
    Engine::Signal<std::shared_ptr<LocationQuest>> OnLocationQuestCompleted;
    Engine::Signal<std::shared_ptr<SubQuest>> OnSubQuestStarted;
    Engine::Signal<std::shared_ptr<SubQuest>> OnSubQuestCompleted;
    Engine::Signal<std::shared_ptr<GlobalQuest>> OnGlobalQuestStarted;
    Engine::Signal<std::shared_ptr<GlobalQuest>> OnGlobalQuestCompleted;
    Engine::Signal<> OnInit;

    GlobalQuestManager() = default;
    GlobalQuestManager(const GlobalQuestManager&) = delete;
    GlobalQuestManager& operator=(const GlobalQuestManager&) = delete;
    ~GlobalQuestManager() override;

    bool IsInited() const noexcept { return _isInited; }
    const GlobalQuestsDictionary& AllQuests() const noexcept { return _allQuests; }
    const GlobalQuestSet& CompletedQuests() const noexcept { return _completedQuests; }
    // No code calls it; it logs before storing.
    void SetCompletedQuests(GlobalQuestSet quests);
    GlobalQuestSet& StartedQuests() noexcept { return _startedQuests; }
    const GlobalQuestSet& StartedQuests() const noexcept { return _startedQuests; }
    GlobalQuestSet& OnStartLaunchQuests() noexcept { return _onStartLaunchQuests; }
    const GlobalQuestSet& OnStartLaunchQuests() const noexcept { return _onStartLaunchQuests; }
    // The loader's reset before it applies a record.
    void ClearCompletedQuests() noexcept { _completedQuests.Clear(); }

    // Registers the tree under its id and follows its three events; a second tree with the id
    // is a configuration error, logged and left out.
    void AddQuest(const std::shared_ptr<GlobalQuest>& quest);
    // Starts the current sub-quest of every launch quest (one that never started gets a full
    // start) and empties the launch set, so a later start launches nothing again; fills the sets
    // from the states, then raises OnInit.
    void OnStartGame();
    // While set (the save loader applying a record), completions are progress being restored,
    // not played: they raise their events but send no analytics report.
    bool IsRestoringProgress() const noexcept { return _isRestoringProgress; }
    void SetIsRestoringProgress(bool restoring) noexcept { _isRestoringProgress = restoring; }
    void StartGlobalQuest(const std::string& id);
    void CompleteQuest(const std::string& id);
    // Completes the current location quest of that global quest at once.
    void GoToNextQuest(const std::string& id);
    void StartFromSubQuest(const std::string& subQuestId);
    void StartFromLocationQuest(const std::string& locationQuestId);
    // The sub-quest and its location quests back to NotStarted, index -1; nothing is raised.
    void UncompleteSubQuest(const std::string& subQuestId);

    // False for an id that is not registered.
    bool IsQuestCompleted(const std::string& id) const;
    bool IsSubQuestCompleted(const std::string& subQuestId) const;
    bool IsLocationQuestCompleted(const std::string& locationQuestId) const;
    bool TryGetQuest(const std::string& id, std::shared_ptr<GlobalQuest>& quest) const;
    bool TryGetSubQuest(const std::string& id, std::shared_ptr<SubQuest>& quest) const;
    bool TryGetLocationQuest(const std::string& id, std::shared_ptr<LocationQuest>& quest) const;
    // The first started quest, or null.
    std::shared_ptr<GlobalQuest> GetCurrentGlobalQuest() const;
    // The first quest in configuration order that has not started, or null.
    std::shared_ptr<GlobalQuest> GetNextGlobalQuest() const;
    // Adds completed quests to the completed set and started ones to the started set.
    void CheckQuestsState(bool onStart = false);
    void AddQuestOnStartGame(const std::shared_ptr<GlobalQuest>& quest) { _onStartLaunchQuests.Add(quest); }
    void AddQuestsOnStartGame(const std::vector<std::shared_ptr<GlobalQuest>>& quests);
    void AddCompletedQuest(const std::shared_ptr<GlobalQuest>& quest, bool triggerEvent = false);
    void TryStartNextGlobalQuest();

    void OnQuestStarted(std::shared_ptr<Quest> quest);
    void OnQuestCompleted(std::shared_ptr<Quest> quest);
    // Failures are ignored.
    void OnQuestFailed(std::shared_ptr<Quest> quest);

private:
    bool _isInited = false;
    bool _isRestoringProgress = false;
    GlobalQuestsDictionary _allQuests;
    GlobalQuestSet _completedQuests;
    GlobalQuestSet _startedQuests;
    GlobalQuestSet _onStartLaunchQuests;
};

} // namespace Game::Meta
