#pragma once

#include <memory>
#include <optional>
#include <vector>

#include "Engine/Core/Component.h"
#include "Engine/Data/TypeBuilderFwd.h"
#include "Modules/Gameplay/IGameFinishListener.h"
#include "Modules/Gameplay/IGamePauseListener.h"
#include "Modules/Gameplay/IGameResumeListener.h"
#include "Modules/Gameplay/IGameStartListener.h"
#include "Plugins/Corvel/Elements/Actions/IAction.h"

namespace Modules::Gameplay {

// Lets a scene attach actions and plain listeners to its game cycle through configuration. On each
// transition it runs that transition's actions in order (skipping those switched off or empty),
// then forwards the transition to its listeners that take the role.
// Data: "startActions", "pauseActions", "resumeActions", "finishActions" ([{"off", "value"}]),
// "listeners".
class GameCycleListener : public Engine::Component,
                          public virtual IGameStartListener,
                          public virtual IGamePauseListener,
                          public virtual IGameResumeListener,
                          public virtual IGameFinishListener {
public:
    struct Action {
        bool off = false;
        std::shared_ptr<Corvel::Elements::IAction<>> value;

        static void Register(Engine::TypeBuilder<Action> type);
    };

    using Actions = std::optional<std::vector<Action>>;
    using Listeners = std::optional<std::vector<std::shared_ptr<IGameListener>>>;

    void OnStartGame() override;
    void OnPauseGame() override;
    void OnResumeGame() override;
    void OnFinishGame() override;

    void SetStartActions(Actions actions) { _startActions = std::move(actions); }
    void SetPauseActions(Actions actions) { _pauseActions = std::move(actions); }
    void SetResumeActions(Actions actions) { _resumeActions = std::move(actions); }
    void SetFinishActions(Actions actions) { _finishActions = std::move(actions); }
    void SetListeners(Listeners listeners) { _listeners = std::move(listeners); }

    static void Register(Engine::TypeBuilder<GameCycleListener> type);

private:
    template <class Role, void (Role::*Call)()>
    void Forward(const Actions& actions);

    Actions _startActions;
    Actions _pauseActions;
    Actions _resumeActions;
    Actions _finishActions;
    Listeners _listeners;
};

} // namespace Modules::Gameplay
