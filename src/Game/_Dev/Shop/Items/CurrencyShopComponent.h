#pragma once

#include "Engine/Data/TypeBuilder.h"
#include "Engine/Math/Mathf.h"
#include "Game/_Dev/Shop/Items/IShopComponent.h"

namespace Game::Shop {

// A pack of hard currency. Currency is the whole amount given; the screens show the
// BonusPercent share of it apart as the bonus.
class CurrencyShopComponent : public virtual IShopComponent {
public:
    int Currency = 100;
    float BonusPercent = 0.5f;

    int BonusCurrency() const { return Engine::Mathf::RoundToInt(BonusPercent * static_cast<float>(Currency)); }
    int MainCurrency() const { return Currency - BonusCurrency(); }

    static void Register(Engine::TypeBuilder<CurrencyShopComponent> type) {
        type.Field("Currency", &CurrencyShopComponent::Currency).Field("BonusPercent", &CurrencyShopComponent::BonusPercent);
    }
};

} // namespace Game::Shop
