#pragma once

#include <memory>

#include "Engine/Core/Delegate.h"
#include "Engine/Math/Color.h"
#include "Engine/Math/Vector3.h"
#include "Engine/Tweens/Ease.h"
#include "Engine/Tweens/Sequence.h"
#include "Engine/Tweens/Tween.h"
#include "Engine/Tweens/TweenReservation.h"

namespace Engine {

class Transform;
namespace UI {
class CanvasGroup;
class Image;
} // namespace UI

// Making tweens. A tween reads its start value when it first ticks, runs `duration` seconds of
// game time (SetUnscaled: real time) with the default ease unless SetEase says otherwise, sets
// the end value exactly when it completes, runs its completion and is gone. A tween whose target
// is destroyed is killed without its completion. A missing target or callback logs an error
// and gives no tween. A duration of 0 or less completes at the next tween phase.
class Tweens {
public:
    static constexpr Ease DEFAULT_EASE = Ease::OutQuad;

    // Reserves storage for this many tweens and sequences running at once (start-up).
    static void SetTweensCapacity(int tweens, int sequences);
    // Room for this many more tweens at once while the reservation lives: whoever knows, when it
    // is made, how many tweens it may run (one per enemy that screams) takes it then.
    static TweenReservation Reserve(int tweens);

    // A float read through the getter and written through the setter.
    static Tween To(Func<float> getter, Action<float> setter, float endValue, float duration);
    // The group's alpha, or the alpha of the image's colour.
    static Tween Fade(const std::shared_ptr<UI::CanvasGroup>& group, float endAlpha, float duration);
    static Tween Fade(const std::shared_ptr<UI::Image>& image, float endAlpha, float duration);
    static Tween ColorTo(const std::shared_ptr<UI::Image>& image, Color endColor, float duration);
    // The local scale; the float form scales uniformly.
    static Tween Scale(const std::shared_ptr<Transform>& transform, Vector3 endScale, float duration);
    static Tween Scale(const std::shared_ptr<Transform>& transform, float endScale, float duration);
    static Sequence CreateSequence();

    // Kills every tween and sequence without completing them.
    static void KillAll();
    // Running tweens (sequences not counted) and sequences.
    static int ActiveTweens();
    static int ActiveSequences();
};

} // namespace Engine
