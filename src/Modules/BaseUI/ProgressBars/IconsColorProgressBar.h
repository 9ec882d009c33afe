#pragma once

#include <memory>
#include <vector>

#include "Engine/Math/Color.h"
#include "Engine/UI/Image.h"
#include "Modules/BaseUI/BaseUIView.h"

namespace Modules::BaseUI {

// A count shown as a row of icons: the first `amount` in the fill colour, the rest empty.
class IconsColorProgressBar : public BaseUIView {
public:
    void SetProgress(int amount);

    void SetIcons(std::vector<std::weak_ptr<Engine::UI::Image>> icons, Engine::Color fillColor, Engine::Color emptyColor) {
        _icons = std::move(icons);
        _fillColor = fillColor;
        _emptyColor = emptyColor;
    }

    static void Register(Engine::TypeBuilder<IconsColorProgressBar> type);

private:
    Engine::Color _fillColor;
    Engine::Color _emptyColor;
    std::vector<std::weak_ptr<Engine::UI::Image>> _icons;
};

} // namespace Modules::BaseUI
