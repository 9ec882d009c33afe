#pragma once

#include <memory>

#include "Engine/Data/TypeBuilderFwd.h"
#include "Engine/UI/UIEvent.h"
#include "Game/Gameplay/InteractiveObjects/IInteractiveZone.h"
#include "Modules/BaseUI/BaseButton.h"

// A zone with an on-screen button: a click counts only while the player is inside.
class ITouchButton : public IInteractiveZone {
public:
    Engine::UI::UIEvent<> OnTouch_Event;

    // The button's click: while the zone is active, OnTouch_Event, then the kind's reaction.
    void OnTouch();
    // For scene events: the same without the active check.
    void TouchAction();
    virtual void OnTouchButton() {}

    void SetButton(const std::shared_ptr<Modules::BaseUI::BaseButton>& button);

    static void Register(Engine::TypeBuilder<ITouchButton> type);

protected:
    void Awake() override;
    void OnDestroy() override;

private:
    void Subscribe();
    void Unsubscribe();

    std::weak_ptr<Modules::BaseUI::BaseButton> _button;
    std::weak_ptr<Modules::BaseUI::BaseButton> _subscribedButton;
};
