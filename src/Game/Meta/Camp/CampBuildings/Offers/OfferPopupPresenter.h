#pragma once

#include <memory>

#include "Engine/Core/Object.h"
#include "Game/_Dev/Shop/Items/ShopItemConfig.h"

namespace Game::Meta::Camp {

class OfferPopupView;

// Grants the offer's pack straight into the camp storage (and ranks up its hero), once: the
// claim is recorded in offers.save, both saves are written, and a claimed offer grants nothing.
class OfferPopupPresenter : public virtual Engine::Object {
public:
    // The notice is the view's, read when granting.
    OfferPopupPresenter(Shop::ShopItemConfigPtr shopItem, OfferPopupView* view) : _shopItem(std::move(shopItem)), _view(view) {}

    // False, granting nothing, for a claimed offer or without a good.
    bool Buy();

private:
    Shop::ShopItemConfigPtr _shopItem;
    OfferPopupView* _view; // the view owns the presenter
};

} // namespace Game::Meta::Camp
