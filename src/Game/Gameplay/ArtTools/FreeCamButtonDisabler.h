#pragma once

#include "Engine/Core/Component.h"
#include "Engine/Data/TypeBuilder.h"

// Marks the free camera's buttons in scene data; it does nothing by itself.
class FreeCamButtonDisabler : public Engine::Component {
public:
    static void Register(Engine::TypeBuilder<FreeCamButtonDisabler>) {}
};
