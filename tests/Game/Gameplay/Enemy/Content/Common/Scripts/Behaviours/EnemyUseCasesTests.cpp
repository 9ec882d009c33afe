/*
 * Exercises the static helpers that enemies use to see, measure distance, alert each other and
 * reset. The fixture names the layers, then builds entities with box colliders, thin walls and
 * enemies whose facing is the sign of their visual's x scale. Find synchronises physics and runs
 * the sight search, so most sight tests just move objects or change values between calls. Tests
 * that call the helpers directly must synchronise first whenever colliders were added or moved.
 * Expected results follow from positions on the x and z axes, measured from the eye, which is the
 * enemy's root or its head transform.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "Engine/Core/GameObject.h"
#include "Engine/Core/Transform.h"
#include "Engine/Math/Layers.h"
#include "Engine/Physics/BoxCollider.h"
#include "Engine/Physics/Physics.h"
#include "Game/Codegen/AIAPI.h"
#include "Game/Codegen/BodyAPI.h"
#include "Game/Codegen/CoreAPI.h"
#include "Game/Codegen/LifeAPI.h"
#include "Game/Codegen/MeleeAPI.h"
#include "Game/Codegen/WeaponAPI.h"
#include "Game/Gameplay/Enemy/Content/Common/Scripts/Behaviours/EnemySightReads.h"
#include "Game/Gameplay/Enemy/Content/Common/Scripts/Behaviours/EnemyUseCases.h"
#include "Plugins/Corvel/Elements/Events/Event.h"
#include "Plugins/Corvel/Elements/Time/Timer.h"
#include "Plugins/Corvel/Elements/Variables/ReactiveVariable.h"
#include "Plugins/Corvel/Entities/Entity/SceneEntity.h"
#include "Support/EngineTest.h"
#include "Support/ReactiveVar.h"

using namespace Engine;
using Corvel::Elements::ReactiveVariable;
using Corvel::Entities::IEntity;
using Corvel::Entities::SceneEntity;
using Corvel::Objects::AIAPI;
using Corvel::Objects::CoreAPI;
using Game::Gameplay::EnemyUseCases;

namespace {

// The numbers matter only through the names given to them in SetUp, since the masks are looked up
// by layer name.
constexpr int PLAYER = 8, ENEMY = 9, ENEMY_BODY = 10, MAIN_WALL = 11;

using EngineTesting::Var;

// Builds scenes from boxes on named layers, with one helper for each kind of object.
class EnemyUseCasesTest : public EngineTesting::EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        // Has to happen before Enemy is called, because that helper turns the name "Player" into a
        // mask at once.
        Layers::SetName(PLAYER, "Player");
        Layers::SetName(ENEMY, "Enemy");
        Layers::SetName(ENEMY_BODY, "EnemyBody");
        Layers::SetName(MAIN_WALL, "MainWall");
    }
    void TearDown() override {
        EngineTest::TearDown();
        // The layer names are static and outlive the fixture, so without the reset they would
        // carry over into the next test.
        Layers::Reset();
    }

    // A scene entity with a unit box on `layer` at `position`.
    std::shared_ptr<SceneEntity> Body(const std::string& name, Vector3 position, int layer, Vector3 size = {1, 1, 1}) {
        auto object = GameObject::Create(name);
        object->SetLayer(layer);
        object->Transform()->SetPosition(position);
        object->AddComponent<Physics::BoxCollider>()->SetSize(size);
        auto entity = object->AddComponent<SceneEntity>();
        CoreAPI::AddTransform(*entity, object->Transform());
        return entity;
    }

    std::shared_ptr<GameObject> Wall(Vector3 position, int layer = MAIN_WALL) {
        auto wall = GameObject::Create("Wall");
        wall->SetLayer(layer);
        wall->Transform()->SetPosition(position);
        // Thin along x but 10 high and 10 deep, so it cuts sight lines that run along the x axis
        // without filling much of the space between bodies.
        wall->AddComponent<Physics::BoxCollider>()->SetSize({0.2f, 10, 10});
        return wall;
    }

    // An enemy at the origin facing `facing` (+1 right, -1 left) that searches the player layer.
    std::shared_ptr<SceneEntity> Enemy(float facing, float detect = 6.0f, float back = 2.0f) {
        auto enemy = Body("Enemy", Vector3::Zero(), ENEMY);
        auto visual = GameObject::Create("Visual");
        visual->Transform()->SetParent(enemy->GameObject()->Transform());
        // The sign of the x scale is what the search reads as the facing, so a test turns the
        // enemy by writing a new scale.
        visual->Transform()->SetLocalScale({facing, 1, 1});
        CoreAPI::AddVisualTransform(*enemy, visual->Transform());
        AIAPI::AddDetectRadius(*enemy, Var(detect));
        AIAPI::AddDetectBackRadius(*enemy, Var(back));
        AIAPI::AddDetectLayerMask(*enemy, Var(LayerMask(LayerMask::GetMask({"Player"}))));
        AIAPI::AddTargetEntity(*enemy, Var<std::shared_ptr<IEntity>>(nullptr));
        return enemy;
    }

    std::shared_ptr<IEntity> Find(const IEntity& enemy) {
        // Positions were written to transforms, and the physics queries see them only after this
        // call. Without it a search could work with old places.
        Physics::SyncTransforms();
        std::shared_ptr<IEntity> target;
        const bool found = EnemyUseCases::TryFindNearTarget(enemy, target);
        // Checks on each search that the return value and the out parameter agree, so callers of
        // Find need only look at the target.
        EXPECT_EQ(found, target != nullptr);
        return target;
    }
};

TEST_F(EnemyUseCasesTest, SightLooksForwardWithinTheDetectRadiusThenBackWithinTheBackRadius)
{
    auto enemy = Enemy(1.0f);
    auto ahead = Body("Ahead", {4, 0, 0}, PLAYER);
    EXPECT_EQ(Find(*enemy->Source()), ahead); // the owned entity searches, the scene entity is found

    CoreAPI::GetVisualTransform(*enemy)->SetLocalScale({-1, 1, 1}); // turned away: 4 > back radius
    EXPECT_EQ(Find(*enemy), nullptr);
    // Facing left, the enemy has both players at its back: 1.5 is within the back radius of 2,
    // while the one at 4 is not.
    auto behind = Body("Behind", {1.5f, 0, 0}, PLAYER);
    EXPECT_EQ(Find(*enemy), behind); // behind the turned enemy, within 2

    // Level with the eye counts as on the view side both ways.
    DestroyImmediate(ahead->GameObject());
    // Both bodies go at once, so neither can be found in place of the level one.
    DestroyImmediate(behind->GameObject());
    // The x offset from the eye is 0, which has no side. At a distance of 1.5 the body must be
    // found whichever way the enemy faces.
    auto level = Body("Level", {0, 0, 1.5f}, PLAYER);
    EXPECT_EQ(Find(*enemy), level);
    CoreAPI::GetVisualTransform(*enemy)->SetLocalScale({1, 1, 1});
    EXPECT_EQ(Find(*enemy), level);
}

TEST_F(EnemyUseCasesTest, ABackRadiusWiderThanTheDetectRadiusLooksBeyondIt)
{
    // Facing right, nothing within 2 ahead or around; the player 3 behind, within the back radius of 4.
    auto enemy = Enemy(1.0f, 2.0f, 4.0f);
    auto behind = Body("Behind", {-3, 0, 0}, PLAYER);
    EXPECT_EQ(Find(*enemy), behind);
    // With a back radius of 2 the same player at distance 3 is out of reach, which shows that the
    // 4 above is what found it.
    enemy = Enemy(1.0f, 2.0f, 2.0f);
    EXPECT_EQ(Find(*enemy), nullptr);
}

// A behaviour keeps the search's values between frames: values replaced on the enemy since, and
// new values of the ones read, count at once.
TEST_F(EnemyUseCasesTest, KeptSightValuesFollowTheEnemysValues)
{
    auto enemy = Enemy(1.0f);
    auto ahead = Body("Ahead", {4, 0, 0}, PLAYER);
    // This test calls the search directly, so it synchronises by itself. Once is enough:
    // afterwards only values and a head without a collider change.
    Physics::SyncTransforms();
    // One object serves all the searches below. It may keep the variables it looked up, but must
    // notice when the enemy gets another one.
    Game::Gameplay::EnemySightReads reads;
    std::shared_ptr<IEntity> target;
    EXPECT_TRUE(EnemyUseCases::TryFindNearTarget(*enemy, reads, target));
    EXPECT_EQ(target, ahead);

    auto radius = Var(3.0f);
    AIAPI::SetDetectRadius(*enemy, radius); // replaced: 4 is beyond it
    EXPECT_FALSE(EnemyUseCases::TryFindNearTarget(*enemy, reads, target));
    // Raising the replacement from 3 to 5 brings the player at 4 back into sight, so the kept
    // reads must follow the new variable and not the first.
    radius->SetValue(5.0f); // a new value of the same variable
    EXPECT_TRUE(EnemyUseCases::TryFindNearTarget(*enemy, reads, target));

    auto head = GameObject::Create("Head");
    head->Transform()->SetPosition({9, 0, 0}); // an eye past the target: it is behind, beyond the back radius
    Corvel::Objects::BodyAPI::AddHeadTransform(*enemy, head->Transform());
    EXPECT_FALSE(EnemyUseCases::TryFindNearTarget(*enemy, reads, target));
    // Removing the head must put the eye back at the root, from where the player is 4 ahead again.
    Corvel::Objects::BodyAPI::DelHeadTransform(*enemy);
    EXPECT_TRUE(EnemyUseCases::TryFindNearTarget(*enemy, reads, target));
}

TEST_F(EnemyUseCasesTest, SightIsBlockedByMainWallsButNotByOtherEnemies)
{
    auto enemy = Enemy(1.0f);
    auto player = Body("Player", {4, 0, 0}, PLAYER);
    // Stands between the two at x = 2. A sight line that stopped at the enemy layer would fail to
    // reach the player at 4.
    auto other = Body("Other", {2, 0, 0}, ENEMY);
    EXPECT_EQ(Find(*enemy), player);
    Wall({3, 0, 0});
    EXPECT_EQ(Find(*enemy), nullptr);

    // The walls' layer is looked up again once the layer table changes.
    constexpr int MOVED_WALL = 12;
    // The wall at x = 3 is still there on layer 11, but that layer no longer carries the wall
    // name, so it stops blocking. A mask cached from the earlier searches would still hide the
    // player.
    Layers::SetName(MAIN_WALL, "Old wall");
    EXPECT_EQ(Find(*enemy), player);
    Layers::SetName(MOVED_WALL, "MainWall");
    Wall({3, 0, 0}, MOVED_WALL);
    EXPECT_EQ(Find(*enemy), nullptr);
}

// Overlapping the search sphere is not enough; the distance along the sight line must fit the
// radius as well. The box covers x 2 to 3 and z 0 to 6, so its nearest corner edge is only 2 away.
// The line towards the centre (2.5, 3) crosses x = 2 at z = 2.4, which is √(4 + 5.76) ≈ 3.12 from
// the eye: outside 3 but inside 3.2.
TEST_F(EnemyUseCasesTest, AColliderReachedByTheSightLineOnlyBeyondTheRadiusIsNotFound)
{
    auto enemy = Enemy(1.0f, 3.0f);
    // A long box whose end overlaps the 3 m sphere: the line to its centre enters it at 3.12 m.
    auto player = Body("Player", {2.5f, 0, 3}, PLAYER, {1, 1, 6});
    EXPECT_EQ(Find(*enemy), nullptr);
    AIAPI::GetDetectRadius(*enemy)->SetValue(3.2f);
    EXPECT_EQ(Find(*enemy), player);
}

// Both boxes mirror each other across the x axis, so their distances are equal (√10 to each
// centre). The tie goes to the one created second.
TEST_F(EnemyUseCasesTest, OfEquallyNearCollidersTheLaterOneWins)
{
    auto enemy = Enemy(1.0f);
    Body("First", {3, 0, 1}, PLAYER);
    auto second = Body("Second", {3, 0, -1}, PLAYER);
    EXPECT_EQ(Find(*enemy), second);
}

// What a search met is not held once it ends, found or not.
TEST_F(EnemyUseCasesTest, ASearchHoldsNoColliderOnceItEnds)
{
    auto enemy = Enemy(1.0f);
    auto near = Body("Near", {2, 0, 0}, PLAYER);
    auto behindWall = Body("BehindWall", {5, 0, 0}, PLAYER);
    Wall({3.5f, 0, 0});
    const auto nearCollider = near->GameObject()->GetComponent<Physics::Collider>();
    const auto farCollider = behindWall->GameObject()->GetComponent<Physics::Collider>();
    // Taken while the two local handles already exist, so they are part of the baseline and any
    // surplus later comes from the search.
    const long nearUses = nearCollider.use_count(), farUses = farCollider.use_count();

    Physics::SyncTransforms();
    std::shared_ptr<Physics::Collider> found;
    EXPECT_TRUE(EnemyUseCases::TryFindNearestTarget(Vector3::Zero(), {1, 0, 0}, 6.0f, LayerMask::GetMask({"Player"}), found));
    EXPECT_EQ(found, nearCollider);
    // The out parameter is an owner too. It must be let go before the counts can match the
    // baseline.
    found.reset();
    EXPECT_EQ(nearCollider.use_count(), nearUses);
    EXPECT_EQ(farCollider.use_count(), farUses);

    // Only the far one within reach, and it is behind the eye: nothing found, nothing left over.
    EXPECT_FALSE(EnemyUseCases::TryFindNearestTarget({4.5f, 0, 0}, {-1, 0, 0}, 1.0f, LayerMask::GetMask({"Player"}), found));
    // The reset above left this empty, so it also shows that the failed search did not hand out
    // the collider it rejected.
    EXPECT_FALSE(found);
    EXPECT_EQ(farCollider.use_count(), farUses);
}

TEST_F(EnemyUseCasesTest, AHeadTransformIsTheEye)
{
    auto enemy = Enemy(1.0f, 3.0f);
    auto head = GameObject::Create("Head");
    // The head has no parent, so this is a world position. From x = 3 the radius of 3 reaches as
    // far as x = 6.
    head->Transform()->SetPosition({3, 0, 0});
    Corvel::Objects::BodyAPI::AddHeadTransform(*enemy, head->Transform());
    auto player = Body("Player", {5, 0, 0}, PLAYER); // 5 from the root, 2 from the head
    EXPECT_EQ(Find(*enemy), player);
}

// Walks a target across the attack limit of 2 and then destroys it. Distance is taken between the
// transforms, not the box surfaces: at 2.01 the unit boxes are much closer than 2, yet the attack
// check fails. The detect radius of 5 still holds there.
TEST_F(EnemyUseCasesTest, DistanceChecksAreInclusiveAndFailWithoutALiveTarget)
{
    auto enemy = Enemy(1.0f, 5.0f);
    Corvel::Objects::MeleeAPI::AddMeleeAttackDistance(*enemy, Var(2.0f));
    EXPECT_FALSE(EnemyUseCases::CheckAttackDistance(*enemy)); // no target
    auto player = Body("Player", {2, 0, 0}, PLAYER);
    AIAPI::GetTargetEntity(*enemy)->SetValue(player);
    EXPECT_TRUE(EnemyUseCases::CheckAttackDistance(*enemy));
    EXPECT_TRUE(EnemyUseCases::CheckDetectDistance(*enemy));
    player->GameObject()->Transform()->SetPosition({2.01f, 0, 0});
    EXPECT_FALSE(EnemyUseCases::CheckAttackDistance(*enemy));
    EXPECT_TRUE(EnemyUseCases::CheckDetectDistance(*enemy));
    // The target variable still holds the entity afterwards, so the check has to notice that its
    // object is gone and not merely test for null.
    DestroyImmediate(player->GameObject());
    EXPECT_FALSE(EnemyUseCases::CheckDetectDistance(*enemy));
}

// Surrounds the source with one listener for each rule and compares the full list of who was told,
// so an extra, missing or repeated call fails.
TEST_F(EnemyUseCasesTest, TheAlertReachesEveryOtherEnemyInTheRadiusThroughWalls)
{
    using Game::Enemy::EnemyNotifyData;
    std::vector<std::string> told;
    auto listener = [&](const std::shared_ptr<SceneEntity>& entity) {
        auto event = std::make_shared<Corvel::Elements::Event<EnemyNotifyData>>();
        const std::string name = entity->GameObject()->Name();
        // The name is captured by value because it is a local of the helper, while the list is
        // captured by reference and shared by all the listeners.
        event->Subscribe(Action<EnemyNotifyData>([&told, name](EnemyNotifyData data) {
            told.push_back(name + (data.Target ? "<-" + data.Target->Name() : std::string("<-none")));
        }));
        AIAPI::AddNotifyEnemyAction(*entity, event);
    };
    auto source = Body("Source", {0, 0, 0}, ENEMY);
    AIAPI::AddNotifyRadius(*source, Var(5.0f));
    // The source listens too, so its absence from the result proves that it does not alert itself.
    listener(source);
    auto near = Body("Near", {3, 0, 0}, ENEMY_BODY);
    listener(near);
    auto far = Body("Far", {9, 0, 0}, ENEMY);
    listener(far);
    auto deaf = Body("Deaf", {-3, 0, 0}, ENEMY); // has no notify action
    auto trigger = Body("Trigger", {0, 0, 3}, ENEMY);
    // Trigger colliders count for the alert as solid ones do, so this enemy is expected among
    // those told.
    trigger->GameObject()->GetComponent<Physics::BoxCollider>()->SetIsTrigger(true);
    listener(trigger);
    // Lies between the source at 0 and Near at 3. It would block sight, but it must not stop the
    // alert.
    Wall({1.5f, 0, 0});
    auto player = Body("Player", {6, 0, 0}, PLAYER);
    Physics::SyncTransforms();

    EnemyUseCases::NotifyOtherEnemies(*source->Source(), player);
    // The order is part of the check. Far is 9 away against a radius of 5, and Deaf is skipped
    // without disturbing the others.
    EXPECT_EQ(told, (std::vector<std::string>{"Near<-Player", "Trigger<-Player"}));
    EXPECT_EQ(log->Messages().back(), "Notify other enemies from Source");
}

// Searches from a point, not from an enemy, and gets entities back. The wall at -1.5 hides the
// enemy at -3, while the one at 3 is in the open and is listed a single time.
TEST_F(EnemyUseCasesTest, TheSoundSearchKeepsWhatThePointSeesEachEntityOnce)
{
    auto near = Body("Near", {3, 0, 0}, ENEMY);
    auto part = GameObject::Create("Arm"); // a second collider of the same enemy
    part->SetLayer(ENEMY_BODY);
    part->Transform()->SetParent(near->GameObject()->Transform());
    // Placed at (3, 1, 0), in reach and in view, so the arm's collider is met by the search as
    // well.
    part->Transform()->SetLocalPosition({0, 1, 0});
    part->AddComponent<Physics::BoxCollider>();
    auto hidden = Body("Hidden", {-3, 0, 0}, ENEMY);
    Wall({-1.5f, 0, 0});
    Physics::SyncTransforms();
    // The arm has no entity of its own: its collider stands for nothing.
    const auto seen = EnemyUseCases::FindAllSeeTarget(Vector3::Zero(), 6.0f, EnemyUseCases::EnemyMask());
    EXPECT_EQ(seen, (std::vector<std::shared_ptr<IEntity>>{near}));
}

TEST_F(EnemyUseCasesTest, SmallGeometryHelpers)
{
    // Zero agrees with either sign, which is why a body level with the eye counts as being on the
    // view side.
    EXPECT_TRUE(EnemyUseCases::SameSign(0.0f, -1.0f));
    EXPECT_TRUE(EnemyUseCases::SameSign(-2.0f, -1.0f));
    EXPECT_FALSE(EnemyUseCases::SameSign(2.0f, -1.0f));

    struct Case { Vector3 point; Vector3 direction; float angle; bool inside; };
    // The angle is measured from the axis to the edge: (2, 2) lies exactly 45 degrees off the x
    // axis and is inside at 45, while a z of 2.1 is just past it. The point straight behind is at
    // 180, beyond 179.
    const Case cases[] = {
        {{0, 5, 0}, {1, 0, 0}, 10.0f, true},     // straight above the apex: no horizontal offset
        {{2, 0, 2}, {1, 0, 0}, 45.0f, true},     // on the edge
        {{2, 0, 2.1f}, {1, 0, 0}, 45.0f, false},
        {{-1, 0, 0}, {1, 0, 0}, 179.0f, false},
        {{1, 0, 0}, {0, 0, 0}, 89.0f, false},    // a zero direction: cos(89) > 0
        {{1, 0, 0}, {0, 0, 0}, 90.0f, true},
    };
    for (const auto& c : cases)
        EXPECT_EQ(EnemyUseCases::IsPointInCone(c.point, Vector3::Zero(), c.direction, c.angle), c.inside)
            << c.point.x << "," << c.point.z << " angle " << c.angle;
}

// Puts each value into a used state, resets, and checks what it returns to. The two timers are
// restored differently: the reload starts over, while the attack is left at its end.
TEST_F(EnemyUseCasesTest, ResetStatsReturnsTimersFlagsAndTargetToTheirStart)
{
    using namespace Corvel::Objects;
    auto enemy = Enemy(1.0f);
    auto reloading = std::make_shared<Corvel::Elements::Timer>(2.0f, true);
    reloading->Tick(1.0f);
    WeaponAPI::AddReloadingTimer(*enemy, reloading);
    auto attack = std::make_shared<Corvel::Elements::Timer>(0.5f, false);
    MeleeAPI::AddAttackTimer(*enemy, attack);
    auto preparing = Var(true);
    MeleeAPI::AddIsPreparingAttack(*enemy, preparing);
    auto paused = Var(true);
    CoreAPI::AddIsPaused(*enemy, paused);
    // Any entity that is not null will do as the old target, so the enemy stands in for one.
    AIAPI::GetTargetEntity(*enemy)->SetValue(enemy);

    EnemyUseCases::ResetStats(*enemy);
    EXPECT_FLOAT_EQ(reloading->GetTime(), 0.0f);
    EXPECT_TRUE(reloading->IsPlaying());
    EXPECT_TRUE(attack->IsPlaying());
    // The time equals the whole duration of 0.5 while the timer still plays, so the next tick,
    // however small, completes the attack.
    EXPECT_FLOAT_EQ(attack->GetTime(), 0.5f);
    bool completed = false;
    // Subscribed after the reset, so the flag can only come from a completion raised by the tick
    // below.
    attack->OnCompleted.Subscribe(Action<>([&] { completed = true; }));
    attack->Tick(0.01f);
    EXPECT_TRUE(completed);
    EXPECT_FALSE(preparing->Value());
    EXPECT_FALSE(paused->Value());
    EXPECT_EQ(AIAPI::GetTargetEntity(*enemy)->Value(), nullptr);

    auto hitPoints = Var(1.0f);
    LifeAPI::AddHitPoints(*enemy, hitPoints);
    LifeAPI::AddMaxHitPoints(*enemy, Var(8.0f));
    // Hit points are refilled by a call of their own, which copies the maximum: 1 becomes 8.
    EnemyUseCases::ResetHitPoints(*enemy);
    EXPECT_FLOAT_EQ(hitPoints->Value(), 8.0f);

    // A bare entity has none of the timers and flags, and the reset throws instead of skipping
    // them. An enemy must have them installed before it is called.
    EXPECT_THROW(EnemyUseCases::ResetStats(*std::make_shared<Corvel::Entities::Entity>()), NullReferenceException);
}

// The tag decides, not the layer: B is on the enemy layer but untagged, and C is tagged but
// inactive, so A alone is returned.
TEST_F(EnemyUseCasesTest, TheSceneSearchFindsActiveObjectsTaggedEnemy)
{
    auto a = Body("A", Vector3::Zero(), ENEMY);
    a->GameObject()->SetTag("Enemy");
    auto b = Body("B", Vector3::Zero(), ENEMY);
    auto c = Body("C", Vector3::Zero(), ENEMY);
    c->GameObject()->SetTag("Enemy");
    c->GameObject()->SetActive(false);
    EXPECT_EQ(EnemyUseCases::FindAllEnemiesOnScene(), (std::vector<std::shared_ptr<SceneEntity>>{a}));
}

} // namespace
