#pragma once

#include <memory>
#include <string>

#include "Engine/Core/Signal.h"
#include "Engine/Core/Transform.h"
#include "Engine/Data/ObjectTemplate.h"
#include "Engine/Data/TypeBuilderFwd.h"
#include "Game/_Dev/Shop/Items/ShopItemConfig.h"
#include "Modules/BaseUI/FadeScaleUIView.h"

namespace Game::Meta {
class CraftNotifyView;
}

namespace Game::Meta::Camp {

class OfferPopupPresenter;

// The offer popup: an icon per kit item, an info line per kit item (rebuilt when the language
// changes), a close and a claim button. Its hide only deactivates it.
class OfferPopupView : public Modules::BaseUI::FadeScaleUIView {
public:
    // The good's id, once its pack was granted.
    Engine::Signal<const std::string&> OnClaimed;

    OfferPopupView();
    ~OfferPopupView() override;

    const Shop::ShopItemConfigPtr& ShopItem() const noexcept { return _shopItem; }
    std::shared_ptr<CraftNotifyView> NotifyView() const;
    void SetNotifyView(const std::shared_ptr<CraftNotifyView>& view) { _notifyView = view; }

    void Show() override;
    void Hide() override;
    void SpawnItems();
    void SetInfoItems();
    void OnCloseClick() { Hide(); }
    void BuyClick();

    static void Register(Engine::TypeBuilder<OfferPopupView> type);

protected:
    void Awake() override;
    void OnDestroy() override;

private:
    void OnLanguageChanged(const std::string&) { SetInfoItems(); }

    Shop::ShopItemConfigPtr _shopItem;
    std::shared_ptr<Engine::ObjectTemplate> _itemTemplate;
    std::weak_ptr<CraftNotifyView> _notifyView;
    std::weak_ptr<Engine::Transform> _offerItemsSpawnPosition;
    std::shared_ptr<OfferPopupPresenter> _presenter;
    std::shared_ptr<Engine::ObjectTemplate> _infoTemplate;
    std::weak_ptr<Engine::Transform> _offerInfoContent;
    bool _listening = false;
};

} // namespace Game::Meta::Camp
