#pragma once

namespace Engine::Animation {

// How a transition condition tests its parameter, by the number data stores. If / IfNot read a
// bool or trigger; Greater / Less a float or int; Equals / NotEqual an int.
enum class AnimatorConditionMode { If = 1, IfNot = 2, Greater = 3, Less = 4, Equals = 6, NotEqual = 7 };

} // namespace Engine::Animation
