#pragma once

#include <memory>
#include <vector>

#include "Engine/Core/GameObject.h"
#include "Engine/Core/Transform.h"
#include "Engine/Data/ObjectTemplate.h"
#include "Engine/Data/TypeBuilder.h"
#include "Engine/UI/Text.h"
#include "Game/_Dev/Shop/Items/WeaponShopComponent.h"
#include "Game/_Dev/Shop/Scripts/ItemDetail/BaseShopItemPresenter.h"
#include "Game/_Dev/Shop/Scripts/ItemDetail/WeaponDetailShopItemCard.h"

namespace Game::Meta {

class DetailData;

// The detail view's content for a weapon good: the weapon's damage per second and one pooled card
// per gun detail with that detail's stats at its current level.
class WeaponShopItemPresenter : public BaseShopItemPresenter {
public:
    void ShowData(const Shop::WeaponShopComponent& weapon);
    void SetupDpsText(const std::vector<std::shared_ptr<DetailData>>& details);
    void ClearCards();

    const std::vector<std::shared_ptr<WeaponDetailShopItemCard>>& Cards() const noexcept { return _cards; }

    static void Register(Engine::TypeBuilder<WeaponShopItemPresenter> type);

private:
    std::shared_ptr<Engine::ObjectTemplate> _cardTemplate;
    std::weak_ptr<Engine::GameObject> _gradient;
    std::weak_ptr<Engine::Transform> _contatiner;
    std::weak_ptr<Engine::UI::Text> _damageText;
    std::vector<std::shared_ptr<WeaponDetailShopItemCard>> _cards;
};

} // namespace Game::Meta
