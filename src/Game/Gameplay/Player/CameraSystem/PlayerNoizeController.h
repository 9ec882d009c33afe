/*
 * Declares a two-level chain of subscriptions that ends in camera noise. The player value leads to
 * that hero's damage event and weapon value, and the weapon value leads in turn to the weapon's
 * shoot event. When the hero or the weapon changes, the links below it belong to the old entity
 * and have to be replaced. The callback helpers supply the actions for this chain, and the weak
 * members remember where it is attached.
 */
#pragma once

#include <memory>

#include "Engine/Data/TypeBuilder.h"
#include "Game/Gameplay/Player/CameraSystem/CameraNoizeController.h"
#include "Plugins/Corvel/Context/Systems/IDisposeSystem.h"
#include "Plugins/Corvel/Context/Systems/IInitSystem.h"
#include "Plugins/Corvel/Elements/Events/IEvent.h"
#include "Plugins/Corvel/Elements/Variables/IReactiveVariable.h"
#include "Plugins/Corvel/Entities/Entity/IEntity.h"

// Connects the current hero's damage (blood and shake) and its weapon's shots (shake 4) to the
// camera noise. It follows the player value (gameplay context key 1) and the hero's weapon value,
// holding one subscription per current hero and weapon.
class PlayerNoizeController : public virtual Corvel::Contexts::IInitSystem, public virtual Corvel::Contexts::IDisposeSystem {
public:
    static constexpr float SHOOT_NOIZE = 4.0f;

    void Init(Corvel::Contexts::IContext& context) override;
    void Dispose(Corvel::Contexts::IContext& context) override;

    void SetNoizeController(const std::shared_ptr<CameraNoizeController>& controller) { _noizeController = controller; }

    static void Register(Engine::TypeBuilder<PlayerNoizeController> type) {
        type.Field("noizeController", &PlayerNoizeController::_noizeController);
    }

private:
    using EntityPtr = std::shared_ptr<Corvel::Entities::IEntity>;
    using DamagePtr = std::shared_ptr<Game::Gameplay::DamageData>;

    void OnPlayerChanged(EntityPtr player);
    void OnWeaponChanged(EntityPtr weapon);
    void OnTakeDamage(DamagePtr damage);
    void OnShoot();
    void LeavePlayer();
    void LeaveWeapon();

    // Each helper rebuilds its action from the same method and the same object, so the action
    // given to an unsubscribe matches the one subscribed earlier and none has to be stored.
    Engine::Action<EntityPtr> PlayerCallback() { return Engine::Action<EntityPtr>::Bind<&PlayerNoizeController::OnPlayerChanged>(this); }
    Engine::Action<EntityPtr> WeaponCallback() { return Engine::Action<EntityPtr>::Bind<&PlayerNoizeController::OnWeaponChanged>(this); }
    Engine::Action<DamagePtr> DamageCallback() { return Engine::Action<DamagePtr>::Bind<&PlayerNoizeController::OnTakeDamage>(this); }
    Engine::Action<> ShootCallback() { return Engine::Action<>::Bind<&PlayerNoizeController::OnShoot>(this); }

    // All links are weak: this object keeps no hero, weapon or noise controller alive, and each
    // must be locked and tested before use.
    std::weak_ptr<CameraNoizeController> _noizeController;
    std::weak_ptr<Corvel::Elements::IReactiveVariable<EntityPtr>> _player;
    std::weak_ptr<Corvel::Elements::IEvent<DamagePtr>> _takeDamageEvent;
    std::weak_ptr<Corvel::Elements::IReactiveVariable<EntityPtr>> _weapon;
    std::weak_ptr<Corvel::Elements::IEvent<>> _shootEvent;
};
