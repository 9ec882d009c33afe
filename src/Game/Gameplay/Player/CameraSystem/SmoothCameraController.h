#pragma once

#include "Engine/Core/Component.h"

// The follow camera of the gameplay scene.
class SmoothCameraController : public Engine::Component {};
