#pragma once

#include "Engine/Core/Transform.h"
#include "Game/Tweens/PoseTween.h"

// Tweens a scene object's local position, rotation and scale.
class TransformLerp_Tween : public PoseTween<Engine::Transform> {
public:
    static void Register(Engine::TypeBuilder<TransformLerp_Tween> type);
};
