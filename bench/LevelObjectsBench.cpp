// One frame of a level's zones: 100 zones, ten of them doors whose buttons track the player from
// side to side every frame (the time per frame and its allocations, which must be none), and one
// explosive's blast over 50 colliders (the time per blast and the allocations it makes).
#include <cstddef>
#include <memory>
#include <string>
#include <vector>

#include <benchmark/benchmark.h>

#include "Engine/Core/GameObject.h"
#include "Engine/Core/Log.h"
#include "Engine/Core/Runtime.h"
#include "Engine/Core/Transform.h"
#include "Engine/Physics/BoxCollider.h"
#include "Engine/Physics/Physics.h"
#include "Engine/Rendering/Camera.h"
#include "Game/Codegen/CoreAPI.h"
#include "Game/Codegen/LifeAPI.h"
#include "Game/Gameplay/InteractiveObjects/Doors/Door.h"
#include "Game/Gameplay/InteractiveObjects/Explosives/ExplosionBehaviour.h"
#include "Game/Gameplay/InteractiveObjects/Explosives/ExplosionInstaller.h"
#include "Game/Gameplay/InteractiveObjects/InteractiveController.h"
#include "Game/Gameplay/InteractiveObjects/InteractiveTrigger.h"
#include "Game/Gameplay/Player/Abilities/Timer_Installer.h"
#include "Game/Gameplay/Player/Life/EntityType.h"
#include "Game/Codegen/WeaponAPI.h"
#include "Plugins/Corvel/Elements/Events/Event.h"
#include "Plugins/Corvel/Elements/Variables/ReactiveFloat.h"
#include "Plugins/Corvel/Elements/Variables/ReactiveVariable.h"
#include "Plugins/Corvel/Entities/Entity/SceneEntity.h"
#include "Support/AllocationCounter.h"
#include "Support/FrameReport.h"

using TestSupport::AllocationCounter;
using namespace Corvel::Objects;
using DamagePtr = std::shared_ptr<Game::Gameplay::DamageData>;

