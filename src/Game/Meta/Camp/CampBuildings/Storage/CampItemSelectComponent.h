/*
 * Keeps what a card's selected and unselected looks need: its texts and image, held weakly, and
 * two colours.
 */
#pragma once

#include <memory>
#include <vector>

#include "Engine/Data/TypeBuilderFwd.h"
#include "Engine/Math/Color.h"
#include "Engine/UI/Image.h"
#include "Engine/UI/Text.h"
#include "Modules/BaseUI/Selectable/ISelectable.h"

namespace Game::Meta {

// A storage card's highlight: its texts recoloured and a selection image.
class CampItemSelectComponent : public virtual Modules::BaseUI::Selectable::ISelectable {
public:
    void Select() override;
    void Unselect() override;

    void Wire(std::vector<std::weak_ptr<Engine::UI::Text>> texts, const std::shared_ptr<Engine::UI::Image>& selectImage,
              Engine::Color defaultColor, Engine::Color selectedColor) {
        // The list is taken by value and moved, so a caller can hand it over without a copy; it
        // replaces the earlier list.
        _texts = std::move(texts);
        _selectImage = selectImage;
        _defaultColor = defaultColor;
        _selectedColor = selectedColor;
    }

    static void Register(Engine::TypeBuilder<CampItemSelectComponent> type);

private:
    std::vector<std::weak_ptr<Engine::UI::Text>> _texts;
    std::weak_ptr<Engine::UI::Image> _selectImage;
    // Both colours start as opaque white, so selection cannot change the text colour until
    // different ones are set.
    Engine::Color _defaultColor{1.0f, 1.0f, 1.0f, 1.0f};
    Engine::Color _selectedColor{1.0f, 1.0f, 1.0f, 1.0f};
};

} // namespace Game::Meta
