/*
 * Tints an image and brings it back with a two-step tween sequence whose target, durations and
 * colours come from the registered fields.
 */
#include "Game/Gameplay/Player/UI/BlinkEffectComponent.h"

#include "Engine/Core/GameObject.h"
#include "Engine/Data/TypeRegistration.h"
#include "Engine/Tweens/Sequence.h"
#include "Engine/Tweens/Tweens.h"

namespace Game::Gameplay::UI {

static const Engine::TypeRegistration<BlinkEffectComponent> s_type{"Game::Gameplay::UI::BlinkEffectComponent"};

void BlinkEffectComponent::Register(Engine::TypeBuilder<BlinkEffectComponent> type) {
    type.Field("TargetImage", &BlinkEffectComponent::TargetImage)
        .Field("ShowDuration", &BlinkEffectComponent::ShowDuration)
        .Field("HideDuration", &BlinkEffectComponent::HideDuration)
        .Field("OriginalColor", &BlinkEffectComponent::OriginalColor)
        .Field("BlinkColor", &BlinkEffectComponent::BlinkColor);
}

void BlinkEffectComponent::ShowBlinkEffect() {
    const auto image = TargetImage.lock();
    if (!image) return;
    Engine::Sequence sequence = Engine::Tweens::CreateSequence();
    // Appended steps run one after the other: with the default durations 0.2 for the tint and 0.3
    // for the return, 0.5 in all. The return goes to OriginalColor, not to the colour the image
    // had before.
    sequence.Append(Engine::Tweens::ColorTo(image, BlinkColor, ShowDuration).SetEase(Engine::Ease::Linear));
    sequence.Append(Engine::Tweens::ColorTo(image, OriginalColor, HideDuration).SetEase(Engine::Ease::Linear));
    // The link is to this component's own object, not to the image's.
    sequence.SetLink(GameObject());
}

} // namespace Game::Gameplay::UI
