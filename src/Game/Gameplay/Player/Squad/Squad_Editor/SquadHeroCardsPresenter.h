/*
 * Declares the component that joins the editor's places, hero cards and detail panel and reacts to
 * clicks on them. Place clicks arrive as an index and card clicks as a hero id; the selected index
 * and the map of ids by place are the state that links the two. Configs, squad and heroes
 * controller are held weakly, so this component does not keep them alive and each use has to lock
 * them.
 */
#pragma once

#include <map>
#include <memory>
#include <string>
#include <vector>

#include "Engine/Core/Component.h"
#include "Engine/Core/GameObject.h"
#include "Engine/Core/Transform.h"
#include "Engine/Data/ObjectTemplate.h"
#include "Engine/Data/TypeBuilderFwd.h"
#include "Game/Gameplay/Player/Squad/Squad_Editor/HeroPlacePresenter.h"
#include "Game/Gameplay/Player/Squad/Squad_Editor/SquadEditorHeroView.h"
#include "Game/Gameplay/Player/Squad/Squad_Editor/SquadHeroCardView.h"
#include "Modules/BaseUI/BaseButton.h"
#include "Modules/BaseUI/BaseUIView.h"

namespace Game::Gameplay {

// Forward declarations are enough here because the header only holds weak pointers to these types;
// a source file that calls their members must include the full definitions.
class HeroPrefabConfigs;
class HeroesController;
class Squad;

// The camp's squad editor: one place per squad slot, a pooled card for every unlocked hero not
// chosen yet and the selected place's hero in the detail panel. Every choice moves the squad
// place between the hero records and saves the game.
class SquadHeroCardsPresenter : public Engine::Component {
public:
    std::vector<std::shared_ptr<SquadHeroCardView>> HeroCards;

    void OnStartGame();
    void OnOpenButtonClicked();
    void OnCloseButtonClicked();
    void OnHeroPlaceClicked(int index);
    // The id is taken by value, so it stays intact even if handling the click gives the card
    // another HeroId.
    void OnHeroCardClicked(std::string heroId);
    void UpdateCardsInfo();

    int SelectedHeroIndex() const noexcept { return _selectedHeroIndex; }
    std::shared_ptr<Modules::BaseUI::BaseButton> CloseButton() const { return _closeButton.lock(); }
    // The hero id on each place (empty for a free one).
    const std::map<int, std::string>& HeroPlaceHeroesId() const noexcept { return _heroPlaceHeroesId; }

    struct Parts {
        std::shared_ptr<Modules::BaseUI::BaseUIView> squadEditorView;
        std::vector<std::shared_ptr<HeroPlacePresenter>> heroPlaces;
        std::shared_ptr<Engine::Transform> heroCardContainer;
        std::shared_ptr<Engine::ObjectTemplate> heroCardPrefab;
        std::shared_ptr<Engine::GameObject> noHeroText;
        std::shared_ptr<SquadEditorHeroView> heroView;
        std::shared_ptr<Modules::BaseUI::BaseButton> openButton, closeButton;
    };
    void SetParts(const Parts& parts);

    static void Register(Engine::TypeBuilder<SquadHeroCardsPresenter> type);

protected:
    void OnDestroy() override;

private:
    void InitSquadHeroes();
    void UpdateHeroPlaces();
    void UpdateHeroOnPlace(int index, const std::string& heroId);
    void ShowSelectedHero();
    void InitHeroCards();
    std::shared_ptr<SquadHeroCardView> AddCard(const std::string& heroId);
    void ShowHeroCards();
    void HideHeroCards();
    void Listen(bool listen);
    std::shared_ptr<HeroPlacePresenter> Place(int index) const;
    std::shared_ptr<HeroPrefabConfig> Config(const std::string& heroId) const;

    std::weak_ptr<Modules::BaseUI::BaseUIView> _squadEditorView;
    std::vector<std::weak_ptr<HeroPlacePresenter>> _heroPlaces;
    std::weak_ptr<Engine::Transform> _heroCardContainer;
    std::shared_ptr<Engine::ObjectTemplate> _heroCardPrefab;
    std::weak_ptr<Engine::GameObject> _noHeroText;
    std::weak_ptr<SquadEditorHeroView> _heroView;
    std::weak_ptr<Modules::BaseUI::BaseButton> _openButton;
    std::weak_ptr<Modules::BaseUI::BaseButton> _closeButton;
    // Place 0 counts as selected from the start, before any place has been clicked.
    int _selectedHeroIndex = 0;
    std::weak_ptr<HeroPrefabConfigs> _heroPrefabConfigs;
    std::weak_ptr<Squad> _squad;
    std::weak_ptr<HeroesController> _heroesController;
    // Keyed by place index. With {0: "a", 1: ""} place 0 is taken and place 1 is free, so test the
    // id and not just whether the key is present.
    std::map<int, std::string> _heroPlaceHeroesId;
    bool _listening = false;
};

} // namespace Game::Gameplay
