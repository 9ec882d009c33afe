#pragma once

#include "Engine/Core/Component.h"
#include "Engine/Data/TypeBuilder.h"

namespace Engine::UI {

// A widget the player operates. It takes input only while its own flag is set, it is active and
// enabled, and the canvas groups above it allow interaction.
class Selectable : public Component {
public:
    bool Interactable() const noexcept { return _interactable; }
    void SetInteractable(bool interactable) noexcept { _interactable = interactable; }
    bool IsInteractable() const;

    static void Register(Engine::TypeBuilder<Selectable> type) {
        type.Field("interactable", &Selectable::_interactable);
    }

private:
    bool _interactable = true;
};

} // namespace Engine::UI
