/*
 * Holds the settings of one tutorial tip and its two run-time flags. ShowTip hands the settings to
 * the scene's tip presenter and raises the start event; finishing raises the complete event at
 * once and the delayed one after _delay seconds. Tutorial checks ask Activated whether the tip was
 * ever shown and then close it with HideTip and SetIsShowed. Settings must be in place before
 * ShowTip, which reads them at that moment.
 */
#pragma once

#include <memory>
#include <string>

#include "Engine/Core/Component.h"
#include "Engine/Core/RectTransform.h"
#include "Engine/Core/Transform.h"
#include "Engine/Data/TypeBuilderFwd.h"
#include "Engine/Math/Vector2.h"
#include "Engine/Rendering/Sprite.h"
#include "Engine/Tasks/Routine.h"
#include "Engine/UI/UIEvent.h"

namespace Game::Meta {

// One tip placed in a scene: shown at most until it is finished, through the scene's tip
// presenter, optionally over the black screen with its lit hole.
class StartTutorialTip : public Engine::Component {
public:
    void ShowTip();
    void HideTip();
    // Finishes the tip: it never shows again.
    void SetIsShowed();
    void ClickToContinueButtonClicked();
    void SetLightWorldObject(const std::shared_ptr<Engine::Transform>& object) { _worldTutorialObject = object; }
    void SetUseBlackScreen(bool use) noexcept { _useBlackScreen = use; }

    bool Activated() const noexcept { return _activated; }
    bool IsShowed() const noexcept { return _isShowed; }
    // True in the two cases where ShowTip takes _lightWindowSize as the hole size instead of
    // deriving it from the target rect.
    bool ShouldShowCustomFields() const noexcept { return _isShowWithWorldPosition || _isUseCustomLightSize; }

    Engine::UI::UIEvent<>& OnTipStart() noexcept { return _onTipStart; }
    Engine::UI::UIEvent<>& OnTipComplete() noexcept { return _onTipComplete; }
    Engine::UI::UIEvent<>& OnTipCompleteDelayed() noexcept { return _onTipComplete_Delayed; }

    // Settings done in code instead of the scene data.
    void SetTip(const std::shared_ptr<Engine::Sprite>& icon, std::string nameKey, std::string descriptionKey,
                const std::shared_ptr<Engine::RectTransform>& window) {
        _tipIcon = icon;
        _tipName_LocalizationKey = std::move(nameKey);
        _tipDescription_LocalizationKey = std::move(descriptionKey);
        _tipWindowRectTransform = window;
    }
    void SetModes(bool useWorldCanvas, bool blockAllScreen, bool clickToContinue, float delay) noexcept {
        _useWorldCanvas = useWorldCanvas;
        _blockAllScreen = blockAllScreen;
        _clickToContinue = clickToContinue;
        _delay = delay;
    }
    // Matters only while the black screen is on. With withWorldPosition set, ShowTip ignores
    // position and lights the object from SetLightWorldObject.
    void SetHole(const std::shared_ptr<Engine::RectTransform>& position, bool customSize, Engine::Vector2 size, bool withWorldPosition) {
        _blackScreenPosition = position;
        _isUseCustomLightSize = customSize;
        _lightWindowSize = size;
        _isShowWithWorldPosition = withWorldPosition;
    }

    static void Register(Engine::TypeBuilder<StartTutorialTip> type);

protected:
    // A destroyed tip leaves the presenter's continue event.
    void OnDestroy() override;

private:
    Engine::Routine CompleteDelayed();

    std::weak_ptr<Engine::RectTransform> _tipWindowRectTransform;
    std::shared_ptr<Engine::Sprite> _tipIcon;
    std::string _tipName_LocalizationKey;
    std::string _tipDescription_LocalizationKey;
    bool _useWorldCanvas = false;
    bool _useBlackScreen = false;
    bool _blockAllScreen = false;
    std::weak_ptr<Engine::RectTransform> _blackScreenPosition;
    // Margin around the target rect: at 1.2 a 200 by 100 rect gets a 240 by 120 hole. Not applied
    // with a custom size or a world position.
    float _multiplierLightSizeX = 1.2f;
    float _multiplierLightSizeY = 1.2f;
    bool _isUseCustomLightSize = false;
    bool _isShowWithWorldPosition = false;
    std::weak_ptr<Engine::Transform> _worldTutorialObject;
    Engine::Vector2 _lightWindowSize{300.0f, 300.0f};
    bool _clickToContinue = false;
    Engine::UI::UIEvent<> _onTipStart;
    Engine::UI::UIEvent<> _onTipComplete;
    Engine::UI::UIEvent<> _onTipComplete_Delayed;
    float _delay = 0.0f;
    // Set by ShowTip and never cleared, so it stays true after the tip is finished.
    bool _activated = false;
    bool _isShowed = false;
    // Kept so the same action can be removed from the presenter; empty until a click-to-continue
    // tip has subscribed.
    Engine::Action<> _onClickToContinue;
};

} // namespace Game::Meta
