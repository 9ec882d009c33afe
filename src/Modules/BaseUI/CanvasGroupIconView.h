#pragma once

#include <memory>

#include "Engine/Rendering/Sprite.h"
#include "Engine/UI/Image.h"
#include "Modules/BaseUI/CanvasGroupUIView.h"

namespace Modules::BaseUI {

// A canvas-group view with an icon.
class CanvasGroupIconView : public CanvasGroupUIView {
public:
    void SetIcon(const std::shared_ptr<Engine::Sprite>& sprite);

    void SetIconImage(const std::shared_ptr<Engine::UI::Image>& image) { _icon = image; }

    static void Register(Engine::TypeBuilder<CanvasGroupIconView> type);

private:
    std::weak_ptr<Engine::UI::Image> _icon;
};

} // namespace Modules::BaseUI
