/*
 * Shows one hero's avatar, health bar and shine through separate setters, which
 * PostCombatHeroesView calls after taking a view from the pool.
 */
#pragma once

#include <memory>

#include "Engine/Data/TypeBuilderFwd.h"
#include "Engine/Math/Color.h"
#include "Engine/Rendering/Sprite.h"
#include "Engine/UI/Image.h"
#include "Modules/BaseUI/BaseUIView.h"
#include "Modules/BaseUI/ProgressBars/ProgressBar.h"

namespace Game::Meta {

// One hero of the squad with the health left.
class PostCombatHeroView : public Modules::BaseUI::BaseUIView {
public:
    void SetIcon(std::shared_ptr<Engine::Sprite> sprite);
    void SetProgress(float progress);
    // The bar's fill and the shine take the colour.
    void SetProgressColor(Engine::Color color);

    void Wire(const std::shared_ptr<Modules::BaseUI::ProgressBar>& progressBar, const std::shared_ptr<Engine::UI::Image>& icon,
              const std::shared_ptr<Engine::UI::Image>& shine) {
        _progressBar = progressBar;
        _icon = icon;
        _shine = shine;
    }

    static void Register(Engine::TypeBuilder<PostCombatHeroView> type);

private:
    // Weak references: the view does not keep its widgets alive, and the setters skip one that is
    // gone. Colour and progress are set separately, so a caller changing health must update both.
    std::weak_ptr<Modules::BaseUI::ProgressBar> _progressBar;
    std::weak_ptr<Engine::UI::Image> _icon;
    std::weak_ptr<Engine::UI::Image> _shine;
};

} // namespace Game::Meta
