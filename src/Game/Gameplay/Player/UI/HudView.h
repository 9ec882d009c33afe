#pragma once

#include "Engine/Data/TypeBuilder.h"
#include "Modules/BaseUI/BaseUIView.h"

namespace Game::Gameplay {

// The battle HUD view (game key 12). Its parts come with the HUD; until then hiding and showing
// all of it switches the view itself.
class HudView : public Modules::BaseUI::BaseUIView {
public:
    // Hides the whole HUD at once, without a fade.
    virtual void HideAllImmediately() { Modules::BaseUI::BaseUIView::Hide(); }
    void Hide() override { HideAllImmediately(); }
    void ShowAll() { Show(); }

    static void Register(Engine::TypeBuilder<HudView> type) { type.Base<Modules::BaseUI::BaseUIView>(); }
};

} // namespace Game::Gameplay
