#pragma once

#include <memory>

#include "Engine/Core/GameObject.h"
#include "Engine/Core/RectTransform.h"
#include "Engine/Core/Signal.h"
#include "Engine/Data/TypeBuilder.h"
#include "Game/Gameplay/Player/UI/ScreenView.h"
#include "Modules/BaseUI/SimpleButton.h"
#include "Modules/BaseUI/Wired.h"

namespace Game::Gameplay {

// The pause screen (screen type Pause): the pause button and the overlay with the continue and
// main-menu buttons. It stays among the shown screens so that its pause button is reachable.
class PauseView : public ScreenView {
public:
    PauseView() { SetScreenType(Gameplay::ScreenType::Pause); }

    // The click events of the pause, continue and main-menu buttons (null when unwired).
    Engine::Signal<>* OnPauseButtonClicked() const { return Clicked(_pauseButton); }
    Engine::Signal<>* OnCloseButtonClicked() const { return Clicked(_continueButton); }
    Engine::Signal<>* OnLoadMenuClicked() const { return Clicked(_loadMainMenuButton); }

    // Hides the pause button and opens the overlay.
    void ShowContent() {
        HideButton();
        SetContentActive(true);
    }
    // Shows the pause button and closes the overlay.
    void HideContent() {
        if (auto button = PauseButton()) button->Show();
        SetContentActive(false);
    }
    void HideButton() {
        if (auto button = PauseButton()) button->Hide();
    }
    void ShowButton() {}

    std::shared_ptr<Modules::BaseUI::SimpleButton> PauseButton() const { return Modules::BaseUI::AliveOrNull(_pauseButton); }
    std::shared_ptr<Modules::BaseUI::SimpleButton> ContinueButton() const { return Modules::BaseUI::AliveOrNull(_continueButton); }
    std::shared_ptr<Modules::BaseUI::SimpleButton> LoadMainMenuButton() const { return Modules::BaseUI::AliveOrNull(_loadMainMenuButton); }
    std::shared_ptr<Engine::RectTransform> Content() const { return Modules::BaseUI::AliveOrNull(_content); }

    struct Parts {
        std::shared_ptr<Modules::BaseUI::SimpleButton> continueButton;
        std::shared_ptr<Modules::BaseUI::SimpleButton> loadMainMenuButton;
        std::shared_ptr<Modules::BaseUI::SimpleButton> pauseButton;
        std::shared_ptr<Engine::RectTransform> content;
    };
    void SetParts(const Parts& parts) {
        _continueButton = parts.continueButton;
        _loadMainMenuButton = parts.loadMainMenuButton;
        _pauseButton = parts.pauseButton;
        _content = parts.content;
    }

    static void Register(Engine::TypeBuilder<PauseView> type) {
        type.Base<ScreenView>()
            .Field("continueButton", &PauseView::_continueButton)
            .Field("loadMainMenuButton", &PauseView::_loadMainMenuButton)
            .Field("pauseButton", &PauseView::_pauseButton)
            .Field("content", &PauseView::_content);
    }

private:
    static Engine::Signal<>* Clicked(const std::weak_ptr<Modules::BaseUI::SimpleButton>& button) {
        auto alive = Modules::BaseUI::AliveOrNull(button);
        return alive ? &alive->OnClicked : nullptr;
    }
    void SetContentActive(bool active) const {
        if (auto content = Content(); content && content->GameObject()) content->GameObject()->SetActive(active);
    }

    std::weak_ptr<Modules::BaseUI::SimpleButton> _continueButton;
    std::weak_ptr<Modules::BaseUI::SimpleButton> _loadMainMenuButton;
    std::weak_ptr<Modules::BaseUI::SimpleButton> _pauseButton;
    std::weak_ptr<Engine::RectTransform> _content;
};

} // namespace Game::Gameplay
