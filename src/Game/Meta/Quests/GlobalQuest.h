#pragma once

#include <memory>
#include <string>
#include <vector>

#include "Game/Meta/Quests/GlobalQuestType.h"
#include "Game/Meta/Quests/Quest.h"

namespace Game::Meta {

class GlobalQuestConfig;
class LocationQuest;
class SubQuest;

// The root of one quest tree: an ordered chain of sub-quests. Index -1 is not begun, 0..count-1
// the current sub-quest, count past the end. It re-raises every start in its tree, and the
// completions and failures of its current sub-quest (and those the sub-quest passes on).
class GlobalQuest : public Quest {
public:
    explicit GlobalQuest(std::shared_ptr<GlobalQuestConfig> config);
    ~GlobalQuest() override;

    const std::vector<std::shared_ptr<SubQuest>>& Quests() const noexcept { return _quests; }
    int Index() const noexcept { return _index; }
    void SetIndex(int index) noexcept { _index = index; }
    GlobalQuestType QuestType() const;
    const std::shared_ptr<GlobalQuestConfig>& Config() const noexcept { return _config; }

    // Stores the sub-quests and re-raises their starts.
    void Construct(std::vector<std::shared_ptr<SubQuest>> quests);

    void StartSubQuest();
    void StartNextSubQuest();
    // As StartSubQuest, but the sub-quest only changes to Started (no hook, no event).
    void ChangeSubQuestStateToStart();
    void IncreaseIndex();

    // Raises Completed with sub-quests 0..min(index, count-1); used when loading.
    void NotifyCompletedQuests(int index, bool fromSave = false);
    // Completes the current sub-quest's current location quest at once.
    void CompleteStep();
    void SetQuestComplete(const std::shared_ptr<SubQuest>& quest);

    bool IsSubQuestCompleted(const std::string& id) const;
    bool IsLocationQuestCompleted(const std::string& id) const;
    bool TryGetCurrentQuest(std::shared_ptr<SubQuest>& quest) const;
    bool TryGetSubQuest(const std::string& id, std::shared_ptr<SubQuest>& quest) const;
    // The sub-quest at Index clamped to 0..count-1 (ArgumentOutOfRangeException without any).
    const std::shared_ptr<SubQuest>& GetImmediatelyCurrentQuest() const;
    bool TryGetLocationQuest(const std::string& id, std::shared_ptr<LocationQuest>& quest) const;
    bool Contains(const std::string& subQuestId) const;
    bool ContainsLocationQuest(const std::string& locationQuestId) const;

    bool IsTracking() const;
    void StartTracking();
    void StopTracking();

    // Jumps: earlier sub-quests are completed with all their location quests, unheard by this
    // quest's listeners, and the target becomes the current sub-quest.
    void CompleteToQuestAndStart(const std::string& subQuestId);
    void CompleteToLocationQuestAndStart(const std::string& locationQuestId);

protected:
    void OnStart() override;

private:
    void Follow(const std::shared_ptr<SubQuest>& quest);
    void StopFollowing(const std::shared_ptr<Quest>& quest);
    void OnQuestCompleted(std::shared_ptr<Quest> quest);
    void OnQuestFailed(std::shared_ptr<Quest> quest);
    int IndexOf(const std::string& subQuestId) const;
    bool IsValidIndex() const noexcept { return _index >= 0 && _index < static_cast<int>(_quests.size()); }

    std::vector<std::shared_ptr<SubQuest>> _quests;
    int _index = -1;
    std::shared_ptr<GlobalQuestConfig> _config;
};

} // namespace Game::Meta
