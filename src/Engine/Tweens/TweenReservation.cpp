#include "Engine/Tweens/TweenReservation.h"

#include <utility>

#include "Engine/Tweens/TweenManager.h"

namespace Engine {

TweenReservation::TweenReservation(TweenReservation&& other) noexcept
    : _manager(std::move(other._manager)), _tweens(std::exchange(other._tweens, 0)) {}

TweenReservation& TweenReservation::operator=(TweenReservation&& other) noexcept {
    if (this != &other) {
        Reset();
        _manager = std::move(other._manager);
        _tweens = std::exchange(other._tweens, 0);
    }
    return *this;
}

TweenReservation::~TweenReservation() { Reset(); }

// A manager being destroyed (its runtime reset) no longer locks, so nothing reaches it then.
void TweenReservation::Reset() {
    if (auto manager = _manager.lock()) manager->Release(_tweens);
    _manager.reset();
    _tweens = 0;
}

} // namespace Engine
