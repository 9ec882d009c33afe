/*
 * Keeps weak references to a group of scene objects and one outline, with separate switches for
 * showing and for track points.
 */
#pragma once

#include <memory>
#include <vector>

#include "Engine/Core/Component.h"
#include "Engine/Core/GameObject.h"
#include "Engine/Data/TypeBuilderFwd.h"
#include "Engine/Rendering/Outline.h"

namespace Game::Meta {

// The item piles beside the infirmary and their highlight, which a quest switches on.
class InfirmaryTrashInventories : public Engine::Component {
public:
    void Show();
    void Hide();
    void ActivateTrackPoints();
    void DeactivateTrackPoints();

    // Replaces the whole list instead of adding to it. Entries are weak, so a destroyed pile stays
    // as an expired entry that locks to null.
    void SetInventories(std::vector<std::weak_ptr<Engine::GameObject>> piles) { _inventories = std::move(piles); }
    void SetOutline(const std::shared_ptr<Engine::Rendering::Outline>& outline) { _outline = outline; }

    static void Register(Engine::TypeBuilder<InfirmaryTrashInventories> type);

private:
    std::vector<std::weak_ptr<Engine::GameObject>> _inventories;
    std::weak_ptr<Engine::Rendering::Outline> _outline;
};

} // namespace Game::Meta
