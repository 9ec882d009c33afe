/*
 * Holds a list of texts and one shared colour config, and overrides the Select and Unselect calls
 * that act on them.
 */
#pragma once

#include <memory>
#include <vector>

#include "Engine/Data/TypeBuilderFwd.h"
#include "Engine/UI/Text.h"
#include "Modules/BaseUI/Selectable/ISelectable.h"
#include "Modules/BaseUI/Selectable/SelectColorConfig.h"

namespace Modules::BaseUI::Selectable {

// Colours texts with the shared config's selected or default colour.
class TextColorSelectable : public ISelectable {
public:
    void Select() override;
    void Unselect() override;

    // Replaces the list and the config together and paints nothing, so the texts keep their
    // present colour until a later call.
    void SetTexts(std::vector<std::weak_ptr<Engine::UI::Text>> texts, std::shared_ptr<SelectColorConfig> config) {
        _texts = std::move(texts);
        _config = std::move(config);
    }

    static void Register(Engine::TypeBuilder<TextColorSelectable> type);

private:
    void Paint(Engine::Color color) const;

    // Weak entries: this list keeps no text alive, and one may expire between calls.
    std::vector<std::weak_ptr<Engine::UI::Text>> _texts;
    std::shared_ptr<SelectColorConfig> _config;
};

} // namespace Modules::BaseUI::Selectable
