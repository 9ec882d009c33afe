/*
 * Shows one offer item as an icon and an amount, holding both scene parts weakly.
 */
#pragma once

#include <memory>

#include "Engine/Core/Component.h"
#include "Engine/Data/TypeBuilder.h"
#include "Engine/UI/Image.h"
#include "Engine/UI/Text.h"
#include "Game/_Dev/Shop/Items/ShopItemComponentData.h"

namespace Game::Meta::Camp {

// One item icon of the offer popup: the item's icon and its amount.
class OfferPopupViewItem : public Engine::Component {
public:
    void SetItem(const Shop::ShopItemComponentData& data);

    // Sets the same two fields that Register exposes to data, for an item wired in code. Either
    // may be null, because SetItem tests each part before using it.
    void SetParts(const std::shared_ptr<Engine::UI::Image>& image, const std::shared_ptr<Engine::UI::Text>& text) {
        _itemImage = image;
        _itemText = text;
    }

    static void Register(Engine::TypeBuilder<OfferPopupViewItem> type) {
        type.Field("itemImage", &OfferPopupViewItem::_itemImage).Field("itemText", &OfferPopupViewItem::_itemText);
    }

private:
    std::weak_ptr<Engine::UI::Image> _itemImage;
    std::weak_ptr<Engine::UI::Text> _itemText;
};

} // namespace Game::Meta::Camp
