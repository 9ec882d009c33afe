#pragma once

#include "Engine/UI/Selectable.h"
#include "Engine/UI/UIEvent.h"

namespace Engine::UI {

// A push button. `onClick` holds the listeners configured in data and those added at run time.
class Button : public Selectable {
public:
    UIEvent<>& OnClick() noexcept { return _onClick; }

    // A press by the player: raises the click only while the button takes input. Returns whether
    // it did. (Tests and the window's pointer dispatch press through here.)
    bool Click();

    static void Register(Engine::TypeBuilder<Button> type);

private:
    UIEvent<> _onClick;
};

} // namespace Engine::UI
