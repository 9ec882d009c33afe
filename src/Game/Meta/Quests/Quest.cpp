/*
 * Moves a quest through its states and tells listeners about it. Start, Complete and Fail check
 * the current state, store the new one, run the subclass hook and only then raise the signal, so
 * listeners are called after the quest's own work. ChangeToStartState and SetState skip parts of
 * that sequence.
 */
#include "Game/Meta/Quests/Quest.h"

#include "Game/Meta/Quests/QuestConfig.h"
#include "Game/Utils/P.h"

namespace Game::Meta {

namespace {
// The getters return references, so the fallback for a quest without a config has to outlive the
// call.
const std::string EMPTY;
}

Quest::Quest(std::shared_ptr<QuestConfig> config) : _config(std::move(config)) {}

const std::string& Quest::Id() const { return _config ? _config->Id : EMPTY; }
const std::string& Quest::Name_LocalizationKey() const { return _config ? _config->Name_LocalizationKey : EMPTY; }
const std::string& Quest::Description_LocalizationKey() const {
    return _config ? _config->Description_LocalizationKey : EMPTY;
}

void Quest::Start() {
    if (_state == QuestState::Started) {
        P::LogWarning("Quest " + Id() + " is already started!");
        return;
    }
    if (_state == QuestState::Completed) {
        P::LogWarning("Quest " + Id() + " is already completed!");
        return;
    }
    P::Log("Quest = " + Id() + " started!");
    // Stored before the hook, so an OnStart that completes the quest at once passes the check in
    // Complete; Completed is then raised before Started.
    _state = QuestState::Started;
    OnStart();
    Started.Invoke(Self());
}

void Quest::Complete() {
    if (_state != QuestState::Started) {
        P::LogError("Quest is not started! " + Id());
        return;
    }
    _state = QuestState::Completed;
    OnComplete();
    Completed.Invoke(Self());
}

void Quest::CompleteImmediately() {
    // The current state is not checked, so a second call runs the hook and raises Completed again.
    _state = QuestState::Completed;
    OnComplete();
    Completed.Invoke(Self());
}

void Quest::Fail() {
    if (_state != QuestState::Started) {
        P::LogError("Quest is not started!");
        return;
    }
    _state = QuestState::Failed;
    OnFailed();
    Failed.Invoke(Self());
}

void Quest::ChangeToStartState() {
    if (_state == QuestState::Started) {
        P::LogWarning("Quest " + Id() + " is already started!");
        return;
    }
    if (_state == QuestState::Completed) {
        P::LogWarning("Quest " + Id() + " is already completed!");
        return;
    }
    _state = QuestState::Started;
}

void Quest::SetState(QuestState state, bool) {
    // Any state can replace any other here; NotStarted and Completed are stored silently.
    _state = state;
    if (state == QuestState::Started)
        Started.Invoke(Self());
    else if (state == QuestState::Failed)
        Failed.Invoke(Self());
}

} // namespace Game::Meta
