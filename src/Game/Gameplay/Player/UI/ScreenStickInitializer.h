#pragma once

#include <memory>

#include "Engine/Core/Component.h"
#include "Engine/Data/TypeBuilderFwd.h"
#include "Engine/Input/OnScreenStick.h"
#include "Engine/Tasks/Routine.h"

namespace Game::Gameplay {

// On every enable, 0.2 s of game time later, makes the stick's knob follow the finger's exact
// position around its fixed centre.
class ScreenStickInitializer : public Engine::Component {
public:
    static constexpr float DELAY = 0.2f;

    void SetStick(const std::shared_ptr<Engine::Input::OnScreenStick>& stick) { _stick = stick; }

    static void Register(Engine::TypeBuilder<ScreenStickInitializer> type);

protected:
    void OnEnable() override;

private:
    Engine::Routine SetMode();

    std::weak_ptr<Engine::Input::OnScreenStick> _stick;
};

} // namespace Game::Gameplay
