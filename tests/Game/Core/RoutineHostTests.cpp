/*
 * Checks that a scene keeps one routine host: the first becomes the instance, and its place is
 * free again once it is destroyed. A routine started through the host is followed frame by frame.
 */
#include <gtest/gtest.h>

#include "Engine/Core/GameObject.h"
#include "Engine/Scene/SceneManager.h"
#include "Engine/Tasks/Awaitables.h"
#include "Game/Core/RoutineHost.h"
#include "Support/EngineTest.h"

using Game::Core::RoutineHost;

namespace {

class RoutineHostTest : public EngineTesting::EngineTest {};

// Never ends by itself, so only the host can stop it. The counter is held by reference and must
// outlive the routine.
Engine::Routine CountFrames(int& steps) {
    for (;;) {
        ++steps;
        co_await Engine::NextFrame();
    }
}

} // namespace

TEST_F(RoutineHostTest, OneHostPerSceneRunsTheRoutines) {
    EXPECT_EQ(RoutineHost::Instance(), nullptr);
    auto host = Engine::GameObject::Create("Host")->AddComponent<RoutineHost>();
    EXPECT_EQ(RoutineHost::Instance(), host);
    auto second = Engine::GameObject::Create("Second");
    second->AddComponent<RoutineHost>();
    Step();
    EXPECT_FALSE(Engine::IsAlive(second)); // a later host destroys its own object
    EXPECT_EQ(RoutineHost::Instance(), host);

    int steps = 0;
    auto handle = RoutineHost::Instance()->StartRoutine(CountFrames(steps));
    EXPECT_EQ(steps, 1); // the first step runs at once
    Steps(2);
    // One step at the start plus one for each of the two frames.
    EXPECT_EQ(steps, 3);
    host->StopRoutine(handle);
    Step();
    EXPECT_EQ(steps, 3);

    Engine::Destroy(host->GameObject());
    Step();
    EXPECT_EQ(RoutineHost::Instance(), nullptr); // a destroyed host counts as none
    auto next = Engine::GameObject::Create("Next")->AddComponent<RoutineHost>();
    EXPECT_EQ(RoutineHost::Instance(), next);
}
