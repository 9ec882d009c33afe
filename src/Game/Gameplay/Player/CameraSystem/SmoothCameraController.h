#pragma once

#include "Engine/Core/Object.h"

// The follow camera of the gameplay scene.
class SmoothCameraController : public virtual Engine::Object {};
