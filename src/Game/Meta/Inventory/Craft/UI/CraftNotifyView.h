#pragma once

#include "Engine/Tweens/Tween.h"
#include "Modules/BaseUI/TextView/TextBaseUIView.h"

namespace Game::Meta {

// The one-line notification: shown, then hidden after `_delay` seconds (game time); showing
// again restarts the wait. Declared with what the settings screen needs; the workshop's widgets
// add the slide-in and slide-out tweens.
class CraftNotifyView : public Modules::BaseUI::TextView::TextBaseUIView {
public:
    void Show() override;

    static void Register(Engine::TypeBuilder<CraftNotifyView> type);

private:
    float _delay = 1.0f;
    Engine::Tween _timerTween;
};

} // namespace Game::Meta
