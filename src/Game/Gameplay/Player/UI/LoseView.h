/*
 * Gives the lose presenter access to the five wired parts of the lose screen and holds no
 * behaviour of its own. The parts come either from the registered fields or from SetParts, and
 * both fill the same weak pointers. Each getter turns its pointer into a shared one or null, so
 * callers test the result at every use.
 */
#pragma once

#include <memory>

#include "Engine/Data/TypeBuilder.h"
#include "Engine/UI/Text.h"
#include "Game/Meta/PostCombat/PostCombatHeroesView.h"
#include "Modules/BaseUI/BaseUIView.h"
#include "Modules/BaseUI/SimpleTextButton.h"
#include "Modules/BaseUI/Wired.h"

namespace Game::Gameplay {

// The lose screen: the squad's portraits, the leave button, the revive-for-an-ad button and the
// ad error panel. Not a screen of the UI service, so showing all screens after a pause leaves it
// as it is.
class LoseView : public Modules::BaseUI::BaseUIView {
public:
    // The returned shared pointer keeps the part alive while the caller uses it; do not store it
    // for long, or the view's weak link loses its point.
    std::shared_ptr<Meta::PostCombatHeroesView> HeroesView() const { return Modules::BaseUI::AliveOrNull(_heroesView); }
    std::shared_ptr<Modules::BaseUI::SimpleTextButton> ActionButton() const { return Modules::BaseUI::AliveOrNull(_actionButton); }
    std::shared_ptr<Modules::BaseUI::SimpleTextButton> AdsButton() const { return Modules::BaseUI::AliveOrNull(_adsButton); }
    std::shared_ptr<Modules::BaseUI::BaseUIView> AdErrorView() const { return Modules::BaseUI::AliveOrNull(_adErrorView); }
    std::shared_ptr<Engine::UI::Text> AdErrorText() const { return Modules::BaseUI::AliveOrNull(_adErrorText); }

    // Bundles the parts as named members, since several share a type and could be swapped
    // unnoticed in a plain argument list.
    struct Parts {
        std::shared_ptr<Meta::PostCombatHeroesView> heroesView;
        std::shared_ptr<Modules::BaseUI::SimpleTextButton> actionButton;
        std::shared_ptr<Modules::BaseUI::SimpleTextButton> adsButton;
        std::shared_ptr<Modules::BaseUI::BaseUIView> adErrorView;
        std::shared_ptr<Engine::UI::Text> adErrorText;
    };
    // Replaces all five links at once: a member left null in parts clears that link rather than
    // keeping the old one.
    void SetParts(const Parts& parts) {
        _heroesView = parts.heroesView;
        _actionButton = parts.actionButton;
        _adsButton = parts.adsButton;
        _adErrorView = parts.adErrorView;
        _adErrorText = parts.adErrorText;
    }

    static void Register(Engine::TypeBuilder<LoseView> type) {
        type.Base<Modules::BaseUI::BaseUIView>()
            .Field("heroesView", &LoseView::_heroesView)
            .Field("actionButton", &LoseView::_actionButton)
            .Field("adsButton", &LoseView::_adsButton)
            .Field("adErrorView", &LoseView::_adErrorView)
            .Field("adErrorText", &LoseView::_adErrorText);
    }

private:
    // Weak, so the view does not extend the life of its parts.
    std::weak_ptr<Meta::PostCombatHeroesView> _heroesView;
    std::weak_ptr<Modules::BaseUI::SimpleTextButton> _actionButton;
    std::weak_ptr<Modules::BaseUI::SimpleTextButton> _adsButton;
    std::weak_ptr<Modules::BaseUI::BaseUIView> _adErrorView;
    std::weak_ptr<Engine::UI::Text> _adErrorText;
};

} // namespace Game::Gameplay
