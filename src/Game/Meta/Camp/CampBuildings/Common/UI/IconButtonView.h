/*
 * Adds an icon to the ordinary button, with calls to change its sprite, colour and visibility; the
 * image is held weakly, so something else has to own it for the icon to stay.
 */
#pragma once

#include <memory>

#include "Engine/Data/TypeBuilderFwd.h"
#include "Engine/UI/Image.h"
#include "Modules/BaseUI/SimpleButton.h"

namespace Game::Meta {

// A button with an icon image.
class IconButtonView : public Modules::BaseUI::SimpleButton {
public:
    std::shared_ptr<Engine::UI::Image> Icon() const;
    void SetIconColor(Engine::Color color);
    void SetIconSprite(std::shared_ptr<Engine::Sprite> sprite);
    void EnableIcon(bool enable);

    void SetIcon(const std::shared_ptr<Engine::UI::Image>& icon) { _icon = icon; }

    static void Register(Engine::TypeBuilder<IconButtonView> type);

private:
    std::weak_ptr<Engine::UI::Image> _icon;
};

} // namespace Game::Meta
