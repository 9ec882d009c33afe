#pragma once

#include <memory>
#include <string>

#include "Engine/Core/Object.h"
#include "Engine/Core/Signal.h"
#include "Game/Meta/Quests/QuestState.h"

namespace Game::Meta {

class QuestConfig;

// The state machine shared by every quest. Wrong transitions are logged and ignored.
class Quest : public virtual Engine::Object, public std::enable_shared_from_this<Quest> {
public:
    using QuestEvent = Engine::Signal<std::shared_ptr<Quest>>;

    QuestEvent Started;
    QuestEvent Completed;
    QuestEvent Failed;

    QuestState State() const noexcept { return _state; }
    const std::shared_ptr<QuestConfig>& Config() const noexcept { return _config; }
    const std::string& Id() const;
    const std::string& Name_LocalizationKey() const;
    const std::string& Description_LocalizationKey() const;
    bool IsCompleted() const noexcept { return _state == QuestState::Completed; }
    bool IsFailed() const noexcept { return _state == QuestState::Failed; }

    // NotStarted or Failed -> Started, then OnStart, then Started(this).
    virtual void Start();
    // Started -> Completed, then OnComplete, then Completed(this).
    virtual void Complete();
    // Completed from any state, with the hook and the event.
    virtual void CompleteImmediately();
    // Started -> Failed, then OnFailed, then Failed(this).
    void Fail();
    // The completion handed to scene tasks.
    void TryComplete() { Complete(); }
    // NotStarted or Failed -> Started without hook or event.
    void ChangeToStartState();
    void SetCompleteState() { CompleteImmediately(); }
    // Stores the state; Started raises Started and Failed raises Failed; no hook runs.
    void SetState(QuestState state, bool fromSave = false);
    // Stores the state with no hook and no event (bulk completion forces children this way).
    void ForceState(QuestState state) noexcept { _state = state; }

    void NotifyStart(std::shared_ptr<Quest> quest) { Started.Invoke(std::move(quest)); }
    void NotifyComplete(std::shared_ptr<Quest> quest) { Completed.Invoke(std::move(quest)); }
    void NotifyFail(std::shared_ptr<Quest> quest) { Failed.Invoke(std::move(quest)); }

protected:
    explicit Quest(std::shared_ptr<QuestConfig> config);

    virtual void OnStart() {}
    virtual void OnComplete() {}
    virtual void OnFailed() {}

    std::shared_ptr<Quest> Self() { return shared_from_this(); }

private:
    QuestState _state = QuestState::NotStarted;
    std::shared_ptr<QuestConfig> _config;
};

} // namespace Game::Meta
