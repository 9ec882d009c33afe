/*
 * Checks how a shot is routed to a body part and on to the entity's hit points, and what follows
 * from it: destroyed parts, changed looks and the choice of death animation. Body assembles an
 * enemy whose colliders are mapped to parts, and its Shot builds the record that
 * TakeDamageUseCases consumes. Most tests call Init on the entity first, since that is when parts
 * get their size, and anything added to the entity has to be there before it. The last tests cover
 * the death animation and reading the parts from data.
 */
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "Engine/Animation/Animator.h"
#include "Engine/Animation/AnimatorController.h"
#include "Engine/Core/GameObject.h"
#include "Engine/Data/JsonSerializer.h"
#include "Engine/Physics/BoxCollider.h"
#include "Game/Codegen/BodyAPI.h"
#include "Game/Codegen/MeleeAPI.h"
#include "Game/Codegen/VisualAPI.h"
#include "Game/Codegen/WeaponAPI.h"
#include "Game/Gameplay/Player/Life/BodyTypeInstaller.h"
#include "Game/Gameplay/Player/Life/DeathBodyAnimationBehaviour.h"
#include "Game/Gameplay/Player/Life/LifeUseCases.h"
#include "Game/Gameplay/Player/Life/RevertedBodyParts.h"
#include "Game/Gameplay/Player/Life/ShootBodyActionBehaviour.h"
#include "Game/Gameplay/Player/Life/TakeDamageUseCases.h"
#include "Game/Gameplay/Player/Weapon/ShootInfo.h"
#include "LifeFixture.h"
#include "Plugins/Corvel/Elements/Variables/ReactiveVariable.h"
#include "Support/EngineTest.h"

namespace {

using namespace LifeTesting;
using Corvel::Objects::BodyAPI;
using Game::Gameplay::BodyPartInfo;
using Game::Gameplay::BodyParts;
using Game::Gameplay::BodyType;
using Game::Gameplay::ShootInfo;
using Game::Gameplay::TakeDamageUseCases;
using ColliderPtr = std::shared_ptr<Engine::Physics::Collider>;

// The name matters for the duplicate check, whose log message identifies the collider by it.
ColliderPtr MakeCollider(const std::string& name) {
    return Engine::GameObject::Create(name)->AddComponent<Engine::Physics::BoxCollider>();
}

// An enemy with 100 hit points and a head (x2), a chest and a left leg.
struct Body : LifeEntity {
    // The parts are filled before Install receives them, and the destroy event can be subscribed
    // to only after Install has added it. Init is left to the tests, so they can still add values
    // and behaviours or change the hit points.
    Body() : LifeEntity(100, "Enemy") {
        head->DamageMultiplier = 2.0f;
        parts->emplace(BodyType::Head, head);
        parts->emplace(BodyType::Body, chest);
        parts->emplace(BodyType::LeftLeg, leg);
        head->Colliders = {headCollider};
        chest->Colliders = {chestCollider};
        leg->Colliders = {legCollider};
        Game::Gameplay::BodyTypeInstaller(parts).Install(*entity);
        BodyAPI::AddLastShootInfo(*entity, lastShoot);
        BodyAPI::GetBodyTypeDestroyAction(*entity)->Subscribe([this](BodyType type) { destroyed.push_back(type); });
    }

    // The target is this enemy whatever the collider is, so a shot may hit a collider that belongs
    // to no part.
    std::shared_ptr<ShootInfo> Shot(float damage, const ColliderPtr& collider) {
        Engine::Physics::RaycastHit hit;
        hit.collider = collider;
        return std::make_shared<ShootInfo>(Damage(damage), entity, hit, Engine::Vector3(1, 0, 0));
    }

