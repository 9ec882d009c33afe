#pragma once

#include "Engine/Core/Object.h"
#include "Engine/UI/PointerEventData.h"

namespace Engine::UI {

// A component that reacts when a drag on its object ends.
class IEndDragHandler : virtual public Engine::Object {
public:
    virtual void OnEndDrag(const PointerEventData& eventData) = 0;
};

} // namespace Engine::UI
