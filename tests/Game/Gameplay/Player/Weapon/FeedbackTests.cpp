/*
 * Follows four gameplay responses from trigger to visible result: the muzzle flash, healing, blood
 * decals and the gun thrown away at death. The entity tests share one order: put the values and
 * events on the entity, add the behaviour, call Init, then raise an event or change a value and
 * read the outcome. The decal test calls its spawner directly. Time moves only through Steps, so
 * flash and decal lifetimes are counted in fixed steps.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <functional>
#include <memory>
#include <vector>

#include "Engine/Core/GameObject.h"
#include "Engine/Core/Transform.h"
#include "Engine/Data/ObjectTemplate.h"
#include "Engine/Physics/BoxCollider.h"
#include "Engine/Physics/Physics.h"
#include "Engine/Physics/Rigidbody.h"
#include "Engine/Rendering/Sprite.h"
#include "Engine/Rendering/SpriteRenderer.h"
#include "Engine/Scene/FindObjects.h"
#include "Game/Codegen/CoreAPI.h"
#include "Game/Codegen/LifeAPI.h"
#include "Game/Codegen/VisualAPI.h"
#include "Game/Codegen/WeaponAPI.h"
#include "Game/Gameplay/Player/Animation/AnimatorDispatcher.h"
#include "Game/Gameplay/Player/Life/AddHitPointsBehaviour.h"
#include "Game/Gameplay/Player/Weapon/BloodDecalSpawner.h"
#include "Game/Gameplay/Player/Weapon/MuzzleEffectBehaviour.h"
#include "Game/Gameplay/Player/Weapon/PlayerDeathGunBehaviour.h"
#include "Plugins/Corvel/Elements/Events/Event.h"
#include "Plugins/Corvel/Elements/Variables/ReactiveBool.h"
#include "Plugins/Corvel/Elements/Variables/ReactiveFloat.h"
#include "Plugins/Corvel/Elements/Variables/ReactiveVariable.h"
#include "Plugins/Corvel/Entities/Entity/Entity.h"
#include "Support/EngineTest.h"

namespace {

using namespace Corvel::Objects;
using Engine::Vector3;

class FeedbackTest : public EngineTesting::EngineTest {};

// The flash lasts 0.1 s, which is 5 steps of 0.02 s. Shots come every 3 steps, so without a
// restart the first flash would end during the second round of the loop.
TEST_F(FeedbackTest, AShotDuringAFlashRestartsItWithANewSprite) {
    auto effect = Engine::GameObject::Create("Flash");
    auto sprite = effect->AddComponent<Engine::Rendering::SpriteRenderer>();
    auto muzzle = Engine::GameObject::Create("Muzzle")->Transform();
    std::vector<std::shared_ptr<Engine::Sprite>> sprites;
    for (int i = 0; i < 8; ++i) sprites.push_back(std::make_shared<Engine::Sprite>());
    Corvel::Entities::Entity weapon{"Weapon"};
    auto shoot = std::make_shared<Corvel::Elements::Event<>>();
    auto muzzlePoint = std::make_shared<Corvel::Elements::ReactiveVariable<Vector3>>();
    WeaponAPI::AddShootEvent(weapon, shoot);
    WeaponAPI::AddMuzzlePosition(weapon, muzzlePoint);
    weapon.AddBehaviour(std::make_shared<Game::Gameplay::MuzzleEffectBehaviour>(effect, muzzle, sprite, sprites));
    weapon.Init();
    EXPECT_FALSE(effect->ActiveSelf());
    muzzlePoint->SetValue({0.7f, 0.1f, 0});
    EXPECT_TRUE(muzzle->LocalPosition() == Vector3(0.7f, 0.1f, 0));

    std::vector<std::shared_ptr<Engine::Sprite>> shown;
    for (int i = 0; i < 6; ++i) {  // shots 0.06 s apart never let the flash go out
        shoot->Invoke();
        shown.push_back(sprite->Sprite());
        EXPECT_TRUE(effect->ActiveSelf());
        Steps(3);
        EXPECT_TRUE(effect->ActiveSelf());
    }
    // adjacent_find with not_equal_to looks for two neighbouring shots with different sprites and
    // returns end() when all six match. Some repeats are therefore allowed.
    EXPECT_NE(std::adjacent_find(shown.begin(), shown.end(), std::not_equal_to<>()), shown.end());  // sprites change
    // Three steps have passed since the last shot; the fourth reaches 0.08 s and the flash is
    // still on. Two more reach 0.12 s, past its end.
    Steps(1);
    EXPECT_TRUE(effect->ActiveSelf());
    Steps(2);  // past 0.1 s after the last shot
    EXPECT_FALSE(effect->ActiveSelf());

    // Without its muzzle transform the flash still shows; the point change is an error.
    Engine::DestroyImmediate(muzzle->GameObject());
    muzzlePoint->SetValue({1, 0, 0});
    EXPECT_TRUE(log->Contains("Muzzle transform is null"));
    shoot->Invoke();
    EXPECT_TRUE(effect->ActiveSelf());
}

TEST_F(FeedbackTest, HealingStaysWithinZeroAndTheMaximum) {
    Corvel::Entities::Entity entity;
    const auto hitPoints = std::make_shared<Corvel::Elements::ReactiveFloat>();
    LifeAPI::AddHitPoints(entity, hitPoints);
    LifeAPI::AddMaxHitPoints(entity, std::make_shared<Corvel::Elements::ReactiveFloat>(100.0f));
    LifeAPI::AddAddHitPointsAction(entity, std::make_shared<Corvel::Elements::Event<float>>());
    entity.AddBehaviour(std::make_shared<Game::Gameplay::AddHitPointsBehaviour>());
    entity.Init();
    struct Case {
        float from, amount, expected;
    };
    // The sums 120 and -110 are clamped to 100 and 0, while 65 and 25 are in range and stay as
    // they are. A negative amount goes through the same action and takes points away.
    for (const Case c : {Case{90, 30, 100}, Case{90, -200, 0}, Case{40, 25, 65}, Case{40, -15, 25}}) {
        hitPoints->SetValue(c.from);
        LifeAPI::GetAddHitPointsAction(entity)->Invoke(c.amount);
        EXPECT_FLOAT_EQ(hitPoints->Value(), c.expected) << c.from << " + " << c.amount;
    }
}

TEST_F(FeedbackTest, BloodLandsOnTheWallBehindElseOnTheFloor) {
    auto decal = std::make_shared<Engine::ObjectTemplate>();
    // The template's name matters: decals() finds spawned copies by this prefix.
    decal->SetRoot(Engine::Json::parse(R"({"name": "Decal"})"));
    auto spawner = Engine::GameObject::Create("Blood")->AddComponent<Game::Gameplay::BloodDecalSpawner>();
    spawner->SetDecal(decal);
    spawner->SetLayerMask(Engine::LayerMask(-1));
    auto box = [](Vector3 position, Vector3 size) {
        auto object = Engine::GameObject::Create("Surface");
        object->Transform()->SetPosition(position);
        object->AddComponent<Engine::Physics::BoxCollider>()->SetSize(size);
        // Surfaces are added between spawns with no step, so the physics world is synced here
        // before the next ray.
        Engine::Physics::SyncTransforms();
        return object;
    };
    auto decals = [] {
        std::vector<std::shared_ptr<Engine::Transform>> found;
        // Inactive decals are left out, so an expired decal counts as gone whether it was
        // destroyed or just switched off.
        for (const auto& t : Engine::FindObjectsOfType<Engine::Transform>(false))
            if (t->GameObject()->Name().starts_with("Decal") && t->GameObject()->ActiveInHierarchy()) found.push_back(t);
        return found;
    };

    auto floor = box({0, -2, 0}, {20, 1, 20});  // top at y -1.5
    // The ray along +x meets nothing and ends at x 2.5; from there the search goes down to the
    // floor's top at y -1.5.
    spawner->SpawnBloodDecal({0, 0, 0}, {1, 0, 0});
    auto placed = decals();
    ASSERT_EQ(placed.size(), 1u);  // nothing behind: the floor under the ray's end
    EXPECT_NEAR(placed[0]->Position().y, -1.5f, 1e-3f);
    EXPECT_NEAR(placed[0]->Position().x, 2.5f, 1e-3f);

    auto wall = box({2, 0, 0}, {1, 4, 4});  // face at x 1.5
    spawner->SpawnBloodDecal({0, 0, 0}, {1, 0, 0});
    placed = decals();
    ASSERT_EQ(placed.size(), 2u);
    // The order of the search results is not relied on. The floor decal sits at x 2.5, y -1.5 and
    // fails both tests, which leaves the one on the wall at x 1.5.
    const auto onWall = placed[0]->Position().x < 2.0f && placed[0]->Position().y > -1.0f ? placed[0] : placed[1];
    EXPECT_NEAR(onWall->Position().x, 1.5f, 1e-3f);
    EXPECT_NEAR(onWall->Forward().x, -1.0f, 1e-3f);  // facing back toward the hit

    // No step ran between the two spawns, so both decals expire together. The cast drops a
    // fraction of a step, and the 2 extra steps carry the time past the end.
    Steps(static_cast<int>(Game::Gameplay::BloodDecalSpawner::DECAL_LIFE_TIME / FIXED_STEP) + 2);
    EXPECT_TRUE(decals().empty());
}

TEST_F(FeedbackTest, TheGunFliesOffAtDeathAndReturnsAtRevive) {
    Corvel::Entities::Entity hero{"Hero"};
    auto heroObject = Engine::GameObject::Create("Hero");
    auto visual = Engine::GameObject::Create("Visual");
    visual->Transform()->SetLocalScale({-1, 1, 1});  // facing left
    auto hand = Engine::GameObject::Create("Hand");
    auto gunObject = Engine::GameObject::Create("Gun");
    gunObject->Transform()->SetParent(hand->Transform());
    auto gun = std::make_shared<Corvel::Entities::Entity>("Gun");
    CoreAPI::AddTransform(*gun, gunObject->Transform());
    auto dispatcher = heroObject->AddComponent<Game::Gameplay::AnimatorDispatcher>();
    VisualAPI::AddAnimatorDispatcher(hero, dispatcher);
    CoreAPI::AddVisualTransform(hero, visual->Transform());
    WeaponAPI::AddWeapon(hero, std::make_shared<Corvel::Elements::ReactiveVariable<Corvel::Entities::EntityPtr>>(gun));
    WeaponAPI::AddGunPoint(hero, hand->Transform());
    auto enabled = std::make_shared<Corvel::Elements::ReactiveBool>(true);
    WeaponAPI::AddIsEnableWeapon(hero, enabled);
    auto revive = std::make_shared<Corvel::Elements::Event<>>();
    LifeAPI::AddReviveAction(hero, revive);
    hero.AddBehaviour(std::make_shared<Game::Gameplay::PlayerDeathGunBehaviour>());
    hero.Init();

    dispatcher->ReceiveEvent("deathThrowGun");
    EXPECT_EQ(gunObject->Transform()->Parent(), nullptr);
    EXPECT_FALSE(enabled->Value());
    const auto collider = gunObject->GetComponent<Engine::Physics::BoxCollider>();
    ASSERT_TRUE(collider);
    EXPECT_TRUE(collider->Size() == Vector3(1, 0.1f, 0.2f));
    const auto body = gunObject->GetComponent<Engine::Physics::Rigidbody>();
    ASSERT_TRUE(body);
    // The throw has speed 3 at 45 degrees, so x and y are both 3 / sqrt(2) in size, about 2.12.
    // The sign of x follows the visual's scale of -1: facing left, the gun flies left.
    const Vector3 velocity = body->Velocity();
    EXPECT_NEAR(velocity.x, -3.0f / std::sqrt(2.0f), 1e-3f);
    EXPECT_NEAR(velocity.y, 3.0f / std::sqrt(2.0f), 1e-3f);

    revive->Invoke();
    EXPECT_EQ(gunObject->Transform()->Parent(), hand->Transform());
    EXPECT_TRUE(enabled->Value());
    // The gun keeps both components after the revive. Disabling the collider, making the body
    // kinematic and clearing its velocity stop physics from moving the gun while it hangs on the
    // hand.
    EXPECT_FALSE(collider->Enabled());
    EXPECT_TRUE(body->IsKinematic());
    EXPECT_TRUE(body->Velocity() == Vector3::Zero());
}

} // namespace
