/*
 * Checks how contact with colliders and rays turns into damage requests, and when the thing that
 * deals the damage ends itself. Targets come from Body, whose scene entities do not lose hit
 * points but write each request to the shared hits list; the projectile side keeps its own
 * journal. Some tests invoke the trigger callback by hand to control a single contact, others run
 * physics steps or queries. Those that query without a step sync the transforms first, so that
 * physics knows the positions just set.
 */
#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "Engine/Core/GameObject.h"
#include "Engine/Core/Transform.h"
#include "Engine/Math/Layers.h"
#include "Engine/Physics/BoxCollider.h"
#include "Engine/Physics/Physics.h"
#include "Game/Codegen/CoreAPI.h"
#include "Game/Codegen/PhysicsAPI.h"
#include "Game/Codegen/TagAPI.h"
#include "Game/Codegen/WeaponAPI.h"
#include "Game/Gameplay/Player/Life/PhysicsSphereProjectileBehaviour.h"
#include "Game/Gameplay/Player/Life/RaycastDamageBehaviour.h"
#include "Game/Gameplay/Player/Life/TakeDamageTrigger.h"
#include "Game/Gameplay/Player/Life/TakeDamageUseCases.h"
#include "Game/Gameplay/Player/Life/TriggerDamageBehaviour.h"
#include "Game/Gameplay/Player/Life/TriggerSensor.h"
#include "LifeFixture.h"
#include "Plugins/Corvel/Elements/Variables/ReactiveVariable.h"
#include "Plugins/Corvel/Entities/Entity/SceneEntity.h"
#include "Support/EngineTest.h"

namespace {

using namespace LifeTesting;
using Corvel::Objects::CoreAPI;
using Engine::Physics::BoxCollider;

// These numbers mean something to name lookups only after SetUp has registered the names.
constexpr int ENEMY_LAYER = 10, ENEMY_BODY_LAYER = 9, PLAYER_LAYER = 11;

class TriggerDamageTest : public EngineTesting::EngineTest {
protected:
    void SetUp() override {
        // The base fixture is set up before the layers are named.
        EngineTest::SetUp();
        Engine::Layers::SetName(ENEMY_BODY_LAYER, "EnemyBody");
        Engine::Layers::SetName(ENEMY_LAYER, "Enemy");
        Engine::Layers::SetName(PLAYER_LAYER, "Player");
    }
    void TearDown() override {
        EngineTest::TearDown();
        // Layer names are global to the engine, so they are reset to keep them from reaching the
        // tests that run next.
        Engine::Layers::Reset();
    }

    // A scene object with a box collider and, unless `tag` is -1, a scene entity that records
    // the damage it is asked to take.
    std::shared_ptr<BoxCollider> Body(const std::string& name, int layer, Engine::Vector3 position, int tag) {
        auto object = Engine::GameObject::Create(name);
        object->SetLayer(layer);
        object->Transform()->SetPosition(position);
        auto collider = object->AddComponent<BoxCollider>();
        if (tag >= 0) {
            auto entity = object->AddComponent<Corvel::Entities::SceneEntity>();
            // A tag of 0 gives a scene entity without any tag, while -1 gives no entity at all.
            if (tag > 0) entity->AddTag(tag);
            auto takeDamage = std::make_shared<DamageEvent>();
            Corvel::Objects::LifeAPI::AddTakeDamageAction(*entity, takeDamage);
            // The name is captured by value because the parameter is a reference that may be gone
            // when the hit arrives. The listener just records, so a target can be hit any number
            // of times and never dies.
            takeDamage->Subscribe([this, name](DamagePtr d) {
                hits.push_back(name + " " + std::to_string(static_cast<int>(d->Damage)) + " source " + std::to_string(static_cast<int>(d->Source)));
            });
        }
        return collider;
    }

