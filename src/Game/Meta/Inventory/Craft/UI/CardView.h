/*
 * Sets a card's text and icon through weak references to its two UI parts.
 */
#pragma once

#include <memory>
#include <string>

#include "Engine/Data/TypeBuilderFwd.h"
#include "Engine/UI/Image.h"
#include "Engine/UI/Text.h"
#include "Modules/BaseUI/BaseUIView.h"

namespace Game::Meta {

// A card with a text and an icon.
class CardView : public Modules::BaseUI::BaseUIView {
public:
    void SetIcon(std::shared_ptr<Engine::Sprite> sprite);
    void SetText(const std::string& text);

    // Null when no text part is wired or it is already destroyed, so the result has to be tested
    // before use.
    std::shared_ptr<Engine::UI::Text> Text() const { return _text.lock(); }

    static void Register(Engine::TypeBuilder<CardView> type);

private:
    std::weak_ptr<Engine::UI::Text> _text;
    std::weak_ptr<Engine::UI::Image> _icon;
};

} // namespace Game::Meta
