#pragma once

#include <memory>

#include "Engine/Core/Transform.h"
#include "Engine/Data/TypeBuilderFwd.h"

namespace Game::Meta {

// A configurable part of other components' data: shows or hides the quest pointer on a point.
class PointerComponent {
public:
    void Show();
    void Hide();

    void SetUsePointer(bool use) noexcept { _usePointer = use; }
    void SetPointerPoint(const std::shared_ptr<Engine::Transform>& point) { _pointerPoint = point; }

    static void Register(Engine::TypeBuilder<PointerComponent> type);

private:
    bool _usePointer = false;
    std::weak_ptr<Engine::Transform> _pointerPoint;
};

} // namespace Game::Meta
