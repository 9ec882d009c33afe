/*
 * Checks the effect code from configuration to pooled particles: which effect a hit type selects,
 * how it is turned, and how copies are spawned, started and given back. Behaviours are driven by
 * hand through Init, OnUpdate, OnFixedUpdate and Dispose on an entity whose components the test
 * also holds, so their shared state can be read after each step. Templates and configs are JSON
 * texts in an in-memory source. Pool counts show how many copies of a template were made or
 * returned, and the audio system's list shows which sounds were played.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "Engine/Audio/AudioSystem.h"
#include "Engine/Core/ConstructionScope.h"
#include "Engine/Core/GameObject.h"
#include "Engine/Core/Runtime.h"
#include "Engine/Core/Transform.h"
#include "Engine/Data/AssetDatabase.h"
#include "Engine/Data/MemoryAssetSource.h"
#include "Engine/Pool/Pool.h"
#include "Engine/Rendering/ParticleSystem.h"
#include "Engine/Scene/FindObjects.h"
#include "Game/Audio/AudioManager.h"
#include "Game/Codegen/CoreAPI.h"
#include "Game/Codegen/LifeAPI.h"
#include "Game/Codegen/VisualAPI.h"
#include "Game/Codegen/WeaponAPI.h"
#include "Game/Gameplay/Player/Weapon/Projectile/EffectInstallers.h"
#include "Game/Gameplay/Player/Weapon/Projectile/ParticleComponents.h"
#include "Game/Gameplay/Player/Weapon/Projectile/ProjectileBehaviours.h"
#include "Game/Gameplay/Player/Weapon/ProjectileVfxConfig.h"
#include "Game/VFX/AnimationVFXBehaviour.h"
#include "Game/VFX/EffectUseCases.h"
#include "Game/VFX/ParticleSystemEffect.h"
#include "Plugins/Corvel/Elements/Events/Event.h"
#include "Plugins/Corvel/Elements/Time/Timer.h"
#include "Plugins/Corvel/Elements/Variables/ReactiveBool.h"
#include "Plugins/Corvel/Elements/Variables/ReactiveFloat.h"
#include "Plugins/Corvel/Elements/Variables/ReactiveVariable.h"
#include "Plugins/Corvel/Entities/Entity/Entity.h"
#include "Support/EngineTest.h"

using Engine::Quaternion;
using Engine::Vector3;
using Engine::Audio::AudioClip;
using Engine::Audio::AudioSystem;
using Engine::Rendering::ParticleSystem;
using namespace Game::Gameplay;
using namespace Corvel::Objects;

namespace {

// Gives the tests a spark template, a config that uses it and an audio manager. The base SetUp
// must come first, since the rest creates engine objects.
class EffectTest : public EngineTesting::EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        // The spark does not play on awake, so a playing copy proves that the effect code started
        // it.
        files->Set("Templates/Spark.json", R"({"$type": "Engine::ObjectTemplate", "root": {"name": "Spark",
            "components": [{"$type": "Engine::Rendering::ParticleSystem", "playOnAwake": false, "loop": false,
                            "duration": 0.1, "startLifetime": 0.1, "rateOverTime": 50}]}})");
        // The entry of type 6 has no particle, and the default effect has no direction; the lookup
        // test depends on both entries being distinct objects.
        files->Set("Configs/ProjectileVfx.json", R"({"$type": "Game::Gameplay::ProjectileVfxConfig",
            "DefaultEffect": {"Particle": {"$asset": "Templates/Spark.json"}},
            "Effects": [{"Type": 2, "Effect": {"Particle": {"$asset": "Templates/Spark.json"}, "Direction": 1}},
                        {"Type": 6, "Effect": {"Direction": 2}}]})");
        spark = assets.Load<Engine::ObjectTemplate>("Templates/Spark.json");
        auto object = Engine::GameObject::Create("Audio");
        auto source = object->AddComponent<Engine::Audio::AudioSource>();
        // The scope stays open until SetUp returns, so the manager has both of its sources before
        // the scope closes.
        Engine::ConstructionScope scope;
        auto manager = object->AddComponent<Game::Core::AudioManager>();
        manager->SetSoundSource(source);
        manager->SetMusicSource(object->AddComponent<Engine::Audio::AudioSource>());
    }

    // Counts the copies the pool has created from the spark template, keyed by the template's
    // address. A copy taken again from the pool would not raise it, so it equals the number of
    // effects shown while none has been returned.
    int Made() const { return Engine::Runtime::GetService<Engine::ObjectPool>()->MadeCount(spark.get()); }
    int Parked() const { return Engine::Runtime::GetService<Engine::ObjectPool>()->ParkedCount(spark.get()); }
    // Returns the live list, so later calls see sounds added since.
    const std::vector<Engine::Audio::PlayedSound>& Played() { return AudioSystem::Current().Played(); }

    // Must stay declared before assets, which is built from it; members are initialised in order
    // of declaration.
    std::shared_ptr<Engine::MemoryAssetSource> files = std::make_shared<Engine::MemoryAssetSource>();
    Engine::AssetDatabase assets{files};
    std::shared_ptr<Engine::ObjectTemplate> spark;
};

// Stops and clears the new system, so that emission seen later was started by the code under test.
std::shared_ptr<ParticleSystem> MakeSystem(const char* name) {
    auto system = Engine::GameObject::Create(name)->AddComponent<ParticleSystem>();
    system->Stop(true, Engine::Rendering::ParticleSystemStopBehavior::StopEmittingAndClear);
    return system;
}

} // namespace

TEST_F(EffectTest, TheHitEffectOfAKindIsItsListedOneOrElseTheDefault) {
    auto config = assets.Load<ProjectileVfxConfig>("Configs/ProjectileVfx.json");
    ASSERT_TRUE(config);
    ASSERT_TRUE(config->DefaultEffect);
    // Compares pointers: the lookup hands out the config's own entry, not an equal copy.
    EXPECT_EQ(config->GetEffectByType(ProjectileHitType::Metal), config->Effects[0].Effect);
    EXPECT_EQ(config->GetEffectByType(ProjectileHitType::Metal)->Direction, EffectDirection::FromSurface);
    // A listed entry wins even though it has no particle; the default does not fill in for it.
    EXPECT_EQ(config->GetEffectByType(ProjectileHitType::Blood), config->Effects[1].Effect);
    // Wood is not listed, so the default effect is returned, and its particle is the same template
    // object the fixture loaded.
    EXPECT_EQ(config->GetEffectByType(ProjectileHitType::Wood), config->DefaultEffect);
    EXPECT_EQ(config->GetEffectByType(ProjectileHitType::Wood)->Particle, spark);

    ProjectileVfxConfig empty;
    // With neither a listed entry nor a default the result is null, which callers have to expect.
    EXPECT_EQ(empty.GetEffectByType(ProjectileHitType::Stone), nullptr);
}

// Needs no engine fixture, since it is plain vector maths. The value 7 lies outside the named
// directions and must act like None, leaving forward at (0, 0, 1).
TEST(EffectRotation, FollowsTheEffectsDirectionRule) {
    const Vector3 normal{0, 1, 0}, bullet{1, 0, 0};
    struct Case {
        EffectDirection direction;
        Vector3 expectedForward;
    } cases[] = {
        {EffectDirection::None, {0, 0, 1}},
        {EffectDirection::FromSurface, normal},
        {EffectDirection::BulletDirection, bullet},
        {static_cast<EffectDirection>(7), {0, 0, 1}},
    };
    for (const Case& c : cases) {
        EffectInfo info;
        info.Direction = c.direction;
        // The rotation is judged by where it sends the forward axis, so a roll about that axis
        // would not be noticed.
        const Vector3 forward = EffectUseCases::GetEffectRotation(info, normal, bullet) * Vector3::Forward();
        EXPECT_NEAR((forward - c.expectedForward).Magnitude(), 0.0f, 1e-5f) << static_cast<int>(c.direction);
    }
}

TEST_F(EffectTest, AnEffectPlaysAPooledCopyAtItsPlaceAndOneOfItsClipsOnlyWhenItHasAny) {
    Step();
    auto clip = std::make_shared<AudioClip>("ricochet");
    EffectInfo info;
    info.Particle = spark;
    // With a single clip in the list the choice is fixed, so the test can name the sound it
    // expects.
    info.AudioClips = {clip};
    const Quaternion turn = Quaternion::Euler(0, 90, 0);
    EffectUseCases::ShowEffect(info, {1, 2, 3}, turn);
    ASSERT_EQ(Made(), 1);
    ASSERT_EQ(Played().size(), 1u);
    EXPECT_EQ(Played()[0].clip, clip);

    info.AudioClips.clear();
    // No frame runs between the three calls, so no earlier copy has finished and each call needs a
    // new one: 1 + 2 = 3. The sound count stays at 1 because the clips are gone and ShowVfx is
    // given none.
    EffectUseCases::ShowEffect(info, {4, 5, 6});
    EffectUseCases::ShowVfx(spark, {7, 8, 9});
    EXPECT_EQ(Played().size(), 1u);
    ASSERT_EQ(Made(), 3);

    std::vector<std::shared_ptr<ParticleSystem>> systems;
    for (const auto& object : Engine::FindObjectsOfType<ParticleSystem>()) systems.push_back(object);
    ASSERT_EQ(systems.size(), 3u);
    for (const auto& system : systems) EXPECT_TRUE(system->IsPlaying()) << system->GameObject()->Name();
    // The index checks take the systems in the order they were shown: the first has the given
    // place and turn, the third was shown without a rotation and has the identity.
    EXPECT_NEAR((systems[0]->Transform()->Position() - Vector3{1, 2, 3}).Magnitude(), 0.0f, 1e-5f);
    EXPECT_NEAR(Quaternion::Angle(systems[0]->Transform()->Rotation(), turn), 0.0f, 1e-3f);
    EXPECT_NEAR(Quaternion::Angle(systems[2]->Transform()->Rotation(), Quaternion::Identity()), 0.0f, 1e-3f);
}

TEST_F(EffectTest, AnimationEventsStartAndStopTheEffectUntilTheEntityIsDisposed) {
    auto object = Engine::GameObject::Create("hero");
    auto dispatcher = object->AddComponent<AnimatorDispatcher>();
    auto system = MakeSystem("muzzle");
    Corvel::Entities::Entity hero;
    // The behaviours are given event names and a system but no dispatcher; they reach it through
    // the entity, so it is added before Init.
    VisualAPI::AddAnimatorDispatcher(hero, dispatcher);
    ActivateAnimationVFXBehaviour start({"fire", "burst"}, system);
    DeactivateAnimationVFXBehaviour stop({"cease"}, system);
    start.Init(hero);
    stop.Init(hero);

    // Tries the second name first and the other one below, as either name in the list must start
    // the system.
    dispatcher->ReceiveEvent("burst");
    EXPECT_TRUE(system->IsEmitting());
    dispatcher->ReceiveEvent("cease");
    EXPECT_FALSE(system->IsEmitting());
    dispatcher->ReceiveEvent("fire");
    EXPECT_TRUE(system->IsEmitting());

    start.Dispose(hero);
    stop.Dispose(hero);
    // The system was left emitting by the last event. If stop were still subscribed, this would
    // end it; the manual Stop and the second event then test start in the same way.
    dispatcher->ReceiveEvent("cease");
    EXPECT_TRUE(system->IsEmitting());
    system->Stop();
    dispatcher->ReceiveEvent("fire");
    EXPECT_FALSE(system->IsEmitting());
}

TEST_F(EffectTest, AGroupEffectStartsAndStopsEverySystem) {
    auto object = Engine::GameObject::Create("fire");
    auto group = object->AddComponent<ParticleSystemEffect>();
    auto a = MakeSystem("a"), b = MakeSystem("b");
    // Effects returns a reference to the group's own list, so this assignment sets what StartEmit
    // and StopEmit walk through.
    group->Effects() = {a, b};
    group->StartEmit();
    EXPECT_TRUE(a->IsEmitting() && b->IsEmitting());
    group->StopEmit();
    EXPECT_FALSE(a->IsEmitting() || b->IsEmitting());
}

TEST_F(EffectTest, ABulletFliesDiesAtItsDistanceAndReturnsToThePoolOnceAfterTheLastDelay) {
    // The order of the children matters, as they are fetched by index below: 0 is the visual, 1
    // the trail. The trail plays on awake, so it is already emitting when the bullet dies.
    files->Set("Templates/Bullet.json", R"({"$type": "Engine::ObjectTemplate", "root": {"name": "Bullet",
        "children": [{"name": "Visual"},
                     {"name": "Trail", "components": [{"$type": "Engine::Rendering::ParticleSystem", "playOnAwake": true}]}]}})");
    auto bulletTemplate = assets.Load<Engine::ObjectTemplate>("Templates/Bullet.json");
    auto bullet = Engine::Pool::Spawn(bulletTemplate, {0, 1, 0}, Quaternion::Identity());
    ASSERT_TRUE(bullet);
    auto visual = bullet->Transform()->GetChild(0)->GameObject();
    auto trail = bullet->Transform()->GetChild(1)->GameObject()->GetComponent<ParticleSystem>();

    Corvel::Entities::Entity e;
    // These objects are shared between the entity and the test. The numbers used below are a speed
    // of 10, a shoot distance of 1 and a delay of 0.5 s.
    auto distance = std::make_shared<Corvel::Elements::ReactiveFloat>(0.0f);
    auto paused = std::make_shared<Corvel::Elements::ReactiveBool>(false);
    auto death = std::make_shared<Corvel::Elements::Event<>>();
    auto delay = std::make_shared<Corvel::Elements::Timer>(0.5f, false);
    auto deathEffect = std::make_shared<ReactiveEffectInfo>();
    CoreAPI::AddTransform(e, bullet->Transform());
    CoreAPI::AddDistance(e, distance);
    CoreAPI::AddMoveSpeed(e, std::make_shared<Corvel::Elements::ReactiveFloat>(10.0f));
    CoreAPI::AddMoveDirection(e, std::make_shared<Corvel::Elements::ReactiveVariable<Vector3>>(Vector3{1, 0, 0}));
    CoreAPI::AddIsPaused(e, paused);
    WeaponAPI::AddShootDistance(e, std::make_shared<Corvel::Elements::ReactiveFloat>(1.0f));
    WeaponAPI::AddAttackDelayTimer(e, delay);
    LifeAPI::AddDeathAction(e, death);
    VisualAPI::AddDeathEffect(e, deathEffect);

    ProjectileMovementBehaviour movement;
    ProjectileDestroyBehaviour destroy;
    BulletPoolDespawnBehaviour despawn(visual, trail);
    ShowDestroyHitEffectBehaviour hitEffect;
    // The components are on the entity before Init. The death effect gets its value after Init, so
    // a value copied during Init would be empty at the time of death.
    movement.Init(e);
    destroy.Init(e);
    despawn.Init(e);
    hitEffect.Init(e);
    auto effect = std::make_shared<EffectInfo>();
    effect->Particle = spark;
    deathEffect->SetValue(effect);

    // Movement alone shifts the transform: 10 * 0.02 = 0.2.
    movement.OnFixedUpdate(e, 0.02f);
    EXPECT_NEAR(bullet->Transform()->Position().x, 0.2f, 1e-5f);
    // The travelled distance is counted separately from the position, as speed times time: 10 *
    // 0.05 = 0.5, still below 1.
    destroy.OnUpdate(e, 0.05f);
    EXPECT_NEAR(distance->Value(), 0.5f, 1e-5f);
    // Adds 10 * 0.06 = 0.6, and 1.1 passes the limit of 1. The bullet dies: the distance returns
    // to 0, the visual and trail stop, the bullet is paused and the delay starts.
    destroy.OnUpdate(e, 0.06f);
    EXPECT_EQ(distance->Value(), 0.0f);
    EXPECT_FALSE(visual->ActiveSelf());
    EXPECT_FALSE(trail->IsEmitting());
    EXPECT_TRUE(paused->Value());
    EXPECT_TRUE(delay->IsPlaying());
    EXPECT_EQ(Made(), 1) << "the death effect is shown once";
    // Showing the effect also clears it, which is what keeps the second death below from showing
    // another.
    EXPECT_EQ(deathEffect->Value(), nullptr);

    // Paused: neither flying nor counting.
    movement.OnFixedUpdate(e, 0.02f);
    destroy.OnUpdate(e, 1.0f);
    EXPECT_NEAR(bullet->Transform()->Position().x, 0.2f, 1e-5f);
    EXPECT_EQ(distance->Value(), 0.0f);

    // Taken before the delay runs out, so that the check at the end measures this one return.
    const int parkedBefore = Engine::Runtime::GetService<Engine::ObjectPool>()->ParkedCount(bulletTemplate.get());
    delay->Tick(0.3f);
    death->Invoke(); // restarts the wait; no effect is held any more
    // Without the restart 0.3 + 0.3 = 0.6 would have passed the 0.5 s delay; counted from the
    // restart it is just 0.3, so the bullet is still out.
    delay->Tick(0.3f);
    EXPECT_TRUE(bullet->ActiveSelf());
    EXPECT_EQ(Made(), 1);
    delay->Tick(0.25f); // reaches the duration; the timer completes on the tick after
    delay->Tick(0.01f);
    // The visual is switched on and the pause lifted as part of the return, so that the next user
    // of this pooled copy does not get a hidden, frozen bullet.
    EXPECT_TRUE(visual->ActiveSelf());
    EXPECT_FALSE(paused->Value());
    EXPECT_FALSE(bullet->ActiveSelf());
    EXPECT_EQ(Engine::Runtime::GetService<Engine::ObjectPool>()->ParkedCount(bulletTemplate.get()), parkedBefore + 1);

    despawn.Dispose(e);
    hitEffect.Dispose(e);
}

TEST_F(EffectTest, APooledParticleGoesBackWhenItStopsAndTheReporterTellsOfTheStop) {
    files->Set("Templates/Puff.json", R"({"$type": "Engine::ObjectTemplate", "root": {"name": "Puff",
        "components": [{"$type": "Engine::Rendering::ParticleSystem", "playOnAwake": false, "loop": false,
                        "duration": 0.05, "startLifetime": 0.05, "rateOverTime": 100},
                       {"$type": "Game::Gameplay::ParticlePoolDespawn"}, {"$type": "Game::Gameplay::ParticleComponent"}]}})");
    auto puff = assets.Load<Engine::ObjectTemplate>("Templates/Puff.json");
    ASSERT_TRUE(puff);
    // The pool has to make a copy here, and it is the one particle system in the test, which is
    // why at(0) below finds it.
    EffectUseCases::ShowVfx(puff, {0, 0, 0});
    auto system = Engine::FindObjectsOfType<ParticleSystem>().at(0);
    int stops = 0;
    auto reporter = system->GameObject()->GetComponent<ParticleComponent>();
    // Subscribed after the effect was started, but before a frame has run, so the stop cannot be
    // missed.
    reporter->OnStopped.Subscribe(Engine::Signal<>::Callback([&stops] { ++stops; }));
    // These frames must cover the emission and the life of the last particle, at most 0.05 + 0.05
    // s. They also run on after the stop, so a repeated report would raise the count above 1.
    Steps(20);
    EXPECT_EQ(stops, 1);
    EXPECT_FALSE(system->GameObject()->ActiveSelf());
    EXPECT_EQ(Engine::Runtime::GetService<Engine::ObjectPool>()->ParkedCount(puff.get()), 1);
}
