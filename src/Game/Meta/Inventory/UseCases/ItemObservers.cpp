/*
 * Ties inventory events to the player's stats: carried items with a DamageComponent change the
 * current weapon's damage, consumed ones with a HealComponent raise hit points. The shared base
 * stores the inventory and the player variable in Init, then calls the derived Subscribe; Dispose
 * unsubscribes from that same inventory. Handlers look up the player and the stat afresh on each
 * event and do nothing when a link is missing. The bindings are made with a bare this, so Dispose
 * has to come before the observer's destruction and before a second Init.
 */
#include <algorithm>
#include <memory>
#include <utility>

#include <fmt/format.h>

#include "Engine/Data/TypeRegistration.h"
#include "Game/Codegen/Context/GameContextAPI.h"
#include "Game/Codegen/CoreAPI.h"
#include "Game/Codegen/LifeAPI.h"
#include "Game/Codegen/WeaponAPI.h"
#include "Game/Meta/Inventory/Inventory.h"
#include "Game/Meta/Inventory/Items/DamageComponent.h"
#include "Game/Meta/Inventory/Items/HealComponent.h"
#include "Game/Meta/Inventory/UseCases/ItemDamageObserver.h"
#include "Game/Meta/Inventory/UseCases/ItemHealingObserver.h"
#include "Game/Meta/Inventory/UseCases/PlayerInventoryObserver.h"
#include "Game/Utils/P.h"
#include "Plugins/Corvel/Elements/Variables/ReactiveVariable.h"

