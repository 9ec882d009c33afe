/*
 * Publishes the activator as the shared instance on Awake and, when asked, switches on the logo
 * object wired to it, doing nothing if that object is gone.
 */
#include "Game/Gameplay/Player/UI/LogoAnimationActivator.h"

#include "Engine/Data/TypeRegistration.h"

namespace Game::Gameplay {

static const Engine::TypeRegistration<LogoAnimationActivator> s_type{"Game::Gameplay::LogoAnimationActivator"};

void LogoAnimationActivator::Register(Engine::TypeBuilder<LogoAnimationActivator> type) {
    type.Field("logoAnimation", &LogoAnimationActivator::_logoAnimation);
}

// Stored weakly, so the static does not keep the activator alive.
void LogoAnimationActivator::Awake() { s_instance = std::static_pointer_cast<LogoAnimationActivator>(shared_from_this()); }

void LogoAnimationActivator::Activate() {
    if (auto logo = _logoAnimation.lock()) logo->SetActive(true);
}

} // namespace Game::Gameplay
