#include "Engine/Rendering/Sprite.h"

#include "Engine/Data/TypeRegistration.h"

static const Engine::TypeRegistration<Engine::Sprite> s_type{"Engine::Sprite"};
