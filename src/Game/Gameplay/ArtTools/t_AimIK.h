#pragma once

#include <memory>

#include "Engine/Core/Component.h"
#include "Engine/Core/Transform.h"
#include "Engine/Data/TypeBuilder.h"

// Copies an aim target's local rotation each frame and turns the head to match it about z.
class t_AimIK : public Engine::Component {
public:
    static void Register(Engine::TypeBuilder<t_AimIK> type) {
        type.Field("rotationTarget", &t_AimIK::_rotationTarget).Field("headTarget", &t_AimIK::_headTarget);
    }

protected:
    void Update() override;

private:
    std::weak_ptr<Engine::Transform> _rotationTarget;
    std::weak_ptr<Engine::Transform> _headTarget;
};
