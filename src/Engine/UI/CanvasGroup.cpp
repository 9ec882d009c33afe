/*
 * Answers whether an object may take input or be hit by pointers, by walking from it up through
 * its parents and testing the enabled canvas groups on the way. It also registers the canvas group
 * and canvas types with their data fields.
 */
#include "Engine/UI/CanvasGroup.h"

#include "Engine/Core/Transform.h"
#include "Engine/Data/TypeRegistration.h"
#include "Engine/UI/Canvas.h"

namespace Engine::UI {

namespace {

// Stops at the first enabled group that fails the check, so one refusing ancestor outweighs any
// nearer group that agrees. With no groups at all the answer is true.
template <class Check>
bool AllGroups(const Engine::GameObject& object, Check check) {
    for (auto transform = object.Transform(); transform; transform = transform->Parent()) {
        auto owner = transform->GameObject();
        if (!owner) break;
        for (const auto& component : owner->Components()) {
            auto* group = dynamic_cast<const CanvasGroup*>(component.get());
            // A disabled group is skipped as if it were absent, so it cannot block its children.
            if (group != nullptr && group->Enabled() && !check(*group)) return false;
        }
    }
    return true;
}

} // namespace

bool CanvasGroup::AllowsInteraction(const Engine::GameObject& object) {
    return AllGroups(object, [](const CanvasGroup& g) { return g.Interactable(); });
}

bool CanvasGroup::AllowsRaycasts(const Engine::GameObject& object) {
    return AllGroups(object, [](const CanvasGroup& g) { return g.BlocksRaycasts(); });
}

void CanvasGroup::Register(Engine::TypeBuilder<CanvasGroup> type) {
    type.Field("alpha", &CanvasGroup::_alpha)
        .Field("interactable", &CanvasGroup::_interactable)
        .Field("blocksRaycasts", &CanvasGroup::_blocksRaycasts);
}

static const Engine::TypeRegistration<CanvasGroup> s_canvasGroup{"Engine::UI::CanvasGroup"};
// Canvas is registered here because its own code is all inline in its header.
static const Engine::TypeRegistration<Canvas> s_canvas{"Engine::UI::Canvas"};

} // namespace Engine::UI
