#pragma once

#include <memory>

#include "Engine/Core/Transform.h"
#include "Engine/Data/TypeBuilderFwd.h"
#include "Engine/Math/Vector3.h"
#include "Plugins/Corvel/Context/Systems/IInitSystem.h"
#include "Plugins/Corvel/Context/Systems/IUpdateSystem.h"

namespace Game::Meta {

// The world marker on the current quest target, with an arrow above the player that turns to
// the target while the target is off screen. Hidden when the context initialises.
class PointerController : public virtual Corvel::Contexts::IInitSystem, public virtual Corvel::Contexts::IUpdateSystem {
public:
    void Init(Corvel::Contexts::IContext& context) override;
    void Update(Corvel::Contexts::IContext& context, float deltaTime) override;

    void Show();
    void Hide();
    // Shows the marker and moves it to the target.
    void SetPoint(const Engine::Vector3& targetPosition);

    bool IsEnabled() const noexcept { return _isEnabled; }
    const Engine::Vector3& TargetPosition() const noexcept { return _targetPosition; }

    void SetPointer(const std::shared_ptr<Engine::Transform>& pointer) { _pointer = pointer; }
    void SetDynamicPointer(const std::shared_ptr<Engine::Transform>& arrow) { _dynamicPointer = arrow; }

    static void Register(Engine::TypeBuilder<PointerController> type);

private:
    void SetPointerActive(bool active);

    std::weak_ptr<Engine::Transform> _pointer;
    std::weak_ptr<Engine::Transform> _dynamicPointer;
    Engine::Vector3 _targetPosition{};
    bool _isEnabled = false;
};

} // namespace Game::Meta
