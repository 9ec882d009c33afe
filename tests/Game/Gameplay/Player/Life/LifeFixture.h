/*
 * Supplies the entity that the life tests share, with its values and events both registered on the
 * entity and held as fields, so that a test can set, raise and watch them directly. The
 * constructor registers everything and adds the standard behaviours if asked, but leaves Init to
 * the caller. A test therefore adds, changes or deletes values first, calls Init, and calls
 * Journal at the point from which it wants a record.
 */
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "Game/Codegen/LifeAPI.h"
#include "Game/Gameplay/Player/Life/DamageData.h"
#include "Game/Gameplay/Player/Life/DeathBehaviour.h"
#include "Game/Gameplay/Player/Life/ResistTakeDamageBehaviour.h"
#include "Game/Gameplay/Resists/ResistProvider.h"
#include "Plugins/Corvel/Elements/Events/Event.h"
#include "Plugins/Corvel/Elements/Variables/ReactiveBool.h"
#include "Plugins/Corvel/Elements/Variables/ReactiveFloat.h"
#include "Plugins/Corvel/Entities/Entity/Entity.h"

namespace LifeTesting {

using DamagePtr = std::shared_ptr<Game::Gameplay::DamageData>;
using DamageEvent = Corvel::Elements::Event<DamagePtr>;

// An entity with the life values heroes and enemies get, and a journal of what happened to it.
struct LifeEntity {
    // The maximum starts equal to the current hit points, so a test that needs a wounded entity or
    // another maximum must set one of them afterwards.
    explicit LifeEntity(float hitPoints, std::string name = "Target", bool withBehaviours = true) : entity(std::make_shared<Corvel::Entities::Entity>(std::move(name))) {
        using Corvel::Objects::LifeAPI;
        LifeAPI::AddHitPoints(*entity, hp);
        hp->SetValue(hitPoints);
        LifeAPI::AddMaxHitPoints(*entity, maxHp);
        maxHp->SetValue(hitPoints);
        LifeAPI::AddIsDead(*entity, isDead);
        LifeAPI::AddDeathAction(*entity, deathAction);
        LifeAPI::AddDeathEvent(*entity, deathEvent);
        LifeAPI::AddTakeDamageAction(*entity, takeDamage);
        LifeAPI::AddTakeDamageEvent(*entity, afterDamage);
        LifeAPI::AddResistProvider(*entity, resists);
        LifeAPI::AddIsInverulable(*entity, invulnerable);
        // With false nothing reacts to damage or to empty hit points. Tests use that to bring
        // their own damage behaviour or to raise the events themselves.
        if (withBehaviours) {
            entity->AddBehaviour(std::make_shared<Game::Gameplay::ResistTakeDamageBehaviour>());
            entity->AddBehaviour(std::make_shared<Game::Gameplay::DeathBehaviour>());
        }
    }

    // Records the dead flag, the death event, the death request and the after-damage event.
    void Journal() {
        // The listeners hold this, so the LifeEntity must not be copied or moved once they are
        // subscribed. Subscribing does not replay the current value: on an entity that is already
        // dead the next entry can be "alive".
        isDead->Subscribe([this](bool dead) { journal.push_back(dead ? "dead" : "alive"); });
        deathEvent->Subscribe([this] { journal.push_back("deathEvent"); });
        deathAction->Subscribe([this] { journal.push_back("deathAction"); });
        // The cast cuts off the fraction, so a damage of 7.5 would be written as "afterDamage 7".
        afterDamage->Subscribe([this](DamagePtr d) { journal.push_back("afterDamage " + std::to_string(static_cast<int>(d->Damage))); });
    }

    // The value is the share of damage taken off: 0.25 lets 15 of 20 through. Each call puts in a
    // new element; to change a resist after Init, set the value of the stored element instead.
    void SetResist(Game::Gameplay::DamageType type, float value) { resists->Resists[type] = std::make_shared<Corvel::Elements::ReactiveFloat>(value); }

    std::shared_ptr<Corvel::Entities::Entity> entity;
    std::shared_ptr<Corvel::Elements::ReactiveFloat> hp = std::make_shared<Corvel::Elements::ReactiveFloat>();
    std::shared_ptr<Corvel::Elements::ReactiveFloat> maxHp = std::make_shared<Corvel::Elements::ReactiveFloat>();
    std::shared_ptr<Corvel::Elements::ReactiveBool> isDead = std::make_shared<Corvel::Elements::ReactiveBool>();
    std::shared_ptr<Corvel::Elements::Event<>> deathAction = std::make_shared<Corvel::Elements::Event<>>();
    std::shared_ptr<Corvel::Elements::Event<>> deathEvent = std::make_shared<Corvel::Elements::Event<>>();
    // This one asks for damage, while afterDamage reports a hit that was applied.
    std::shared_ptr<DamageEvent> takeDamage = std::make_shared<DamageEvent>();
    std::shared_ptr<DamageEvent> afterDamage = std::make_shared<DamageEvent>();
    std::shared_ptr<Game::Gameplay::ResistProvider> resists = std::make_shared<Game::Gameplay::ResistProvider>();
    std::shared_ptr<Corvel::Elements::ReactiveBool> invulnerable = std::make_shared<Corvel::Elements::ReactiveBool>();
    std::vector<std::string> journal;
};

// Each call makes a new record. The order of type and source here is the reverse of the order in
// the DamageData constructor.
inline DamagePtr Damage(float amount, Game::Gameplay::DamageType type = Game::Gameplay::DamageType::Default,
                        Game::Gameplay::DamageSource source = Game::Gameplay::DamageSource::Player) {
    return std::make_shared<Game::Gameplay::DamageData>(amount, source, type);
}

} // namespace LifeTesting
