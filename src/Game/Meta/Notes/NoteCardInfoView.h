/*
 * Shows one note through four widgets that are held weakly, so a destroyed widget drops its update
 * instead of being kept alive. The icon goes through a setter, while the three texts are public
 * for the journal's presenter to fill.
 */
#pragma once

#include <memory>

#include "Engine/Data/TypeBuilderFwd.h"
#include "Engine/Rendering/Sprite.h"
#include "Engine/UI/Image.h"
#include "Engine/UI/Text.h"
#include "Modules/BaseUI/BaseUIView.h"

namespace Game::Meta {

// The journal's panel of the selected note: picture, title, place and text.
class NoteCardInfoView : public Modules::BaseUI::BaseUIView {
public:
    std::weak_ptr<Engine::UI::Text> ContentText;
    std::weak_ptr<Engine::UI::Text> PlaceText;
    std::weak_ptr<Engine::UI::Text> NameText;

    void SetIcon(const std::shared_ptr<Engine::Sprite>& icon);
    void SetIconImage(const std::shared_ptr<Engine::UI::Image>& image) { _icon = image; }

    static void Register(Engine::TypeBuilder<NoteCardInfoView> type);

private:
    std::weak_ptr<Engine::UI::Image> _icon;
};

} // namespace Game::Meta
