#pragma once

#include <memory>

#include "Engine/Core/Delegate.h"
#include "Engine/Core/GameObject.h"
#include "Game/App/AfterFadeScreenView.h"
#include "Modules/BaseUI/ProgressBars/ImageTextProgressBar.h"
#include "Modules/BaseUI/SimpleButton.h"

namespace App {

// The loading screen of the app context (key 6): a percentage and tips while a pipeline runs,
// then a continue panel whose button lets the player into the new scene.
class LoadingScreen : public AfterFadeScreenView {
public:
    // The continue button's click: subscribing subscribes to the button.
    class ContinueClickedEvent {
    public:
        explicit ContinueClickedEvent(LoadingScreen& owner) : _owner(owner) {}
        ContinueClickedEvent(const ContinueClickedEvent&) = delete;
        ContinueClickedEvent& operator=(const ContinueClickedEvent&) = delete;
        void Subscribe(const Engine::Action<>& action);
        void Unsubscribe(const Engine::Action<>& action);

    private:
        LoadingScreen& _owner;
    };

    ContinueClickedEvent OnContinueButtonClicked{*this};

    // A fraction 0..1, shown as a whole percentage (halves to even).
    void ShowLoadingPercent(float fraction);
    void ShowContinueText();
    void HideContinueText();
    void SetContinueButton(const std::shared_ptr<Modules::BaseUI::SimpleButton>& button) { _continueButton = button; }

    static void Register(Engine::TypeBuilder<LoadingScreen> type);

private:
    std::weak_ptr<Modules::BaseUI::ImageTextProgressBar> _baseProgressBar;
    std::weak_ptr<Engine::GameObject> _continuePanel;
    std::weak_ptr<Engine::GameObject> _loadingTexts;
    std::weak_ptr<Modules::BaseUI::SimpleButton> _continueButton;
};

} // namespace App
