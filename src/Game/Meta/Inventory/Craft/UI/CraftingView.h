/*
 * Holds the state of the workshop screen: the chosen tab and recipe type, the recipe cards with
 * the selected one, and links to the recipe panel and slot presenter. Construct takes the services
 * the screen works with, apart from the views, which are members of its own. A card click enters
 * through OnReceiptCardClicked and goes straight on to SelectView, so clicks and direct selection
 * share one path. Views are held weakly, while templates, cards and the presenter are owned.
 */
#pragma once

#include <memory>
#include <vector>

#include "Engine/Core/Transform.h"
#include "Engine/Data/ObjectTemplate.h"
#include "Engine/Data/TypeBuilderFwd.h"
#include "Engine/UI/Text.h"
#include "Game/Meta/Camp/CampBuildings/Hospital/HardCurrencyAcceleratePopup.h"
#include "Game/Meta/Camp/CampScreenView.h"
#include "Game/Meta/Inventory/Craft/CraftSlotsController.h"
#include "Game/Meta/Inventory/Craft/CraftingReceiptsService.h"
#include "Game/Meta/Inventory/Craft/RecipeType.h"
#include "Game/Meta/Inventory/Craft/UI/CraftSlotsViewPresenter.h"
#include "Game/Meta/Inventory/Craft/UI/CraftTabState.h"
#include "Game/Meta/Inventory/Craft/UI/CraftTabView.h"
#include "Game/Meta/Inventory/Craft/UI/CraftingCategoryView.h"
#include "Game/Meta/Inventory/Craft/UI/ReceiptCardView.h"
#include "Game/Meta/Inventory/Craft/UI/ReceiptView.h"

namespace Game::Meta {

class CraftingBuilding;

// The workshop's camp screen: the Recipes tab (categories, recipe cards and the recipe panel)
// and the Queue tab (the slot cards, the panel cancelling the first running craft).
class CraftingView : public CampScreenView {
public:
    const std::shared_ptr<Engine::ObjectTemplate>& CraftSlotViewTemplate() const noexcept { return _craftSlotViewTemplate; }
    // The return type is spelled with its namespace because the method's own name hides the class
    // name inside this class. The result is null once the popup is gone, so test it before use.
    std::shared_ptr<Game::Meta::HardCurrencyAcceleratePopup> HardCurrencyAcceleratePopup() const { return _hardCurrencyAcceleratePopup.lock(); }
    std::shared_ptr<Engine::UI::Text> SlotsCountText() const { return _slotsCountText.lock(); }
    std::shared_ptr<Engine::Transform> SlotsContainer() const { return _container.lock(); }
    std::shared_ptr<Game::Meta::ReceiptView> ReceiptView() const { return _receiptView.lock(); }
    CraftTabState SelectedCraftTabState() const noexcept { return _selectedCraftTabState; }
    RecipeType SelectedRecipeType() const noexcept { return _selectedRecipeType; }
    const std::shared_ptr<Game::Meta::CraftSlotsViewPresenter>& CraftSlotsViewPresenter() const noexcept { return _craftSlotsViewPresenter; }
    const std::vector<ReceiptCardViewPtr>& ReceiptCards() const noexcept { return _receiptCards; }
    const ReceiptCardViewPtr& SelectedReceiptView() const noexcept { return _selectedReceiptView; }

    // When the workshop's object is created.
    void Construct(CraftingReceiptsService& receiptsService, const std::shared_ptr<CraftSlotsController>& controller,
                   const std::shared_ptr<CraftingBuilding>& building);
    void OnStartGame();
    void OnFinishGame();
    void Show() override;

    void OnCraftTabViewSelected(CraftTabState state);
    void OnCategoryViewSelected(RecipeType type);
    void ShowReceipts(RecipeType type);
    void SelectFirstReceipt();
    void SelectView(const ReceiptCardViewPtr& card);
    // Taking the card by value keeps it alive for the whole call, even if the card list is cleared
    // while SelectView runs.
    void OnReceiptCardClicked(ReceiptCardViewPtr card) { SelectView(card); }
    void ClearReceiptCards();
    void ShowCategories();
    void HideCategories();
    void SelectFirstSlotView();

    static void Register(Engine::TypeBuilder<CraftingView> type);

private:
    void Unsubscribe();

    std::shared_ptr<Engine::ObjectTemplate> _craftSlotViewTemplate;
    std::weak_ptr<Game::Meta::HardCurrencyAcceleratePopup> _hardCurrencyAcceleratePopup;
    std::weak_ptr<Engine::UI::Text> _slotsCountText;
    std::vector<std::weak_ptr<CraftTabView>> _craftTabViews;
    std::vector<std::weak_ptr<CraftingCategoryView>> _craftingCategoryViews;
    std::weak_ptr<Game::Meta::ReceiptView> _receiptView;
    std::shared_ptr<Engine::ObjectTemplate> _receiptCardViewTemplate;
    std::weak_ptr<Engine::Transform> _container;
    // Shares ownership with _receiptCards, so emptying the list alone would not release the
    // selected card; this pointer has to be reset too.
    ReceiptCardViewPtr _selectedReceiptView;
    std::vector<ReceiptCardViewPtr> _receiptCards;
    // The workshop's own service; read only while the workshop is alive.
    CraftingReceiptsService* _craftingReceiptsService = nullptr;
    CraftTabState _selectedCraftTabState = CraftTabState::Recipes;
    RecipeType _selectedRecipeType = RecipeType::Health;
    std::shared_ptr<Game::Meta::CraftSlotsViewPresenter> _craftSlotsViewPresenter;
    // Weak, so the screen does not keep the building alive; lock it and test for null before use.
    std::weak_ptr<CraftingBuilding> _craftingBuilding;
    // Weak copies kept apart from _craftTabViews, so this record neither prolongs a tab's life nor
    // changes when that list does.
    std::vector<std::weak_ptr<CraftTabView>> _subscribedTabs;
    std::vector<std::weak_ptr<CraftingCategoryView>> _subscribedCategories;
};

} // namespace Game::Meta
