/*
 * Plays a small scene of camera rig, particle effect, trail and animator for 360 frames and
 * requires the last 300 to make no allocation. The first 60 frames let storage fill up before the
 * counter is read. The closing expectations show that each part was active, so the zero can't come
 * from idle components.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "Engine/Animation/Animator.h"
#include "Engine/Core/GameObject.h"
#include "Engine/Core/Transform.h"
#include "Engine/Rendering/Camera.h"
#include "Engine/Rendering/ParticleSystem.h"
#include "Engine/Rendering/TrailRenderer.h"
#include "Engine/Rendering/VirtualCamera.h"
#include "Support/AllocationCounter.h"
#include "Support/EngineTest.h"

using namespace Engine;
using namespace Engine::Rendering;

using RenderAllocationTest = EngineTesting::EngineTest;

// The frame work of effects, trails, the camera rig and animators allocates nothing once they
// exist: particles and trail points live in storage reserved at awake.
TEST_F(RenderAllocationTest, EffectsTrailsCameraAndAnimatorsAllocateNothingPerFrame)
{
    auto cameraObject = GameObject::Create("Main Camera");
    cameraObject->SetTag("MainCamera");
    auto camera = cameraObject->AddComponent<Camera>();
    auto shot = GameObject::Create("Rig")->AddComponent<VirtualCamera>();
    shot->GameObject()->AddComponent<CameraNoise>();

    auto effect = GameObject::Create("Fire")->AddComponent<ParticleSystem>();
    effect->SetRateOverTime(200.0f);
    effect->SetStartLifetime(0.3f);
    auto runner = GameObject::Create("Runner");
    auto trail = runner->AddComponent<TrailRenderer>();
    trail->SetTime(0.5f);

    auto run = std::make_shared<Animation::AnimationClip>(
        "Run", 0.5f, true, std::vector<Animation::AnimationEvent>{{0.25f, "ReceiveEvent", "step", 0, 0}});
    auto animator = runner->AddComponent<Animation::Animator>();
    animator->SetRuntimeAnimatorController(std::make_shared<Animation::AnimatorController>(
        std::vector<Animation::AnimatorControllerParameter>{
            {"MoveSpeed", Animation::AnimatorControllerParameterType::Float, 0, 0, false}},
        std::vector<Animation::AnimatorState>{{"Run", run, 1.0f}}));
    int steps = 0;
    animator->SubscribeEvent("ReceiveEvent", [&steps](const Animation::AnimationEvent&) { ++steps; });
    // Hashed once outside the frame loop, so the measured frames pass an int and build no string
    // for the parameter.
    const int moveSpeed = Animation::Animator::StringToHash("MoveSpeed");

    // Both objects move every frame, so the trail keeps gaining points and the camera has a new
    // position to follow.
    auto frame = [&](int i) {
        runner->Transform()->SetPosition({0.1f * static_cast<float>(i), 0, 0});
        shot->Transform()->SetPosition({0.1f * static_cast<float>(i), 1, -5});
        animator->SetFloat(moveSpeed, static_cast<float>(i % 7));
        Step(0.02f);
    };
    // 60 frames of 0.02 s are 1.2 s, longer than the 0.3 s particle lifetime and the 0.5 s trail
    // time, so old entries are already being dropped.
    for (int i = 0; i < 60; ++i) frame(i); // reach the steady state: full particle and trail storage

    // The counter is a running total, hence the difference.
    const long before = TestSupport::AllocationCounter::Total();
    for (int i = 60; i < 360; ++i) frame(i);
    EXPECT_EQ(TestSupport::AllocationCounter::Total() - before, 0);

    // The frames did their work.
    EXPECT_GT(effect->ParticleCount(), 0);
    EXPECT_GT(trail->PositionCount(), 10);
    EXPECT_EQ(camera->Transform()->Position(), shot->Transform()->Position());
    // The events fall at 0.25, 0.75 and so on up to 6.75 s, which makes 14; the next, at 7.25 s,
    // is past the end.
    EXPECT_EQ(steps, 14); // 7.2 s of a 0.5 s loop with its event at 0.25 s
}
