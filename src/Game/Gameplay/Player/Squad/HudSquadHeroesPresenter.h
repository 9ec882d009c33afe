#pragma once

#include <memory>
#include <string>
#include <vector>

#include "Engine/Data/TypeBuilderFwd.h"
#include "Game/Gameplay/Player/Squad/HudHeroView.h"
#include "Game/Gameplay/Player/Squad/Squad.h"
#include "Modules/BaseUI/LockedUIView.h"

namespace Game::Gameplay {

class HeroPrefabConfigs;
class HeroesController;

// Keeps the HUD's squad strip, one portrait per squad slot, in step with the squad: swaps, added
// heroes (saved at once) and revives; a tapped portrait makes its hero the active one.
class HudSquadHeroesPresenter : public Modules::BaseUI::LockedUIView {
public:
    void OnStartGame();
    void OnFinishGame();

    void UpdateHeroViews();
    void SetView(const std::shared_ptr<HudHeroView>& view, const std::shared_ptr<SquadHero>& squadHero);
    void HideAllViews();

    void SetHeroViews(std::vector<std::weak_ptr<HudHeroView>> views) { _heroViews = std::move(views); }
    std::shared_ptr<HudHeroView> HeroView(std::size_t index) const;
    std::shared_ptr<HudHeroView> FirstView() const { return HeroView(0); }

    static void Register(Engine::TypeBuilder<HudSquadHeroesPresenter> type);

private:
    void OnHudViewClicked(HudHeroView* view);
    void OnActiveHeroChanged(int index, Squad::SquadHeroPtr previous, Squad::SquadHeroPtr next);
    void OnSquadHeroChanged(int index, std::string heroId);
    void OnSquadRevived() { UpdateHeroViews(); }
    void Listen(bool listen);

    std::vector<std::weak_ptr<HudHeroView>> _heroViews;
    std::weak_ptr<HeroPrefabConfigs> _heroPrefabConfigs;
    std::weak_ptr<Squad> _squad;
    std::weak_ptr<HeroesController> _heroesController;
    bool _listening = false;
};

} // namespace Game::Gameplay
