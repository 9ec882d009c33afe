#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "Engine/Core/Component.h"
#include "Engine/Core/GameObject.h"
#include "Engine/Core/Transform.h"
#include "Engine/Data/TypeBuilderFwd.h"
#include "Engine/Tasks/Routine.h"
#include "Engine/UI/Image.h"
#include "Engine/UI/Text.h"

namespace Game::Gameplay::GameDebug {

// The testers' frame-rate monitor: once a second of game time it shows the second's average as
// "FPS: n" and adds a bar to the average and the minimum charts, which share a scale whose top only
// grows. Whether it is shown is kept in the per-key store under "FPS_Profiler_IsActive".
class DebugPanel : public Engine::Component {
public:
    static constexpr const char* SAVE_KEY = "FPS_Profiler_IsActive";

    void ActivatePanel(bool isActive);
    // The configured form: "true" shows the panel, anything else hides it.
    void ActivatePanel(std::string_view isActive) { ActivatePanel(isActive == "true"); }

    bool IsActive() const noexcept { return _isActive; }
    int MaxFps() const noexcept { return _maxFps; }
    int FpsProfilerIndex() const noexcept { return _fpsProfiler_Index; }
    int MaxFpsProfilerIndex() const noexcept { return _maxFpsProfiler_Index; }

    static void Register(Engine::TypeBuilder<DebugPanel> type);

protected:
    void Start() override;
    void Update() override;

private:
    Engine::Routine Sampling();
    void Sample();
    void Rescale(float top, int holder);
    void Show();

    std::weak_ptr<Engine::GameObject> _panel;
    std::weak_ptr<Engine::UI::Text> _fpsCounter;
    std::weak_ptr<Engine::UI::Text> _maxFpsCounter;
    std::weak_ptr<Engine::UI::Text> _middleFpsCounter;
    std::weak_ptr<Engine::Transform> _fpsProfiler_Content;
    std::vector<std::weak_ptr<Engine::UI::Image>> _fpsProfiler;
    std::weak_ptr<Engine::Transform> _minFpsProfiler_Content;
    std::vector<std::weak_ptr<Engine::UI::Image>> _minFpsProfiler;

    int _fpsProfiler_Index = 0;
    int _maxFpsProfiler_Index = 0;
    int _maxFps = 60;
    float _minFps = 0.0f;
    float _frameAmount = 0.0f;
    int _frameCount = 0;
    std::string _saveKey = SAVE_KEY;
    bool _isActive = false;
};

} // namespace Game::Gameplay::GameDebug
