// One body explosion over 50 colliders of 25 entities with two body parts each (the time per
// explosion), and frames of 200 enemies each carrying a stun, a burn and a puddle effect, every
// effect hurting its enemy once a second: the time per enemy per frame and the allocations of
// those frames, which must be none.
#include <cstddef>
#include <memory>
#include <string>
#include <vector>

#include <benchmark/benchmark.h>

#include "Engine/Core/GameObject.h"
#include "Engine/Core/Runtime.h"
#include "Engine/Core/Transform.h"
#include "Engine/Physics/BoxCollider.h"
#include "Engine/Physics/Physics.h"
#include "Game/Codegen/AbilitiyAPI.h"
#include "Game/Codegen/BodyAPI.h"
#include "Game/Codegen/CoreAPI.h"
#include "Game/Codegen/LifeAPI.h"
#include "Game/Gameplay/Player/Abilities/FireEffectBehaviour.h"
#include "Game/Gameplay/Player/Abilities/FirePuddleEffectBehaviour.h"
#include "Game/Gameplay/Player/Abilities/GrenadeUseCases.h"
#include "Game/Gameplay/Player/Abilities/StunEffectBehaviour.h"
#include "Game/Gameplay/Player/Life/BodyParts.h"
#include "Game/Gameplay/Player/Life/EntityType.h"
#include "Game/Gameplay/Player/Life/RevertedBodyParts.h"
#include "Plugins/Corvel/Elements/Events/Event.h"
#include "Plugins/Corvel/Elements/Variables/ReactiveBool.h"
#include "Plugins/Corvel/Elements/Variables/ReactiveFloat.h"
#include "Plugins/Corvel/Elements/Variables/ReactiveVariable.h"
#include "Plugins/Corvel/Entities/Entity/Entity.h"
#include "Plugins/Corvel/Entities/Entity/SceneEntity.h"
#include "Plugins/Corvel/Entities/Entity/SceneEntityProxy.h"
#include "Support/AllocationCounter.h"
#include "Support/FrameReport.h"

using TestSupport::AllocationCounter;
using namespace Corvel::Objects;
using DamagePtr = std::shared_ptr<Game::Gameplay::DamageData>;

