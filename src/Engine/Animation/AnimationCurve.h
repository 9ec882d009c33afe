#pragma once

#include <vector>

#include "Engine/Animation/Keyframe.h"
#include "Engine/Data/TypeBuilderFwd.h"

namespace Engine {

// A designer curve of keys in time order, cubic (Hermite) between keys with their tangents, held
// flat before the first key and after the last. No keys gives 0 everywhere. Data: "keys".
struct AnimationCurve {
    std::vector<Keyframe> keys;

    float Evaluate(float time) const;

    static void Register(Engine::TypeBuilder<AnimationCurve> type);
};

} // namespace Engine
