/*
 * Runs a chain of location quests through one index: -1 before the first start, 0 to count-1 while
 * a quest is current, count when the chain is done. StartLocationQuest follows, tracks and starts
 * the quest at the index. Its completion comes back to OnLocationQuestCompleted, which advances
 * the index and starts the next, until reaching count completes the sub-quest itself. The bulk
 * methods skip this path and complete or fail quests directly.
 */
#include "Game/Meta/Quests/SubQuest.h"

#include <algorithm>

#include "Engine/Core/Exceptions.h"
#include "Game/App/LoadSceneService.h"
#include "Game/Meta/Quests/GlobalQuest.h"
#include "Game/Meta/Quests/LocationQuest.h"
#include "Game/Meta/Quests/QuestUseCases.h"
#include "Game/Meta/Quests/SubQuestConfig.h"
#include "Game/Utils/P.h"

namespace Game::Meta {

namespace {
const std::string EMPTY;

// Subscribing and unsubscribing both build the action here, so the two always match.
Engine::Action<std::shared_ptr<Quest>> NotifyStartOf(Quest* quest) {
    return Engine::Action<std::shared_ptr<Quest>>::Bind<&Quest::NotifyStart>(quest);
}
} // namespace

SubQuest::SubQuest(std::shared_ptr<SubQuestConfig> config) : Quest(config), _subQuestConfig(std::move(config)) {}

// The location quests are shared and may outlive this object, while their signals hold a plain
// pointer to it; both subscriptions must go.
SubQuest::~SubQuest() {
    for (const auto& quest : _quests) {
        quest->Started.Unsubscribe(NotifyStartOf(this));
        StopFollowing(quest);
    }
}

bool SubQuest::IsCampQuest() const { return _subQuestConfig && _subQuestConfig->IsCampQuest; }

const std::string& SubQuest::Location_LocalizationKey() const {
    return _subQuestConfig ? _subQuestConfig->Location_LocalizationKey : EMPTY;
}

// Starts are passed on for the whole chain, but completion is followed only for the quest being
// started.
void SubQuest::Construct(std::vector<std::shared_ptr<LocationQuest>> quests) {
    _quests = std::move(quests);
    for (const auto& quest : _quests) quest->Started.Subscribe(NotifyStartOf(this));
}

// Only -1 is advanced, so an index restored earlier is kept: at 2, the chain resumes with its
// third quest.
void SubQuest::OnStart() {
    if (_index == -1) IncreaseIndex();
    StartLocationQuest();
}

// The index may reach count, which marks the chain as done, but not pass it. With three quests, 2
// becomes 3, and a further call only logs a warning.
void SubQuest::IncreaseIndex() {
    if (_index + 1 > static_cast<int>(_quests.size())) {
        P::LogWarning("Increase index out of range");
        return;
    }
    ++_index;
}

void SubQuest::StartLocationQuest() {
    // An empty chain also ends here: its first start moves the index to 0, which equals the count.
    if (_index >= static_cast<int>(_quests.size())) {
        P::Log("Sub quest = " + Id() + " completed");
        StopTracking();
        Complete();
        return;
    }
    if (_index < 0) return;
    const std::shared_ptr<LocationQuest> quest = _quests[static_cast<std::size_t>(_index)];
    // A quest of another scene, or one whose kind is not ready, waits here for the next start.
    if (!QuestUseCases::CanCompleteOnLocation(quest->Config().get()) || !quest->CanCompleteQuest()) return;
    // Following comes before Start, so a quest that completes during its own start still advances
    // the chain.
    Follow(quest);
    StartTracking();
    quest->Start();
}

// Dropping an earlier subscription first keeps it single when a waiting or resumed quest is
// started again; with two, one completion would advance the index twice.
void SubQuest::Follow(const std::shared_ptr<LocationQuest>& quest) {
    StopFollowing(quest);
    quest->Completed.Subscribe(Engine::Action<std::shared_ptr<Quest>>::Bind<&SubQuest::OnLocationQuestCompleted>(this));
}

void SubQuest::StopFollowing(const std::shared_ptr<Quest>& quest) {
    if (quest)
        quest->Completed.Unsubscribe(Engine::Action<std::shared_ptr<Quest>>::Bind<&SubQuest::OnLocationQuestCompleted>(this));
}

// Listeners receive the finished location quest, not this sub-quest, and they are called while the
// index still points at it.
void SubQuest::OnLocationQuestCompleted(std::shared_ptr<Quest> quest) {
    StopFollowing(quest);
    Completed.Invoke(quest);
    IncreaseIndex();
    StartLocationQuest();
}

void SubQuest::StartTracking() {
    // Set even when the checks below show no text, so the flag records the wish to track, not a
    // visible text.
    _isTracking = true;
    if (State() != QuestState::Started || !IsValidIndex()) return;
    const std::shared_ptr<LocationQuest>& quest = _quests[static_cast<std::size_t>(_index)];
    const bool canComplete = QuestUseCases::CanCompleteOnLocation(quest->Config().get()) && quest->CanCompleteQuest();
    // In the camp the text is shown even for a quest that cannot be completed there.
    if (canComplete || App::LoadSceneService::IsCampScene()) quest->OnShowTrackText();
}

void SubQuest::StopTracking() {
    P::Log(this, "Stop tracking");
    _isTracking = false;
    // After the last step the index equals the count, so the quest to stop is the last one: with
    // three quests, index 3 stops quest 2.
    if (_index >= static_cast<int>(_quests.size())) {
        if (!_quests.empty()) _quests.back()->OnStopTrack();
    } else if (_index != -1 && IsValidIndex()) {
        _quests[static_cast<std::size_t>(_index)]->OnStopTrack();
    }
}

void SubQuest::CompleteAllQuests() {
    _index = static_cast<int>(_quests.size()) - 1;
    // A copy: completing the followed quest may move the index while we walk.
    const std::vector<std::shared_ptr<LocationQuest>> quests = _quests;
    for (const auto& quest : quests) {
        // Forces one starting state on each quest, whether it was untouched, running or already
        // finished.
        quest->ForceState(QuestState::Started);
        quest->Complete();
        Completed.Invoke(std::shared_ptr<Quest>(quest));
    }
    CompleteImmediately();
}

// Raises no Completed here and leaves the sub-quest's own state to the caller.
void SubQuest::FailAllQuests() {
    _index = static_cast<int>(_quests.size()) - 1;
    const std::vector<std::shared_ptr<LocationQuest>> quests = _quests;
    for (const auto& quest : quests) {
        quest->ForceState(QuestState::Started);
        quest->Fail();
    }
}

// Does nothing before the first start or after the last quest, and does not move the index itself.
void SubQuest::CompleteStep() {
    if (IsValidIndex()) _quests[static_cast<std::size_t>(_index)]->CompleteImmediately();
}

void SubQuest::CompleteQuestsIndex(int index) {
    if (index < 0) return;
    if (_quests.empty()) {
        P::LogError("No location quests found to complete");
        return;
    }
    // An index past the end is cut to the last quest: 5 with three quests completes 0, 1 and 2.
    // The sub-quest's own index is not set here.
    const int last = std::min(index, static_cast<int>(_quests.size()) - 1);
    for (int i = 0; i <= last; ++i) {
        const std::shared_ptr<LocationQuest> quest = _quests[static_cast<std::size_t>(i)];
        quest->CompleteImmediately();
        Completed.Invoke(std::shared_ptr<Quest>(quest));
    }
}

// The target is looked up before anything changes, so an unknown id leaves the chain as it was.
void SubQuest::CompleteToQuestAndStart(const std::string& locationQuestId) {
    int target = -1;
    for (std::size_t i = 0; i < _quests.size(); ++i)
        if (_quests[i]->Id() == locationQuestId) {
            target = static_cast<int>(i);
            break;
        }
    if (target < 0) {
        P::LogError("Can't find LocationQuest with id: " + locationQuestId + " in SubQuest: " + Id());
        return;
    }
    // Without this, completing the current quest in the loop below could call back into
    // OnLocationQuestCompleted and start its successor in the middle of the jump.
    if (IsValidIndex()) {
        const std::shared_ptr<LocationQuest>& current = _quests[static_cast<std::size_t>(_index)];
        P::Log("UN Subscribe complete " + current->Id());
        StopFollowing(current);
    }
    for (int i = 0; i < target; ++i) _quests[static_cast<std::size_t>(i)]->CompleteImmediately();
    _index = target;
    StartLocationQuest();
}

bool SubQuest::TryGetCurrentQuest(std::shared_ptr<LocationQuest>& quest) const {
    if (IsValidIndex()) {
        quest = _quests[static_cast<std::size_t>(_index)];
        return true;
    }
    quest = nullptr;
    return false;
}

bool SubQuest::TryGetLocationQuest(const std::string& id, std::shared_ptr<LocationQuest>& quest) const {
    for (const auto& location : _quests)
        if (location->Id() == id) {
            quest = location;
            return true;
        }
    quest = nullptr;
    return false;
}

// With three quests, -1 gives the first and 3 gives the last. The empty case must be ruled out
// first, since clamp needs a low bound no greater than the high one.
const std::shared_ptr<LocationQuest>& SubQuest::GetImmediatelyCurrentQuest() const {
    if (_quests.empty()) throw Engine::ArgumentOutOfRangeException("SubQuest " + Id() + " has no location quests");
    const int index = std::clamp(_index, 0, static_cast<int>(_quests.size()) - 1);
    return _quests[static_cast<std::size_t>(index)];
}

bool SubQuest::ContainsQuest(const std::string& id) const {
    return std::any_of(_quests.begin(), _quests.end(), [&](const auto& quest) { return quest->Id() == id; });
}

} // namespace Game::Meta