namespace {

constexpr int EXPLOSION_ENTITIES = 25;
// With FRAMES, one measured iteration of EffectFrames comes to 200 × 500 = 100,000 enemy updates,
// the same product its report is given.
constexpr int ENEMIES = 200;
constexpr int FRAMES = 500;
// Seconds per simulated frame: the 500 frames of one iteration advance each enemy by 500 × 0.02 =
// 10 seconds.
constexpr float FRAME = 0.02f;
// Handed to Construct of the body parts and of the effects. It is far beyond what a run reaches:
// the warm-up and one iteration add up to only 11.2 simulated seconds.
constexpr float LONG = 1.0e9f;
// Enough never to run out, small enough that a hit of 1 still shows.
constexpr float HIT_POINTS = 1.0e6f;

// Hit points that never run out, lowered by every damage record the entity is asked to take.
void AddLife(Corvel::Entities::IEntity& entity) {
    // Held by shared pointer because two owners need the same value: the entity, where the
    // benchmarks read it back, and the damage handler below.
    auto hitPoints = std::make_shared<Corvel::Elements::ReactiveFloat>(HIT_POINTS);
    LifeAPI::AddHitPoints(entity, hitPoints);
    auto takeDamage = std::make_shared<Corvel::Elements::Event<DamagePtr>>();
    // The handler captures the pointer by value, so the hit points live as long as the
    // subscription does. There is no floor at zero. Floats near 1.0e6 lie 0.0625 apart, so a
    // damage of 1 gives exactly 999,999 and is not rounded away.
    takeDamage->Subscribe([hitPoints](DamagePtr damage) { hitPoints->SetValue(hitPoints->Value() - damage->Damage); });
    LifeAPI::AddTakeDamageAction(entity, takeDamage);
}

// Builds the crowd once, then times nothing but the explosion call. Hit points are not restored
// between iterations, so the damage adds up over the whole run.
void BodyExplosion(benchmark::State& state) {
    // The library may call this function several times with growing iteration counts, so each call
    // starts from an empty runtime and leaves one behind.
    Engine::Runtime::Reset();
    std::vector<std::shared_ptr<Corvel::Entities::SceneEntity>> entities;
    for (int i = 0; i < EXPLOSION_ENTITIES; ++i) {
        auto scene = Corvel::Entities::SceneEntity::Instantiate("Enemy" + std::to_string(i));
        // The entities stand in a tight row, from x = 0 to x = 2.4.
        scene->GameObject()->Transform()->SetPosition({0.1f * static_cast<float>(i), 0.0f, 0.0f});
        CoreAPI::AddEntityType(*scene, std::make_shared<Corvel::Elements::ReactiveVariable<Game::Gameplay::EntityType>>(
                                           Game::Gameplay::EntityType::Infected));
        AddLife(*scene);
        auto parts = std::make_shared<Game::Gameplay::BodyParts>();
        auto reverted = std::make_shared<Game::Gameplay::RevertedBodyParts>();
        // Fills two maps from the same collider: one leads from the body type to the part, the
        // other from the collider's raw address back to the type. An entry added to one needs its
        // counterpart in the other.
        for (auto type : {Game::Gameplay::BodyType::Head, Game::Gameplay::BodyType::Body}) {
            auto child = Engine::GameObject::Create("Part");
            child->Transform()->SetParent(scene->GameObject()->Transform(), false);
            // The colliders sit on child objects, and the proxy names the entity each child
            // belongs to.
            child->AddComponent<Corvel::Entities::SceneEntityProxy>()->SetSource(scene);
            auto collider = child->AddComponent<Engine::Physics::BoxCollider>();
            auto part = std::make_shared<Game::Gameplay::BodyPartInfo>();
            part->Colliders = {collider};
            part->Construct(LONG, type);
            (*parts)[type] = part;
            (*reverted)[collider.get()] = type;
        }
        BodyAPI::AddBodyParts(*scene, parts);
        BodyAPI::AddRevertedBodyParts(*scene, reverted);
        entities.push_back(scene);
    }
    // The step and the transform sync run before the loop, so the set-up of the new objects and
    // colliders is not part of the measured time.
    Engine::Runtime::Step(FRAME);
    Engine::Physics::SyncTransforms();

    for (auto _ : state) Game::Gameplay::GrenadeUseCases::TakeDamageBodyExplosion({}, 10.0f, -1, 100.0f);
    const float left = LifeAPI::GetHitPoints(*entities[0])->Value();
    benchmark::DoNotOptimize(left);
    // Written as a negated comparison so that NaN fails too. Had the explosion reached nobody, the
    // value would still be 1.0e6 and the run would be marked as failed instead of reporting a fast
    // time.
    if (!(left < HIT_POINTS)) state.SkipWithError("the explosion hurt nobody");
    // Drops these references while the runtime still holds its objects; the reset comes after.
    entities.clear();
    Engine::Runtime::Reset();
}

// Drives the entities directly through Update, without Runtime::Step, so the measured time is that
// of the entities and their effects alone.
void EffectFrames(benchmark::State& state) {
    Engine::Runtime::Reset();
    // One damage value shared by the stun and puddle effects of all enemies; the burn takes a
    // plain number instead.
    const auto damage = std::make_shared<Corvel::Elements::ReactiveFloat>(1.0f);
    std::vector<std::shared_ptr<Corvel::Entities::Entity>> enemies;
    for (int i = 0; i < ENEMIES; ++i) {
        auto enemy = std::make_shared<Corvel::Entities::Entity>("Enemy");
        AddLife(*enemy);
        // Each enemy gets its own three flags, all false at the start, before Init and before the
        // effects are attached.
        CoreAPI::AddIsStunning(*enemy, std::make_shared<Corvel::Elements::ReactiveBool>(false));
        AbilitiyAPI::AddIsBurning(*enemy, std::make_shared<Corvel::Elements::ReactiveBool>(false));
        AbilitiyAPI::AddIsPuddleBurning(*enemy, std::make_shared<Corvel::Elements::ReactiveBool>(false));
        enemy->Init();
        enemy->Enable();
        auto stun = std::make_shared<Game::Gameplay::StunEffectBehaviour>();
        // Each effect is attached to its enemy first and constructed second.
        enemy->AddBehaviour(stun);
        stun->Construct(damage, LONG);
        auto burn = std::make_shared<Game::Gameplay::FireEffectBehaviour>();
        enemy->AddBehaviour(burn);
        burn->Construct(2.0f, LONG);
        auto puddle = std::make_shared<Game::Gameplay::FirePuddleEffectBehaviour>();
        enemy->AddBehaviour(puddle);
        puddle->Construct(damage, LONG);
        enemies.push_back(enemy);
    }
    // 60 frames of 0.02 s are 1.2 seconds, enough to pass the first once-a-second hit, so whatever
    // is allocated on first use falls outside the count.
    for (int frame = 0; frame < 60; ++frame)
        for (const auto& enemy : enemies) enemy->Update(FRAME);
    // Creating the enemies has allocated by now, so a total of zero means that nothing is being
    // counted, and a steady count of zero would prove nothing.
    if (AllocationCounter::Total() == 0) state.SkipWithError("the allocation counter is not installed");

    std::size_t steadyAllocations = 0;
    for (auto _ : state) {
        // Only the difference across the frames is added, which leaves out allocations made
        // between iterations.
        const std::size_t before = AllocationCounter::Total();
        for (int frame = 0; frame < FRAMES; ++frame)
            for (const auto& enemy : enemies) enemy->Update(FRAME);
        steadyAllocations += AllocationCounter::Total() - before;
    }
    const float left = LifeAPI::GetHitPoints(*enemies[0])->Value();
    benchmark::DoNotOptimize(left);
    if (!(left < HIT_POINTS)) state.SkipWithError("the effects hurt nobody");
    // The sum of allocations covers all iterations, while the frame count given beside it is that
    // of one iteration.
    BenchSupport::ReportFrames(state, "per_enemy_frame", static_cast<double>(ENEMIES) * FRAMES, steadyAllocations);
    enemies.clear();
    Engine::Runtime::Reset();
}

} // namespace

BENCHMARK(BodyExplosion)->Unit(benchmark::kMicrosecond);
// The count is fixed at three, and the enemies carry on from one iteration to the next: 3 × 10 =
// 30 simulated seconds after the warm-up.
BENCHMARK(EffectFrames)->Unit(benchmark::kMillisecond)->Iterations(3);

BENCHMARK_MAIN();
