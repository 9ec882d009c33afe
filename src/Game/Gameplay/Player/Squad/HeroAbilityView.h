/*
 * Declares a button view that refers weakly to its UI parts and to the timer it follows, so it
 * keeps none of them alive. The parts come from data or SetParts, and the timer from SetTimer.
 */
#pragma once

#include <memory>

#include "Engine/Data/TypeBuilderFwd.h"
#include "Engine/Rendering/Sprite.h"
#include "Engine/UI/Image.h"
#include "Modules/BaseUI/LockedUIView.h"
#include "Modules/BaseUI/ProgressBars/BaseProgressBar.h"
#include "Modules/BaseUI/Selectable/SelectableComponent.h"
#include "Plugins/Corvel/Elements/Time/Timer.h"

namespace Game::Gameplay {

// An ability button with its cooldown bar: the complete look while the cooldown timer is done.
class HeroAbilityView : public Modules::BaseUI::LockedUIView {
public:
    // Does nothing when the icon is unset or destroyed.
    void SetIcon(std::shared_ptr<Engine::Sprite> sprite);
    // Follows the timer from now on (and no longer the previous one).
    void SetTimer(const std::shared_ptr<Corvel::Elements::Timer>& timer);

    // Null before a timer is set, after a null one, and once the timer is gone.
    std::shared_ptr<Corvel::Elements::Timer> ReloadTimer() const { return _reloadTimer.lock(); }
    // Only stores the parts. Call it before SetTimer, which draws the present state; parts set
    // later stay as they are until the timer's next event.
    void SetParts(const std::shared_ptr<Modules::BaseUI::BaseProgressBar>& progressBar,
                  const std::shared_ptr<Modules::BaseUI::Selectable::SelectableComponent>& reloadSelectable,
                  const std::shared_ptr<Modules::BaseUI::Selectable::SelectableComponent>& completeSelectable,
                  const std::shared_ptr<Engine::UI::Image>& icon) {
        _progressBar = progressBar;
        _reloadSelectable = reloadSelectable;
        _completeSelectable = completeSelectable;
        _icon = icon;
    }
    std::shared_ptr<Modules::BaseUI::Selectable::SelectableComponent> ReloadSelectable() const { return _reloadSelectable.lock(); }
    std::shared_ptr<Modules::BaseUI::Selectable::SelectableComponent> CompleteSelectable() const { return _completeSelectable.lock(); }

    static void Register(Engine::TypeBuilder<HeroAbilityView> type);

protected:
    void OnDestroy() override;

private:
    // Undoes the three subscriptions of SetTimer and forgets the timer; harmless when there is
    // none.
    void Unfollow();
    void OnProgress(float progress);
    void OnCompleted();
    void OnStarted();

    std::weak_ptr<Modules::BaseUI::BaseProgressBar> _progressBar;
    std::weak_ptr<Modules::BaseUI::Selectable::SelectableComponent> _reloadSelectable;
    std::weak_ptr<Modules::BaseUI::Selectable::SelectableComponent> _completeSelectable;
    std::weak_ptr<Engine::UI::Image> _icon;
    // Whoever owns the timer decides its lifetime, so lock it before each use.
    std::weak_ptr<Corvel::Elements::Timer> _reloadTimer;
};

} // namespace Game::Gameplay
