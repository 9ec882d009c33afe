/*
 * Joins two selections, a hero and a kit card, into one action. The hero arrives through
 * OnSelectHero and the card through OnKitClicked; both stay in fields until changed. A submit
 * click carries no arguments, so ConsumeSelectedKit depends on that stored state.
 */
#pragma once

#include <memory>
#include <vector>

#include "Engine/Core/GameObject.h"
#include "Engine/Data/ObjectTemplate.h"
#include "Game/Gameplay/Player/Squad/HeroData.h"
#include "Game/Meta/Camp/CampBuildings/Hospital/CampKitConsumer.h"
#include "Game/Meta/Camp/CampBuildings/Hospital/KitView.h"
#include "Game/Meta/Camp/CampBuildings/Hospital/KitsView.h"
#include "Game/Meta/Camp/UI/ItemCard.h"
#include "Game/Meta/Inventory/Inventory.h"

namespace Game::Meta {

// The infirmary's med-kit panel: one card per kit rarity (Uncommon..Legendary) plus four
// placeholders; the submit button uses the selected kit on the selected hero.
class KitViewPresenter : public virtual Engine::Object {
public:
    using HeroDataPtr = std::shared_ptr<Gameplay::HeroData>;

    KitViewPresenter(const std::shared_ptr<KitsView>& kitsView, std::shared_ptr<Engine::ObjectTemplate> cardTemplate,
                     const std::shared_ptr<Engine::Transform>& container, const std::shared_ptr<KitView>& kitView,
                     const std::shared_ptr<Engine::GameObject>& noHeroTooltip);
    ~KitViewPresenter() override;

    // Null while no hero has been set.
    const HeroDataPtr& HeroData() const noexcept { return _heroData; }
    const std::vector<std::shared_ptr<ItemCard>>& KitViews() const noexcept { return _kitViews; }
    const std::shared_ptr<ItemCard>& SelectedViewCard() const noexcept { return _selectedViewCard; }

    void OnStartGame();
    void OnSelectHero(const HeroDataPtr& heroData);
    void OnUnselectHero();
    void ShowKitView();
    void TrySelectFirstItem();
    // Taking the pointer by value keeps the clicked card alive for the whole call, even if the
    // card lists or the selection change meanwhile.
    void OnKitClicked(std::shared_ptr<ItemCard> card);
    void OnSubmitClicked() { ConsumeSelectedKit(); }
    void OnShow() { UpdateKitViewsInfo(); }
    void UnselectCurrentView();
    void CreateKitViews();
    bool HasItem(ItemRarity rarity) const;
    void SetTooltipState(bool isActive);

private:
    void UpdateKitViewsInfo();
    void SelectItemCard(const std::shared_ptr<ItemCard>& card);
    void ConsumeSelectedKit();
    std::shared_ptr<ItemCard> MakeCard();

    std::weak_ptr<KitsView> _kitsView;
    std::shared_ptr<Engine::ObjectTemplate> _cardTemplate;
    std::weak_ptr<KitView> _kitView;
    std::weak_ptr<Engine::GameObject> _noHeroTooltip;
    std::weak_ptr<Engine::Transform> _kitViewContainer;
    InventoryPtr _storage;
    std::vector<std::shared_ptr<ItemCard>> _kitViews;
    // Held apart from _kitViews, so code walking KitViews() need not tell placeholders from real
    // kit cards.
    std::vector<std::shared_ptr<ItemCard>> _placeholders;
    // Shared ownership lets a selected card outlive its entry in _kitViews, so rebuilding the
    // cards must also deal with the selection.
    std::shared_ptr<ItemCard> _selectedViewCard;
    HeroDataPtr _heroData;
    std::shared_ptr<CampKitConsumer> _campKitConsumer;
    // Starts false, before any submit subscription exists.
    bool _submitSubscribed = false;
    std::weak_ptr<KitView> _shownSubscribed;
};

} // namespace Game::Meta