    std::shared_ptr<BodyParts> parts = std::make_shared<BodyParts>();
    std::shared_ptr<BodyPartInfo> head = std::make_shared<BodyPartInfo>(), chest = std::make_shared<BodyPartInfo>(),
                                  leg = std::make_shared<BodyPartInfo>();
    // The arm collider is put in no part's list; it stands for a hit outside the known parts.
    ColliderPtr headCollider = MakeCollider("Head"), chestCollider = MakeCollider("Chest"), legCollider = MakeCollider("Leg"),
                armCollider = MakeCollider("Arm");
    std::shared_ptr<Corvel::Elements::ReactiveVariable<std::shared_ptr<ShootInfo>>> lastShoot =
        std::make_shared<Corvel::Elements::ReactiveVariable<std::shared_ptr<ShootInfo>>>();
    // One entry per raise, so a part reported twice appears twice.
    std::vector<BodyType> destroyed;
};

class BodyPartTest : public EngineTesting::EngineTest {};

TEST_F(BodyPartTest, AHeadShotDamagesEntityAndPartByTheMultiplier) {
    Body body;
    body.entity->Init();
    // A part's size is its share of the entity's hit points, and without a configured share that
    // is 0.3: 100 * 0.3 = 30.
    EXPECT_FLOAT_EQ(body.head->MaxHitPoint(), 30.0f);
    EXPECT_FLOAT_EQ(body.head->HitPoint(), 30.0f);
    std::vector<float> taken;
    body.takeDamage->Subscribe([&](DamagePtr d) { taken.push_back(d->Damage); });

    const auto shot = body.Shot(10, body.headCollider);
    // The damage of 10 is doubled by the head's multiplier. The same 20 is taken from the entity
    // (100 to 80) and from the head (30 to 10).
    TakeDamageUseCases::TryTakeDamage(shot);
    EXPECT_EQ(body.hp->Value(), 80.0f);
    EXPECT_FLOAT_EQ(body.head->HitPoint(), 10.0f);
    EXPECT_EQ(shot->DamageData->Damage, 10.0f);  // the shot's own record is not scaled
    EXPECT_EQ(body.lastShoot->Value(), shot);
    EXPECT_TRUE(body.destroyed.empty());

    TakeDamageUseCases::TryTakeDamage(body.Shot(10, body.headCollider));
    // The second shot takes the head from 10 to 0, not below. The third finds it already at zero,
    // yet still raises the destroy event and still costs the entity its full 20, ending at 40.
    TakeDamageUseCases::TryTakeDamage(body.Shot(10, body.headCollider));
    EXPECT_EQ(body.head->HitPoint(), 0.0f);
    EXPECT_EQ(body.destroyed, (std::vector<BodyType>{BodyType::Head, BodyType::Head}));
    EXPECT_EQ(taken, (std::vector<float>{20, 20, 20}));
    EXPECT_EQ(body.hp->Value(), 40.0f);
}

// The entity holds the last shot and the shot knows its target. If the shot owned that target the
// two would keep each other alive, and the weak pointer would not expire.
TEST_F(BodyPartTest, TheLastShotDoesNotKeepItsTargetAlive) {
    std::weak_ptr<Corvel::Entities::Entity> left;
    {
        Body body;
        body.entity->Init();
        TakeDamageUseCases::TryTakeDamage(body.Shot(10, body.headCollider));
        ASSERT_NE(body.lastShoot->Value(), nullptr);
        left = body.entity;
    }
    EXPECT_TRUE(left.expired());
}

TEST_F(BodyPartTest, AShotOutsideThePartsOrOnABodyWithoutPartsTakesTheRecordUnchanged) {
    Body body;
    body.entity->Init();
    std::vector<DamagePtr> taken;
    body.takeDamage->Subscribe([&](DamagePtr d) { taken.push_back(d); });
    const auto shot = body.Shot(10, body.armCollider);
    TakeDamageUseCases::TryTakeDamage(shot);
    ASSERT_EQ(taken.size(), 1u);
    // The pointers are compared, not the amounts: without a part to scale by, the shot's own
    // damage record is passed on instead of a changed copy.
    EXPECT_EQ(taken[0], shot->DamageData);

    // This entity has no body values and the hit has no collider, so the damage goes straight to
    // the hit points: 50 - 10 = 40.
    LifeEntity plain(50, "Plain");
    plain.entity->Init();
    auto shotAtPlain = std::make_shared<ShootInfo>(Damage(10), plain.entity, Engine::Physics::RaycastHit{}, Engine::Vector3());
    TakeDamageUseCases::TryTakeDamage(shotAtPlain);
    EXPECT_EQ(plain.hp->Value(), 40.0f);
}

TEST_F(BodyPartTest, AShotRaisesTheShotEventThenTheBodyPathThenThePush) {
    Body body;
    auto shotEvent = std::make_shared<Corvel::Elements::Event<std::shared_ptr<ShootInfo>>>();
    auto pushEvent = std::make_shared<Corvel::Elements::Event<std::shared_ptr<ShootInfo>>>();
    // Both events are optional values that Body does not add, so they are put on the entity before
    // Init.
    Corvel::Objects::WeaponAPI::AddShootInfoAction(*body.entity, shotEvent);
    Corvel::Objects::MeleeAPI::AddPushDamageAction(*body.entity, pushEvent);
    body.entity->Init();
    body.Journal();
    shotEvent->Subscribe([&](std::shared_ptr<ShootInfo>) { body.journal.push_back("shot"); });
    // Writes down the health at the moment of the push. Reading 70 after a shot of 30 proves that
    // the damage was already applied when the push event came.
    pushEvent->Subscribe([&](std::shared_ptr<ShootInfo> s) { body.journal.push_back("push at " + std::to_string(static_cast<int>(Game::Gameplay::LifeUseCases::GetHealthPercent(*s->TargetEntity()) * 100))); });

    TakeDamageUseCases::TryTakeDamage(body.Shot(30, body.chestCollider));
    EXPECT_EQ(body.journal, (std::vector<std::string>{"shot", "afterDamage 30", "push at 70"}));
}

TEST_F(BodyPartTest, LooksFollowThePartsHealth) {
    struct Case {
        float health;  // fraction left after the hit
        int look;      // index of the look shown, -1 for none
    };
    // The thresholds are 0.75, 0.5 and 0.25, and the look shown is that of the lowest threshold
    // the health has fallen below. For example, 0.4 is under 0.75 and 0.5 but not 0.25, so look 1
    // is shown; 0.8 is above them all and keeps the healthy sprite.
    for (const Case c : {Case{0.8f, -1}, Case{0.6f, 0}, Case{0.4f, 1}, Case{0.1f, 2}}) {
        BodyPartInfo part;
        part.Renderer = Engine::GameObject::Create("Sprite")->AddComponent<Engine::Rendering::SpriteRenderer>();
        const auto healthy = std::make_shared<Engine::Sprite>();
        // The healthy sprite is in place before Construct and the first damage, because Reset has
        // to bring it back.
        part.Renderer->SetSprite(healthy);
        std::vector<std::shared_ptr<Engine::Sprite>> sprites;
        for (float threshold : {0.75f, 0.5f, 0.25f}) {
            Game::Gameplay::BodyVisualInfo look;
            look.HealthPercent = threshold;
            look.Sprite = sprites.emplace_back(std::make_shared<Engine::Sprite>());
            look.DependencyObjects = {Engine::GameObject::Create("Bandage")};
            part.BodyVisual.push_back(look);
        }
        // A full share makes the part as large as the 100 given to Construct, so a case of 0.6
        // takes 40 damage and leaves 60.
        part.HealthPercents = 1.0f;
        part.Construct(100, BodyType::Head);
        part.TakeDamage(100 * (1 - c.health));

        EXPECT_EQ(part.Renderer->Sprite(), c.look < 0 ? healthy : sprites[c.look]) << c.health;
        // A look switches its dependency objects off while it is shown; those of the other looks
        // stay active.
        for (int i = 0; i < 3; ++i) EXPECT_EQ(part.BodyVisual[i].DependencyObjects[0]->ActiveSelf(), i != c.look) << c.health;

        part.Reset();
        EXPECT_EQ(part.HitPoint(), 100.0f);
        EXPECT_EQ(part.Renderer->Sprite(), healthy);
        for (const auto& look : part.BodyVisual) EXPECT_TRUE(look.DependencyObjects[0]->ActiveSelf());
    }
}

TEST_F(BodyPartTest, PartsAreSizedFromTheHitPointsAtInitAndAColliderKeepsItsFirstPart) {
    Body body;
    // The current hit points are lowered while the maximum stays at 100. The parts follow the
    // current value: 50 * 0.3 = 15, where the maximum would give 30.
    body.hp->SetValue(50);  // a wounded enemy taken from the pool
    // The head's collider is now listed under two parts. The map keeps the head, the leg's own
    // collider is still mapped, and one message is logged.
    body.leg->Colliders.push_back(body.headCollider);
    body.entity->Init();
    EXPECT_FLOAT_EQ(body.chest->MaxHitPoint(), 15.0f);
    const auto& reverted = *BodyAPI::GetRevertedBodyParts(*body.entity);
    EXPECT_EQ(reverted.at(body.headCollider.get()), BodyType::Head);
    EXPECT_EQ(reverted.at(body.legCollider.get()), BodyType::LeftLeg);
    ASSERT_EQ(log->Entries().size(), 1u);
    EXPECT_EQ(log->Entries()[0].message, "Collider Head is listed in more than one body part of Enemy; its first part is kept");

    // A later change of the maximum does not resize the parts.
    body.maxHp->SetValue(500);
    EXPECT_FLOAT_EQ(body.chest->MaxHitPoint(), 15.0f);
}

TEST_F(BodyPartTest, ShotsFromConfigurationAreRecordedAndTaken) {
    Body body;
    auto shootBody = std::make_shared<Corvel::Elements::Event<std::shared_ptr<ShootInfo>>>();
    BodyAPI::AddShootBodyAction(*body.entity, shootBody);
    // The behaviour links the event to the damage path, so raising the event must both record the
    // shot and apply it with the head's multiplier.
    body.entity->AddBehaviour(std::make_shared<Game::Gameplay::ShootBodyActionBehaviour>());
    body.entity->Init();
    const auto shot = body.Shot(10, body.headCollider);
    shootBody->Invoke(shot);
    EXPECT_EQ(body.lastShoot->Value(), shot);
    EXPECT_EQ(body.hp->Value(), 80.0f);

    // Disposing ends the behaviour's subscription, so a later raise of the same event leaves the
    // hit points at 80.
    body.entity->Dispose();
    shootBody->Invoke(body.Shot(10, body.headCollider));
    EXPECT_EQ(body.hp->Value(), 80.0f);
}

class DeathBodyAnimationTest : public BodyPartTest {
protected:
    // The bool set by a death, after the given shot (none: no shot was ever recorded).
    std::vector<std::string> DeathBools(const std::function<void(Body&)>& before) {
        Body body;
        auto animatorObject = Engine::GameObject::Create("Animator");
        auto animator = animatorObject->AddComponent<Engine::Animation::Animator>();
        std::vector<Engine::Animation::AnimatorControllerParameter> parameters;
        // The controller declares each bool as a parameter so the animator can store it; no states
        // are needed to read the values back.
        for (const char* name : BOOLS) parameters.push_back({name, Engine::Animation::AnimatorControllerParameterType::Bool});
        animator->SetRuntimeAnimatorController(std::make_shared<Engine::Animation::AnimatorController>(parameters, std::vector<Engine::Animation::AnimatorState>{}));
        Corvel::Objects::VisualAPI::AddAnimator(*body.entity, animator);
        body.entity->AddBehaviour(std::make_shared<Game::Gameplay::DeathBodyAnimationBehaviour>());
        body.entity->Init();
        // Runs after Init, so shots fired here meet parts that already have their size.
        before(body);
        // Kills through the entity instead of a shot, so the last recorded shot is still the one
        // made by the callback.
        TakeDamageUseCases::TryTakeDamage(body.entity, Damage(1000));
        std::vector<std::string> set;
        for (const char* name : BOOLS)
            if (animator->GetBool(name)) set.emplace_back(name);
        // Read before the revival below, so that it shows the effect of the death alone.
        legAfterDeath = body.leg->HitPoint();
        body.hp->SetValue(10);  // revived
        for (const char* name : BOOLS) EXPECT_FALSE(animator->GetBool(name)) << name;
        return set;
    }

