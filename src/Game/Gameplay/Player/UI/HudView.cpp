#include "Game/Gameplay/Player/UI/HudView.h"

#include "Engine/Data/TypeRegistration.h"
#include "Game/Gameplay/Player/UI/JoystickView.h"

namespace Game::Gameplay {

static const Engine::TypeRegistration<HudView> s_type{"Game::Gameplay::HudView"};
static const Engine::TypeRegistration<JoystickView> s_joystick{"Game::Gameplay::JoystickView"};

} // namespace Game::Gameplay
