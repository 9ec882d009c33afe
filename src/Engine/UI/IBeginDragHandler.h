#pragma once

#include "Engine/Core/Object.h"
#include "Engine/UI/PointerEventData.h"

namespace Engine::UI {

// A component that reacts when a drag starts on its object.
class IBeginDragHandler : virtual public Engine::Object {
public:
    virtual void OnBeginDrag(const PointerEventData& eventData) = 0;
};

} // namespace Engine::UI
