/*
 * Checks the explosion functions of GrenadeUseCases against real colliders in a physics scene. A
 * Target builds an entity with a collider and journals the damage and explosion events it
 * receives; a test places several targets, syncs their transforms, sets off an explosion and reads
 * the journals back. The cases cover sharing damage over body parts, grouping colliders into
 * entities, percentage damage, separate damage records, the collider limit and an explosion
 * started inside another. Both the x position of a target and the order in which targets are made
 * affect the results, so keep them in mind when changing a test.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "Engine/Core/GameObject.h"
#include "Engine/Core/Transform.h"
#include "Engine/Physics/BoxCollider.h"
#include "Engine/Physics/Physics.h"
#include "Game/Codegen/BodyAPI.h"
#include "Game/Codegen/CoreAPI.h"
#include "Game/Codegen/LifeAPI.h"
#include "Game/Gameplay/Player/Abilities/ExplosionInfo.h"
#include "Game/Gameplay/Player/Abilities/GrenadeUseCases.h"
#include "Game/Gameplay/Player/Life/BodyParts.h"
#include "Game/Gameplay/Player/Life/DamageData.h"
#include "Game/Gameplay/Player/Life/EntityType.h"
#include "Game/Gameplay/Player/Life/RevertedBodyParts.h"
#include "Game/Gameplay/Resists/PercentageDamageByTypeConfig.h"
#include "Plugins/Corvel/Elements/Events/Event.h"
#include "Plugins/Corvel/Elements/Variables/ReactiveFloat.h"
#include "Plugins/Corvel/Elements/Variables/ReactiveVariable.h"
#include "Plugins/Corvel/Entities/Entity/SceneEntity.h"
#include "Plugins/Corvel/Entities/Entity/SceneEntityProxy.h"
#include "Support/EngineTest.h"

namespace {

using namespace Corvel::Objects;
using Game::Gameplay::BodyType;
using Game::Gameplay::DamageData;
using Game::Gameplay::EntityType;
using Game::Gameplay::ExplosionInfo;
using Game::Gameplay::GrenadeUseCases;
using DamagePtr = std::shared_ptr<DamageData>;

// A scene entity whose root collider stands at x; every damage record it is asked to take and
// every explosion it is told about goes into its journal.
struct Target {
    // The event handlers below capture this, so a Target has to stay at the address where it was
    // built; a moved or copied one would leave the events writing into the old object. With
    // withType false the entity gets no type value at all, rather than a default one.
    Target(const std::string& name, float x, bool withType = true, EntityType type = EntityType::Infected) {
        scene = Corvel::Entities::SceneEntity::Instantiate(name);
        object = scene->GameObject();
        object->Transform()->SetPosition({x, 0.0f, 0.0f});
        root = object->AddComponent<Engine::Physics::BoxCollider>();
        if (withType) CoreAPI::AddEntityType(*scene, std::make_shared<Corvel::Elements::ReactiveVariable<EntityType>>(type));
        auto takeDamage = std::make_shared<Corvel::Elements::Event<DamagePtr>>();
        LifeAPI::AddTakeDamageAction(*scene, takeDamage);
        takeDamage->Subscribe([this](DamagePtr damage) {
            // Keeps the shared record itself, so a handler that later writes into it also changes
            // what is seen through records.
            records.push_back(damage);
            // The number is copied on arrival: if a later handler lowers Damage from 30 to 1, this
            // entry stays 30.
            hits.push_back(damage->Damage);
        });
        auto explosion = std::make_shared<Corvel::Elements::Event<ExplosionInfo>>();
        LifeAPI::AddTakeExplosionAction(*scene, explosion);
        explosion->Subscribe([this](ExplosionInfo info) { explosions.push_back(info); });
    }

    // A child collider that reaches the entity through a proxy.
    std::shared_ptr<Engine::Physics::Collider> Part(const std::string& name) {
        auto child = Engine::GameObject::Create(name);
        child->Transform()->SetParent(object->Transform(), false);
        child->AddComponent<Corvel::Entities::SceneEntityProxy>()->SetSource(scene);
        return child->AddComponent<Engine::Physics::BoxCollider>();
    }

    // Body parts by type, each with its colliders; multipliers 1.
    void Body(const std::vector<std::pair<BodyType, std::vector<std::shared_ptr<Engine::Physics::Collider>>>>& layout) {
        auto parts = std::make_shared<Game::Gameplay::BodyParts>();
        auto reverted = std::make_shared<Game::Gameplay::RevertedBodyParts>();
        for (const auto& [type, colliders] : layout) {
            auto part = std::make_shared<Game::Gameplay::BodyPartInfo>();
            part->Colliders = colliders;
            part->Construct(1000.0f, type);
            (*parts)[type] = part;
            // The key is a raw pointer; the shared pointers kept in Colliders hold the collider
            // alive while the part exists.
            for (const auto& collider : colliders) (*reverted)[collider.get()] = type;
        }
        BodyAPI::AddBodyParts(*scene, parts);
        BodyAPI::AddRevertedBodyParts(*scene, reverted);
    }

    std::shared_ptr<Corvel::Entities::SceneEntity> scene;
    std::shared_ptr<Engine::GameObject> object;
    std::shared_ptr<Engine::Physics::BoxCollider> root;
    // Grows in step with records, so the same index in both refers to the same damage event.
    std::vector<float> hits;
    std::vector<DamagePtr> records;
    std::vector<ExplosionInfo> explosions;
};

class ExplosionTest : public EngineTesting::EngineTest {};

TEST_F(ExplosionTest, ABodyExplosionSharesTheDamageEquallyOverThePartsItTouches) {
    Target enemy("Enemy", 0.0f);
    const auto head = enemy.Part("Head");
    const auto neck = enemy.Part("Neck");
    const auto chest = enemy.Part("Chest");
    enemy.Body({{BodyType::Head, {head, neck}}, {BodyType::Body, {chest}}});
    Target crate("Crate", 1.0f, true, EntityType::DestructibleObject);                // no body parts
    Target shell("Shell", 2.0f);                                                     // parts, none touched
    const auto far = shell.Part("FarLeg");
    // The shifted centre puts this collider at x = 2 + 100 = 102, outside the sphere that spans -4
    // to 6, while Shell's root collider at 2 is still found.
    std::static_pointer_cast<Engine::Physics::BoxCollider>(far)->SetCenter({100.0f, 0.0f, 0.0f});
    shell.Body({{BodyType::LeftLeg, {far}}});
    Target ghost("Ghost", 3.0f, false);                                               // no entity type
    Target away("Away", 50.0f);
    // The targets were placed through their transforms, so the physics scene has to take over
    // those positions before the overlap query runs.
    Engine::Physics::SyncTransforms();

    GrenadeUseCases::TakeDamageBodyExplosion({1.0f, 0.0f, 0.0f}, 5.0f, -1, 100.0f);

    // Three part colliders of two parts: n = 2, 50 each; the root collider lies outside the parts.
    EXPECT_EQ(enemy.hits, (std::vector<float>{50.0f, 50.0f}));
    const auto parts = BodyAPI::GetBodyParts(*enemy.scene);
    // The head part loses 50 once although two of its colliders were touched; a split by collider
    // would have given shares of a third.
    EXPECT_FLOAT_EQ(parts->at(BodyType::Head)->HitPoint(), 1000.0f * parts->at(BodyType::Head)->HealthPercents - 50.0f);
    EXPECT_EQ(crate.hits, (std::vector<float>{100.0f}));
    EXPECT_EQ(shell.hits, (std::vector<float>{100.0f}));  // the whole damage, not none
    // An entity without a type is skipped as a whole: it gets neither damage nor the explosion
    // event, just the logged error.
    EXPECT_TRUE(ghost.hits.empty() && ghost.explosions.empty());
    EXPECT_TRUE(away.hits.empty());
    EXPECT_TRUE(log->Contains(Engine::LogLevel::Error, "Ghost don't have EntityType!!!"));

    // Two damage hits, but a single explosion event for the entity.
    ASSERT_EQ(enemy.explosions.size(), 1u);
    const ExplosionInfo& info = enemy.explosions[0];
    EXPECT_EQ(info.Position, Engine::Vector3(1.0f, 0.0f, 0.0f));
    // The event carries the full damage of the explosion, not the share of 50 that each part took.
    EXPECT_FLOAT_EQ(info.Damage, 100.0f);
    // The source is a real but blank entity, so handlers can read it without a null check.
    ASSERT_TRUE(info.Source);
    EXPECT_EQ(info.Source->Name(), "");
    EXPECT_EQ(info.Source->Values().Count(), 0u);
    EXPECT_EQ(enemy.records[0]->Source, Game::Gameplay::DamageSource::None);
    EXPECT_EQ(enemy.records[0]->Type, Game::Gameplay::DamageType::Default);
}

TEST_F(ExplosionTest, EntitiesComeInTheOrderOfTheirFirstColliderWithAllTheirColliders) {
    Target first("First", 0.0f);
    Target second("Second", 1.0f);
    // In collider order this one is third, behind Second's root. It still has to join First's
    // group instead of opening a new one, which gives two groups of sizes 2 and 1.
    const auto late = first.Part("Late");  // made after Second's collider
    Engine::Physics::SyncTransforms();

    const auto entities = GrenadeUseCases::GetEntitiesInRadius({}, 5.0f, -1);
    ASSERT_EQ(entities.size(), 2u);
    EXPECT_EQ(entities[0].first, first.scene->Source());
    EXPECT_EQ(entities[0].second.size(), 2u);
    EXPECT_EQ(entities[0].second[1], late);
    EXPECT_EQ(entities[1].first, second.scene->Source());
}

// Damage is worked out per entity as table percentage times hit points / 100, then sent as an
// ordinary hit plus an explosion event.
TEST_F(ExplosionTest, APercentageExplosionTakesTheTypesShareOfMaximumOrCurrentHitPoints) {
    Target thug("Thug", 0.0f, true, EntityType::Thug);
    LifeAPI::AddMaxHitPoints(*thug.scene, std::make_shared<Corvel::Elements::ReactiveFloat>(200.0f));
    // Current hit points differ widely from the maximum so that the base shows in the result: 25%
    // of 200 is 50, while 25% of 10 would be 2.5.
    LifeAPI::AddHitPoints(*thug.scene, std::make_shared<Corvel::Elements::ReactiveFloat>(10.0f));
    Target barrel("Barrel", 1.0f, true, EntityType::ExplosiveObject);
    // The barrel has no maximum, so its share comes from the current value: 50% of 40 is 20.
    LifeAPI::AddHitPoints(*barrel.scene, std::make_shared<Corvel::Elements::ReactiveFloat>(40.0f));
    Target imp("Imp", 2.0f, true, EntityType::Imp);  // no table entry
    LifeAPI::AddMaxHitPoints(*imp.scene, std::make_shared<Corvel::Elements::ReactiveFloat>(200.0f));
    Engine::Physics::SyncTransforms();

    Game::Gameplay::PercentageDamageByTypeConfig config;
    config.PercentageDamageData[EntityType::Thug] = 25.0f;
    config.PercentageDamageData[EntityType::ExplosiveObject] = 50.0f;
    GrenadeUseCases::TakePercentageDamageBodyExplosion({}, 5.0f, -1, config);

    EXPECT_EQ(thug.hits, (std::vector<float>{50.0f}));
    ASSERT_EQ(thug.explosions.size(), 1u);
    // The event reports the computed 50, not the 25 from the table.
    EXPECT_FLOAT_EQ(thug.explosions[0].Damage, 50.0f);
    EXPECT_EQ(barrel.hits, (std::vector<float>{20.0f}));
    // A type missing from the table means no hit and no explosion event, even with hit points
    // present.
    EXPECT_TRUE(imp.hits.empty() && imp.explosions.empty());
}

TEST_F(ExplosionTest, APlainExplosionHurtsEachEntityOnceWithItsOwnCopyOfTheRecord) {
    Target enemy("Enemy", 0.0f);
    // Four colliders of its own in the sphere.
    for (int i = 0; i < 3; ++i) enemy.object->AddComponent<Engine::Physics::BoxCollider>();
    Target other("Other", 1.0f, false);  // no entity type needed
    // The first target's resistance writes into the record it got.
    enemy.scene->GetValue<Corvel::Elements::Event<DamagePtr>>(LifeAPI::TakeDamageAction)->Subscribe([](DamagePtr d) { d->Damage = 1.0f; });
    Engine::Physics::SyncTransforms();

    const DamageData record(30.0f, Game::Gameplay::DamageSource::Enemy, Game::Gameplay::DamageType::Default);
    GrenadeUseCases::TakeDamageExplosion({}, 5.0f, -1, record);

    EXPECT_EQ(enemy.hits, (std::vector<float>{30.0f}));
    EXPECT_EQ(other.hits, (std::vector<float>{30.0f}));
    EXPECT_NE(enemy.records[0], other.records[0]);
    EXPECT_EQ(other.records[0]->Source, Game::Gameplay::DamageSource::Enemy);
    // The caller's record keeps its value too, since the write went into a copy.
    EXPECT_FLOAT_EQ(record.Damage, 30.0f);
    // This variant sends damage alone, without an explosion event.
    EXPECT_TRUE(enemy.explosions.empty());
}

TEST_F(ExplosionTest, OnlyTheFirstFiftyCollidersCount) {
    std::vector<std::unique_ptr<Target>> targets;
    // One collider per target, at x from 0 to 0.59, so all 60 lie within the radius and the limit
    // alone decides who is hit. The unique_ptr keeps each Target at a fixed address while the
    // vector grows.
    for (int i = 0; i < 60; ++i) targets.push_back(std::make_unique<Target>("T" + std::to_string(i), 0.01f * static_cast<float>(i)));
    Engine::Physics::SyncTransforms();

    GrenadeUseCases::TakeDamageBodyExplosion({}, 5.0f, -1, 10.0f);
    GrenadeUseCases::TakeDamageExplosion({}, 5.0f, -1, DamageData(1.0f, {}, {}));

    for (int i = 0; i < 60; ++i) {
        // A target within the limit takes 10 from the first call and 1 from the second, in that
        // order; one beyond it takes nothing from either.
        const auto expected = i < GrenadeUseCases::EXPLOSION_COLLIDERS_COUNT ? std::vector<float>{10.0f, 1.0f} : std::vector<float>{};
        EXPECT_EQ(targets[static_cast<std::size_t>(i)]->hits, expected) << i;
    }
}

// Covers re-entry: the inner explosion runs its own query while the outer one is still handing out
// damage. If both worked on the same result storage, the inner query could overwrite targets the
// outer one had yet to reach.
TEST_F(ExplosionTest, AnExplosionSetOffByAnotherFindsItsOwnTargets) {
    Target barrel("Barrel", 0.0f, true, EntityType::ExplosiveObject);
    Target far("Far", 20.0f);
    bool chained = false;
    barrel.scene->GetValue<Corvel::Elements::Event<ExplosionInfo>>(LifeAPI::TakeExplosionAction)->Subscribe([&](ExplosionInfo) {
        // Limits the chain to one inner explosion, however often the barrel is told about one.
        if (chained) return;
        chained = true;
        GrenadeUseCases::TakeDamageBodyExplosion({20.0f, 0.0f, 0.0f}, 1.0f, -1, 7.0f);
    });
    // Made after Barrel, so it follows Barrel in collider order and could be lost if the inner
    // query disturbed the outer list.
    Target near("Near", 1.0f);
    Engine::Physics::SyncTransforms();

    GrenadeUseCases::TakeDamageBodyExplosion({}, 3.0f, -1, 40.0f);

    EXPECT_EQ(barrel.hits, (std::vector<float>{40.0f}));
    EXPECT_EQ(near.hits, (std::vector<float>{40.0f}));
    // Far at 20 is outside the outer sphere of radius 3, so its one hit of 7 comes from the inner
    // explosion.
    EXPECT_EQ(far.hits, (std::vector<float>{7.0f}));
}

} // namespace
