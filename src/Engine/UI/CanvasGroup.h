#pragma once

#include "Engine/Core/Component.h"
#include "Engine/Data/TypeBuilderFwd.h"

namespace Engine::UI {

// The alpha and input flags shared by a UI object and its children. Widgets under a group that
// is not interactable take no input; pointers pass through a group that does not block raycasts.
class CanvasGroup : public Component {
public:
    float Alpha() const noexcept { return _alpha; }
    // Held in 0..1, so an overshooting ease cannot leave the range.
    void SetAlpha(float alpha) noexcept { _alpha = alpha < 0.0f ? 0.0f : (alpha > 1.0f ? 1.0f : alpha); }
    bool Interactable() const noexcept { return _interactable; }
    void SetInteractable(bool interactable) noexcept { _interactable = interactable; }
    bool BlocksRaycasts() const noexcept { return _blocksRaycasts; }
    void SetBlocksRaycasts(bool blocks) noexcept { _blocksRaycasts = blocks; }

    // Whether the enabled groups on the object and its parents let its widgets take input.
    static bool AllowsInteraction(const Engine::GameObject& object);
    // Whether the enabled groups on the object and its parents let pointers reach it.
    static bool AllowsRaycasts(const Engine::GameObject& object);

    static void Register(Engine::TypeBuilder<CanvasGroup> type);

private:
    float _alpha = 1.0f;
    bool _interactable = true;
    bool _blocksRaycasts = true;
};

} // namespace Engine::UI
