/*
 * Follows a molotov from its death to the fire puddle it leaves and on to the burn carried by
 * whoever stood in it. Throw spawns the projectile from the pool, gives it its numbers and kills
 * it; the puddle then damages victims through contacts while physics steps run. Puddle hits and
 * burn hits are told apart purely by their damage values, 5 and 2 at the start, so these must stay
 * different. The pool counters for the templates show when a projectile, puddle or burn visual is
 * made or returned.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "AbilityAssetFixture.h"
#include "Engine/Core/Runtime.h"
#include "Engine/Core/Transform.h"
#include "Engine/Physics/BoxCollider.h"
#include "Engine/Pool/ObjectPool.h"
#include "Engine/Pool/Pool.h"
#include "Engine/Scene/FindObjects.h"
#include "Game/Codegen/AbilitiyAPI.h"
#include "Game/Codegen/CoreAPI.h"
#include "Game/Codegen/LifeAPI.h"
#include "Game/Codegen/VisualAPI.h"
#include "Game/Gameplay/Player/Abilities/EffectControlBehaviour.h"
#include "Game/Gameplay/Player/Abilities/FireEffectBehaviour.h"
#include "Game/Gameplay/Player/Abilities/FirePuddleEffectBehaviour.h"
#include "Game/Gameplay/Player/Life/LifeUseCases.h"
#include "Plugins/Corvel/Elements/Variables/ReactiveBool.h"
#include "Plugins/Corvel/Entities/Entity/EntityExtensions.h"

namespace {

using namespace AbilityTesting;
using namespace Corvel::Objects;
using Corvel::Entities::EntityExtensions;
using Corvel::Entities::SceneEntity;
using Engine::Vector3;

// Ground under the origin; molotov damage 5, burn damage 2, burn duration 3, molotov duration 6.
class MolotovTest : public AbilityAssetTest {
protected:
    void SetUp() override {
        // The base fixture has to be set up before templates are requested from it.
        AbilityAssetTest::SetUp();
        projectileTemplate = Template("MolotovProjectile");
        puddleTemplate = Template("FirePuddle");
        burnTemplate = Template("BurnVfx");
    }

    void Ground() {
        auto ground = Engine::GameObject::Create("Ground");
        ground->Transform()->SetPosition({0.0f, -0.5f, 0.0f});
        // One unit high around y = -0.5, so the top face lies at y = 0. It spans -20 to 20 along
        // x, which also covers the spot at x = 10 where victims wait outside the puddle.
        ground->AddComponent<Engine::Physics::BoxCollider>()->SetSize({40.0f, 1.0f, 40.0f});
    }

    // A thrown molotov with Felix's numbers that ends at the position.
    void Throw(Vector3 position) {
        auto molotov = Engine::Pool::Spawn<SceneEntity>(projectileTemplate, position, Engine::Quaternion::Identity());
        ASSERT_TRUE(molotov);
        // The numbers have to be in place before Death, since the puddle made there takes them
        // over.
        AbilitiyAPI::GetMolotovDamage(*molotov)->SetValue(5.0f);
        AbilitiyAPI::GetMolotovDuration(*molotov)->SetValue(6.0f);
        AbilitiyAPI::GetBurnDamage(*molotov)->SetValue(2.0f);
        AbilitiyAPI::GetBurnDuration(*molotov)->SetValue(3.0f);
        Step();  // it starts
        Game::Gameplay::LifeUseCases::Death(*molotov);
    }

    // A victim with what the fire effects need: both burning flags off, a life flag, the effect
    // behaviour and one anchor for a burn visual. The entity writes its hits into the caller's
    // vector, which therefore has to outlive it.
    std::shared_ptr<SceneEntity> Burnable(const std::string& name, Vector3 position, std::vector<float>& hits) {
        auto scene = Victim(name, position, hits);
        AbilitiyAPI::AddIsBurning(*scene, std::make_shared<Corvel::Elements::ReactiveBool>(false));
        AbilitiyAPI::AddIsPuddleBurning(*scene, std::make_shared<Corvel::Elements::ReactiveBool>(false));
        LifeAPI::AddIsDead(*scene, std::make_shared<Corvel::Elements::ReactiveBool>(false));
        scene->AddBehaviour(std::make_shared<Game::Gameplay::EffectControlBehaviour>());
        auto anchor = Engine::GameObject::Create(name + "Anchor");
        anchor->Transform()->SetParent(scene->GameObject()->Transform(), false);
        VisualAPI::AddVFXTransforms(*scene, std::make_shared<Engine::List<std::shared_ptr<Engine::Transform>>>(
                                                std::initializer_list<std::shared_ptr<Engine::Transform>>{anchor->Transform()}));
        return scene;
    }

    static void MoveTo(const SceneEntity& entity, Vector3 position) { entity.GameObject()->Transform()->SetPosition(position); }
    static bool Flag(const SceneEntity& entity, int key) { return entity.GetValue<Corvel::Elements::IReactiveVariable<bool>>(key)->Value(); }
    static int Count(const std::vector<float>& hits, float damage) {
        int count = 0;
        // Exact comparison works because the damages are small whole numbers that a float holds
        // exactly.
        for (float hit : hits) count += hit == damage ? 1 : 0;
        return count;
    }
    const Engine::ObjectPool& Pool() const { return *Engine::Runtime::GetService<Engine::ObjectPool>(); }

    // Also serve as the keys under which the pool counts its objects.
    std::shared_ptr<Engine::ObjectTemplate> projectileTemplate, puddleTemplate, burnTemplate;
};

TEST_F(MolotovTest, ThePuddleBurnsWhoStandsInItAndSetsOnFireWhoStays) {
    Ground();
    std::vector<float> hits, laterHits;
    const auto zombie = Burnable("Zombie", {0.0f, 0.5f, 0.0f}, hits);  // standing there when it lights
    const auto later = Burnable("Later", {10.0f, 0.5f, 0.0f}, laterHits);
    Step();
    Throw({0.0f, 3.0f, 0.0f});
    EXPECT_EQ(Pool().ParkedCount(projectileTemplate.get()), 1);  // back in the pool after its puddle
    ASSERT_EQ(Pool().MadeCount(puddleTemplate.get()), 1);
    Step();  // the puddle starts: lit
    EXPECT_TRUE(Flag(*zombie, AbilitiyAPI::IsPuddleBurning));  // without an enter contact
    EXPECT_TRUE(hits.empty());  // no damage at creation
    // Moved in once the puddle is lit, so Later is caught by an enter contact, unlike Zombie who
    // was already inside.
    MoveTo(*later, {0.5f, 0.5f, 0.0f});

    Steps(105);  // 2 s inside, the first contact a physics step or two after lighting
    // 105 steps are 2.1 s; at one hit per second that makes two from the puddle and two from the
    // burn.
    EXPECT_EQ(Count(hits, 5.0f), 2);
    EXPECT_EQ(Count(hits, 2.0f), 2);
    EXPECT_TRUE(Flag(*zombie, AbilitiyAPI::IsBurning));
    EXPECT_TRUE(Flag(*later, AbilitiyAPI::IsPuddleBurning));
    EXPECT_EQ(Pool().MadeCount(burnTemplate.get()), 2);  // one anchor each

    MoveTo(*zombie, {10.0f, 0.5f, 0.0f});
    Steps(5);
    EXPECT_FALSE(Flag(*zombie, AbilitiyAPI::IsPuddleBurning));
    // Leaving ends the puddle effect at once, while the burn runs on by itself.
    EXPECT_TRUE(Flag(*zombie, AbilitiyAPI::IsBurning));
    MoveTo(*zombie, {0.0f, 0.5f, 0.0f});  // back in: a new puddle effect, the same burn
    Steps(5);
    EXPECT_TRUE(Flag(*zombie, AbilitiyAPI::IsPuddleBurning));
    int burns = 0;
    for (const auto& behaviour : zombie->Behaviours()) burns += std::dynamic_pointer_cast<Game::Gameplay::FireEffectBehaviour>(behaviour) ? 1 : 0;
    // Stepping back in renews the running burn; a second one would double the damage and spawn
    // another visual.
    EXPECT_EQ(burns, 1);
    EXPECT_EQ(Pool().MadeCount(burnTemplate.get()), 2);

    // Marks where the hits after the final exit begin, so earlier ones stay out of the counts
    // below.
    const std::size_t before = hits.size();
    MoveTo(*zombie, {10.0f, 0.5f, 0.0f});
    Steps(2);
    EXPECT_FALSE(Flag(*zombie, AbilitiyAPI::IsPuddleBurning));
    // Together with the two steps before, 177 steps or 3.54 s, enough for a burn of 3 s to end.
    Steps(175);  // the burn lasts its 3 s after the last step inside
    EXPECT_FALSE(Flag(*zombie, AbilitiyAPI::IsBurning));
    const int burnHits = Count(std::vector<float>(hits.begin() + static_cast<long>(before), hits.end()), 2.0f);
    EXPECT_GE(burnHits, 2);
    // Whether the third hit lands before the burn ends depends on where in its second the victim
    // left.
    EXPECT_LE(burnHits, 3);
    EXPECT_EQ(Count(std::vector<float>(hits.begin() + static_cast<long>(before), hits.end()), 5.0f), 0);
    Steps(101);  // its visual goes back 2 s after the burn
    // Just Zombie's visual is back; Later still burns and keeps its own.
    EXPECT_EQ(Pool().ParkedCount(burnTemplate.get()), 1);

    // The puddle dies at the end of its 6 s with Later inside: the puddle effect goes, the burn stays.
    for (int guard = 0; guard < 500 && Pool().ParkedCount(puddleTemplate.get()) == 0; ++guard) Step();
    // The loop above does not step at all if the puddle is already parked, and otherwise gives up
    // after 500 steps.
    ASSERT_EQ(Pool().ParkedCount(puddleTemplate.get()), 1);
    EXPECT_FALSE(Flag(*later, AbilitiyAPI::IsPuddleBurning));
    EXPECT_TRUE(Flag(*later, AbilitiyAPI::IsBurning));
    // The behaviour itself has to be gone from the entity, not merely its flag.
    EXPECT_FALSE(EntityExtensions::HasBehaviour<Game::Gameplay::FirePuddleEffectBehaviour>(*later));
    const std::size_t afterDeath = laterHits.size();
    // 1.2 s, longer than the gap between two burn hits, so at least one has to arrive, and none of
    // 5 from the dead puddle.
    Steps(60);
    EXPECT_GT(laterHits.size(), afterDeath);
    EXPECT_EQ(Count(std::vector<float>(laterHits.begin() + static_cast<long>(afterDeath), laterHits.end()), 5.0f), 0);
}

TEST_F(MolotovTest, APuddleReadsItsOwnDamageLiveAndABurnKeepsItsStartingDamage) {
    Ground();
    std::vector<float> hits;
    Burnable("Zombie", {0.0f, 0.5f, 0.0f}, hits);
    Step();
    Throw({0.0f, 3.0f, 0.0f});
    std::shared_ptr<SceneEntity> puddle;
    // Throw returns no handle to the puddle, so it is looked up in the scene by name.
    for (const auto& scene : Engine::FindObjectsOfType<SceneEntity>())
        if (scene->GameObject()->Name().find("FirePuddle") != std::string::npos) puddle = scene;
    ASSERT_TRUE(puddle);
    // Lets the puddle light and the burn begin with its original 2. Raising the burn damage
    // earlier would make the burn start with 9.
    Steps(2);
    AbilitiyAPI::GetMolotovDamage(*puddle)->SetValue(7.0f);
    AbilitiyAPI::GetBurnDamage(*puddle)->SetValue(9.0f);  // the running burn copied 2
    Steps(50);
    // About one second has passed, so one hit of each kind: 7 shows the puddle reads its value at
    // the time of the hit, 2 shows the burn does not.
    EXPECT_EQ(Count(hits, 7.0f), 1);
    EXPECT_EQ(Count(hits, 2.0f), 1);
    EXPECT_EQ(Count(hits, 5.0f) + Count(hits, 9.0f), 0);
}

TEST_F(MolotovTest, NoGroundBelowLeavesNoPuddle) {
    // Ground is left out on purpose: with nothing below, the molotov's death logs a warning and
    // takes no puddle from the pool.
    Throw({0.0f, 3.0f, 0.0f});
    EXPECT_TRUE(log->Contains(Engine::LogLevel::Warning, "Can't create puddle after death"));
    EXPECT_EQ(Pool().MadeCount(puddleTemplate.get()), 0);
}

} // namespace
