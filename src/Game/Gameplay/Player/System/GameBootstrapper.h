#pragma once

#include <memory>
#include <vector>

#include "Engine/Core/Component.h"
#include "Engine/Data/TypeBuilderFwd.h"
#include "Game/Gameplay/Player/System/GameLoadingPresenter.h"
#include "Game/Gameplay/Player/System/SceneContextManualInstaller.h"
#include "Modules/Gameplay/GameCycle.h"
#include "Modules/Gameplay/GameCycleListener.h"
#include "Plugins/Corvel/Context/SceneContext.h"

namespace Game::Core {

// The composition root of a gameplay scene: on creation it resets the per-scene flags, subscribes
// the game-cycle listeners, installs the scene's contexts and registers itself under key 14; play
// starts when the loading screen is dismissed; it ticks the cycle every frame, pauses and resumes
// it with the engine's time, and finishes it when the scene goes.
class GameBootstrapper : public Engine::Component {
public:
    GameBootstrapper();
    ~GameBootstrapper() override;

    Modules::Gameplay::GameCycle& GameCycle() noexcept { return _gameCycle; }
    const Modules::Gameplay::GameCycle& GameCycle() const noexcept { return _gameCycle; }

    void StartGame();
    // Pause freezes the engine's time (time scale 0, no fixed steps); resume sets scale 1 and a
    // 0.02 s fixed step, whatever they were before.
    void PauseGame();
    void ResumeGame();
    void FinishGame();
    void InitInput();

    int ExecutionOrder() const override { return -9999; }

    void SetSceneContext(const std::shared_ptr<Corvel::Contexts::SceneContext>& context) { _sceneContext = context; }
    void SetUseAutoCycleInstaller(bool automatic) noexcept { _useAutoCycleInstaller = automatic; }
    void SetGameCycleListeners(std::vector<std::weak_ptr<Modules::Gameplay::GameCycleListener>> listeners) {
        _gameCycleListeners = std::move(listeners);
    }
    void SetInstallers(std::vector<std::weak_ptr<SceneContextManualInstaller>> installers) {
        _installers = std::move(installers);
    }
    void SetCustomFrameRate(bool use, int frameRate) noexcept {
        _isUseCustromFrameRate = use;
        _frameRate = frameRate;
    }

    static void Register(Engine::TypeBuilder<GameBootstrapper> type);

protected:
    void Awake() override;
    void Start() override;
    void Update() override;
    void FixedUpdate() override;
    void LateUpdate() override;
    void OnDestroy() override;

private:
    void InitGame();
    void ClearSaveLoaders();

    std::weak_ptr<Corvel::Contexts::SceneContext> _sceneContext;
    Modules::Gameplay::GameCycle _gameCycle;
    std::vector<std::weak_ptr<SceneContextManualInstaller>> _installers;
    bool _useAutoCycleInstaller = true;
    std::vector<std::weak_ptr<Modules::Gameplay::GameCycleListener>> _gameCycleListeners;
    bool _isUseCustromFrameRate = false;
    int _frameRate = 60;
    std::unique_ptr<GameLoadingPresenter> _gameLoadingPresenter;
};

} // namespace Game::Core
