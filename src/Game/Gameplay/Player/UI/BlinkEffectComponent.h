#pragma once

#include <memory>

#include "Engine/Core/Component.h"
#include "Engine/Data/TypeBuilderFwd.h"
#include "Engine/Math/Color.h"
#include "Engine/UI/Image.h"

namespace Game::Gameplay::UI {

// A short tint of an image: to BlinkColor, then back to OriginalColor.
class BlinkEffectComponent : public Engine::Component {
public:
    std::weak_ptr<Engine::UI::Image> TargetImage;
    float ShowDuration = 0.2f;
    float HideDuration = 0.3f;
    Engine::Color OriginalColor{1.0f, 1.0f, 1.0f, 1.0f};
    Engine::Color BlinkColor{1.0f, 1.0f, 1.0f, 1.0f};

    // Each call starts a new sequence tied to the component's object; running ones go on.
    void ShowBlinkEffect();

    static void Register(Engine::TypeBuilder<BlinkEffectComponent> type);
};

} // namespace Game::Gameplay::UI
