#pragma once

#include "Modules/BaseUI/BaseUIView.h"

namespace Game::Gameplay {

// The battle HUD view.
class HudView : public Modules::BaseUI::BaseUIView {
public:
    // Hides the whole HUD at once, without a fade.
    virtual void HideAllImmediately() { Modules::BaseUI::BaseUIView::Hide(); }
    void Hide() override { HideAllImmediately(); }
};

} // namespace Game::Gameplay
