#pragma once

#include <memory>
#include <string>
#include <vector>

#include "Engine/Core/Component.h"
#include "Engine/Data/TypeBuilderFwd.h"
#include "Engine/UI/Slider.h"
#include "Engine/UI/Text.h"

// Cycles through the engine's quality levels 0, 1 and 2 (always three, whatever the engine has)
// and applies the render scale of a slider to the current level. Its operations are bound to
// buttons and the slider's change in scene data.
class QualitySettingsController : public Engine::Component {
public:
    static constexpr int LEVEL_COUNT = 3;

    void NextQualityLevel();
    void PreviousQualityLevel();
    void ChangeQualityLevel();
    void ChangeRenderScale_Slider();

    int CurrentQualityLevel() const noexcept { return _currentQualityLevel; }

    static void Register(Engine::TypeBuilder<QualitySettingsController> type);

private:
    std::weak_ptr<Engine::UI::Text> _qualityLevelName;
    std::vector<std::string> _qualityNames;
    std::weak_ptr<Engine::UI::Slider> _renderScaleSlider;
    std::weak_ptr<Engine::UI::Text> _renderScale_Text;
    int _currentQualityLevel = 0;
};
