#pragma once

#include <memory>

#include "Engine/Core/Component.h"
#include "Engine/Core/Signal.h"
#include "Engine/Core/Transform.h"
#include "Engine/Data/TypeBuilderFwd.h"
#include "Engine/UI/UIEvent.h"

namespace Game::Gameplay::CheckPoints {

// A level's check point: reached in play (ActivateCheckPoint, bound to a trigger's event) it is
// stored and saved; completed when the level resumes at or after it, it switches its object off
// and raises its save-setup event, whose bound appliers bring the level into that state.
class CheckPoint : public Engine::Component {
public:
    Engine::Signal<const std::shared_ptr<CheckPoint>&> OnCheckPointActivated;

    // Where the squad is placed.
    std::shared_ptr<Engine::Transform> Point() const { return _point.lock(); }
    bool IsActivated() const noexcept { return _isActivated; }

    // No once-only guard: each call stores and saves again.
    void ActivateCheckPoint();
    void DeactivateCheckPoint() { _isActivated = false; }
    void OnComplete();

    Engine::UI::UIEvent<>& OnSaveSetup() noexcept { return _onSaveSetup; }
    void SetPoint(const std::shared_ptr<Engine::Transform>& point) { _point = point; }

    static void Register(Engine::TypeBuilder<CheckPoint> type);

private:
    std::weak_ptr<Engine::Transform> _point;
    bool _isActivated = false;
    Engine::UI::UIEvent<> _onSaveSetup;
};

} // namespace Game::Gameplay::CheckPoints
