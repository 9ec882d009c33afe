/*
 * Shows selection by size, writing the scale at once with no tween.
 */
#pragma once

#include <memory>

#include "Engine/Core/Transform.h"
#include "Engine/Data/TypeBuilderFwd.h"
#include "Modules/BaseUI/Selectable/ISelectable.h"

namespace Modules::BaseUI::Selectable {

// Sets a uniform local scale: the selected one or the default one.
class ScaleSelectable : public ISelectable {
public:
    void Select() override;
    void Unselect() override;

    // Stores the values only; the transform changes at the next Select or Unselect.
    void SetTransform(const std::shared_ptr<Engine::Transform>& transform, float defaultScale, float selectedScale) {
        _rectTransform = transform;
        _defaultScale = defaultScale;
        _selectedScale = selectedScale;
    }

    static void Register(Engine::TypeBuilder<ScaleSelectable> type);

private:
    std::weak_ptr<Engine::Transform> _rectTransform;
    // Both scales start at 1, so selection makes no visible difference until one is changed.
    float _defaultScale = 1.0f;
    float _selectedScale = 1.0f;
};

} // namespace Modules::BaseUI::Selectable
