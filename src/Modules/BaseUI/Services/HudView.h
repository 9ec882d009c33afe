#pragma once

#include "Modules/BaseUI/BaseUIView.h"
#include "Modules/BaseUI/Services/HudType.h"

namespace Modules::BaseUI {

// A HUD panel that the HUD service opens and closes by its type (not the battle HUD).
class HudView : public BaseUIView {
public:
    HudType Type() const noexcept { return _type; }
    void SetType(HudType type) noexcept { _type = type; }

    static void Register(Engine::TypeBuilder<HudView> type);

private:
    HudType _type = HudType::None;
};

} // namespace Modules::BaseUI
