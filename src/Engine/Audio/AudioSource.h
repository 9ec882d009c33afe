#pragma once

#include "Engine/Core/Component.h"

namespace Engine::Audio {

// Plays sounds at a scene object.
class AudioSource : public Engine::Component {};

} // namespace Engine::Audio
