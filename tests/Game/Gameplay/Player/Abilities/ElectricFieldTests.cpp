/*
 * Follows the electric field ability from its request to the end of the stuns it causes. Use
 * invokes the action on Max, which hits and stuns the enemies in reach before it returns; later
 * hits and the end of the stun come from stepping frames. Results are read from a hit vector per
 * enemy, the stun flag, the sparks under the anchors and the pool's counts per template. Each test
 * places its enemies and runs one frame before the first use.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "AbilityAssetFixture.h"
#include "Engine/Core/Runtime.h"
#include "Engine/Core/Transform.h"
#include "Engine/Physics/Physics.h"
#include "Engine/Pool/ObjectPool.h"
#include "Game/Codegen/AbilitiyAPI.h"
#include "Game/Codegen/CoreAPI.h"
#include "Game/Codegen/LifeAPI.h"
#include "Game/Codegen/TagAPI.h"
#include "Game/Codegen/VisualAPI.h"
#include "Game/Gameplay/Player/Abilities/EffectControlBehaviour.h"
#include "Game/Gameplay/Player/Abilities/ElectricFieldAbilityBehaviour.h"
#include "Game/Gameplay/Player/Abilities/HeroAbilityInstaller.h"
#include "Game/Gameplay/Player/Abilities/HeroMaxInstaller.h"
#include "Game/Gameplay/Player/Abilities/StunEffectBehaviour.h"
#include "Plugins/Corvel/Elements/Variables/ReactiveBool.h"
#include "Plugins/Corvel/Elements/Variables/ReactiveFloat.h"
#include "Plugins/Corvel/Entities/Entity/EntityExtensions.h"

namespace {

using namespace AbilityTesting;
using namespace Corvel::Objects;
using Corvel::Entities::SceneEntity;

// Frames of a quarter second, so timers count exactly.
constexpr float FRAME = 0.25f;

// Max with field radius 5, duration 3, electric damage 1, no cooldown unless a test sets one.
class ElectricFieldTest : public AbilityAssetTest {
protected:
    void SetUp() override {
        AbilityAssetTest::SetUp();
        max = SceneEntity::Instantiate("Max");
        CoreAPI::AddTransform(*max, max->GameObject()->Transform());
        AbilitiyAPI::AddAbilityRadius(*max, std::make_shared<Corvel::Elements::ReactiveFloat>(5.0f));
        // Goes after the transform and radius and before the installer for Max, so each step finds
        // the values added ahead of it.
        Game::Gameplay::HeroAbilityInstaller().Install(*max);
        Game::Gameplay::HeroMaxInstaller installer;
        // All bits set, so no layer is filtered out. The untagged "Player" in the first test is
        // spared because of its missing enemy tag.
        installer._abilityMask = -1;
        installer._electricFieldAbilityBehaviour = std::make_shared<Game::Gameplay::ElectricFieldAbilityBehaviour>();
        // The templates are kept in the fixture as well, because the pool's counts are looked up
        // by the same template object.
        installer._electricFieldAbilityBehaviour->_electricExplosion = field = Template("ElectricFieldVfx");
        installer._electricFieldAbilityBehaviour->_electricAreaToEnemy = spark = Template("ElectricSparkVfx");
        installer.Install(*max);
    }

    // An enemy (or, untagged, any other entity) at x with the stun flag, the dead flag and the
    // given number of spark anchors.
    std::shared_ptr<SceneEntity> Enemy(const std::string& name, float x, std::vector<float>& hits, int anchors = 2, bool enemy = true) {
        auto scene = Victim(name, {x, 0.0f, 0.0f}, hits);
        if (enemy) TagAPI::AddEnemyTag(*scene);
        CoreAPI::AddIsStunning(*scene, std::make_shared<Corvel::Elements::ReactiveBool>(false));
        LifeAPI::AddIsDead(*scene, std::make_shared<Corvel::Elements::ReactiveBool>(false));
        scene->AddBehaviour(std::make_shared<Game::Gameplay::EffectControlBehaviour>());
        auto list = std::make_shared<Engine::List<std::shared_ptr<Engine::Transform>>>();
        for (int i = 0; i < anchors; ++i) {
            auto anchor = Engine::GameObject::Create(name + "Anchor" + std::to_string(i));
            anchor->Transform()->SetParent(scene->GameObject()->Transform(), false);
            list->push_back(anchor->Transform());
        }
        // With no anchors the list is left out altogether, not added empty. Sparks dereferences
        // that list, so it must not be called for such an entity.
        if (anchors > 0) VisualAPI::AddVFXTransforms(*scene, list);
        return scene;
    }

    void Use() { AbilitiyAPI::GetAbilityAction(*max)->Invoke(); }
    static bool Stunned(const SceneEntity& entity) { return CoreAPI::GetIsStunning(entity)->Value(); }
    static int Sparks(const SceneEntity& entity) {
        int count = 0;
        // Only active children count, so a spark that is switched off but still parented to its
        // anchor is not included.
        for (const auto& anchor : *VisualAPI::GetVFXTransforms(entity))
            for (int i = 0; i < anchor->ChildCount(); ++i) count += anchor->GetChild(i)->GameObject()->ActiveSelf() ? 1 : 0;
        return count;
    }
    int Parked(const std::shared_ptr<Engine::ObjectTemplate>& visual) const {
        return Engine::Runtime::GetService<Engine::ObjectPool>()->ParkedCount(visual.get());
    }
    int Made(const std::shared_ptr<Engine::ObjectTemplate>& visual) const {
        return Engine::Runtime::GetService<Engine::ObjectPool>()->MadeCount(visual.get());
    }

    std::shared_ptr<SceneEntity> max;
    std::shared_ptr<Engine::ObjectTemplate> field, spark;
};

TEST_F(ElectricFieldTest, EnemiesInTheFieldAreStunnedAndHurtAtOnceAndEverySecondUntilItEnds) {
    std::vector<float> zombieHits, bareHits, playerHits, farHits;
    // Max stands at the origin with radius 5, so x = 1, -2 and 2 are in reach and x = 20 is not.
    const auto zombie = Enemy("Zombie", 1.0f, zombieHits);
    const auto bare = Enemy("Bare", -2.0f, bareHits, 0);
    const auto player = Enemy("Player", 2.0f, playerHits, 2, false);
    const auto far = Enemy("Far", 20.0f, farHits);
    Step(FRAME);

    Use();
    // No frame has run since Use, so the first hit belongs to the request itself.
    EXPECT_EQ(zombieHits, (std::vector<float>{1.0f}));
    EXPECT_TRUE(Stunned(*zombie) && Stunned(*bare));
    EXPECT_EQ(Sparks(*zombie), 2);
    EXPECT_TRUE(playerHits.empty() && !Stunned(*player) && Sparks(*player) == 0);  // not an enemy
    EXPECT_TRUE(farHits.empty() && !Stunned(*far));
    EXPECT_EQ(Made(field), 1);

    Steps(4, FRAME);
    EXPECT_EQ(zombieHits.size(), 2u);
    AbilitiyAPI::GetElectricDamage(*max)->SetValue(2.0f);  // read at every tick
    // Seconds 2 and 3 use the new damage, which gives 1, 1, 2, 2. At exactly 3 s the stun still
    // holds and ends only with the following frame.
    Steps(8, FRAME);  // 3 s of stun
    EXPECT_EQ(zombieHits, (std::vector<float>{1.0f, 1.0f, 2.0f, 2.0f}));
    EXPECT_TRUE(Stunned(*zombie));
    Step(FRAME);  // the completing tick
    EXPECT_EQ(Parked(field), 1);  // the field visual went back after the duration
    EXPECT_FALSE(Stunned(*zombie) || Stunned(*bare));
    EXPECT_FALSE(Corvel::Entities::EntityExtensions::HasBehaviour<Game::Gameplay::StunEffectBehaviour>(*zombie));
    EXPECT_EQ(Sparks(*zombie), 0);
    // Both sparks of the zombie are back in the pool; the enemy without anchors never took one.
    EXPECT_EQ(Parked(spark), 2);
    // Two more seconds show that no hit follows once the stun is over.
    Steps(8, FRAME);
    EXPECT_EQ(zombieHits.size(), 4u);
    EXPECT_EQ(bareHits.size(), 4u);
}

TEST_F(ElectricFieldTest, ARenewedStunRunsAFullDurationOnItsRhythmWithoutNewDamageOrSparks) {
    std::vector<float> hits;
    const auto zombie = Enemy("Zombie", 1.0f, hits);
    Step(FRAME);
    Use();
    Steps(10, FRAME);  // 2.5 s: hits at 0, 1 and 2
    EXPECT_EQ(hits.size(), 3u);

    // Renewing at 2.5 s moves the end to 5.5 s but neither hits at once nor restarts the rhythm:
    // the next hits come at 3, 4 and 5 s, counted from the first use.
    Use();
    EXPECT_EQ(hits.size(), 3u);
    EXPECT_EQ(Made(spark), 2);
    Steps(12, FRAME);  // to 5.5 s: hits at 3, 4 and 5
    EXPECT_EQ(hits.size(), 6u);
    EXPECT_TRUE(Stunned(*zombie));
    Step(FRAME);
    EXPECT_FALSE(Stunned(*zombie));
    EXPECT_EQ(Sparks(*zombie), 0);
}

TEST_F(ElectricFieldTest, ARequestDuringTheCooldownDoesNothing) {
    std::vector<float> hits;
    Enemy("Zombie", 1.0f, hits);
    Step(FRAME);
    // Changing the stat also completes the timer, so the first use goes through and starts the 10
    // s cooldown. The second comes 0.25 s later and is ignored.
    AbilitiyAPI::GetAbilityReloadTime(*max)->SetValue(10.0f);  // reads finished
    Use();
    Step(FRAME);
    Use();
    EXPECT_EQ(hits.size(), 1u);
    // This count tells the two outcomes apart: a renewed stun would add no hit at once, but a
    // second field would need another visual while the first is still out.
    EXPECT_EQ(Made(field), 1);
}

TEST_F(ElectricFieldTest, DeathEndsTheStun) {
    std::vector<float> hits;
    const auto zombie = Enemy("Zombie", 1.0f, hits);
    Step(FRAME);
    Use();
    // The stun ends within SetValue, with no frame in between, and the 2 s stepped afterwards
    // leave the hit from Use as the only one.
    LifeAPI::GetIsDead(*zombie)->SetValue(true);
    EXPECT_FALSE(Stunned(*zombie));
    Steps(8, FRAME);
    EXPECT_EQ(hits.size(), 1u);
}

TEST_F(ElectricFieldTest, OnlyTheFirstTwentyCollidersAreConsidered) {
    // Created at full size because each victim keeps a reference to its element; growing the outer
    // vector later could move them.
    std::vector<std::vector<float>> hits(25);
    std::vector<std::shared_ptr<SceneEntity>> enemies;
    // Positions run from 0 to 2.4, all within radius 5, so distance excludes nobody and the limit
    // of 20 alone decides.
    for (int i = 0; i < 25; ++i) enemies.push_back(Enemy("E" + std::to_string(i), 0.1f * static_cast<float>(i), hits[static_cast<std::size_t>(i)], 0));
    Step(FRAME);
    Use();
    // Enemies 0 to 19 are stunned; 20 to 24 stay free although they are in reach. The index is
    // printed on failure.
    for (int i = 0; i < 25; ++i) EXPECT_EQ(Stunned(*enemies[static_cast<std::size_t>(i)]), i < 20) << i;
}

} // namespace
