#pragma once

#include <memory>
#include <string>
#include <vector>

#include "Game/Meta/Quests/Quest.h"

namespace Game::Meta {

class GlobalQuest;
class LocationQuest;
class SubQuestConfig;

// One link of a global quest: an ordered chain of location quests, with the same index rule as
// its owner. It follows the completion of its current location quest and passes it on.
class SubQuest : public Quest {
public:
    explicit SubQuest(std::shared_ptr<SubQuestConfig> config);
    ~SubQuest() override;

    std::shared_ptr<GlobalQuest> QuestOwner() const { return _questOwner.lock(); }
    const std::vector<std::shared_ptr<LocationQuest>>& Quests() const noexcept { return _quests; }
    int Index() const noexcept { return _index; }
    void SetIndex(int index) noexcept { _index = index; }
    bool IsTracking() const noexcept { return _isTracking; }
    const std::shared_ptr<SubQuestConfig>& Config() const noexcept { return _subQuestConfig; }
    bool IsCampQuest() const;
    const std::string& Location_LocalizationKey() const;

    // Stores the location quests and re-raises their starts.
    void Construct(std::vector<std::shared_ptr<LocationQuest>> quests);
    void Construct(const std::shared_ptr<GlobalQuest>& owner) { _questOwner = owner; }

    void IncreaseIndex();
    void StartLocationQuest();
    void OnLocationQuestCompleted(std::shared_ptr<Quest> quest);

    void StartTracking();
    void StopTracking();

    // Every location quest completed (hooks and events), then the sub-quest itself.
    void CompleteAllQuests();
    void FailAllQuests();
    void CompleteStep();
    // Completes location quests 0..min(index, count-1) at once and passes each on (loading).
    void CompleteQuestsIndex(int index);
    // Completes the location quests before the target and starts the target.
    void CompleteToQuestAndStart(const std::string& locationQuestId);

    bool TryGetCurrentQuest(std::shared_ptr<LocationQuest>& quest) const;
    bool TryGetLocationQuest(const std::string& id, std::shared_ptr<LocationQuest>& quest) const;
    // The location quest at the index clamped to 0..count-1 (ArgumentOutOfRangeException without any).
    const std::shared_ptr<LocationQuest>& GetImmediatelyCurrentQuest() const;
    bool ContainsQuest(const std::string& id) const;

protected:
    void OnStart() override;

private:
    void Follow(const std::shared_ptr<LocationQuest>& quest);
    void StopFollowing(const std::shared_ptr<Quest>& quest);
    bool IsValidIndex() const noexcept { return _index >= 0 && _index < static_cast<int>(_quests.size()); }

    std::weak_ptr<GlobalQuest> _questOwner;
    std::vector<std::shared_ptr<LocationQuest>> _quests;
    int _index = -1;
    bool _isTracking = false;
    std::shared_ptr<SubQuestConfig> _subQuestConfig;
};

} // namespace Game::Meta
