#pragma once

#include <memory>

#include "Engine/Data/TypeBuilderFwd.h"
#include "Engine/UI/Image.h"
#include "Engine/UI/UIEvent.h"
#include "Modules/BaseUI/BaseUIView.h"

namespace Game::Meta {

class CutsceneSkipController;

// The two-tap skip control of the scene's cutscenes: the switch button arms the skip button, the
// armed skip button skips the cutscene on show. Only the latest cutscene is remembered.
class CutsceneSkip_UIWindow : public Modules::BaseUI::BaseUIView {
public:
    static std::shared_ptr<CutsceneSkip_UIWindow> Instance() { return s_instance.lock(); }

    void StartCutscene(const std::shared_ptr<CutsceneSkipController>& controller);
    void SwitchButton_Button();
    void ActivateSkipButton();
    void DeactivateSkipButton();
    void SkipCutscene_Button();
    void DeactivateSkipWindow();

    bool ButtonOn() const noexcept { return _buttonOn; }

    static void Register(Engine::TypeBuilder<CutsceneSkip_UIWindow> type);

protected:
    void Awake() override;
    void OnDestroy() override;

private:
    static void AcceptTouches(const std::weak_ptr<Engine::UI::Image>& button, bool accept);

    static inline std::weak_ptr<CutsceneSkip_UIWindow> s_instance;

    std::weak_ptr<CutsceneSkipController> _controller;
    std::weak_ptr<Engine::UI::Image> _skipButton;
    std::weak_ptr<Engine::UI::Image> _switchButton;
    Engine::UI::UIEvent<> _buttonVisual_On;
    Engine::UI::UIEvent<> _buttonVisual_Off;
    bool _buttonOn = false;
};

} // namespace Game::Meta