    // An enemy projectile with damage 7 and a trigger sensor.
    LifeEntity& Projectile(Engine::Vector3 position = {}) {
        // Replaces the projectile of an earlier call, so a reference returned before is no longer
        // valid. Building it in place matters: the journal listeners hold the address of the
        // LifeEntity.
        projectile.emplace(1.0f, "Projectile", false);
        CoreAPI::AddDamage(*projectile->entity, std::make_shared<Corvel::Elements::ReactiveFloat>(7.0f));
        auto object = Engine::GameObject::Create("ProjectileObject");
        object->Transform()->SetPosition(position);
        auto box = object->AddComponent<BoxCollider>();
        box->SetIsTrigger(true);
        sensor = object->AddComponent<Game::Gameplay::TriggerSensor>();
        // The sensor and the damage are registered before the behaviour is initialised.
        Corvel::Objects::PhysicsAPI::AddTriggerSensor(*projectile->entity, sensor);
        projectile->entity->AddBehaviour(std::make_shared<Game::Gameplay::TriggerDamageBehaviour>());
        projectile->entity->Init();
        projectile->Journal();
        return *projectile;
    }

    // Optional because a LifeEntity needs constructor arguments and some tests have no projectile.
    std::optional<LifeEntity> projectile;
    // Belongs to the projectile made last.
    std::shared_ptr<Game::Gameplay::TriggerSensor> sensor;
    std::vector<std::string> hits;
};

TEST_F(TriggerDamageTest, AProjectileHurtsOnlyPlayersAndFliesThroughEnemies) {
    struct Case {
        const char* name;
        int layer;
        int tag;  // -1: no entity
        // Null when no damage request is expected.
        const char* hit;
        bool ends;
    };
    const int player = Corvel::Objects::TagAPI::Player;
    // The rows show two separate rules: the tag of the entity decides whether it is hurt, and the
    // layer decides whether the shot ends. The hero on the enemy layer is hurt and the shot still
    // flies on, while a wall without an entity ends it without any hit.
    for (const Case c : {Case{"EnemyBody", ENEMY_BODY_LAYER, 2, nullptr, false}, Case{"Hero", PLAYER_LAYER, player, "Hero 7 source 1", true},
                         Case{"Wall", 0, -1, nullptr, true}, Case{"HeroOnEnemyLayer", ENEMY_LAYER, player, "HeroOnEnemyLayer 7 source 1", false}}) {
        hits.clear();
        LifeEntity& shot = Projectile();
        // Placed 20 units from the projectile, so the contact raised by hand below is the only
        // one.
        auto collider = Body(c.name, c.layer, {20, 0, 0}, c.tag);
        sensor->Collider()->OnTriggerEnter.Invoke(collider);
        EXPECT_EQ(hits, c.hit ? std::vector<std::string>{c.hit} : std::vector<std::string>{}) << c.name;
        EXPECT_EQ(shot.journal, c.ends ? (std::vector<std::string>{"deathAction", "deathEvent"}) : std::vector<std::string>{}) << c.name;
    }
}

TEST_F(TriggerDamageTest, TheSensorReportsRealContactsAndTheEntitiesInItsBox) {
    LifeEntity& shot = Projectile({0, 0, 0});
    std::vector<std::string> exits;
    sensor->OnExited.Subscribe([&](const Game::Gameplay::TriggerSensor::ColliderPtr& c) { exits.push_back(c->GameObject()->Name()); });
    auto hero = Body("Hero", PLAYER_LAYER, {0.5f, 0, 0}, Corvel::Objects::TagAPI::Player);
    // Two overlapping colliders mean two enter contacts, so the same hero is asked to take damage
    // twice in one step.
    hero->GameObject()->AddComponent<BoxCollider>()->SetCenter({0, 0.2f, 0});  // a second collider of the same entity
    Step();
    EXPECT_EQ(hits, (std::vector<std::string>{"Hero 7 source 1", "Hero 7 source 1"}));
    // Looks at the first entry alone, since two contacts may leave more than one.
    EXPECT_EQ(shot.journal.front(), "deathAction");

    const auto inside = sensor->GetEntityColliders();
    // The query groups by entity: two colliders inside give one pair, holding the collider that
    // was added first.
    ASSERT_EQ(inside.size(), 1u);
    EXPECT_EQ(inside[0].first, hero->GameObject()->GetComponent<Corvel::Entities::SceneEntity>()->Source());
    EXPECT_EQ(inside[0].second, hero);

    hero->GameObject()->Transform()->SetPosition({30, 0, 0});
    Step();
    Step();
    // Exits are reported for each collider, not for each entity, so the hero appears twice.
    EXPECT_EQ(exits, (std::vector<std::string>{"Hero", "Hero"}));
}

TEST_F(TriggerDamageTest, ASphereProjectileChecksTheSegmentItTravelled) {
    auto hero = Body("Hero", PLAYER_LAYER, {1.5f, 0, 0}, Corvel::Objects::TagAPI::Player);
    // The box is centred at -3 and 1 high, which puts its top at -2.5. It reaches 50 units to each
    // side, so it lies under every position used here.
    Body("Ground", 0, {0, -3, 0}, -1)->SetSize({100, 1, 100});
    // No physics step runs in this test, so the positions set above are handed to the queries
    // here.
    Engine::Physics::SyncTransforms();

    LifeEntity molotov(1, "Molotov", false);
    auto object = Engine::GameObject::Create("MolotovObject");
    CoreAPI::AddTransform(*molotov.entity, object->Transform());
    CoreAPI::AddDamage(*molotov.entity, std::make_shared<Corvel::Elements::ReactiveFloat>(12.0f));
    // The mask has to hold both layers: the hero for the first flight and the ground for the
    // second.
    CoreAPI::AddMovementSurface(*molotov.entity, std::make_shared<Corvel::Elements::ReactiveVariable<Engine::LayerMask>>(
                                                     Engine::LayerMask::GetMask({"Player", "Default"})));
    molotov.entity->AddBehaviour(std::make_shared<Game::Gameplay::PhysicsSphereProjectileBehaviour>());
    molotov.entity->Init();
    // Enabling arms the projectile, and the flight starts from the origin.
    molotov.entity->Enable();
    molotov.Journal();

    // The hero's box spans x from 1 to 2, so a move from 0 to 3 jumps right over it. Testing the
    // end point alone would miss; the segment meets the near face at 1, and the object is put back
    // there.
    object->Transform()->SetPosition({3, 0, 0});
    molotov.entity->Update(0.02f);
    EXPECT_EQ(hits, (std::vector<std::string>{"Hero 12 source 0"}));
    EXPECT_NEAR(object->Transform()->Position().x, 1.0f, 1e-3f);
    object->Transform()->SetPosition({6, 0, 0});
    molotov.entity->Update(0.02f);
    // One flight deals damage once. Further moves before the next Enable add neither a hit nor a
    // death entry.
    EXPECT_EQ(hits.size(), 1u);
    EXPECT_EQ(molotov.journal, (std::vector<std::string>{"deathAction", "deathEvent"}));

    // Taken from the pool again it is armed again; its last position is the one of its last update.
    hits.clear();
    molotov.journal.clear();
    molotov.entity->Disable();
    molotov.entity->Enable();
    // The segment runs from (6, 0, 0) straight down to (6, -5, 0), past the hero, and meets the
    // ground at its top, -2.5.
    object->Transform()->SetPosition({6, -5, 0});
    molotov.entity->Update(0.02f);
    EXPECT_TRUE(hits.empty());  // the ground is on its mask but is no player
    EXPECT_EQ(molotov.journal, (std::vector<std::string>{"deathAction", "deathEvent"}));
    EXPECT_NEAR(object->Transform()->Position().y, -2.5f, 1e-3f);
}

TEST_F(TriggerDamageTest, DamageToAPlayerColliderNeedsAPlayerTaggedEntity) {
    LifeEntity shot(1, "Shot", false);
    CoreAPI::AddDamage(*shot.entity, std::make_shared<Corvel::Elements::ReactiveFloat>(4.0f));
    // Three colliders that must be passed over without an error: one without an entity, one whose
    // entity has another tag, and null.
    Game::Gameplay::TakeDamageUseCases::TakeDamageToPayerCollider(*shot.entity, Body("Wall", 0, {}, -1).get());
    Game::Gameplay::TakeDamageUseCases::TakeDamageToPayerCollider(*shot.entity, Body("Enemy", ENEMY_LAYER, {}, 2).get());
    Game::Gameplay::TakeDamageUseCases::TakeDamageToPayerCollider(*shot.entity, nullptr);
    EXPECT_TRUE(hits.empty());
    Game::Gameplay::TakeDamageUseCases::TakeDamageToPayerCollider(*shot.entity, Body("Hero", PLAYER_LAYER, {}, Corvel::Objects::TagAPI::Player).get());
    EXPECT_EQ(hits, (std::vector<std::string>{"Hero 4 source 0"}));
}

TEST_F(TriggerDamageTest, AHazardTriggerAsksItsOwnerToDamageWhatEntersThenDies) {
    auto hazardObject = Engine::GameObject::Create("Spikes");
    auto owner = hazardObject->AddComponent<Corvel::Entities::SceneEntity>();
    auto request = std::make_shared<Corvel::Elements::Event<Corvel::Entities::EntityPtr>>();
    auto death = std::make_shared<Corvel::Elements::Event<>>();
    Corvel::Objects::LifeAPI::AddTakeDamageRequest(*owner, request);
    Corvel::Objects::LifeAPI::AddDeathAction(*owner, death);
    std::vector<std::string> journal;
    // Writes down whether an entity came with the request, so a request raised with a null one
    // would be noticed.
    request->Subscribe([&](Corvel::Entities::EntityPtr e) { journal.push_back("damage " + std::string(e ? "entity" : "none")); });
    death->Subscribe([&] { journal.push_back("death"); });
    auto trigger = hazardObject->AddComponent<BoxCollider>();
    trigger->SetIsTrigger(true);
    auto component = hazardObject->AddComponent<Game::Gameplay::TakeDamageTrigger>();
    // The component gets its owner explicitly and raises both requests on that entity, not on the
    // one that enters.
    component->SetEntity(owner);

    trigger->OnTriggerEnter.Invoke(Body("Hero", PLAYER_LAYER, {}, Corvel::Objects::TagAPI::Player));
    trigger->OnTriggerEnter.Invoke(Body("Wall", 0, {}, -1));
    // The hero gives a damage request and then a death. The wall has no entity, so the damage
    // request is skipped, but the hazard dies all the same.
    EXPECT_EQ(journal, (std::vector<std::string>{"damage entity", "death", "death"}));
}

TEST_F(TriggerDamageTest, TheDamageRayReportsTheEntityAlongTheGunAim) {
    auto enemy = Body("Enemy", ENEMY_LAYER, {10, 0, 0}, 2);
    Engine::Physics::SyncTransforms();
    auto weapon = std::make_shared<Corvel::Entities::Entity>("Weapon");
    auto shoot = std::make_shared<Corvel::Elements::Event<>>();
    Corvel::Objects::WeaponAPI::AddShootEvent(*weapon, shoot);
    Corvel::Entities::Entity hero("Hero");
    // The shoot event lives on the weapon, not on the hero, so the behaviour has to reach it
    // through this variable. The weapon is therefore complete before the hero is initialised.
    Corvel::Objects::WeaponAPI::AddWeapon(hero, std::make_shared<Corvel::Elements::ReactiveVariable<Corvel::Entities::EntityPtr>>(weapon));
    auto aim = Engine::GameObject::Create("Aim")->Transform();
    // Without rotation the aim looks along x from the origin, straight at the enemy at x = 10.
    Corvel::Objects::WeaponAPI::AddGunAimTransform(hero, aim);
    auto request = std::make_shared<Corvel::Elements::Event<Corvel::Entities::EntityPtr>>();
    Corvel::Objects::LifeAPI::AddTakeDamageRequest(hero, request);
    std::vector<Corvel::Entities::EntityPtr> asked;
    request->Subscribe([&](Corvel::Entities::EntityPtr e) { asked.push_back(e); });
    hero.AddBehaviour(std::make_shared<Game::Gameplay::RaycastDamageBehaviour>());
    hero.Init();

    shoot->Invoke();
    ASSERT_EQ(asked.size(), 1u);
    // The request carries the entity behind the scene component, which is why the comparison goes
    // through Source.
    EXPECT_EQ(asked[0], enemy->GameObject()->GetComponent<Corvel::Entities::SceneEntity>()->Source());
    aim->SetRotation(Engine::Quaternion::Euler(0, 0, 90));  // aiming up: nothing there
    shoot->Invoke();
    // A ray that hits nothing raises no request at all, rather than one with a null entity, so the
    // count stays at 1.
    EXPECT_EQ(asked.size(), 1u);
}

} // namespace
