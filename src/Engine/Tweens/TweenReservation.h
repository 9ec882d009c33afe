#pragma once

#include <memory>

namespace Engine {

class TweenManager;

// Room for tweens that its holder may run at once (Tweens::Reserve), on top of the capacity: the
// storage grows when the room is taken, so making those tweens later allocates nothing. The room
// is given back when the reservation is destroyed or reset, and the storage stays for whoever
// reserves next. A reservation made before a runtime reset no longer counts in the new runtime.
// Move-only; a default one holds no room.
class TweenReservation {
public:
    TweenReservation() = default;
    TweenReservation(TweenReservation&& other) noexcept;
    TweenReservation& operator=(TweenReservation&& other) noexcept;
    TweenReservation(const TweenReservation&) = delete;
    TweenReservation& operator=(const TweenReservation&) = delete;
    ~TweenReservation();

    // The tweens this reservation holds room for.
    int Tweens() const noexcept { return _tweens; }
    // Gives the room back now.
    void Reset();

private:
    friend class TweenManager;
    TweenReservation(std::weak_ptr<TweenManager> manager, int tweens) : _manager(std::move(manager)), _tweens(tweens) {}

    std::weak_ptr<TweenManager> _manager;
    int _tweens = 0;
};

} // namespace Engine
