#pragma once

#include <memory>

#include "Engine/UI/Button.h"
#include "Modules/BaseUI/BaseButton.h"

namespace Modules::BaseUI {

// A button view over an engine button. It listens to the engine button only while enabled, and
// Activate / Deactivate switch the engine button's interactable flag with its own.
class SimpleButton : public BaseButton {
public:
    void Activate() override;
    void Deactivate() override;

    // The wired engine button; unwired, the one on the same object.
    std::shared_ptr<Engine::UI::Button> Button() const;
    void SetButton(const std::shared_ptr<Engine::UI::Button>& button) { _button = button; }

    static void Register(Engine::TypeBuilder<SimpleButton> type);

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    std::weak_ptr<Engine::UI::Button> _button;
    // The engine button the handler was added to, so a rewiring still removes it.
    std::weak_ptr<Engine::UI::Button> _listened;
};

} // namespace Modules::BaseUI
