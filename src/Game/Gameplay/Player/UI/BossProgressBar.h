/*
 * Extends the image-and-text progress bar with a weakly held title that scene data can fill.
 */
#pragma once

#include <memory>

#include "Engine/Data/TypeBuilder.h"
#include "Engine/UI/Text.h"
#include "Modules/BaseUI/ProgressBars/ImageTextProgressBar.h"
#include "Modules/BaseUI/Wired.h"

namespace Game::Gameplay {

// The boss's hit-point bar with a title; the boss fight drives it.
class BossProgressBar : public Modules::BaseUI::ImageTextProgressBar {
public:
    // Null when no title is set or the text is gone, so callers check it before use.
    std::shared_ptr<Engine::UI::Text> Title() const { return Modules::BaseUI::AliveOrNull(_title); }
    void SetTitle(const std::shared_ptr<Engine::UI::Text>& title) { _title = title; }

    static void Register(Engine::TypeBuilder<BossProgressBar> type) {
        // Base adds the inherited bar's fields ahead of the title.
        type.Base<Modules::BaseUI::ImageTextProgressBar>().Field("Title", &BossProgressBar::_title);
    }

private:
    std::weak_ptr<Engine::UI::Text> _title;
};

} // namespace Game::Gameplay
