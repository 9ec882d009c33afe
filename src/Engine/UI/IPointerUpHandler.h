#pragma once

#include "Engine/Core/Object.h"
#include "Engine/UI/PointerEventData.h"

namespace Engine::UI {

// A component that reacts when a pointer that went down on its object goes up.
class IPointerUpHandler : virtual public Engine::Object {
public:
    virtual void OnPointerUp(const PointerEventData& eventData) = 0;
};

} // namespace Engine::UI
