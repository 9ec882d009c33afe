/*
 * Fills and opens one tip window, which the presenter reuses for tip after tip. ShowTip restarts
 * the window, places it, sets the icon and the localized texts, starts the tweens and then shows
 * the view. The continue button is switched separately, and its clicks go straight to the actions
 * subscribed here. Each widget is optional: one that is missing is skipped.
 */
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "Engine/Core/Delegate.h"
#include "Engine/Core/RectTransform.h"
#include "Engine/Core/Transform.h"
#include "Engine/Rendering/Sprite.h"
#include "Engine/UI/Image.h"
#include "Engine/UI/Text.h"
#include "Game/Tweens/ITween.h"
#include "Modules/BaseUI/FadeScaleUIView.h"
#include "Modules/BaseUI/SimpleButton.h"

namespace Game::Meta {

// A tip window: icon, title and text at a show point, with its opening tweens and an optional
// continue button.
class TutorialTipUIView : public Modules::BaseUI::FadeScaleUIView {
public:
    // The keys are looked up in the localization table on each call. A null show point leaves the
    // window where it was.
    void ShowTip(const std::shared_ptr<Engine::Sprite>& icon, const std::string& nameKey, const std::string& descriptionKey,
                 const std::shared_ptr<Engine::Transform>& showPoint);
    void UpdatePosition(Engine::Vector3 position, Engine::Quaternion rotation);
    void ShowContinueButton();
    void HideContinueButton();
    void SubscribeOnContinueClicked(const Engine::Action<>& action);
    void UnsubscribeOnContinueClicked(const Engine::Action<>& action);

    // Wiring done in code instead of the scene data.
    void SetWidgets(const std::shared_ptr<Engine::UI::Image>& icon, const std::shared_ptr<Engine::UI::Text>& name,
                    const std::shared_ptr<Engine::UI::Text>& description, const std::shared_ptr<Modules::BaseUI::SimpleButton>& continueButton) {
        _tipIcon = icon;
        _tipName = name;
        _tipDescription = description;
        _continueButton = continueButton;
    }
    // Optional: without this rect, UpdatePosition moves the view's own transform instead.
    void SetTipWindowRectTransform(const std::shared_ptr<Engine::RectTransform>& rect) { _tipWindowRectTransform = rect; }
    void SetAnimationTweens(std::vector<std::weak_ptr<ITween>> tweens) { _animationTweens = std::move(tweens); }

    static void Register(Engine::TypeBuilder<TutorialTipUIView> type);

private:
    std::weak_ptr<Engine::RectTransform> _tipWindowRectTransform;
    std::weak_ptr<Engine::UI::Image> _tipIcon;
    std::weak_ptr<Engine::UI::Text> _tipName;
    std::weak_ptr<Engine::UI::Text> _tipDescription;
    std::weak_ptr<Modules::BaseUI::SimpleButton> _continueButton;
    // Restarted from their base state each time the window shows a tip.
    std::vector<std::weak_ptr<ITween>> _animationTweens;
};

} // namespace Game::Meta
