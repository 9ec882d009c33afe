/*
 * Runs a list of sub-quests in order. _index marks the current one: -1 stands for not started, the
 * list's size for all done. A sub-quest's completion is passed on through this quest's own
 * Completed signal, then the index moves up and the next sub-quest starts; past the last one the
 * global quest completes, and a sub-quest's failure fails it. Jumps and direct completions first
 * stop following the sub-quest concerned, so that the index doesn't move on by itself.
 */
#include "Game/Meta/Quests/GlobalQuest.h"

#include <algorithm>

#include "Engine/Core/Exceptions.h"
#include "Game/Meta/Quests/GlobalQuestConfig.h"
#include "Game/Meta/Quests/LocationQuest.h"
#include "Game/Meta/Quests/SubQuest.h"
#include "Game/Utils/P.h"

namespace Game::Meta {

GlobalQuest::GlobalQuest(std::shared_ptr<GlobalQuestConfig> config) : Quest(config), _config(std::move(config)) {}

GlobalQuest::~GlobalQuest() {
    // Children may outlive their tree (listeners can hold them): leave none of them calling back.
    for (const auto& quest : _quests) {
        // Construct subscribed with a plain pointer to this object, so the subscription has to go
        // before the object does. The delegate is built again from the same method and object to
        // match.
        quest->Started.Unsubscribe(Engine::Action<std::shared_ptr<Quest>>::Bind<&Quest::NotifyStart>(static_cast<Quest*>(this)));
        StopFollowing(quest);
    }
}

GlobalQuestType GlobalQuest::QuestType() const { return _config ? _config->QuestType : GlobalQuestType::Main; }

// The sub-quests must not be null. Started is forwarded from here on, while Completed and Failed
// are followed only once Follow is called for a sub-quest.
void GlobalQuest::Construct(std::vector<std::shared_ptr<SubQuest>> quests) {
    _quests = std::move(quests);
    for (const auto& quest : _quests)
        quest->Started.Subscribe(Engine::Action<std::shared_ptr<Quest>>::Bind<&Quest::NotifyStart>(static_cast<Quest*>(this)));
}

void GlobalQuest::OnStart() {
    // An index that is already set is kept, so another start takes up the same sub-quest.
    if (_index == -1) IncreaseIndex();
    StartSubQuest();
}

void GlobalQuest::IncreaseIndex() {
    // One step past the last sub-quest is allowed: with 3 of them the index may go from 2 to 3,
    // meaning done, but a call at 3 is refused.
    if (_index + 1 > static_cast<int>(_quests.size())) {
        P::LogWarning("Increase index out of range");
        return;
    }
    ++_index;
}

void GlobalQuest::StartSubQuest() {
    // An empty list completes at its first start: the index goes from -1 to 0, which already
    // equals the size.
    if (_index >= static_cast<int>(_quests.size())) {
        Complete();
        return;
    }
    if (_index < 0) return;
    const std::shared_ptr<SubQuest> quest = _quests[static_cast<std::size_t>(_index)];
    // Followed before the start, so a completion raised inside Start isn't missed.
    Follow(quest);
    quest->Start();
}

void GlobalQuest::StartNextSubQuest() {
    IncreaseIndex();
    StartSubQuest();
}

void GlobalQuest::ChangeSubQuestStateToStart() {
    if (_index >= static_cast<int>(_quests.size())) {
        Complete();
        return;
    }
    if (_index < 0) return;
    const std::shared_ptr<SubQuest> quest = _quests[static_cast<std::size_t>(_index)];
    // Here the state changes before following, the reverse of StartSubQuest: for a sub-quest not
    // followed yet, signals raised by the change don't move the index.
    quest->ChangeToStartState();
    Follow(quest);
}

void GlobalQuest::Follow(const std::shared_ptr<SubQuest>& quest) {
    // Never follow one sub-quest twice: a second start of the same sub-quest would otherwise
    // advance the index twice for one completion.
    StopFollowing(quest);
    quest->Completed.Subscribe(Engine::Action<std::shared_ptr<Quest>>::Bind<&GlobalQuest::OnQuestCompleted>(this));
    quest->Failed.Subscribe(Engine::Action<std::shared_ptr<Quest>>::Bind<&GlobalQuest::OnQuestFailed>(this));
}

// Also called for sub-quests that aren't followed at the moment, so unsubscribing an unknown
// delegate has to be harmless.
void GlobalQuest::StopFollowing(const std::shared_ptr<Quest>& quest) {
    if (!quest) return;
    quest->Completed.Unsubscribe(Engine::Action<std::shared_ptr<Quest>>::Bind<&GlobalQuest::OnQuestCompleted>(this));
    quest->Failed.Unsubscribe(Engine::Action<std::shared_ptr<Quest>>::Bind<&GlobalQuest::OnQuestFailed>(this));
}

void GlobalQuest::OnQuestCompleted(std::shared_ptr<Quest> quest) {
    StopFollowing(quest);
    // Listeners run before the index moves, so the completed sub-quest is still the current one
    // for them. They must look at the argument to tell which quest completed.
    Completed.Invoke(quest);
    if (std::dynamic_pointer_cast<SubQuest>(quest)) {
        P::Log("SUBquest completed " + quest->Id());
        IncreaseIndex();
        StartSubQuest();
    }
}

void GlobalQuest::OnQuestFailed(std::shared_ptr<Quest> quest) {
    StopFollowing(quest);
    Failed.Invoke(quest);
    // The index stays at the failed sub-quest; no later one is started from here.
    if (std::dynamic_pointer_cast<SubQuest>(quest)) Fail();
}

// Announces sub-quests 0 to index as completed without touching their state or the current index.
// An index past the end is cut: 7 with 3 sub-quests announces 0, 1 and 2. The second argument is
// unused.
void GlobalQuest::NotifyCompletedQuests(int index, bool) {
    if (index < 0) return;
    if (_quests.empty()) {
        P::LogError("No subquests found to complete");
        return;
    }
    const int last = std::min(index, static_cast<int>(_quests.size()) - 1);
    for (int i = 0; i <= last; ++i) Completed.Invoke(std::shared_ptr<Quest>(_quests[static_cast<std::size_t>(i)]));
}

void GlobalQuest::CompleteStep() {
    if (IsValidIndex()) _quests[static_cast<std::size_t>(_index)]->CompleteStep();
}

void GlobalQuest::SetQuestComplete(const std::shared_ptr<SubQuest>& quest) {
    if (!quest) return;
    // Comes first, because a Completed raised by CompleteImmediately would otherwise advance the
    // index and start the next sub-quest. The signal is then invoked by hand and the index stays
    // put.
    StopFollowing(quest);
    quest->CompleteImmediately();
    Completed.Invoke(std::shared_ptr<Quest>(quest));
}

bool GlobalQuest::IsSubQuestCompleted(const std::string& id) const {
    std::shared_ptr<SubQuest> quest;
    return TryGetSubQuest(id, quest) && quest->IsCompleted();
}

bool GlobalQuest::IsLocationQuestCompleted(const std::string& id) const {
    for (const auto& subQuest : _quests) {
        std::shared_ptr<LocationQuest> quest;
        if (subQuest->TryGetLocationQuest(id, quest)) return quest->IsCompleted();
    }
    // An unknown id is logged and counts as not completed.
    P::LogError("Can't find locationQuest with id: " + id + " in GlobalQuest: " + Id());
    return false;
}

bool GlobalQuest::TryGetCurrentQuest(std::shared_ptr<SubQuest>& quest) const {
    if (IsValidIndex()) {
        quest = _quests[static_cast<std::size_t>(_index)];
        return true;
    }
    quest = nullptr;
    return false;
}

bool GlobalQuest::TryGetSubQuest(const std::string& id, std::shared_ptr<SubQuest>& quest) const {
    for (const auto& subQuest : _quests)
        if (subQuest->Id() == id) {
            quest = subQuest;
            return true;
        }
    P::LogError("Can't find subQuest with id: " + id + " in GlobalQuest: " + Id());
    quest = nullptr;
    return false;
}

// Clamps where TryGetCurrentQuest would fail: -1 gives the first sub-quest and, with 3 of them, an
// index of 3 gives the last. The returned reference points into _quests and lasts only while that
// list is unchanged.
const std::shared_ptr<SubQuest>& GlobalQuest::GetImmediatelyCurrentQuest() const {
    if (_quests.empty()) throw Engine::ArgumentOutOfRangeException("GlobalQuest " + Id() + " has no sub-quests");
    const int index = std::clamp(_index, 0, static_cast<int>(_quests.size()) - 1);
    return _quests[static_cast<std::size_t>(index)];
}

bool GlobalQuest::TryGetLocationQuest(const std::string& id, std::shared_ptr<LocationQuest>& quest) const {
    for (const auto& subQuest : _quests)
        if (subQuest->TryGetLocationQuest(id, quest)) return true;
    quest = nullptr;
    return false;
}

bool GlobalQuest::Contains(const std::string& subQuestId) const { return IndexOf(subQuestId) >= 0; }

bool GlobalQuest::ContainsLocationQuest(const std::string& locationQuestId) const {
    return std::any_of(_quests.begin(), _quests.end(),
                       [&](const auto& subQuest) { return subQuest->ContainsQuest(locationQuestId); });
}

// Gives the first match if an id occurs twice, and -1 for an unknown one.
int GlobalQuest::IndexOf(const std::string& subQuestId) const {
    for (std::size_t i = 0; i < _quests.size(); ++i)
        if (_quests[i]->Id() == subQuestId) return static_cast<int>(i);
    return -1;
}

bool GlobalQuest::IsTracking() const {
    std::shared_ptr<SubQuest> quest;
    return TryGetCurrentQuest(quest) && quest->IsTracking();
}

void GlobalQuest::StartTracking() {
    std::shared_ptr<SubQuest> quest;
    if (TryGetCurrentQuest(quest)) quest->StartTracking();
}

void GlobalQuest::StopTracking() {
    if (IsCompleted()) {
        // After the last sub-quest the index is past the end, so the clamped lookup is needed to
        // reach it. The empty test avoids that lookup's exception.
        if (!_quests.empty()) GetImmediatelyCurrentQuest()->StopTracking();
        return;
    }
    std::shared_ptr<SubQuest> quest;
    if (TryGetCurrentQuest(quest)) quest->StopTracking();
}

void GlobalQuest::CompleteToQuestAndStart(const std::string& subQuestId) {
    const int target = IndexOf(subQuestId);
    if (target < 0) {
        P::LogError("Can't find subQuest with id: " + subQuestId + " in GlobalQuest: " + Id());
        return;
    }
    // Let go before the bulk completion below, or the current sub-quest's Completed would advance
    // the index and start another one midway.
    if (IsValidIndex()) {
        const std::shared_ptr<SubQuest>& current = _quests[static_cast<std::size_t>(_index)];
        P::Log("UN Subscribe complete " + current->Id());
        StopFollowing(current);
    }
    // Stops short of the target: a jump to index 3 goes through 0, 1 and 2, and a jump to 0
    // completes nothing.
    for (int i = 0; i < target; ++i) _quests[static_cast<std::size_t>(i)]->CompleteAllQuests();
    _index = target;
    ChangeSubQuestStateToStart();
}

void GlobalQuest::CompleteToLocationQuestAndStart(const std::string& locationQuestId) {
    for (const auto& subQuest : _quests)
        if (subQuest->ContainsQuest(locationQuestId)) {
            const std::shared_ptr<SubQuest> target = subQuest;
            // The outer jump has to come first: it makes this sub-quest current and puts it in its
            // start state, and the inner jump then moves on to the location quest within it.
            CompleteToQuestAndStart(target->Id());
            target->CompleteToQuestAndStart(locationQuestId);
            return;
        }
    P::LogWarning("Sub quest with location quest id " + locationQuestId + " doesn't exist");
}

} // namespace Game::Meta
