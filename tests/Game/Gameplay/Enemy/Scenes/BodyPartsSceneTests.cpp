/*
 * Fires rays at spawned enemies and checks that damage reaches the body part struck, the shared
 * hit points, the bar and the animator. Shoot finds the collider, takes the entity on that
 * collider's object and hands the damage to TakeDamageUseCases, so a test covers the prefab's
 * collider layout as well as the damage rules. The tests then read the results back through the
 * entity's values and through UI objects found by name.
 */
#include <gtest/gtest.h>

#include <initializer_list>
#include <memory>
#include <string>

#include "Engine/Animation/Animator.h"
#include "Engine/Core/GameObject.h"
#include "Engine/Core/Transform.h"
#include "Engine/Physics/Physics.h"
#include "Engine/UI/Text.h"
#include "Game/Codegen/BodyAPI.h"
#include "Game/Codegen/CoreAPI.h"
#include "Game/Codegen/LifeAPI.h"
#include "Game/Codegen/VisualAPI.h"
#include "Game/Gameplay/Enemy/Content/Common/Scripts/Behaviours/EnemyUseCases.h"
#include "Game/Gameplay/Player/Life/BodyPartInfo.h"
#include "Game/Gameplay/Player/Life/BodyParts.h"
#include "Game/Gameplay/Player/Life/DamageData.h"
#include "Game/Gameplay/Player/Life/TakeDamageUseCases.h"
#include "Game/Gameplay/Player/Weapon/ShootInfo.h"
#include "Modules/BaseUI/ProgressBars/ImageProgressBar.h"
#include "SpeciesScene.h"

using namespace Engine;
using Corvel::Objects::BodyAPI;
using Corvel::Objects::CoreAPI;
using Corvel::Objects::LifeAPI;
using Game::Gameplay::BodyType;

namespace {

class BodyPartsSceneTest : public SpeciesTesting::SpeciesScene {
protected:
    // Returns the first active enemy, so enemies left from an earlier spawn must be despawned
    // beforehand or one of them may be returned. Null means the template did not load or nothing
    // was active after 30 steps.
    Corvel::Entities::EntityPtr SpawnOne(const std::string& path) {
        auto prefab = Template(path);
        if (!prefab) return nullptr;
        SpawnWave({{25, 0, 0}}, {prefab});
        Run(30);
        return service->ActiveEnemies().empty() ? nullptr : service->ActiveEnemies()[0];
    }

    // A hero's bullet: a ray from 4 m on the hero's side of the enemy, at the height and depth
    // given, against the enemy layers with triggers, delivered to the entity of the collider hit.
    std::shared_ptr<Physics::Collider> Shoot(const Corvel::Entities::IEntity& enemy, float height, float depth, float damage) {
        const Vector3 at = CoreAPI::GetTransform(enemy)->Position();
        // Height is a world height, while depth is an offset from the enemy's own z. For an enemy
        // at x = 20 the ray starts at x = 16 and, being 10 m long, ends at x = 26.
        const Vector3 origin{at.x - 4.0f, height, at.z + depth};
        Physics::RaycastHit hit;
        if (!Physics::Raycast(origin, {1, 0, 0}, hit, 10.0f, Game::Gameplay::EnemyUseCases::EnemyMask(),
                              Physics::QueryTriggerInteraction::Collide))
            return nullptr;
        auto target = hit.collider->GameObject()->GetComponent<Corvel::Entities::IEntity>();
        // The collider comes back even when its object has no entity and no damage was dealt. A
        // non-null result proves a hit, not a wound, so callers check the hit points too.
        if (!target) return hit.collider;
        auto data = std::make_shared<Game::Gameplay::DamageData>(damage, Game::Gameplay::DamageSource::Player,
                                                                 Game::Gameplay::DamageType::Default);
        Game::Gameplay::TakeDamageUseCases::TryTakeDamage(std::make_shared<Game::Gameplay::ShootInfo>(data, target, hit, Vector3{1, 0, 0}));
        return hit.collider;
    }

