#pragma once

#include "Engine/Core/Object.h"
#include "Engine/UI/PointerEventData.h"

namespace Engine::UI {

// A component that reacts when a pointer goes down on its object.
class IPointerDownHandler : virtual public Engine::Object {
public:
    virtual void OnPointerDown(const PointerEventData& eventData) = 0;
};

} // namespace Engine::UI
