#pragma once

#include <memory>

namespace Engine {
class RectTransform;
} // namespace Engine

namespace Engine::UI {

// Lays a container's children out again at once instead of at the end of the frame. Headless
// there is no layout to compute: each call is counted per rectangle, which is what tests read.
// The counts are a runtime service, so Runtime::Reset clears them.
class LayoutRebuilder {
public:
    static void ForceRebuildLayoutImmediate(const std::shared_ptr<RectTransform>& layoutRoot);
    static int RebuildCount(const std::shared_ptr<RectTransform>& layoutRoot);
};

} // namespace Engine::UI
