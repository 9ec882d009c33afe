#pragma once

#include "Engine/Core/Object.h"

// The blur view shown behind UI windows.
class BlurForImageUIView : public virtual Engine::Object {};
