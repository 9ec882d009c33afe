#pragma once

#include <memory>

#include "Engine/Core/Component.h"
#include "Engine/Core/GameObject.h"
#include "Engine/Data/TypeBuilderFwd.h"

namespace Game::Gameplay {

// Switches the scene's logo animation on when the logo loading task asks. The last created
// activator is the Instance.
class LogoAnimationActivator : public Engine::Component {
public:
    // None once the activator is destroyed.
    static std::shared_ptr<LogoAnimationActivator> Instance() {
        return Engine::AliveOrNull(s_instance);
    }
    static void SetInstance(const std::shared_ptr<LogoAnimationActivator>& instance) { s_instance = instance; }

    void Activate();

    void SetLogoAnimation(const std::shared_ptr<Engine::GameObject>& logoAnimation) { _logoAnimation = logoAnimation; }

    static void Register(Engine::TypeBuilder<LogoAnimationActivator> type);

protected:
    void Awake() override;

private:
    std::weak_ptr<Engine::GameObject> _logoAnimation;

    static inline std::weak_ptr<LogoAnimationActivator> s_instance;
};

} // namespace Game::Gameplay
