#pragma once

#include <memory>
#include <string>
#include <vector>

#include "Engine/Core/RectTransform.h"
#include "Engine/Core/Signal.h"
#include "Engine/Data/ObjectTemplate.h"
#include "Engine/Data/TypeBuilderFwd.h"
#include "Engine/Rendering/Sprite.h"
#include "Engine/UI/Image.h"
#include "Engine/UI/ScrollRect.h"
#include "Game/Meta/Camp/CampScreenView.h"
#include "Game/Meta/HeroUpgrades/UI/Scripts/HeroCardView.h"
#include "Game/Meta/HeroUpgrades/UI/Scripts/SelectedHeroView.h"
#include "Modules/Gameplay/IGameStartListener.h"

namespace Game::Gameplay {
class HeroData;
class HeroPrefabConfigs;
} // namespace Game::Gameplay

namespace Game::Meta::HeroUpgrades {

class HeroClassConfig;

// The camp's heroes screen: a strip of hero cards between empty placeholders, the selected
// hero's panel and a background that follows the selected hero's class.
class HeroesView : public CampScreenView, public virtual Modules::Gameplay::IGameStartListener {
public:
    Engine::Signal<std::string> OnHeroClicked;

    void OnStartGame() override;
    void Show() override;
    void UpdateInfo();
    HeroCardView::Ptr GetHeroCard(const std::string& heroId) const;
    void HighlightCard(const std::string& heroId);
    void UnhighlightCard(const std::string& heroId);
    void SetScrollInteractable(bool interactable);
    std::shared_ptr<Meta::HeroUpgrades::SelectedHeroView> GetSelectedHeroView() const { return _selectedHeroView.lock(); }
    const std::vector<HeroCardView::Ptr>& HeroCards() const noexcept { return _heroCards; }
    const HeroCardView::Ptr& SelectedCard() const noexcept { return _selectedCardView; }

    static void Register(Engine::TypeBuilder<HeroesView> type);

protected:
    void OnDestroy() override;

private:
    HeroCardView::Ptr SpawnCard();
    void SpawnPlaceholder();
    void SpawnHeroCard(const Gameplay::HeroData& heroData);
    void UpdateCardInfo(HeroCardView& card, const Gameplay::HeroData& heroData);
    void OnHeroCardClicked(HeroCardView::Ptr card);
    void ShowSelectedHero(const std::string& heroId);
    void RebuildLayout();

    std::shared_ptr<Engine::ObjectTemplate> _heroCardViewTemplate;
    std::weak_ptr<Engine::RectTransform> _container;
    std::weak_ptr<Engine::UI::ScrollRect> _scrollRect;
    std::weak_ptr<Meta::HeroUpgrades::SelectedHeroView> _selectedHeroView;
    std::weak_ptr<Engine::UI::Image> _classBackgroundImage;
    std::shared_ptr<Engine::Sprite> _tacticianBackground;
    std::shared_ptr<Engine::Sprite> _pyromantBackground;
    std::shared_ptr<Engine::Sprite> _techBackground;
    std::shared_ptr<Gameplay::HeroPrefabConfigs> _heroTemplateConfigs;
    std::vector<HeroCardView::Ptr> _heroCards;
    HeroCardView::Ptr _selectedCardView;
    std::shared_ptr<HeroClassConfig> _heroClassConfig;
};

} // namespace Game::Meta::HeroUpgrades
