/*
 * Forwards each handle call to the TweenManager service, which decides whether the handle still
 * names a running tween. A default handle has id 0 and returns before the service is looked up, so
 * it can be used without a manager.
 */
#include "Engine/Tweens/Tween.h"

#include "Engine/Core/Runtime.h"
#include "Engine/Tweens/TweenManager.h"

namespace Engine {

namespace {
// Looked up on each call, so no reference to a manager outlives a runtime reset here.
TweenManager& Manager() { return *Runtime::GetService<TweenManager>(); }
} // namespace

bool Tween::IsActive() const { return _id != 0 && Manager().IsActive(*this); }

Tween& Tween::SetEase(Ease ease) {
    if (_id != 0) Manager().SetEase(*this, ease);
    return *this;
}

Tween& Tween::SetLoops(int loops, LoopType loopType) {
    if (_id != 0) Manager().SetLoops(*this, loops, loopType);
    return *this;
}

Tween& Tween::SetUnscaled(bool unscaled) {
    if (_id != 0) Manager().SetUnscaled(*this, unscaled);
    return *this;
}

Tween& Tween::SetLink(const std::shared_ptr<const EngineObject>& object) {
    if (_id != 0) Manager().SetLink(*this, object);
    return *this;
}

Tween& Tween::OnComplete(Action<> callback) {
    if (_id != 0) Manager().SetOnComplete(*this, std::move(callback));
    return *this;
}

void Tween::Kill(bool complete) {
    if (_id != 0) Manager().Kill(*this, complete);
}

Sequence& Sequence::Append(const Tween& tween) {
    if (_id != 0) Runtime::GetService<TweenManager>()->Append(*this, tween);
    return *this;
}

} // namespace Engine