namespace {

// The first DOORS of the zones are doors and the other 90 plain triggers, so DOORS must not exceed
// ZONES, and must be at least 1 for the check on the first door.
constexpr int ZONES = 100;
constexpr int DOORS = 10;
// Frames in one benchmark iteration. Keep it even: the player's side flips every frame, so an even
// count ends each iteration on the side where it began.
constexpr int FRAMES = 200;
constexpr int BLAST_TARGETS = 50;
constexpr float FRAME = 0.02f;
// Enough never to run out, small enough that a hit of 10 still shows.
constexpr float HIT_POINTS = 1.0e6f;

void ZoneFrame(benchmark::State& state) {
    Engine::Runtime::Reset();
    auto controller = Engine::GameObject::Create("Controller")->AddComponent<InteractiveController>();
    auto sensor = Engine::GameObject::Create("Player")->Transform();
    // The controller gets the transform that the loop moves, before the first step runs.
    controller->Construct(sensor);
    auto cameraObject = Engine::GameObject::Create("Camera");
    cameraObject->SetTag("MainCamera");
    cameraObject->AddComponent<Engine::Rendering::Camera>();
    const auto camera = cameraObject->Transform();
    std::vector<std::shared_ptr<Door>> doors;
    for (int i = 0; i < ZONES; ++i) {
        auto object = Engine::GameObject::Create("Zone" + std::to_string(i));
        if (i < DOORS) {
            // The doors stand around the player, who stays in all of them.
            object->Transform()->SetPosition({0.0f, 0.0f, 0.1f * static_cast<float>(i)});
            auto door = object->AddComponent<Door>();
            // The player moves between x = -1 and 1 at z = 0, and the last door stands at z = 0.9,
            // so the greatest distance is about 1.35, well within 5.
            door->InteractiveRadius = 5.0f;
            auto group = Engine::GameObject::Create("Buttons")->Transform();
            group->SetParent(object->Transform(), false);
            door->SetParts(group, nullptr, nullptr, nullptr);
            doors.push_back(door);
        } else {
            // Zones 10 to 99 lie at x = 30 to 297, at least 29 from the player, so they stand for
            // the zones a level has far away from him.
            object->Transform()->SetPosition({3.0f * static_cast<float>(i), 0.0f, 0.0f});
            object->AddComponent<InteractiveTrigger>();
        }
    }
    // These frames take the first-time work of the new objects out of the measured loop.
    for (int frame = 0; frame < 10; ++frame) Engine::Runtime::Step(FRAME);
    // A total of zero after building 100 zones means that nothing is being counted, and the result
    // of no allocations would be worthless.
    if (AllocationCounter::Total() == 0) state.SkipWithError("the allocation counter is not installed");

    std::size_t steadyAllocations = 0;
    float side = 1.0f;
    for (auto _ : state) {
        const std::size_t before = AllocationCounter::Total();
        for (int frame = 0; frame < FRAMES; ++frame) {
            side = -side;  // the player crosses the doors' line every frame
            // Camera and sensor go to the same side, so both give the same answer to which side
            // the player is on.
            camera->SetPosition({side, 0.0f, -10.0f});
            sensor->SetPosition({side, 0.0f, 0.0f});
            Engine::Runtime::Step(FRAME);
        }
        steadyAllocations += AllocationCounter::Total() - before;
    }
    // The flip comes before the move, so side still holds the position of the last frame
    // simulated. It starts at 1 and flips 200 times per iteration, so the first door is expected
    // to report the right. The check shows that the doors followed the player during the timed
    // frames.
    const bool tracked = doors[0]->IsPlayerOnTheRight() == (side > 0.0f);
    benchmark::DoNotOptimize(tracked);
    if (!tracked) state.SkipWithError("the doors did not track the player");
    // The time and the allocations cover whole iterations, so the report is given FRAMES to bring
    // them down to one frame.
    BenchSupport::ReportFrames(state, "per_frame", FRAMES, steadyAllocations);
    // Lets go of the doors before the reset takes the scene down.
    doors.clear();
    Engine::Runtime::Reset();
}

void Blast(benchmark::State& state) {
    // Clears what an earlier benchmark left, so the blast meets only the targets made here.
    Engine::Runtime::Reset();
    // The blast's "Explosion" line stays off the console, so the timing is the blast's own.
    Engine::Log::SetConsoleEnabled(false);
    std::vector<std::shared_ptr<Engine::Physics::BoxCollider>> targets;
    std::shared_ptr<Corvel::Elements::ReactiveFloat> firstHitPoints;
    for (int i = 0; i < BLAST_TARGETS; ++i) {
        auto scene = Corvel::Entities::SceneEntity::Instantiate("Target" + std::to_string(i));
        // The targets stand at x = 0 to 2.45, and the bomb stays where it is created, with an area
        // of 10, so the whole row is meant to be within reach.
        scene->GameObject()->Transform()->SetPosition({0.05f * static_cast<float>(i), 0.0f, 0.0f});
        targets.push_back(scene->GameObject()->AddComponent<Engine::Physics::BoxCollider>());
        CoreAPI::AddEntityType(*scene, std::make_shared<Corvel::Elements::ReactiveVariable<Game::Gameplay::EntityType>>(
                                           Game::Gameplay::EntityType::Infected));
        auto hitPoints = std::make_shared<Corvel::Elements::ReactiveFloat>(HIT_POINTS);
        // The first target stands for the rest in the check after the loop.
        if (!firstHitPoints) firstHitPoints = hitPoints;
        LifeAPI::AddHitPoints(*scene, hitPoints);
        auto takeDamage = std::make_shared<Corvel::Elements::Event<DamagePtr>>();
        // The handler holds its own reference to the hit points, so they last as long as the
        // subscription. A hit of 10 takes the first value from 1,000,000 to 999,990.
        takeDamage->Subscribe([hitPoints](DamagePtr damage) { hitPoints->SetValue(hitPoints->Value() - damage->Damage); });
        LifeAPI::AddTakeDamageAction(*scene, takeDamage);
    }
    auto bomb = Corvel::Entities::SceneEntity::Instantiate("Bomb");
    ExplosionInstaller installer;
    installer.SetDamage(10.0f);
    installer.SetArea(10.0f, -1, bomb->GameObject()->Transform());
    // The installer and the fuse put their values on the bomb before the behaviour that works with
    // them is added.
    installer.Install(*bomb);
    Game::Gameplay::Timer_Installer fuse;
    fuse._id = WeaponAPI::AttackDelayTimer;
    fuse.Install(*bomb);
    auto explosion = std::make_shared<ExplosionBehaviour>();
    bomb->AddBehaviour(explosion);
    Engine::Runtime::Step(FRAME);
    // Queries see colliders where the last sync left them, so the targets must be synced before
    // the first blast.
    Engine::Physics::SyncTransforms();

    std::size_t allocations = 0;
    for (auto _ : state) {
        const std::size_t before = AllocationCounter::Total();
        // Called directly, so each iteration is one blast and no time passes on the fuse.
        explosion->Explosion();
        allocations += AllocationCounter::Total() - before;
    }
    const float left = firstHitPoints->Value();
    benchmark::DoNotOptimize(left);
    // Written as a negated comparison so that a NaN fails too. Without this check a blast that
    // found no targets would look like a very fast one.
    if (!(left < HIT_POINTS)) state.SkipWithError("the blast hurt nobody");
    state.counters["allocations_per_blast"] = static_cast<double>(allocations) / static_cast<double>(state.iterations());
    targets.clear();
    // The console switch is global, so it must be turned back on for whatever runs next. The
    // function has no early return that could miss this line.
    Engine::Log::SetConsoleEnabled(true);
    Engine::Runtime::Reset();
}

} // namespace

// Five iterations of 200 frames make 1,000 measured frames, few enough to need a fixed count.
BENCHMARK(ZoneFrame)->Unit(benchmark::kMillisecond)->Iterations(5);
BENCHMARK(Blast)->Unit(benchmark::kMicrosecond);

BENCHMARK_MAIN();
