/*
 * Declares the armory's list of detail cards for one hero and slot, along with the texts and
 * colours of the upgrade controls around it. Construct sets the hero and slot and fills the list;
 * a click on a card moves the selection, previews the detail through the weapon view and restyles
 * the controls. The list holds the cards and the selection is a plain pointer to one of them, so
 * the two have to be changed together.
 */
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "Engine/Core/Transform.h"
#include "Engine/Data/ObjectTemplate.h"
#include "Engine/Data/TypeBuilderFwd.h"
#include "Engine/Math/Color.h"
#include "Engine/UI/Image.h"
#include "Engine/UI/Text.h"
#include "Game/Gameplay/Player/Weapon/GunDetailType.h"
#include "Modules/BaseUI/BaseUIView.h"

namespace Game::Meta {

class ArmoryDetailCard;
class ArmoryView;
class ArmoryWeaponView;
class ItemViewRarityConfig;

// The list of the hero's details of one slot, in the hero's order; the installed one is clicked
// when the list is built. A click previews the card's detail and gives the action button its
// create or upgrade look.
class ArmoryDetailsView : public Modules::BaseUI::BaseUIView {
public:
    const std::vector<std::shared_ptr<ArmoryDetailCard>>& DetailCards() const noexcept { return _detailCards; }
    ArmoryDetailCard* SelectedDetailCard() const noexcept { return _selectedDetailCard; }
    std::shared_ptr<Engine::UI::Text> UpgradeTitleText() const { return _upgradeTitleText.lock(); }
    std::shared_ptr<Engine::UI::Text> UpgradeButtonText() const { return _upgradeButtonText.lock(); }
    std::shared_ptr<Engine::UI::Text> DetailTypeText() const { return _detailTypeText.lock(); }

    // Drops the old cards and builds new ones. The weaponView of the first call is kept; later
    // calls don't replace it.
    void Construct(const std::string& heroId, Gameplay::GunDetailType detailType, ArmoryWeaponView* weaponView);
    void UpdateSorting();
    void CleanCards();
    void OnDetailCardClicked(ArmoryDetailCard* card);
    void UpdateCreateOrUpgrade(ArmoryDetailCard* card);
    // Refreshes the cards in place, without rebuilding the list or moving the selection.
    void UpdateCardsInfo();

    void SetWeaponView(const std::shared_ptr<ArmoryWeaponView>& view) { _armoryWeaponView = view; }

    static void Register(Engine::TypeBuilder<ArmoryDetailsView> type);

protected:
    // Cards hold a handler bound to this view, so they must be released before it goes.
    void OnDestroy() override { CleanCards(); }

private:
    std::weak_ptr<ArmoryView> _armoryView;
    std::shared_ptr<Engine::ObjectTemplate> _cardTemplate;
    ArmoryDetailCard* _selectedDetailCard = nullptr; // one of _detailCards
    std::weak_ptr<Engine::Transform> _container;
    std::shared_ptr<ItemViewRarityConfig> _rarityColorsConfig;
    std::weak_ptr<Engine::UI::Text> _detailTypeText;
    Engine::Color _upgradeColor = Engine::Color::White();
    Engine::Color _createColor = Engine::Color::White();
    std::weak_ptr<Engine::UI::Text> _upgradeTitleText;
    std::weak_ptr<Engine::UI::Image> _upgradeButtonImage;
    std::weak_ptr<Engine::UI::Text> _upgradeButtonText;
    std::weak_ptr<Engine::UI::Image> _confirmUpgradeButtonImage;
    std::weak_ptr<Engine::UI::Text> _confirmUpgradeButtonText;
    std::weak_ptr<Engine::UI::Image> _upgradeTitleImage;
    std::weak_ptr<Engine::UI::Image> _upgradeCardImage;
    std::weak_ptr<ArmoryWeaponView> _armoryWeaponView;
    // Takes precedence over _armoryWeaponView once Construct has set it.
    ArmoryWeaponView* _constructedWeaponView = nullptr;
    std::vector<std::shared_ptr<ArmoryDetailCard>> _detailCards;
    std::string _heroId;
    Gameplay::GunDetailType _detailType = Gameplay::GunDetailType::Barrel;
};

} // namespace Game::Meta