    // The object at a path of child names under the enemy's root.
    static std::shared_ptr<GameObject> Child(const Corvel::Entities::IEntity& enemy, std::initializer_list<std::string> path) {
        auto object = CoreAPI::GetTransform(enemy)->GameObject();
        // Goes down one level per name, looking at direct children. If siblings share a name the
        // last one wins; a missing step gives null, and an empty path gives the enemy's root.
        for (const auto& name : path) {
            std::shared_ptr<GameObject> next;
            for (const auto& child : object->Transform()->Children())
                if (child->Name() == name) next = child;
            if (!next) return nullptr;
            object = next;
        }
        return object;
    }
};

// World heights at which a ray meets the head and the leg of a species; they have to follow the
// prefab's colliders.
struct SpeciesBody {
    const char* path;
    float headHeight;
    float legHeight;
};

// Each species' head takes double damage and its part loses the same; a shot in the legs is a
// leg part's; the hit-point bar stays hidden until the first hurt, then follows the hit points;
// the level label shows the level.
TEST_F(BodyPartsSceneTest, ShotsLandOnTheBodyPartsAndTheBarsFollowTheEnemy)
{
    const SpeciesBody table[] = {
        {"Templates/Enemies/Infected.json", 1.6f, 0.4f},
        {"Templates/Enemies/Barfer.json", 1.6f, 0.4f},
        {"Templates/Enemies/Thug.json", 1.7f, 0.45f},
    };
    for (const auto& species : table) {
        SCOPED_TRACE(species.path);
        // A copy of the list, so despawning cannot change what the loop walks over. The steps
        // after it let the despawn settle before SpawnOne takes the first active enemy.
        const auto earlier = service->ActiveEnemies();
        for (const auto& enemy : earlier) service->DespawnEnemy(*enemy, 0.0f);
        Run(2);
        const auto enemy = SpawnOne(species.path);
        ASSERT_TRUE(enemy);
        const auto parts = BodyAPI::GetBodyParts(*enemy);
        ASSERT_TRUE(parts);
        ASSERT_EQ(parts->size(), 4u);
        const auto hitPoints = LifeAPI::GetHitPoints(*enemy);
        const float full = hitPoints->Value();
        // The two shots below cost 3 points in total, so more than 4 keeps the enemy alive through
        // both.
        ASSERT_GT(full, 4.0f);
        const auto head = parts->at(BodyType::Head);
        // With 20 hit points the head would hold 6. A head shot of 1 then counts as 2, leaving 18
        // overall, 4 on the head and the bar filled to 0.9.
        EXPECT_FLOAT_EQ(head->MaxHitPoint(), 0.3f * full);

        auto bar = Child(*enemy, {"Visual", "UI", "HitPointBar"})->GetComponent<Modules::BaseUI::ImageProgressBar>();
        ASSERT_TRUE(bar);
        EXPECT_FALSE(bar->IsShow());
        EXPECT_EQ(Child(*enemy, {"Visual", "UI", "LevelText"})->GetComponent<UI::Text>()->GetText(), "1");

        const auto hitCollider = Shoot(*enemy, species.headHeight, 0.0f, 1.0f);
        ASSERT_TRUE(hitCollider);
        EXPECT_EQ(hitCollider->GameObject()->Name(), "Head");
        EXPECT_FLOAT_EQ(hitPoints->Value(), full - 2.0f);
        EXPECT_FLOAT_EQ(head->HitPoint(), 0.3f * full - 2.0f);
        EXPECT_TRUE(bar->IsShow());
        EXPECT_FLOAT_EQ(bar->ProgressImage()->FillAmount(), (full - 2.0f) / full);

        // The depth of -0.1 moves the ray off the middle line onto the right leg. Legs have no
        // multiplier, so this shot takes 1 from the part and 1 from the total, making 3 lost with
        // the head shot.
        const auto leg = Shoot(*enemy, species.legHeight, -0.1f, 1.0f);
        ASSERT_TRUE(leg);
        EXPECT_EQ(leg->GameObject()->Name(), "RightLeg");
        EXPECT_FLOAT_EQ(parts->at(BodyType::RightLeg)->HitPoint(), parts->at(BodyType::RightLeg)->MaxHitPoint() - 1.0f);
        EXPECT_FLOAT_EQ(hitPoints->Value(), full - 3.0f);
    }
    EXPECT_EQ(Problems(), std::vector<std::string>{});
}

// Shooting off both legs of an Infected makes it crawl ("IsLegsInjured"); one leg does not.
TEST_F(BodyPartsSceneTest, AnInfectedWithBothLegsShotOffIsLegsInjured)
{
    const auto enemy = SpawnOne("Templates/Enemies/Infected.json");
    ASSERT_TRUE(enemy);
    const auto animator = Corvel::Objects::VisualAPI::GetAnimator(*enemy);
    const int injured = Animation::Animator::StringToHash("IsLegsInjured");
    const auto parts = BodyAPI::GetBodyParts(*enemy);
    ASSERT_TRUE(parts);
    const float legHitPoints = parts->at(BodyType::LeftLeg)->MaxHitPoint();
    // Each leg must hold less than half the total, or emptying both would kill the enemy before
    // the crawl could be checked. With 20 hit points, legs of 6 would leave 8.
    ASSERT_LT(legHitPoints, LifeAPI::GetHitPoints(*enemy)->Value() / 2.0f);

    // Damage equal to the leg's maximum brings it to exactly zero. A depth of 0.1 strikes the left
    // leg and -0.1 the right.
    ASSERT_TRUE(Shoot(*enemy, 0.4f, 0.1f, legHitPoints));
    EXPECT_FLOAT_EQ(parts->at(BodyType::LeftLeg)->HitPoint(), 0.0f);
    EXPECT_FALSE(animator->GetBool(injured));
    ASSERT_TRUE(Shoot(*enemy, 0.4f, -0.1f, legHitPoints));
    EXPECT_TRUE(animator->GetBool(injured));
    // Still alive, so the flag comes from the legs and not from dying.
    EXPECT_FALSE(LifeAPI::GetIsDead(*enemy)->Value());
}

} // namespace
