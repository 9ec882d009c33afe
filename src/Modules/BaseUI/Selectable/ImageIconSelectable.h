/*
 * Shows selection by sprite: selecting gives every listed image one icon, and unselecting gives
 * them the other.
 */
#pragma once

#include <memory>
#include <vector>

#include "Engine/Data/TypeBuilderFwd.h"
#include "Engine/Rendering/Sprite.h"
#include "Engine/UI/Image.h"
#include "Modules/BaseUI/Selectable/ISelectable.h"

namespace Modules::BaseUI::Selectable {

// Swaps the images' sprite between a selected and a default icon.
class ImageIconSelectable : public ISelectable {
public:
    void Select() override;
    void Unselect() override;

    void SetImages(std::vector<std::weak_ptr<Engine::UI::Image>> images) { _images = std::move(images); }
    // The selected icon comes first, the reverse of the colour order in
    // ImageColorSelectable::SetManualColors. Both have the same type, so swapped arguments still
    // compile.
    void SetIcons(std::shared_ptr<Engine::Sprite> selectableIcon, std::shared_ptr<Engine::Sprite> defaultIcon) {
        _selectableIcon = std::move(selectableIcon);
        _defaultIcon = std::move(defaultIcon);
    }

    static void Register(Engine::TypeBuilder<ImageIconSelectable> type);

private:
    void Show(const std::shared_ptr<Engine::Sprite>& icon) const;

    std::vector<std::weak_ptr<Engine::UI::Image>> _images;
    // Held by shared ownership, unlike the images, which are only observed.
    std::shared_ptr<Engine::Sprite> _selectableIcon;
    std::shared_ptr<Engine::Sprite> _defaultIcon;
};

} // namespace Modules::BaseUI::Selectable
