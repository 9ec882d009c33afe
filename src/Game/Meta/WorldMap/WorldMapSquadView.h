/*
 * Declares the strip that shows a list of hero ids, either the current squad or a fixed set of
 * locked heroes. The locked state is published as a reactive value that a presenter can follow,
 * and the hero slots and the button are held weakly.
 */
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "Engine/Core/Signal.h"
#include "Engine/Data/TypeBuilderFwd.h"
#include "Game/Meta/WorldMap/WorldMapSquadHeroView.h"
#include "Modules/BaseUI/LockedUIView.h"
#include "Modules/BaseUI/SimpleButton.h"
#include "Plugins/Corvel/Elements/Variables/ReactiveBool.h"

namespace Game::Meta {

// The squad strip of the map: the current squad, or the heroes a location fixes.
class WorldMapSquadView : public Modules::BaseUI::LockedUIView {
public:
    static constexpr float DISABLED_HERO_RATIO = 0.1f;

    const std::shared_ptr<Corvel::Elements::ReactiveBool>& IsShowLockedHero() const noexcept { return _isShowLockedHero; }
    Engine::Signal<>& OnClicked() const;
    std::shared_ptr<Modules::BaseUI::SimpleButton> Button() const { return _button.lock(); }

    void ShowLockedHeroes(const std::vector<std::string>& heroIds);
    void ShowCurrentSquad();
    void SetupHeroes(const std::vector<std::string>& heroIds, bool locked);

    // Replaces the whole list of slots; slots from an earlier call are dropped.
    void Wire(std::vector<std::weak_ptr<WorldMapSquadHeroView>> heroViews, const std::shared_ptr<Modules::BaseUI::SimpleButton>& button) {
        _heroViews = std::move(heroViews);
        _button = button;
    }

    static void Register(Engine::TypeBuilder<WorldMapSquadView> type);

private:
    void MarkAllEmpty();

    std::vector<std::weak_ptr<WorldMapSquadHeroView>> _heroViews;
    std::weak_ptr<Modules::BaseUI::SimpleButton> _button;
    // Created with the view, so IsShowLockedHero gives a usable object even before Wire has run.
    std::shared_ptr<Corvel::Elements::ReactiveBool> _isShowLockedHero = std::make_shared<Corvel::Elements::ReactiveBool>();
};

} // namespace Game::Meta
