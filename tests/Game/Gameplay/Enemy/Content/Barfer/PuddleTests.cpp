#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "Engine/Core/GameObject.h"
#include "Engine/Core/Runtime.h"
#include "Engine/Core/Transform.h"
#include "Engine/Data/ObjectTemplate.h"
#include "Engine/Math/Layers.h"
#include "Engine/Physics/BoxCollider.h"
#include "Engine/Pool/ObjectPool.h"
#include "Engine/Pool/Pool.h"
#include "Engine/Rendering/DecalProjector.h"
#include "Game/Codegen/CoreAPI.h"
#include "Game/Codegen/LifeAPI.h"
#include "Game/Codegen/TagAPI.h"
#include "Game/Gameplay/Enemy/EnemyTestSupport.h"
#include "Plugins/Corvel/Entities/Entity/SceneEntity.h"
#include "Support/EngineTest.h"

using namespace Engine;
using namespace Corvel::Objects;
using namespace EnemyTesting;
using Corvel::Entities::SceneEntity;

namespace {

constexpr int PLAYER = 9;

// A puddle as its template holds it: a trigger box that damages (period 0.5 s, damage 1), a 2 s
// life and a decal whose material fades.
std::shared_ptr<ObjectTemplate> PuddleTemplate(bool useDecal = true) {
    auto puddle = std::make_shared<ObjectTemplate>();
    auto root = Json::parse(R"({"name": "AcidPuddle", "transform": {"$id": "root"},
        "components": [
            {"$type": "Corvel::Entities::SceneEntity", "installPipeline": [{"$ref": "installer"}]},
            {"$type": "Engine::Rendering::DecalProjector", "$id": "decal",
             "material": {"shader": "Decal", "floats": [{"name": "_Alpha", "value": 22}]}},
            {"$type": "Corvel::Entities::SceneEntityInstaller", "$id": "installer",
             "installers": [
                {"$type": "Game::Gameplay::Transform_Installer", "id": 1, "value": {"$ref": "root"}},
                {"$type": "Corvel::Extensions::ReactiveEntity_EntityInstaller", "id": 101},
                {"$type": "Corvel::Extensions::Timer_EntityInstaller", "id": 110, "value": {"duration": 0.5}},
                {"$type": "Corvel::Extensions::Timer_EntityInstaller", "id": 123, "value": {"duration": 2}},
                {"$type": "Corvel::Extensions::ReactiveFloat_EntityInstaller", "id": 20, "value": {"value": 1}},
                {"$type": "Corvel::Entities::ValueEntityInstaller", "key": 120, "value": {"$ref": "sensor"}}],
             "logics": [
                {"$type": "Game::Gameplay::PuddleBehaviour"},
                {"$type": "Game::Gameplay::PuddleDeathBehaviour", "useDecal": true, "decalProjector": {"$ref": "decal"},
                 "attackTrigger": {"$ref": "trigger"}}]}],
        "children": [{"name": "Trigger", "$id": "trigger", "components": [
            {"$type": "Engine::Physics::BoxCollider", "$id": "box", "size": {"x": 2, "y": 1, "z": 2}, "isTrigger": true},
            {"$type": "Game::Gameplay::TriggerSensor", "$id": "sensor", "Collider": {"$ref": "box"}}]}]})");
    if (!useDecal) root["components"][2]["logics"][1]["useDecal"] = false;
    puddle->SetRoot(root);
    return puddle;
}

class PuddleTest : public EngineTesting::EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        Layers::SetName(PLAYER, "Player");
    }
    void TearDown() override {
        EngineTest::TearDown();
        Layers::Reset();
    }

    struct Clock {
        float fadeStart = -1.0f;   // first frame the decal's alpha moved
        float triggerOff = -1.0f;  // first frame the damaging trigger was inactive
        float despawned = -1.0f;   // first frame the puddle was inactive
    };

    // Spawns a puddle from the pool with the spawner's life and steps until it has gone back.
    Clock Use(const std::shared_ptr<ObjectTemplate>& prefab, float life) {
        auto object = Pool::Spawn(prefab, {0, 0, 0}, Quaternion::Identity());
        auto entity = object->GetComponent<SceneEntity>();
        auto timer = LifeAPI::GetLifeTimer(*entity);
        timer->SetDuration(life); // as the spawner does, after the pool enabled it
        timer->ResetAndStart();
        auto decal = object->GetComponent<Rendering::DecalProjector>();
        auto trigger = object->Transform()->GetChild(0)->GameObject();
        Clock clock;
        for (int frame = 1; frame <= 1000 && clock.despawned < 0; ++frame) {
            Step();
            const float now = frame * FIXED_STEP;
            if (clock.fadeStart < 0 && decal->Material()->GetFloat("_Alpha") > 22.0f) clock.fadeStart = now;
            if (clock.triggerOff < 0 && !trigger->ActiveSelf()) clock.triggerOff = now;
            if (!object->ActiveSelf()) clock.despawned = now;
        }
        lastObject = object;
        return clock;
    }

    std::shared_ptr<GameObject> lastObject;

    // A body with a box on the layer at the position; player-tagged when asked.
    std::shared_ptr<DamageTaker> Walker(const std::string& name, Vector3 position, bool player) {
        auto walker = std::make_shared<DamageTaker>(name, position);
        auto object = walker->entity->GameObject();
        object->SetLayer(player ? PLAYER : 0);
        object->AddComponent<Physics::BoxCollider>()->SetSize({0.5f, 1.8f, 0.5f});
        if (player) TagAPI::AddPlayerTag(*walker->entity);
        return walker;
    }
};

