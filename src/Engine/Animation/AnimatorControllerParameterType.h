#pragma once

namespace Engine::Animation {

// The kind of an animator parameter, by the number data stores.
enum class AnimatorControllerParameterType { Float = 1, Int = 3, Bool = 4, Trigger = 9 };

} // namespace Engine::Animation
