/*
 * Hands one pointer or drag event to the components of a single object that implement the matching
 * handler interface. The four public calls differ only in the interface and method they pass to a
 * shared template. Parents are consulted for blocking, but the event does not bubble up to them.
 */
#include "Engine/UI/EventSystem.h"

#include <memory>
#include <vector>

#include "Engine/UI/CanvasGroup.h"
#include "Engine/UI/IBeginDragHandler.h"
#include "Engine/UI/IEndDragHandler.h"
#include "Engine/UI/IPointerDownHandler.h"
#include "Engine/UI/IPointerUpHandler.h"

namespace Engine::UI {

namespace {

template <class Handler, class Call>
int Deliver(const Engine::GameObject& target, Call call) {
    // Checked once, before the first handler: a handler that deactivates the object stops later
    // ones only through the per-component test below.
    if (!target.ActiveInHierarchy() || !CanvasGroup::AllowsRaycasts(target)) return 0;
    // A copy of the component list: a handler may add or remove components.
    const std::vector<std::shared_ptr<Component>> components = target.Components();
    int count = 0;
    for (const auto& component : components) {
        auto* handler = dynamic_cast<Handler*>(component.get());
        // Tested just before each call, since an earlier handler may have changed the state. If
        // the first of three handlers disables the second, the first and third run and the result
        // is 2. Components added during delivery are not in the copy and miss this event.
        if (handler == nullptr || !component->IsActiveAndEnabled()) continue;
        call(*handler);
        ++count;
    }
    return count;
}

} // namespace

int EventSystem::PointerDown(const Engine::GameObject& target, const PointerEventData& eventData) {
    return Deliver<IPointerDownHandler>(target, [&](IPointerDownHandler& h) { h.OnPointerDown(eventData); });
}

int EventSystem::PointerUp(const Engine::GameObject& target, const PointerEventData& eventData) {
    return Deliver<IPointerUpHandler>(target, [&](IPointerUpHandler& h) { h.OnPointerUp(eventData); });
}

int EventSystem::BeginDrag(const Engine::GameObject& target, const PointerEventData& eventData) {
    return Deliver<IBeginDragHandler>(target, [&](IBeginDragHandler& h) { h.OnBeginDrag(eventData); });
}

int EventSystem::EndDrag(const Engine::GameObject& target, const PointerEventData& eventData) {
    return Deliver<IEndDragHandler>(target, [&](IEndDragHandler& h) { h.OnEndDrag(eventData); });
}

} // namespace Engine::UI