TEST_F(PuddleTest, AHeroInThePuddleIsHurtAtOnceThenEachPeriodAndLeavingStopsIt)
{
    auto puddle = Pool::Spawn(PuddleTemplate(), {0, 0, 0}, Quaternion::Identity());
    auto hero = Walker("Hero", {10, 0, 0}, true);
    auto zombie = Walker("Zombie", {0, 0, 0}, false); // enemies standing in it are never hurt
    Steps(2);
    EXPECT_TRUE(zombie->taken.empty());
    hero->entity->GameObject()->Transform()->SetPosition({0, 0, 0});
    Steps(2);
    ASSERT_EQ(hero->taken.size(), 1u);
    EXPECT_FLOAT_EQ(hero->taken[0]->Damage, 1.0f);
    EXPECT_EQ(hero->taken[0]->Source, Game::Gameplay::DamageSource::None);
    Steps(26); // one period more
    EXPECT_EQ(hero->taken.size(), 2u);
    hero->entity->GameObject()->Transform()->SetPosition({10, 0, 0});
    Steps(60);
    EXPECT_EQ(hero->taken.size(), 2u);
    EXPECT_TRUE(zombie->taken.empty());
    (void)puddle;
}

TEST_F(PuddleTest, LifeEndsTheDamageFadeStartsBeforeTheEndAndEachReuseReadsItsOwnLife)
{
    // Fade 6 s, after-death delay 2 s: despawn at life + 2, the fade starts 4 s before that (at once
    // for a life under 4 s), the trigger goes off at the life's end.
    struct Case {
        float life, fadeStart, triggerOff, despawned;
    };
    const Case cases[] = {
        {5.0f, 1.0f, 5.0f, 7.0f},
        {2.0f, 0.02f, 2.0f, 4.0f}, // fades from the first frame
        {5.0f, 1.0f, 5.0f, 7.0f},  // the shortened fade of the use before does not stick
        {1.0f, 0.02f, 1.0f, 3.0f},
    };
    auto prefab = PuddleTemplate();
    std::shared_ptr<Rendering::Material> fadeMaterial;
    for (const auto& c : cases) {
        SCOPED_TRACE(c.life);
        const Clock clock = Use(prefab, c.life);
        EXPECT_NEAR(clock.fadeStart, c.fadeStart, 0.05f);
        EXPECT_NEAR(clock.triggerOff, c.triggerOff, 0.05f);
        EXPECT_NEAR(clock.despawned, c.despawned, 0.05f);
        EXPECT_TRUE(lastObject->Transform()->GetChild(0)->GameObject()->ActiveSelf()); // ready for the next use
        const auto material = lastObject->GetComponent<Rendering::DecalProjector>()->Material();
        if (!fadeMaterial) fadeMaterial = material;
        EXPECT_EQ(material, fadeMaterial); // one copy per puddle, reused
    }
    EXPECT_EQ(Runtime::GetService<ObjectPool>()->MadeCount(prefab.get()), 1);
}

TEST_F(PuddleTest, WithoutTheDecalThePuddleStillStopsHurtingAndLeavesOnTime)
{
    auto prefab = PuddleTemplate(false);
    const Clock clock = Use(prefab, 2.0f);
    EXPECT_LT(clock.fadeStart, 0.0f);
    EXPECT_NEAR(clock.triggerOff, 2.0f, 0.05f);
    EXPECT_NEAR(clock.despawned, 4.0f, 0.05f);
    EXPECT_EQ(lastObject->GetComponent<Rendering::DecalProjector>()->Material()->GetFloat("_Alpha"), 22.0f);
}

} // namespace
