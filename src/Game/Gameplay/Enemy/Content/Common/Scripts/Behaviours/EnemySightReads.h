#pragma once

#include <cstdint>
#include <memory>

#include "Engine/Math/LayerMask.h"
#include "Plugins/Corvel/Elements/Variables/IReactiveVariable.h"
#include "Plugins/Corvel/Entities/Internal/TypedValueMap.h"

namespace Engine {
class Transform;
}

namespace Game::Gameplay {

// The values one enemy's sight search reads (head or root transform, visual transform, detect
// mask and radii), kept by a behaviour that searches every frame. They are read again whenever
// the enemy's value map changed since (any add, replace or remove), so the search sees exactly
// what reading them each time would give; the values themselves are always read live.
class EnemySightReads {
private:
    friend class EnemyUseCases;

    const Corvel::Entities::TypedValueMap* _map = nullptr;
    std::uint64_t _version = 0;
    std::shared_ptr<Engine::Transform> _head;
    std::shared_ptr<Engine::Transform> _root;
    std::shared_ptr<Engine::Transform> _visual;
    std::shared_ptr<Corvel::Elements::IReactiveVariable<Engine::LayerMask>> _mask;
    std::shared_ptr<Corvel::Elements::IReactiveVariable<float>> _radius;
    std::shared_ptr<Corvel::Elements::IReactiveVariable<float>> _backRadius;
};

} // namespace Game::Gameplay
