/*
 * Adds a replaceable sprite to a lockable view; showing, hiding and locking are inherited
 * unchanged.
 */
#pragma once

#include <memory>

#include "Engine/Rendering/Sprite.h"
#include "Engine/UI/Image.h"
#include "Modules/BaseUI/LockedUIView.h"

namespace Modules::BaseUI {

// A lockable view with an icon.
class ImageUIView : public LockedUIView {
public:
    void SetIcon(const std::shared_ptr<Engine::Sprite>& sprite);

    void SetIconImage(const std::shared_ptr<Engine::UI::Image>& image) { _icon = image; }

    static void Register(Engine::TypeBuilder<ImageUIView> type);

private:
    // Weak, so the view does not keep the image alive.
    std::weak_ptr<Engine::UI::Image> _icon;
};

} // namespace Modules::BaseUI
