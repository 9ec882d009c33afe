#pragma once

#include "Engine/Core/Signal.h"
#include "Modules/BaseUI/LockedUIView.h"

namespace Modules::BaseUI {

// A lockable button view that tells a raw press (OnUserClicked, always) from an accepted click
// (OnClicked, only while interactable). Click() clicks from code whatever the flag says.
class BaseButton : public LockedUIView {
public:
    Engine::Signal<> OnClicked;
    Engine::Signal<> OnUserClicked;

    bool IsInteractable() const noexcept { return _isInteractable; }
    void SetIsInteractable(bool interactable) noexcept { _isInteractable = interactable; }

    virtual void Activate();
    virtual void Deactivate();
    // Activate() or Deactivate(), through the virtual operations.
    void SetActiveState(bool isEnable);

    // A programmatic click: the hook and OnClicked, interactable or not.
    void Click();

    static void Register(Engine::TypeBuilder<BaseButton> type);

protected:
    BaseButton() = default;

    // A subclass's part of an accepted click; empty here.
    virtual void OnButtonClick() {}
    // A press from the engine button.
    void OnButtonClicked();

private:
    bool _isInteractable = true;
};

} // namespace Modules::BaseUI
