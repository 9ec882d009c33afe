/*
 * Gives the concrete tweens their data keys and type registrations, and holds the few operations
 * that go beyond the shared templates. Most tweens only name their keys here and inherit their
 * behaviour. The UI tweens can also take a new lerp state from another rect and start at once, and
 * the animator component plays a clip chosen by index.
 */
#include <string>

#include "Engine/Core/Log.h"
#include "Engine/Data/TypeRegistration.h"
#include "Game/Tweens/Animator_Tween.h"
#include "Game/Tweens/CanvasGroupAlphaLerp_Tween.h"
#include "Game/Tweens/Decal_Tween.h"
#include "Game/Tweens/ImageColorLerp_Tween.h"
#include "Game/Tweens/LightIntencity_Tween.h"
#include "Game/Tweens/SpriteColorLerp_Tween.h"
#include "Game/Tweens/TextColorLerp_Tween.h"
#include "Game/Tweens/TransformLerp_Tween.h"
#include "Game/Tweens/UISizeDelta_Tween.h"
#include "Game/Tweens/UITransformLerp_Tween.h"

void CanvasGroupAlphaLerp_Tween::Register(Engine::TypeBuilder<CanvasGroupAlphaLerp_Tween> type)
{
    // The strings are the data keys for the owner, the lerp state and the base state, in that
    // order; swapping the last two would reverse the tween.
    RegisterFields(type, "canvasGroup", "alpha_Lerp", "alpha_Base");
}

void Decal_Tween::Register(Engine::TypeBuilder<Decal_Tween> type)
{
    // The data says transparency, but the value goes to the projector's fade factor unchanged,
    // with no inversion.
    RegisterFields(type, "decal", "transparency_Lerp", "transparency_Base");
}

void LightIntencity_Tween::Register(Engine::TypeBuilder<LightIntencity_Tween> type)
{
    RegisterFields(type, "light", "intencity_Lerp", "intencity_Base");
}

void SpriteColorLerp_Tween::Register(Engine::TypeBuilder<SpriteColorLerp_Tween> type)
{
    RegisterFields(type, "sprite", "color_Lerp", "color_Base");
}

// RegisterPalette supplies the two colour keys and the palette's own, so only the owner's key is
// given here.
void ImageColorLerp_Tween::Register(Engine::TypeBuilder<ImageColorLerp_Tween> type) { RegisterPalette(type, "image"); }

void TextColorLerp_Tween::Register(Engine::TypeBuilder<TextColorLerp_Tween> type) { RegisterPalette(type, "text"); }

// The pose keys are fixed in PoseTween, so the scene and UI versions share the same field names.
void TransformLerp_Tween::Register(Engine::TypeBuilder<TransformLerp_Tween> type) { RegisterFields(type); }

void UITransformLerp_Tween::ForceStartTween(const std::shared_ptr<Engine::RectTransform>& newRectTransform)
{
    // Leaving here keeps the stored lerp state and any run under way as they were.
    if (!newRectTransform) {
        Engine::Log::Error("No rect transform to tween toward", this);
        return;
    }
    // The values are copied, so later movement of the given rect does not shift the target. The
    // base state is kept, so a return run still goes to the old base.
    SetLerp({newRectTransform->Position(), newRectTransform->EulerAngles(), newRectTransform->LocalScale()});
    StartTween_ToLerp();
}

void UITransformLerp_Tween::Register(Engine::TypeBuilder<UITransformLerp_Tween> type) { RegisterFields(type); }

std::shared_ptr<Engine::RectTransform> UISizeDelta_Tween::Rect() const { return Target(); }

void UISizeDelta_Tween::SetBaseTransform()
{
    // Without a rect the previously stored size stays.
    if (auto rect = Rect()) _base = rect->SizeDelta();
}

void UISizeDelta_Tween::SetTransformToLerp()
{
    if (auto rect = Rect()) _lerp = rect->SizeDelta();
}

void UISizeDelta_Tween::ForceStartTween(const std::shared_ptr<Engine::RectTransform>& newRectTransform)
{
    if (!newRectTransform) {
        Engine::Log::Error("No rect transform to tween toward", this);
        return;
    }
    // Must be stored before the start, which copies the lerp size as the run's target.
    _lerp = newRectTransform->SizeDelta();
    StartTween_ToLerp();
}

void UISizeDelta_Tween::Register(Engine::TypeBuilder<UISizeDelta_Tween> type)
{
    RegisterFields(type, "transform", "sizeDelta_Lerp", "sizeDelta_Base");
}

void Animator_Tween::ActivateAnimation(int animationIndex)
{
    auto animator = _animator.lock();
    // The range tests come first, so the list is indexed only when the index is valid: with 3
    // clips, index 2 is the last accepted and 3 stops at the second test.
    if (animationIndex < 0 || animationIndex >= static_cast<int>(_clips.size()) || !_clips[animationIndex] || !animator) {
        Engine::Log::Error("No animation " + std::to_string(animationIndex) + " to play (" +
                               std::to_string(_clips.size()) + " clips)",
                           this);
        return;
    }
    animator->Play(_clips[static_cast<std::size_t>(animationIndex)]->Name());
}

void Animator_Tween::Register(Engine::TypeBuilder<Animator_Tween> type)
{
    type.Field("animator", &Animator_Tween::_animator).Field("clips", &Animator_Tween::_clips);
}

// These objects register the types during static initialisation; each string is the name its type
// is registered under.
static const Engine::TypeRegistration<CanvasGroupAlphaLerp_Tween> s_canvasGroupTween{"CanvasGroupAlphaLerp_Tween"};
static const Engine::TypeRegistration<Decal_Tween> s_decalTween{"Decal_Tween"};
static const Engine::TypeRegistration<LightIntencity_Tween> s_lightTween{"LightIntencity_Tween"};
static const Engine::TypeRegistration<SpriteColorLerp_Tween> s_spriteTween{"SpriteColorLerp_Tween"};
static const Engine::TypeRegistration<ImageColorLerp_Tween> s_imageTween{"ImageColorLerp_Tween"};
static const Engine::TypeRegistration<TextColorLerp_Tween> s_textTween{"TextColorLerp_Tween"};
static const Engine::TypeRegistration<TransformLerp_Tween> s_transformTween{"TransformLerp_Tween"};
static const Engine::TypeRegistration<UITransformLerp_Tween> s_uiTransformTween{"UITransformLerp_Tween"};
static const Engine::TypeRegistration<UISizeDelta_Tween> s_sizeTween{"UISizeDelta_Tween"};
static const Engine::TypeRegistration<Animator_Tween> s_animatorTween{"Animator_Tween"};
