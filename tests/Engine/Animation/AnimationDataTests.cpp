/*
 * Checks timeline playback, limb-solver settings and bone references by acting on scene objects
 * and advancing simulated frames with Step and Steps. The director tests move time by setting it
 * or by stepping, then read back state, time and the number of stop notifications. The solver and
 * skin tests work first on a component built in code, then on ones instantiated from a JSON
 * template in memory. Both also destroy a referenced object to see what the holder reports
 * afterwards.
 */
#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "Engine/Animation/LimbSolver2D.h"
#include "Engine/Animation/PlayableDirector.h"
#include "Engine/Animation/SpriteSkin.h"
#include "Engine/Core/Exceptions.h"
#include "Engine/Core/GameObject.h"
#include "Engine/Core/Transform.h"
#include "Engine/Data/AssetDatabase.h"
#include "Engine/Data/MemoryAssetSource.h"
#include "Engine/Data/ObjectTemplate.h"
#include "Support/EngineTest.h"

using namespace Engine;
using namespace Engine::Animation;

using AnimationDataTest = EngineTesting::EngineTest;

TEST_F(AnimationDataTest, TimelineJumpedToItsEndStopsAtTheNextUpdate)
{
    auto cutscene = GameObject::Create("Cutscene");
    // The object is made inactive before the component is added, so the duration and the stop
    // handler are in place when activation starts playback.
    cutscene->SetActive(false);
    auto director = cutscene->AddComponent<PlayableDirector>();
    director->SetDuration(10.0);
    int stopped = 0;
    director->OnStopped.Subscribe([&](PlayableDirector& d) {
        ++stopped;
        EXPECT_EQ(&d, director.get());
    });

    cutscene->SetActive(true); // plays on awake
    EXPECT_EQ(director->State(), PlayState::Playing);
    Steps(5, 0.5f);
    EXPECT_DOUBLE_EQ(director->Time(), 2.5);

    // Setting the time to the end only moves the clock: no stop is raised here, and it takes the
    // next update to notice the end.
    director->SetTime(director->Duration());
    EXPECT_DOUBLE_EQ(director->Time(), 10.0);
    EXPECT_EQ(stopped, 0);
    Step();
    EXPECT_EQ(stopped, 1);
    EXPECT_EQ(director->State(), PlayState::Paused);
    // Stopping rewinds to 0 and leaves the director paused, so the three further steps cannot
    // raise a second notification.
    EXPECT_DOUBLE_EQ(director->Time(), 0.0);
    Steps(3);
    EXPECT_EQ(stopped, 1);

    // Played to the end on its own, it stops once as well; times are kept within the duration.
    director->Play();
    director->SetTime(-3.0);
    EXPECT_DOUBLE_EQ(director->Time(), 0.0);
    // 25 steps of 0.5 s make 12.5 s from time 0, enough to run past the 10 s duration.
    Steps(25, 0.5f);
    EXPECT_EQ(stopped, 2);
    EXPECT_EQ(director->State(), PlayState::Paused);
}

TEST_F(AnimationDataTest, PausedTimelineHoldsItsTime)
{
    auto director = GameObject::Create("Cutscene")->AddComponent<PlayableDirector>();
    director->SetDuration(4.0);
    director->Play();
    Steps(2, 0.5f);
    director->Pause();
    // Four paused steps would add 2 s if time ran on; it stays at 1.0, and one step after Resume
    // gives 1.5.
    Steps(4, 0.5f);
    EXPECT_DOUBLE_EQ(director->Time(), 1.0);
    director->Resume();
    Step(0.5f);
    EXPECT_DOUBLE_EQ(director->Time(), 1.5);
}

TEST_F(AnimationDataTest, LimbSolverWeightAndChainTarget)
{
    auto hero = GameObject::Create("Hero");
    auto solver = hero->AddComponent<LimbSolver2D>();
    EXPECT_EQ(solver->Weight(), 1.0f);
    solver->SetWeight(0.6f);
    EXPECT_EQ(solver->Weight(), 0.6f);
    // Weights are clamped to 0..1 rather than refused: 1.5 is held as 1 and -0.2 as 0.
    solver->SetWeight(1.5f);
    EXPECT_EQ(solver->Weight(), 1.0f);
    solver->SetWeight(-0.2f);
    EXPECT_EQ(solver->Weight(), 0.0f);

    auto grip = GameObject::Create("Grip");
    ASSERT_EQ(solver->ChainCount(), 1);
    solver->GetChain(0).SetTarget(grip->Transform());
    EXPECT_EQ(solver->GetChain(0).Target(), grip->Transform());
    // The chain must not hand out a destroyed transform; its target reads as null once the object
    // is gone.
    DestroyImmediate(grip);
    EXPECT_EQ(solver->GetChain(0).Target(), nullptr);
    EXPECT_THROW(solver->GetChain(1), ArgumentOutOfRangeException);
}

TEST_F(AnimationDataTest, SolversAndSkinsReferenceBonesFromData)
{
    auto files = std::make_shared<MemoryAssetSource>();
    // The components refer to "shoulder", "hand" and "grip" before the children that declare those
    // ids appear in the text, so references have to be resolved across the whole template, not in
    // reading order.
    files->Set("Templates/Arm.json", R"({"$type": "Engine::ObjectTemplate", "root": {"name": "Arm",
        "components": [
            {"$type": "Engine::Animation::LimbSolver2D", "weight": 0.25,
             "chains": [{"effector": {"$ref": "hand"}, "target": {"$ref": "grip"}, "transformCount": 3}]},
            {"$type": "Engine::Animation::SpriteSkin", "rootBone": {"$ref": "shoulder"},
             "boneTransforms": [{"$ref": "shoulder"}, {"$ref": "hand"}]}],
        "children": [
            {"name": "Shoulder", "transform": {"$id": "shoulder"},
             "children": [{"name": "Hand", "transform": {"$id": "hand"}}]},
            {"name": "Grip", "transform": {"$id": "grip"}}]}})");
    AssetDatabase database(files);
    auto arm = database.Load<ObjectTemplate>("Templates/Arm.json");
    ASSERT_TRUE(arm);
    auto object = arm->Instantiate();
    ASSERT_TRUE(object);

    auto solver = object->GetComponent<LimbSolver2D>();
    ASSERT_TRUE(solver);
    EXPECT_EQ(solver->Weight(), 0.25f);
    EXPECT_EQ(solver->GetChain(0).transformCount, 3);
    EXPECT_EQ(solver->GetChain(0).Target()->GameObject()->Name(), "Grip");
    EXPECT_EQ(solver->GetChain(0).Effector()->GameObject()->Name(), "Hand");

    auto skin = object->GetComponent<SpriteSkin>();
    ASSERT_TRUE(skin);
    EXPECT_EQ(skin->RootBone()->GameObject()->Name(), "Shoulder");
    auto bones = skin->BoneTransforms();
    ASSERT_EQ(bones.size(), 2u);
    EXPECT_EQ(bones[1]->GameObject()->Name(), "Hand");

    DestroyImmediate(bones[1]->GameObject());
    bones = skin->BoneTransforms();
    ASSERT_EQ(bones.size(), 2u);
    EXPECT_EQ(bones[1], nullptr); // a missing bone keeps its place
}
