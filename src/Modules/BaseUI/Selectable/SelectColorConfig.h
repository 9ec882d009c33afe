#pragma once

#include "Engine/Core/Object.h"
#include "Engine/Data/TypeBuilder.h"
#include "Engine/Math/Color.h"

namespace Modules::BaseUI::Selectable {

// The default and selected colours shared by selectable images and texts (a configuration asset).
class SelectColorConfig : public virtual Engine::Object {
public:
    Engine::Color DefaultColor = Engine::Color::White();
    Engine::Color SelectedColor = Engine::Color::White();

    static void Register(Engine::TypeBuilder<SelectColorConfig> type) {
        type.Field("DefaultColor", &SelectColorConfig::DefaultColor).Field("SelectedColor", &SelectColorConfig::SelectedColor);
    }
};

} // namespace Modules::BaseUI::Selectable
