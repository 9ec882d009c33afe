#pragma once

#include <memory>

#include "Engine/Core/RectTransform.h"
#include "Engine/Math/Vector3.h"

namespace Modules::BaseUI {

class UIExtensions {
public:
    // Halfway between the rectangle's bottom-left and top-right world corners.
    static Engine::Vector3 GetWorldCenter(const std::shared_ptr<Engine::RectTransform>& rectTransform);
};

} // namespace Modules::BaseUI
