#pragma once

#include "Modules/BaseUI/FadeScaleUIView.h"
#include "Modules/BaseUI/Services/MenuType.h"

namespace Modules::BaseUI {

// A fading menu that the menu service stacks by its type.
class MenuView : public FadeScaleUIView {
public:
    MenuType Type() const noexcept { return _type; }
    void SetType(MenuType type) noexcept { _type = type; }

    static void Register(Engine::TypeBuilder<MenuView> type);

private:
    MenuType _type = MenuType::None;
};

} // namespace Modules::BaseUI