    // Listing every bool of interest makes the result exact: an extra one set by a death would
    // fail the comparison too.
    static constexpr const char* BOOLS[] = {"Death_Chest", "Death_Legs", "Death_Common", "Death_Run"};
    float legAfterDeath = -1;
};

TEST_F(DeathBodyAnimationTest, TheLastShotPartChoosesTheDeath) {
    using Set = std::vector<std::string>;
    EXPECT_EQ(DeathBools([](Body& b) { TakeDamageUseCases::TryTakeDamage(b.Shot(1, b.legCollider)); }), Set{"Death_Legs"});
    // A shot of 1 leaves the leg at 29 of 30, so the zero comes from the death and not from the
    // shot.
    EXPECT_EQ(legAfterDeath, 0.0f);  // the part of the last shot is destroyed
    EXPECT_EQ(DeathBools([](Body& b) { TakeDamageUseCases::TryTakeDamage(b.Shot(1, b.chestCollider)); }), Set{"Death_Chest"});
    EXPECT_EQ(DeathBools([](Body& b) { TakeDamageUseCases::TryTakeDamage(b.Shot(1, b.headCollider)); }), Set{"Death_Common"});
    EXPECT_EQ(DeathBools([](Body& b) { TakeDamageUseCases::TryTakeDamage(b.Shot(1, b.armCollider)); }), Set{"Death_Common"});
    // Here the last shot variable exists but is empty, which gives the common death. In the next
    // case the variable itself is removed, and no bool is set.
    EXPECT_EQ(DeathBools([](Body&) {}), Set{"Death_Common"});
    EXPECT_EQ(DeathBools([](Body& b) { b.entity->DelValue(BodyAPI::LastShootInfo); }), Set{});
}

TEST_F(BodyPartTest, BodyPartsReadFromData) {
    // The two arrays are matched by position: key 2 is the head with the first value, key 8 the
    // left leg with the second. Fields left out of a value keep their defaults.
    const Engine::Json json = {{"$type", "Game::Gameplay::BodyTypeInstaller"},
                               {"bodyParts",
                                {{"keyData", {2, 8}},
                                 {"valueData", {{{"HealthPercents", 0.5}, {"DamageMultiplier", 3}}, {{"BodyVisual", {{{"HealthPercent", 0.5}}}}}}}}}};
    auto installer = Engine::JsonSerializer::Read<Corvel::Entities::IEntityInstaller>(json, "body.json");
    ASSERT_TRUE(installer);
    Corvel::Entities::Entity enemy("Enemy");
    installer->Install(enemy);
    const auto parts = BodyAPI::GetBodyParts(enemy);
    ASSERT_TRUE(parts);
    ASSERT_EQ(parts->size(), 2u);
    EXPECT_EQ(parts->at(BodyType::Head)->DamageMultiplier, 3.0f);
    EXPECT_EQ(parts->at(BodyType::Head)->HealthPercents, 0.5f);
    EXPECT_EQ(parts->at(BodyType::LeftLeg)->BodyVisual.size(), 1u);
    EXPECT_TRUE(BodyAPI::GetRevertedBodyParts(enemy));
    EXPECT_TRUE(BodyAPI::GetBodyTypeDestroyAction(enemy));
    EXPECT_EQ(enemy.Behaviours().Count(), 2u);
}

} // namespace
