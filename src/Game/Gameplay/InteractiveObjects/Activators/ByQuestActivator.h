#pragma once

#include <memory>

#include "Engine/Core/Component.h"
#include "Engine/Data/TypeBuilderFwd.h"
#include "Engine/UI/UIEvent.h"
#include "Game/Meta/Quests/GlobalQuestManager.h"
#include "Game/Meta/Quests/LocationQuest.h"
#include "Game/Meta/Quests/LocationQuestConfig.h"

namespace Game::Core {
class GameBootstrapper;
} // namespace Game::Core

// Raises one of three scene events by its location quest's state (current, completed, not
// started), at game start and again on every location-quest start, until it sees the quest done.
class ByQuestActivator : public Engine::Component {
public:
    void CheckQuestState();
    bool IsCurrentLocationQuest(const std::string& id) const;
    bool IsLocationQuestComplete(const std::string& id) const;

    void SetTask(const std::shared_ptr<Game::Meta::LocationQuestConfig>& task) { _task = task; }
    Engine::UI::UIEvent<>& OnTaskIsCurrent() noexcept { return _onTaskIsCurrent; }
    Engine::UI::UIEvent<>& OnTaskIsComplete() noexcept { return _onTaskIsComplete; }
    Engine::UI::UIEvent<>& OnTaskIsDontStart() noexcept { return _onTaskIsDontStart; }

    static void Register(Engine::TypeBuilder<ByQuestActivator> type);

protected:
    void Start() override;
    void OnDestroy() override;

private:
    void OnStarted();
    void CheckQuestTaskState(std::shared_ptr<Game::Meta::LocationQuest> quest);
    void StopListening();

    std::shared_ptr<Game::Meta::LocationQuestConfig> _task;
    Engine::UI::UIEvent<> _onTaskIsCurrent;
    Engine::UI::UIEvent<> _onTaskIsComplete;
    Engine::UI::UIEvent<> _onTaskIsDontStart;
    std::shared_ptr<Game::Meta::GlobalQuestManager> _globalQuestManager;
    std::weak_ptr<Game::Core::GameBootstrapper> _bootstrapper;
    bool _waitingForStart = false;
    bool _listening = false;
};
