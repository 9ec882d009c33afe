/*
 * Keeps a count of forced rebuilds per rectangle in a service fetched from the runtime on each
 * call.
 */
#include "Engine/UI/LayoutRebuilder.h"

#include <unordered_map>

#include "Engine/Core/RectTransform.h"
#include "Engine/Core/Runtime.h"

namespace Engine::UI {

namespace {

struct LayoutRebuilds {
    // Keyed by address for lookup alone: the pointer is not followed and does not keep the
    // rectangle alive.
    std::unordered_map<const RectTransform*, int> counts;
};

LayoutRebuilds& State() { return *Runtime::GetService<LayoutRebuilds>(); }

} // namespace

void LayoutRebuilder::ForceRebuildLayoutImmediate(const std::shared_ptr<RectTransform>& layoutRoot) {
    if (layoutRoot) ++State().counts[layoutRoot.get()];
}

int LayoutRebuilder::RebuildCount(const std::shared_ptr<RectTransform>& layoutRoot) {
    const auto& counts = State().counts;
    // A null root is not counted above, so asking for it gives 0.
    const auto found = counts.find(layoutRoot.get());
    return found == counts.end() ? 0 : found->second;
}

} // namespace Engine::UI
