/*
 * Colours a list of images according to selection, with the colours coming from this object or
 * from a shared asset. Both setters also choose the source, so the last one called decides.
 */
#pragma once

#include <memory>
#include <vector>

#include "Engine/Data/TypeBuilderFwd.h"
#include "Engine/Math/Color.h"
#include "Engine/UI/Image.h"
#include "Modules/BaseUI/Selectable/ISelectable.h"
#include "Modules/BaseUI/Selectable/SelectColorConfig.h"

namespace Modules::BaseUI::Selectable {

// Tints images with the selected or default colour: its own colours when _useManual, else the
// shared config's.
class ImageColorSelectable : public ISelectable {
public:
    void Select() override;
    void Unselect() override;

    void SetImages(std::vector<std::weak_ptr<Engine::UI::Image>> images) { _images = std::move(images); }
    // Takes effect at the next Select or Unselect; nothing is repainted here.
    void SetManualColors(Engine::Color defaultColor, Engine::Color selectedColor) {
        _useManual = true;
        _defaultColor = defaultColor;
        _selectedColor = selectedColor;
    }
    void SetConfig(std::shared_ptr<SelectColorConfig> config) {
        _useManual = false;
        _config = std::move(config);
    }

    static void Register(Engine::TypeBuilder<ImageColorSelectable> type);

private:
    // Receives both candidates, the manual colour and the config member to read, and picks one by
    // _useManual.
    void Paint(Engine::Color manual, Engine::Color SelectColorConfig::*configured) const;

    std::vector<std::weak_ptr<Engine::UI::Image>> _images;
    bool _useManual = false;
    Engine::Color _defaultColor = Engine::Color::White();
    Engine::Color _selectedColor = Engine::Color::White();
    // Needed only while _useManual is false.
    std::shared_ptr<SelectColorConfig> _config;
};

} // namespace Modules::BaseUI::Selectable
