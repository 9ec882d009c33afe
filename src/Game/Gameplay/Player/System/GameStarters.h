#pragma once

#include <memory>
#include <vector>

#include "Engine/Core/Component.h"
#include "Engine/Core/GameObject.h"
#include "Engine/Data/TypeBuilder.h"
#include "Modules/Gameplay/IGameStartListener.h"

namespace Game::Core {

// Scene starters that set the player's control state when play starts.

// Hands the player the controls.
class ActivatePlayerControl_GameStarter : public virtual Modules::Gameplay::IGameStartListener {
public:
    void OnStartGame() override;
    static void Register(Engine::TypeBuilder<ActivatePlayerControl_GameStarter>) {}
};

// Hands the player the controls as well, whatever the name says.
class DeactivatePlayerControl_GameStarter : public virtual Modules::Gameplay::IGameStartListener {
public:
    void OnStartGame() override;
    static void Register(Engine::TypeBuilder<DeactivatePlayerControl_GameStarter>) {}
};

// Hands the player the controls as well, whatever the name says.
class DeactivatePlayerModel_GameStarter : public virtual Modules::Gameplay::IGameStartListener {
public:
    void OnStartGame() override;
    static void Register(Engine::TypeBuilder<DeactivatePlayerModel_GameStarter>) {}
};

// Hands the player the controls, then starts the start listener component of each listed object
// in order (objects without one are skipped).
class SceneBootstrapStarter : public Engine::Component, public virtual Modules::Gameplay::IGameStartListener {
public:
    void SetStarterObjects(std::vector<std::weak_ptr<Engine::GameObject>> objects) { _starterObjects = std::move(objects); }
    void OnStartGame() override;
    static void Register(Engine::TypeBuilder<SceneBootstrapStarter> type);

private:
    std::vector<std::weak_ptr<Engine::GameObject>> _starterObjects;
};

// Plays the level's opening cutscene when play starts, unless the level resumes at a reached check
// point.
class LaunchCutsceneController : public Engine::Component, public virtual Modules::Gameplay::IGameStartListener {
public:
    void SetStartCutscene(const std::shared_ptr<Engine::GameObject>& cutscene) { _startCutscene = cutscene; }
    void OnStartGame() override;
    static void Register(Engine::TypeBuilder<LaunchCutsceneController> type);

private:
    std::weak_ptr<Engine::GameObject> _startCutscene;
};

} // namespace Game::Core

// Starts a scene that opens on a cutscene: the input off, the player's model hidden and the HUD
// hidden.
class CutsceneGameStarter : public virtual Modules::Gameplay::IGameStartListener {
public:
    void OnStartGame() override;
    static void Register(Engine::TypeBuilder<CutsceneGameStarter>) {}
};
