/*
 * Guards the frame loop against heap allocations. It builds an entity and a pair of contexts, runs
 * one warm-up round so that buffers reach their size, then compares an allocation total taken
 * before and after 100 frames. The warm-up must come before the baseline, otherwise first-time
 * growth would be counted.
 */
#include <gtest/gtest.h>

#include <memory>

#include "Plugins/Corvel/Context/Context.h"
#include "Plugins/Corvel/Context/Extensions/ResolveCases.h"
#include "Plugins/Corvel/Context/Systems/UpdateSystem.h"
#include "Plugins/Corvel/Entities/Behaviours/EntityFixedUpdate.h"
#include "Plugins/Corvel/Entities/Behaviours/EntityLateUpdate.h"
#include "Plugins/Corvel/Entities/Behaviours/EntityUpdate.h"
#include "Plugins/Corvel/Entities/Entity/Entity.h"
#include "Support/AllocationCounter.h"

using namespace Corvel::Entities;
using namespace Corvel::Contexts;

namespace {
class Service : public Engine::Object {};
} // namespace

// Ticks, keyed reads and service resolution allocate nothing once the snapshots have grown.
TEST(EntityAllocations, TicksAndReadsAllocateNothing) {
    float sink = 0.0f;
    Entity entity;
    for (int i = 0; i < 8; ++i) {
        entity.AddBehaviour(std::make_shared<EntityUpdate>([&sink](IEntity&, float dt) { sink += dt; }));
        entity.AddBehaviour(std::make_shared<EntityFixedUpdate>([&sink](IEntity&, float dt) { sink += dt; }));
        entity.AddBehaviour(std::make_shared<EntityLateUpdate>([&sink](IEntity&, float dt) { sink += dt; }));
        // Keys run 0, 10, up to 70, so key 30, read below, holds the value from i = 3.
        entity.AddValue(i * 10, std::make_shared<Service>());
    }
    entity.AddValue(100000, std::make_shared<Service>()); // outside the flat table
    entity.OnUpdate().Subscribe([&sink](float dt) { sink += dt; });
    entity.Enable();

    auto root = std::make_shared<Context>("root");
    root->AddValue(7, std::make_shared<Service>());
    // Key 7 is stored in root alone, so resolving it from scene has to go up to the parent.
    auto scene = std::make_shared<Context>("scene", root);
    for (int i = 0; i < 4; ++i) scene->AddSystem(std::make_shared<UpdateSystem>([&sink](IContext&, float dt) { sink += dt; }));
    scene->Init();
    scene->Enable();

    entity.Update(0.016f); // grow the snapshots
    entity.FixedUpdate(0.02f);
    entity.LateUpdate(0.016f);
    scene->OnUpdate(0.016f);
    // The first typed reads size the maps' remembered casts.
    sink += entity.GetValue<Service>(30) != nullptr;
    sink += ResolveCases::ResolveValue<Service>(*scene, 7) != nullptr;

    // Setup and warm-up stay out of the count because the total is read here. Key 100000 was not
    // read in the warm-up, so its very first typed read must be free of allocations too.
    const long before = TestSupport::AllocationCounter::Total();
    for (int frame = 0; frame < 100; ++frame) {
        entity.Update(0.016f);
        entity.FixedUpdate(0.02f);
        entity.LateUpdate(0.016f);
        scene->OnUpdate(0.016f);
        if (entity.GetValue<Service>(30)) sink += 1.0f;
        if (entity.GetValue<Service>(100000)) sink += 1.0f;
        if (ResolveCases::ResolveValue<Service>(*scene, 7)) sink += 1.0f;
    }
    EXPECT_EQ(TestSupport::AllocationCounter::Total() - before, 0);
    EXPECT_GT(sink, 0.0f);
}
