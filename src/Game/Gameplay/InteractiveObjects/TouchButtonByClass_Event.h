#pragma once

#include <memory>

#include "Engine/Core/Delegate.h"
#include "Engine/Core/GameObject.h"
#include "Engine/Data/TypeBuilderFwd.h"
#include "Engine/UI/UIEvent.h"
#include "Game/Gameplay/InteractiveObjects/ITouchButton.h"
#include "Game/Meta/HeroUpgrades/UI/HeroClass.h"
#include "Game/Meta/Quests/ITaskCompleter.h"

// A touch button that only a hero of its class may use: the right class raises Succes_Event and
// completes the task once; a wrong one raises WrongClass_Event only, as often as it is touched.
class TouchButtonByClass_Event : public ITouchButton, public virtual Game::Meta::ITaskCompleter {
public:
    Engine::UI::UIEvent<> WrongClass_Event;
    Engine::UI::UIEvent<> Succes_Event;

    void Initialize() override;
    void InteractiveZone_OnEnter() override;
    void InteractiveZone_OnExit() override;
    void OnTouchButton() override;

    bool IsComplete() const override { return _isTaskComplected; }
    void SetOnCompleteTaskAction(Engine::Action<> action) override { _onCompleteTask = std::move(action); }
    std::shared_ptr<Engine::GameObject> GetSceneObject() override { return GameObject(); }

    void SetHeroClass(Game::Meta::HeroUpgrades::HeroClass heroClass) { _heroClass = heroClass; }
    void SetVisual(const std::shared_ptr<Engine::GameObject>& visual) { _visual = visual; }

    static void Register(Engine::TypeBuilder<TouchButtonByClass_Event> type);

private:
    // The active hero's configured class; false when the scene cannot tell.
    static bool TryGetActiveHeroClass(Game::Meta::HeroUpgrades::HeroClass& heroClass);
    void ShowVisual(bool show) const;

    Game::Meta::HeroUpgrades::HeroClass _heroClass{};
    std::weak_ptr<Engine::GameObject> _visual;
    Engine::Action<> _onCompleteTask;
    bool _isTaskComplected = false;
};
