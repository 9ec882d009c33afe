#pragma once

#include "Engine/Core/GameObject.h"
#include "Engine/UI/PointerEventData.h"

namespace Engine::UI {

// Delivers pointer and drag events to a UI object: every active and enabled handler component on
// it, in component order. Nothing is delivered while the object is inactive or a canvas group
// above it does not block raycasts. Returns how many handlers ran. (The window's hit test calls
// these; headless, tests do.)
class EventSystem {
public:
    static int PointerDown(const Engine::GameObject& target, const PointerEventData& eventData = {});
    static int PointerUp(const Engine::GameObject& target, const PointerEventData& eventData = {});
    static int BeginDrag(const Engine::GameObject& target, const PointerEventData& eventData = {});
    static int EndDrag(const Engine::GameObject& target, const PointerEventData& eventData = {});
};

} // namespace Engine::UI
