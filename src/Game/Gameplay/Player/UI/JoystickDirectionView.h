#pragma once

#include <memory>

#include "Engine/Core/Component.h"
#include "Engine/Core/RectTransform.h"
#include "Engine/Data/TypeBuilderFwd.h"

// An arrow that points from a stick's centre toward its knob, turned about z every frame.
class JoystickDirectionView : public Engine::Component {
public:
    // The z angle in degrees for a knob and a centre in world space.
    static float Angle(float stickX, float stickY, float centerX, float centerY);

    void SetTransforms(const std::shared_ptr<Engine::RectTransform>& stick, const std::shared_ptr<Engine::RectTransform>& center,
                       const std::shared_ptr<Engine::RectTransform>& target) {
        _stickTransform = stick;
        _centerTransform = center;
        _targetTransform = target;
    }

    static void Register(Engine::TypeBuilder<JoystickDirectionView> type);

protected:
    void Update() override;

private:
    std::weak_ptr<Engine::RectTransform> _stickTransform;
    std::weak_ptr<Engine::RectTransform> _centerTransform;
    std::weak_ptr<Engine::RectTransform> _targetTransform;
};
