#pragma once

#include <memory>

#include "Engine/Core/Component.h"
#include "Engine/Core/Transform.h"
#include "Engine/Data/TypeBuilderFwd.h"
#include "Engine/Math/Vector3.h"
#include "Engine/Tweens/Tween.h"

namespace Game::Meta {

// The marker's bobbing: a jump up by _offset and back, forever, from where it starts.
class PointerView : public Engine::Component {
public:
    void SetAnimatedTransform(const std::shared_ptr<Engine::Transform>& transform) { _transform = transform; }
    const Engine::Vector3& StartPosition() const noexcept { return _startPosition; }

    static void Register(Engine::TypeBuilder<PointerView> type);

protected:
    void Start() override;

private:
    float _offset = 1.0f;
    std::weak_ptr<Engine::Transform> _transform;
    float _jumpPower = 5.0f;
    float _duration = 0.5f;
    Engine::Vector3 _startPosition{};
    Engine::Tween _tween;
};

} // namespace Game::Meta