namespace Game::Meta {

using Corvel::Contexts::GameContextAPI;
using Corvel::Objects::CoreAPI;
using Corvel::Objects::LifeAPI;
using Corvel::Objects::WeaponAPI;

namespace {

// The current weapon's damage stat of the current player; null when a link is missing.
std::shared_ptr<IReactiveStat<float>> CurrentDamageStat(const std::shared_ptr<PlayerInventoryObserver::PlayerVariable>& player) {
    // Player and weapon are both variables, so their values are read at each call; after a weapon
    // switch the result is the new weapon's stat.
    auto entity = player ? player->Value() : nullptr;
    if (!entity) return nullptr;
    std::shared_ptr<Corvel::Elements::IReactiveVariable<std::shared_ptr<Corvel::Entities::IEntity>>> weaponVariable;
    if (!WeaponAPI::TryGetWeapon(*entity, weaponVariable) || !weaponVariable) return nullptr;
    auto weapon = weaponVariable->Value();
    if (!weapon) return nullptr;
    std::shared_ptr<IReactiveStat<float>> stat;
    return CoreAPI::TryGetDamageStat(*weapon, stat) ? stat : nullptr;
}

// Into the variable the observer holds; one of its own when it has none yet.
template <class Player>
void WritePlayer(std::shared_ptr<Player>& variable, const std::shared_ptr<Corvel::Entities::IEntity>& player) {
    // An existing variable is written, not replaced, so anyone else holding it sees the new player
    // too.
    if (!variable) variable = std::make_shared<Corvel::Elements::ReactiveVariable<std::shared_ptr<Corvel::Entities::IEntity>>>();
    variable->SetValue(player);
}

} // namespace

// --- what both share

void PlayerInventoryObserver::Init(Corvel::Contexts::IContext& context) {
    _inventory = GameContextAPI::GetInventory(context);
    _player = GameContextAPI::GetPlayer(context);
    // Subscribing comes last, so a handler finds _player already set. Without an inventory the
    // observer stays idle.
    if (_inventory) Subscribe(*_inventory);
}

void PlayerInventoryObserver::Init(InventoryPtr inventory, const std::shared_ptr<Corvel::Entities::IEntity>& player) {
    _inventory = std::move(inventory);
    WritePlayer(_player, player);
    if (_inventory) Subscribe(*_inventory);
}

void PlayerInventoryObserver::Dispose(Corvel::Contexts::IContext&) {
    // Uses the stored inventory rather than asking the context again, so the subscription is
    // removed where it was made.
    if (_inventory) Unsubscribe(*_inventory);
}

// --- ItemDamageObserver

void ItemDamageObserver::Subscribe(Inventory& inventory) {
    inventory.OnItemAdded.Subscribe(Engine::Action<InventoryItemPtr>::Bind<&ItemDamageObserver::OnItemAdded>(this));
    inventory.OnItemRemoved.Subscribe(Engine::Action<InventoryItemPtr>::Bind<&ItemDamageObserver::OnItemRemoved>(this));
}

void ItemDamageObserver::Unsubscribe(Inventory& inventory) {
    // Method and object must match those given in Subscribe, or the handler stays attached.
    inventory.OnItemAdded.Unsubscribe(Engine::Action<InventoryItemPtr>::Bind<&ItemDamageObserver::OnItemAdded>(this));
    inventory.OnItemRemoved.Unsubscribe(Engine::Action<InventoryItemPtr>::Bind<&ItemDamageObserver::OnItemRemoved>(this));
}

void ItemDamageObserver::OnItemAdded(InventoryItemPtr item) {
    auto damage = item->GetComponent<DamageComponent>();
    if (!damage) return;
    auto stat = CurrentDamageStat(_player);
    if (!stat) return;
    // Always a Sum member, whatever the component's action type says.
    stat->Append(damage->Value(), ReactiveStatActionType::Sum);
    P::Log(fmt::format("Damage = {0}", stat->Value()));
}

void ItemDamageObserver::OnItemRemoved(InventoryItemPtr item) {
    auto damage = item->GetComponent<DamageComponent>();
    if (!damage) return;
    auto stat = CurrentDamageStat(_player);
    if (!stat) return;
    // Value and action type mirror the Append in OnItemAdded; change both together.
    stat->Remove(damage->Value(), ReactiveStatActionType::Sum);
    P::Log(fmt::format("Damage = {0}", stat->Value()));
}

// --- ItemHealingObserver

void ItemHealingObserver::Subscribe(Inventory& inventory) {
    inventory.OnItemConsumed.Subscribe(Engine::Action<InventoryItemPtr>::Bind<&ItemHealingObserver::OnItemConsumed>(this));
}

void ItemHealingObserver::Unsubscribe(Inventory& inventory) {
    inventory.OnItemConsumed.Unsubscribe(Engine::Action<InventoryItemPtr>::Bind<&ItemHealingObserver::OnItemConsumed>(this));
}

void ItemHealingObserver::OnItemConsumed(InventoryItemPtr item) {
    auto heal = item->GetComponent<HealComponent>();
    if (!heal) return;
    auto entity = _player ? _player->Value() : nullptr;
    std::shared_ptr<Corvel::Elements::IReactiveVariable<float>> hitPoints;
    if (!entity || !LifeAPI::TryGetHitPoints(*entity, hitPoints) || !hitPoints) return;
    const int value = heal->Value()->Value();
    float healed = hitPoints->Value() + static_cast<float>(value);
    // Never past the maximum (hit points already above it are not lowered).
    std::shared_ptr<Corvel::Elements::IReactiveVariable<float>> maxHitPoints;
    // With 80 hit points, a heal of 50 and a maximum of 100, min gives 100 and that is set; with
    // 120 points min gives 100 but max keeps 120. Without a maximum variable the sum stands
    // uncapped.
    if (LifeAPI::TryGetMaxHitPoints(*entity, maxHitPoints) && maxHitPoints)
        healed = std::max(hitPoints->Value(), std::min(healed, maxHitPoints->Value()));
    hitPoints->SetValue(healed);
    // Logs the item's value, not the gain: 50 in the first case above, though only 20 were added.
    P::Log(fmt::format("Hit points add = {0}", value));
}

// Registered during static initialization. The names are plain strings and don't follow a rename
// of the class.
static const Engine::TypeRegistration<ItemDamageObserver> s_damage{"Game::Meta::ItemDamageObserver"};
static const Engine::TypeRegistration<ItemHealingObserver> s_healing{"Game::Meta::ItemHealingObserver"};

} // namespace Game::Meta
