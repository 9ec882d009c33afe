/*
 * Forwards each static call to the TweenManager service of the current runtime and returns what
 * the manager gives back. It holds no state of its own, so handles, counts and reservations all
 * belong to that manager.
 */
#include "Engine/Tweens/Tweens.h"

#include "Engine/Core/Runtime.h"
#include "Engine/Tweens/TweenManager.h"

namespace Engine {

namespace {
// Looked up on each call instead of being kept, so calls after a runtime reset reach the new
// runtime's manager. The result is dereferenced unchecked, so the service must exist before the
// first call here.
TweenManager& Manager() { return *Runtime::GetService<TweenManager>(); }
} // namespace

void Tweens::SetTweensCapacity(int tweens, int sequences) { Manager().SetCapacity(tweens, sequences); }

TweenReservation Tweens::Reserve(int tweens) { return Manager().Reserve(tweens); }

Tween Tweens::To(Func<float> getter, Action<float> setter, float endValue, float duration) {
    return Manager().To(std::move(getter), std::move(setter), endValue, duration);
}

Tween Tweens::Fade(const std::shared_ptr<UI::CanvasGroup>& group, float endAlpha, float duration) {
    return Manager().Fade(group, endAlpha, duration);
}

Tween Tweens::Fade(const std::shared_ptr<UI::Image>& image, float endAlpha, float duration) {
    return Manager().Fade(image, endAlpha, duration);
}

Tween Tweens::ColorTo(const std::shared_ptr<UI::Image>& image, Color endColor, float duration) {
    return Manager().ColorTo(image, endColor, duration);
}

Tween Tweens::Scale(const std::shared_ptr<Transform>& transform, Vector3 endScale, float duration) {
    return Manager().Scale(transform, endScale, duration);
}

Tween Tweens::Scale(const std::shared_ptr<Transform>& transform, float endScale, float duration) {
    // The one number fills all three axes, z included: 1.5 becomes (1.5, 1.5, 1.5).
    return Manager().Scale(transform, Vector3(endScale, endScale, endScale), duration);
}

Sequence Tweens::CreateSequence() { return Manager().CreateSequence(); }

void Tweens::KillAll() { Manager().KillAll(); }

int Tweens::ActiveTweens() { return Manager().ActiveTweens(); }

int Tweens::ActiveSequences() { return Manager().ActiveSequences(); }

} // namespace Engine
