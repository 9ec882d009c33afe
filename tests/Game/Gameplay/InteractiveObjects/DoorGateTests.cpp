/*
 * Drives doors, gates, the generator and the player teleport through their public calls and checks
 * poses, active objects and sounds at chosen moments. DoorTest builds one complete door in SetUp,
 * while GatesTest leaves the gate itself to the test and fills in obstacle, lamps, alert points
 * and sounds through Wire. The expected numbers rest on a frame of 0.02 s, so a count given to
 * Steps is a time: 50 steps are 1 s. What enemies hear and what the generator raises goes into one
 * journal, which lets a test compare order as well as content.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "Engine/Math/Quaternion.h"
#include "Engine/Physics/CharacterController.h"
#include "Engine/Rendering/Camera.h"
#include "Game/Codegen/Context/GameContextAPI.h"
#include "Game/Codegen/CoreAPI.h"
#include "Game/Gameplay/InteractiveObjects/Doors/Door.h"
#include "Game/Gameplay/InteractiveObjects/Doors/Generator.h"
#include "Game/Gameplay/InteractiveObjects/Doors/LiftGates.h"
#include "Game/Gameplay/InteractiveObjects/Doors/RollerGates.h"
#include "Game/Gameplay/InteractiveObjects/Doors/TeleportPlayer.h"
#include "Game/Gameplay/InteractiveObjects/TouchButton_Event.h"
#include "Game/Gameplay/Player/CameraSystem/SmoothCameraController.h"
#include "Game/Meta/Inventory/UI/UIUseCases.h"
#include "LevelObjectFixture.h"
#include "Plugins/Corvel/Elements/Variables/ReactiveVariable.h"
#include "Plugins/Corvel/Entities/Entity/Entity.h"

namespace {

using namespace LevelObjectTesting;
using Engine::Vector3;

// The yaw is read in a range where a leaf at -90 shows as 270, so the tests expect 270 for the
// negative opening angle and 90 for the positive one.
float Yaw(const std::shared_ptr<Engine::Transform>& transform) { return transform->LocalEulerAngles().y; }

// A door at x 0 with its button group, button and leaf; the main camera follows the player's x.
class DoorTest : public LevelTest {
protected:
    void SetUp() override {
        LevelTest::SetUp();
        auto cameraObject = Engine::GameObject::Create("Camera");
        cameraObject->SetTag("MainCamera");
        cameraObject->AddComponent<Engine::Rendering::Camera>();
        camera = cameraObject->Transform();
        auto object = Engine::GameObject::Create("Door");
        door = object->AddComponent<Door>();
        // The tests put the player at x -1, 0 and 1, all within this radius of the door.
        door->InteractiveRadius = 3.0f;
        group = Engine::GameObject::Create("Buttons")->Transform();
        // Passing false keeps the local pose, so the offset set next is relative to the door. Its
        // z of 0.6 is the value that turns to -0.6 when the player goes to the right.
        group->SetParent(object->Transform(), false);
        group->SetLocalPosition({0.0f, 1.0f, 0.6f});
        button = group->GameObject()->AddComponent<TouchButton_Event>();
        leaf = Engine::GameObject::Create("Leaf")->Transform();
        collider = leaf->GameObject()->AddComponent<Engine::Physics::BoxCollider>();
        door->SetParts(group, button, leaf, collider);
        door->SetAngles(-90.0f, 90.0f);
        // Opening takes 0.4 s, which is 20 frames, and closing 0.2 s, which is 10. The step counts
        // in the tests are built on these two values.
        door->SetTimes(0.4f, 0.2f);
        Step();
    }

    void MoveTo(float x) {
        // Camera and player get the same x, so they agree on the side of the door.
        camera->SetPosition({x, 0.0f, -10.0f});
        MovePlayer({x, 0.0f, 0.0f});
    }

    std::shared_ptr<Engine::Transform> camera, group, leaf;
    std::shared_ptr<Door> door;
    std::shared_ptr<TouchButton_Event> button;
    std::shared_ptr<Engine::Physics::BoxCollider> collider;
};

TEST_F(DoorTest, TheButtonFollowsThePlayersSideAndTheDoorOpensAwayFromHim) {
    MoveTo(0.0f);  // level with the door counts as the left
    EXPECT_FLOAT_EQ(group->LocalPosition().z, 0.6f);
    MoveTo(1.0f);
    EXPECT_EQ(group->LocalPosition(), Vector3(0.0f, 1.0f, -0.6f));
    EXPECT_TRUE(door->IsPlayerOnTheRight());

    door->Activate();
    // While the leaf turns, the button is locked and the collider is off. Both are back once the
    // movement has ended, as the checks after the 20 steps show.
    EXPECT_TRUE(door->IsMoving());
    EXPECT_TRUE(button->IsLocked());
    EXPECT_FALSE(collider->Enabled());
    // The opening angle is settled when Activate is called. The player crosses to the left here
    // and the button follows him, yet the leaf still ends at the angle for a player on the right.
    MoveTo(-1.0f);  // followed while moving too
    EXPECT_FLOAT_EQ(group->LocalPosition().z, 0.6f);
    Steps(20);
    EXPECT_FALSE(door->IsMoving());
    EXPECT_TRUE(door->IsOpen());
    EXPECT_NEAR(Yaw(leaf), 270.0f, 1e-3f);  // -90: opened away from the player on the right
    EXPECT_TRUE(collider->Enabled());
    EXPECT_FALSE(button->IsLocked());

    door->Activate();  // closing turns it back to 0 whichever side
    Step();
    // Closing goes back the way the leaf came, from 270 up towards 360, so after a frame the
    // reading has to be above 270.
    EXPECT_GT(Yaw(leaf), 270.0f);
    Steps(10);
    EXPECT_NEAR(Yaw(leaf), 0.0f, 1e-3f);
    EXPECT_FALSE(door->IsOpen());
    door->Activate();  // the player is now on the left
    Steps(25);
    EXPECT_NEAR(Yaw(leaf), 90.0f, 1e-3f);
}

TEST_F(DoorTest, TheLeafTurnsBySmoothstepAndAZeroTimeOnlyFlipsTheState) {
    MoveTo(-1.0f);
    door->Activate();  // the first interpolation comes in the same frame
    // One frame of 0.02 s out of 0.4 s gives t = 0.05, and smoothstep makes that 0.05 * 0.05 * (3
    // - 0.1) = 0.00725. The expected yaw goes through Quaternion::Lerp with this weight, because
    // blending quaternions is not the same as scaling the 90 degrees.
    EXPECT_NEAR(Yaw(leaf), Engine::Quaternion::Lerp(Engine::Quaternion::Identity(), Engine::Quaternion::Euler(0, 90, 0), 0.02f / 0.4f * 0.02f / 0.4f * (3.0f - 2.0f * 0.05f))
                               .EulerAngles().y,
                1e-3f);
    Steps(20);
    EXPECT_NEAR(Yaw(leaf), 90.0f, 1e-3f);
    // With a time of 0 the door counts as closed after the call and a step, but nothing turns the
    // leaf: it stays at the 90 degrees where the opening left it.
    door->SetTimes(0.0f, 0.0f);
    door->SetCheckPositionX(false);
    door->Activate();
    Step();
    EXPECT_FALSE(door->IsOpen());
    EXPECT_NEAR(Yaw(leaf), 90.0f, 1e-3f);
}

// --- gates

class GatesTest : public LevelTest {
protected:
    // Takes the base class so that lift and roller gates share one setup. The lamps and the
    // obstacle are not switched off here, so a test starts with all three active.
    void Wire(GatesBase& gates) {
        obstacle = Engine::GameObject::Create("Obstacle");
        lampsOpen = Engine::GameObject::Create("Lamps open");
        lampsClosed = Engine::GameObject::Create("Lamps closed");
        front = Engine::GameObject::Create("Front")->Transform();
        front->SetPosition({-5.0f, 0.0f, 0.0f});
        back = Engine::GameObject::Create("Back")->Transform();
        back->SetPosition({5.0f, 0.0f, 0.0f});
        // The movement lasts 1 s and the obstacle switches at its halfway mark, 0.5 s.
        gates.SetTiming(1.0f, 0.5f);
        gates.SetObstacle(obstacle);
        gates.SetLamps(lampsOpen, lampsClosed);
        // Enemies within 2 of either point hear the gate. One at x 6.2 is 1.2 from the back point
        // and hears it; one at z 40 is out of reach of both.
        gates.SetNotify(2.0f, front, back);
        gates.SetSounds(std::make_shared<Engine::Audio::AudioClip>("open.sfx"), std::make_shared<Engine::Audio::AudioClip>("close.sfx"));
    }

    std::shared_ptr<Engine::GameObject> obstacle, lampsOpen, lampsClosed;
    std::shared_ptr<Engine::Transform> front, back;
};

TEST_F(GatesTest, LiftGatesMoveTheirPartsClearTheObstacleAfterHalfTheTimeAndAlertBothSides) {
    auto gates = Engine::GameObject::Create("Gates")->AddComponent<LiftGates>();
    Wire(*gates);
    auto slide = Engine::GameObject::Create("Slide")->Transform();
    auto hinge = Engine::GameObject::Create("Hinge")->Transform();
    // The last two vectors are the closed and the open pose: the part ends at y 4 after opening
    // and at 0 after closing. The rotation part below is filled in the same way, in degrees.
    gates->MovingParts().push_back({slide, {}, {}, {0.0f, 0.0f, 0.0f}, {0.0f, 4.0f, 0.0f}});
    gates->RotationParts().push_back({hinge, {}, {}, {0.0f, 0.0f, 0.0f}, {0.0f, 0.0f, 80.0f}});
    Ear("FrontEnemy", {-6.2f, 0.0f, 0.0f});
    Ear("BackEnemy", {6.2f, 0.0f, 0.0f});
    Ear("FarEnemy", {0.0f, 0.0f, 40.0f});
    Step();

    gates->OpenGates();
    EXPECT_EQ(journal, (std::vector<std::string>{"FrontEnemy heard open.sfx", "BackEnemy heard open.sfx"}));
    // The clip plays once even though two points pass the noise on, and the journal has the front
    // enemy before the back one.
    EXPECT_EQ(Played(), (std::vector<std::pair<std::string, float>>{{"open.sfx", 1.0f}}));
    EXPECT_TRUE(lampsOpen->ActiveSelf());
    // The lamps change when the movement ends, not when it starts, so the closed lamps are still
    // on here and go off only in the checks after the gate is open.
    EXPECT_TRUE(lampsClosed->ActiveSelf());
    Steps(23);  // elapsed 0.48 (the first step came with the call)
    EXPECT_TRUE(obstacle->ActiveSelf());
    // This makes 26 frames, or 0.52 s. Checking at 0.48 and 0.52 brackets the switch at 0.5, so
    // the test does not hang on how the sum of frame times rounds.
    Steps(2);
    EXPECT_FALSE(obstacle->ActiveSelf());
    EXPECT_NEAR(slide->LocalPosition().y, 4.0f * 0.52f * 0.52f * (3.0f - 2.0f * 0.52f), 1e-3f);
    Steps(30);
    EXPECT_EQ(slide->LocalPosition(), Vector3(0.0f, 4.0f, 0.0f));
    EXPECT_NEAR(hinge->LocalEulerAngles().z, 80.0f, 1e-3f);
    EXPECT_TRUE(gates->IsOpen());
    EXPECT_TRUE(lampsOpen->ActiveSelf());
    EXPECT_FALSE(lampsClosed->ActiveSelf());

    gates->CloseGates();  // from the far pose, putting the obstacle back just after half the time
    // The first frame of closing has already run: t = 0.02 gives a smoothstep of about 0.0012, so
    // the part is some 0.005 below 4, inside the tolerance of 0.01.
    EXPECT_NEAR(slide->LocalPosition().y, 4.0f, 0.01f);
    Steps(23);
    EXPECT_FALSE(obstacle->ActiveSelf());
    Steps(2);
    EXPECT_TRUE(obstacle->ActiveSelf());
    Steps(30);
    EXPECT_EQ(slide->LocalPosition(), Vector3::Zero());
    EXPECT_FALSE(gates->IsOpen());
}

TEST_F(GatesTest, ASecondCallStopsTheRunningMovementFirst) {
    auto gates = Engine::GameObject::Create("Gates")->AddComponent<LiftGates>();
    Wire(*gates);
    auto slide = Engine::GameObject::Create("Slide")->Transform();
    gates->MovingParts().push_back({slide, {}, {}, {0.0f, 0.0f, 0.0f}, {0.0f, 4.0f, 0.0f}});
    Step();
    gates->OpenGates();
    // With the frame that runs inside the call this is 0.22 s, well before the opening would
    // finish on its own.
    Steps(10);
    gates->CloseGates();
    // 60 frames are 1.2 s, more than the full second that closing takes even when it interrupts an
    // opening.
    Steps(60);
    EXPECT_EQ(slide->LocalPosition(), Vector3::Zero());  // no opening routine left to drive it back up
    EXPECT_FALSE(gates->IsOpen());
    EXPECT_FALSE(lampsOpen->ActiveSelf());
}

TEST_F(GatesTest, RollerGatesRollUpHidingTheSegmentsAboveTheGateAndShowThemComingDown) {
    auto object = Engine::GameObject::Create("Roller");
    object->Transform()->SetPosition({0.0f, 1.0f, 0.0f});
    auto gates = object->AddComponent<RollerGates>();
    Wire(*gates);
    auto roller = Engine::GameObject::Create("Roll")->Transform();
    // The roll keeps a local position of zero, so it sits at the world height of its parent, y 1,
    // and rises from there.
    roller->SetParent(object->Transform(), false);
    std::vector<std::weak_ptr<Engine::Transform>> segments;
    // With the gate at y 1 the segments start at world y 1.5 and 2.5. Both are below the hiding
    // height of 3, so they are visible while the gate is closed.
    for (float y : {0.5f, 1.5f}) {
        auto segment = Engine::GameObject::Create("Segment")->Transform();
        segment->SetParent(roller, false);
        segment->SetLocalPosition({0.0f, y, 0.0f});
        segments.push_back(segment);
    }
    gates->SetGates(roller, 3.0f);
    gates->SetSegments(segments, 2.0f);  // hidden at world y 3 and above
    Step();
    gates->OpenGates();
    Steps(60);
    EXPECT_EQ(roller->LocalPosition(), Vector3(0.0f, 3.0f, 0.0f));
    EXPECT_FALSE(segments[0].lock()->GameObject()->ActiveSelf());  // world y 4.5
    EXPECT_FALSE(segments[1].lock()->GameObject()->ActiveSelf());  // 5.5
    gates->CloseGates();
    Steps(60);
    EXPECT_EQ(roller->LocalPosition(), Vector3::Zero());
    EXPECT_TRUE(segments[0].lock()->GameObject()->ActiveSelf());
    EXPECT_TRUE(segments[1].lock()->GameObject()->ActiveSelf());
}

// --- generator and teleports

TEST_F(LevelTest, TheGeneratorCountsDownOnItsViewThenRaisesItsEvent) {
    auto generator = Engine::GameObject::Create("Generator")->AddComponent<Generator>();
    auto view = Engine::GameObject::Create("View")->AddComponent<Modules::BaseUI::BaseUIView>();
    auto text = Engine::GameObject::Create("Time")->AddComponent<Engine::UI::Text>();
    auto bar = Engine::GameObject::Create("Bar")->AddComponent<Engine::UI::Image>();
    auto open = Engine::GameObject::Create("Open");
    auto closed = Engine::GameObject::Create("Closed");
    // The lamps start in the state opposite to the one expected after activation, so the checks
    // below prove that they were switched.
    open->SetActive(false);
    generator->SetDelay(0.09f);
    generator->SetView(view, text, bar);
    generator->SetLamps(open, closed);
    generator->ActivateEvent().AddListener([this] { journal.push_back("on"); });
    view->Hide();
    Step();
    generator->Activate();
    EXPECT_TRUE(view->IsShow());
    EXPECT_TRUE(open->ActiveSelf());
    Steps(2);
    // The expected time is summed frame by frame, as a running countdown would do it, so that it
    // carries the same float rounding. After two frames it is 0.04, which fills 0.04 / 0.09 of the
    // bar, about 0.44.
    float elapsed = 0.02f;
    elapsed += 0.02f;
    EXPECT_FLOAT_EQ(bar->FillAmount(), elapsed / 0.09f);
    EXPECT_EQ(text->GetText(), Game::Meta::UIUseCases::GetLocalizeFormatTime(0.09f - elapsed));
    Steps(2);
    // Four frames make 0.08 s, still short of the delay of 0.09, so the event has not been raised.
    // The fifth frame brings 0.10 and passes it.
    EXPECT_TRUE(journal.empty());
    Step();
    EXPECT_EQ(journal, (std::vector<std::string>{"on"}));
    EXPECT_FALSE(view->IsShow());
    EXPECT_TRUE(open->ActiveSelf());
    EXPECT_FALSE(closed->ActiveSelf());
    // Adds the three frames since the last check, five in all, which leaves 0.09 - 0.10 = -0.01 on
    // the text.
    for (int i = 0; i < 3; ++i) elapsed += 0.02f;
    EXPECT_EQ(text->GetText(), Game::Meta::UIUseCases::GetLocalizeFormatTime(0.09f - elapsed));  // just below 0: the last frame's overshoot
}

TEST_F(LevelTest, ATeleportMovesThePlayerAndPutsTheCameraAboveAndTowardsTheViewer) {
    auto player = std::make_shared<Corvel::Entities::Entity>();
    auto body = Engine::GameObject::Create("Hero");
    auto controllerComponent = body->AddComponent<Engine::Physics::CharacterController>();
    Corvel::Objects::CoreAPI::AddTransform(*player, body->Transform());
    Corvel::Objects::CoreAPI::AddCharacterController(*player, controllerComponent);
    // The teleports below are never handed a player or a camera. Both are registered in the
    // context, and this has to happen before Teleport is called.
    Corvel::Contexts::GameContextAPI::AddPlayer(*context, std::make_shared<Corvel::Elements::ReactiveVariable<Corvel::Entities::EntityPtr>>(player));
    auto cameraRig = Engine::GameObject::Create("Rig")->AddComponent<SmoothCameraController>();
    Corvel::Contexts::GameContextAPI::AddPlayerCamera(*context, cameraRig);

    auto from = Engine::GameObject::Create("From")->AddComponent<TeleportPlayer>();
    auto to = Engine::GameObject::Create("To")->AddComponent<TeleportPlayer>();
    auto arrival = Engine::GameObject::Create("Arrival")->Transform();
    arrival->SetPosition({7.0f, 2.0f, 0.0f});
    to->SelfPoint = arrival;
    from->SetTeleportPoint(to);
    // A teleport that is switched off leaves the player where he was, at the origin. The same call
    // then works once it is switched on again.
    from->SetCanTeleport(false);
    from->Teleport();
    EXPECT_EQ(body->Transform()->Position(), Vector3::Zero());
    from->SetCanTeleport(true);
    from->Teleport();
    EXPECT_EQ(body->Transform()->Position(), Vector3(7.0f, 2.0f, 0.0f));
    // The camera lands at the arrival point plus (0, 1, -1): (7, 2, 0) becomes (7, 3, -1).
    EXPECT_EQ(cameraRig->Transform()->Position(), Vector3(7.0f, 3.0f, -1.0f));
    // Whatever the move does with the controller, it has to be enabled afterwards.
    EXPECT_TRUE(controllerComponent->Enabled());
    to->ChangePlayerPosition({1.0f, 1.0f, 1.0f});
    EXPECT_EQ(body->Transform()->Position(), Vector3(1.0f, 1.0f, 1.0f));
}

} // namespace
