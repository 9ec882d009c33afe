/*
 * Fills a scene object's inventory at start, shows it in the player's inventory screen on request
 * and passes the screen's closing on as the object's own event. OpenInventory hangs OnClose on the
 * presenter's close signal; OnClose or OnDestroy takes it off again. The weak _subscribedPresenter
 * records where that subscription sits, so it can be undone without keeping the screen alive.
 */
#include "Game/Meta/Inventory/SceneInventory/SceneInventory.h"

#include "Engine/Data/TypeRegistration.h"
#include "Engine/UI/UICalls.h"
#include "Game/Codegen/Context/GameContextAPI.h"
#include "Game/Gameplay/Player/System/GameContext.h"
#include "Game/Meta/Inventory/UI/PlayerInventoryViewPresenter.h"

namespace Game::Meta {

void SceneInventory::Start() {
    if (_itemsList && _inventory) _inventory->AddItems(*_itemsList);
}

void SceneInventory::OpenInventory() {
    // Raised before the presenter is looked up, so listeners hear of the opening even when there
    // is no screen to show the loot.
    _onOpenInventory.Invoke();
    auto context = Core::Player::GameContext::Instance();
    std::shared_ptr<PlayerInventoryViewPresenter> presenter;
    if (!context || !Corvel::Contexts::GameContextAPI::TryGetPlayerInventoryViewPresenter(*context, presenter) || !presenter) return;
    presenter->OpenLootObject(_inventory, _inventoryNameLocalizationKey);
    // Opening twice without a close in between must not leave two subscriptions, or one close
    // would raise the close event twice.
    if (auto previous = _subscribedPresenter.lock()) previous->OnCloseInventory.Unsubscribe(Engine::Action<>::Bind<&SceneInventory::OnClose>(this));
    presenter->OnCloseInventory.Subscribe(Engine::Action<>::Bind<&SceneInventory::OnClose>(this));
    _subscribedPresenter = presenter;
}

void SceneInventory::OnClose() {
    _onCloseInventory.Invoke();
    // The signal belongs to the presenter and serves whichever object is open, so a subscription
    // left here would answer another object's close.
    if (auto presenter = _subscribedPresenter.lock()) presenter->OnCloseInventory.Unsubscribe(Engine::Action<>::Bind<&SceneInventory::OnClose>(this));
    _subscribedPresenter.reset();
}

void SceneInventory::ClearInventory() {
    if (_inventory) _inventory->Clear();
}

void SceneInventory::OnDestroy() {
    // The action holds a plain pointer to this object, which the presenter may outlive.
    if (auto presenter = _subscribedPresenter.lock()) presenter->OnCloseInventory.Unsubscribe(Engine::Action<>::Bind<&SceneInventory::OnClose>(this));
    _subscribedPresenter.reset();
}

void SceneInventory::Register(Engine::TypeBuilder<SceneInventory> type) {
    type.Field("inventoryNameLocalizationKey", &SceneInventory::_inventoryNameLocalizationKey)
        .Field("itemsList", &SceneInventory::_itemsList)
        .Field("inventory", &SceneInventory::_inventory)
        .Field("onOpenInventory", &SceneInventory::_onOpenInventory)
        .Field("onCloseInventory", &SceneInventory::_onCloseInventory);
}

static const Engine::TypeRegistration<SceneInventory> s_type{"Game::Meta::SceneInventory"};
static const bool s_calls = (Engine::UI::UICalls::Add<&SceneInventory::OpenInventory>("OpenInventory"),
                             Engine::UI::UICalls::Add<&SceneInventory::ClearInventory>("ClearInventory"), true);

} // namespace Game::Meta
