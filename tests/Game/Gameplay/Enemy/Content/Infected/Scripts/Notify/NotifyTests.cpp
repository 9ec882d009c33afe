/*
 * Checks how an enemy receives a target from another enemy's alert or from a sound. An alert
 * replaces whatever target the listener has and marks it as notified; a player's sound only fills
 * an empty target, and sets the first-find flag instead of the notified one. MakeEnemy builds the
 * listeners and hands back their variables, so tests can set and read them without going through
 * the entity. A step has to pass between building an enemy and alerting it, because that step
 * initialises its behaviours.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "Engine/Core/GameObject.h"
#include "Engine/Core/Transform.h"
#include "Engine/Math/Layers.h"
#include "Engine/Physics/BoxCollider.h"
#include "Engine/Physics/Physics.h"
#include "Game/Audio/AudioData.h"
#include "Game/Codegen/AIAPI.h"
#include "Game/Codegen/AudioAPI.h"
#include "Game/Codegen/Context/GameContextAPI.h"
#include "Game/Codegen/CoreAPI.h"
#include "Game/Gameplay/Enemy/Content/Common/Scripts/Behaviours/EnemyUseCases.h"
#include "Game/Gameplay/Enemy/Content/Infected/Scripts/Notify/NotifyEnemyBehaviour.h"
#include "Game/Gameplay/Enemy/Content/Infected/Scripts/Notify/NotifyEnemyInstaller.h"
#include "Game/Gameplay/Player/System/GameContext.h"
#include "Plugins/Corvel/Elements/Variables/ReactiveVariable.h"
#include "Plugins/Corvel/Entities/Entity/SceneEntity.h"
#include "Support/EngineTest.h"
#include "Support/ReactiveVar.h"

using namespace Engine;
using Corvel::Elements::ReactiveVariable;
using Corvel::Entities::IEntity;
using Corvel::Entities::SceneEntity;
using Corvel::Objects::AIAPI;
using Corvel::Objects::AudioAPI;
using Corvel::Objects::CoreAPI;
using Game::Core::AudioData;
using Game::Enemy::EnemyNotifyData;
using Game::Enemy::NotifyEnemyInstaller;
using Game::Gameplay::DamageSource;

namespace {

// Layer indices that SetUp gives their names; enemies built by MakeEnemy are placed on ENEMY.
constexpr int ENEMY = 9, ENEMY_BODY = 10;

using EngineTesting::Var;

class NotifyTest : public EngineTesting::EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        Layers::SetName(ENEMY, "Enemy");
        Layers::SetName(ENEMY_BODY, "EnemyBody");
    }
    // Layer names are global rather than part of the fixture, so they are cleared to keep them
    // from reaching other tests. This comes last, so the names still hold while the base class
    // tears down.
    void TearDown() override {
        EngineTest::TearDown();
        Layers::Reset();
    }

    // The two variables are the same objects that sit on the entity, not copies: setting one here
    // changes what the behaviours see.
    struct Enemy {
        std::shared_ptr<SceneEntity> entity;
        std::shared_ptr<ReactiveVariable<std::shared_ptr<IEntity>>> target;
        std::shared_ptr<ReactiveVariable<bool>> firstFind;
    };

    // A notified enemy with a unit box on the enemy layer.
    Enemy MakeEnemy(const std::string& name, Vector3 position, NotifyEnemyInstaller installer = {}) {
        auto object = GameObject::Create(name);
        object->SetLayer(ENEMY);
        object->Transform()->SetPosition(position);
        // The box gives the enemy a presence in physics, where an alert looks for others around
        // the sender.
        object->AddComponent<Physics::BoxCollider>();
        Enemy enemy{object->AddComponent<SceneEntity>(), Var<std::shared_ptr<IEntity>>(nullptr), Var(false)};
        CoreAPI::AddTransform(*enemy.entity, object->Transform());
        AIAPI::AddTargetEntity(*enemy.entity, enemy.target);
        AIAPI::AddIsFirstFindTarget(*enemy.entity, enemy.firstFind);
        // The installer is a parameter held by value and is gone when this function returns,
        // before the first step. What it installs must therefore not refer back to it.
        installer.Install(*enemy.entity);
        return enemy;
    }

    // An entity without values of its own, used only as a target to be compared by pointer.
    std::shared_ptr<SceneEntity> Hero(const std::string& name) {
        return GameObject::Create(name)->AddComponent<SceneEntity>();
    }
};

TEST_F(NotifyTest, TheInstallerGivesTheValuesWithoutOverwriting)
{
    auto object = GameObject::Create("Enemy");
    auto entity = object->AddComponent<SceneEntity>();
    // The radius is added before the install, and comparing pointers shows that this very variable
    // stays. The second entity brings none and gets the default of 3.
    auto ownRadius = Var(7.0f);
    AIAPI::AddNotifyRadius(*entity, ownRadius);
    NotifyEnemyInstaller().Install(*entity);
    EXPECT_EQ(AIAPI::GetNotifyRadius(*entity), ownRadius);
    EXPECT_NE(AIAPI::GetNotifyEnemyAction(*entity), nullptr);
    EXPECT_NE(AudioAPI::GetNotifyAudioAction(*entity), nullptr);
    ASSERT_NE(AIAPI::GetIsNotified(*entity), nullptr);
    EXPECT_FALSE(AIAPI::GetIsNotified(*entity)->Value());
    // Pins the number of behaviours one install adds, so adding or dropping one in the installer
    // means updating this count.
    EXPECT_EQ(entity->Behaviours().Count(), 2u);

    auto plain = GameObject::Create("Other")->AddComponent<SceneEntity>();
    NotifyEnemyInstaller().Install(*plain);
    EXPECT_FLOAT_EQ(AIAPI::GetNotifyRadius(*plain)->Value(), 3.0f);
}

TEST_F(NotifyTest, AnAlertReachesOnlyEnemiesInTheSendersRadiusAndReplacesTheirTarget)
{
    // With the default radius of 3 around the origin, the unit box at 2 spans 1.5 to 2.5 and is
    // inside, while the one at 4.5 begins at 4 and is out of reach. The sender stands at the
    // centre of its own radius, so it has to be left out explicitly.
    auto source = MakeEnemy("Source", {0, 0, 0});
    auto near = MakeEnemy("Near", {2, 0, 0});
    auto far = MakeEnemy("Far", {4.5f, 0, 0});
    auto player = Hero("Player");
    auto previous = Hero("Previous");
    // A target set beforehand shows that an alert overrides it, unlike a sound.
    near.target->SetValue(previous);
    source.target->SetValue(player);
    Step(); // init
    // The positions were set on the transforms, so physics is brought up to date before the alert
    // searches by position.
    Physics::SyncTransforms();

    Game::Gameplay::EnemyUseCases::NotifyOtherEnemies(*source.entity->Source(), player);
    EXPECT_EQ(near.target->Value(), player);
    EXPECT_TRUE(AIAPI::GetIsNotified(*near.entity)->Value());
    EXPECT_EQ(far.target->Value(), nullptr);
    EXPECT_FALSE(AIAPI::GetIsNotified(*far.entity)->Value());
    EXPECT_FALSE(AIAPI::GetIsNotified(*source.entity)->Value()); // never its own listener
}

TEST_F(NotifyTest, APlayersSoundGivesATargetlessEnemyTheActiveHero)
{
    auto context = GameObject::Create("GameContext")->AddComponent<Game::Core::Player::GameContext>();
    auto hero = Hero("Hero");
    Corvel::Contexts::GameContextAPI::AddPlayer(*context, Var<std::shared_ptr<IEntity>>(hero));
    auto other = Hero("Other");
    struct Case {
        DamageSource source;
        bool hasTarget;
        bool takesHero;
    };
    // Of the four cases only the first changes anything: the source must be the player and the
    // listener must have no target yet.
    for (const Case& c : {Case{DamageSource::Player, false, true}, Case{DamageSource::Player, true, false},
                          Case{DamageSource::Enemy, false, false}, Case{DamageSource::Effect, false, false}}) {
        SCOPED_TRACE(std::to_string(static_cast<int>(c.source)) + " " + std::to_string(c.hasTarget));
        // A new listener for each case, so that no target or flag carries over from the case
        // before.
        auto enemy = MakeEnemy("Listener", {0, 0, 0});
        if (c.hasTarget) enemy.target->SetValue(other);
        Step();
        AudioAPI::GetNotifyAudioAction(*enemy.entity)->Invoke(AudioData(nullptr, 1.0f, {}, 10.0f, c.source));
        // Reads as three outcomes: the hero if he is taken, otherwise the target set before,
        // otherwise still none.
        EXPECT_EQ(enemy.target->Value(), c.takesHero ? hero : c.hasTarget ? other : nullptr);
        EXPECT_EQ(enemy.firstFind->Value(), c.takesHero);
        EXPECT_FALSE(AIAPI::GetIsNotified(*enemy.entity)->Value());
    }
}

TEST_F(NotifyTest, ADisposedListenerIgnoresAlerts)
{
    auto enemy = MakeEnemy("Enemy", {0, 0, 0});
    // The listener must have been initialised before it is removed; otherwise the test would pass
    // merely because it had never begun to listen.
    Step();
    // The installer hands out no pointer to its behaviours, so the listener is found by its type
    // in the entity's list.
    std::shared_ptr<Game::Enemy::NotifyEnemyBehaviour> listener;
    for (const auto& behaviour : enemy.entity->Behaviours())
        if (auto typed = std::dynamic_pointer_cast<Game::Enemy::NotifyEnemyBehaviour>(behaviour)) listener = typed;
    ASSERT_NE(listener, nullptr);
    enemy.entity->DelBehaviour(listener);
    // The action stays on the entity after the behaviour is gone and can still be invoked. Nothing
    // may change, which shows that removal also ended the subscription.
    AIAPI::GetNotifyEnemyAction(*enemy.entity)->Invoke(EnemyNotifyData{Hero("Player")});
    EXPECT_EQ(enemy.target->Value(), nullptr);
    EXPECT_FALSE(AIAPI::GetIsNotified(*enemy.entity)->Value());
}

} // namespace
