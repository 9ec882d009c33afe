/*
 * Sets device values by hand and checks what actions, touches and on-screen controls report. A new
 * device value is not visible until a frame has sampled it, so the tests set values, call Step and
 * then read; Enable, Disable and Reset on actions take effect at once. The actions are built from
 * the JSON text below for each test, while the devices are reached through the shared
 * InputSystem::Current().
 */
#include <gtest/gtest.h>

#include <memory>

#include "Support/EngineTest.h"
#include "Engine/Core/Exceptions.h"
#include "Engine/Core/GameObject.h"
#include "Engine/Core/RectTransform.h"
#include "Engine/Data/JsonSerializer.h"
#include "Engine/Input/InputActionAsset.h"
#include "Engine/Input/InputSystem.h"
#include "Engine/Input/OnScreenButton.h"
#include "Engine/Input/OnScreenStick.h"
#include "Engine/UI/EventSystem.h"

using namespace Engine::Input;
using Engine::Vector2;

namespace {

// The game's action set as configuration: sticks and touch buttons, plus keyboard bindings.
const char* ACTIONS = R"({"$type": "Engine::Input::InputActionAsset", "actions": [
    {"name": "Movement", "bindings": [{"path": "<Gamepad>/leftStick"},
        {"composite": "2DVector", "up": "<Keyboard>/w", "down": "<Keyboard>/s", "left": "<Keyboard>/a", "right": "<Keyboard>/d"}]},
    {"name": "Look", "bindings": [{"path": "<Gamepad>/rightStick"}]},
    {"name": "Shoot", "bindings": [{"path": "<Gamepad>/rightTrigger"}]},
    {"name": "Run", "bindings": [{"path": "<Keyboard>/leftShift"}]},
    {"name": "Jump", "type": 1, "bindings": [{"path": "<Keyboard>/space"}, {"path": "<Gamepad>/buttonSouth"}]}]})";

class InputTest : public EngineTesting::EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        asset = Engine::JsonSerializer::Read<InputActionAsset>(Engine::Json::parse(ACTIONS), "assets/Input/Actions.json");
        // A fatal failure in SetUp makes gtest skip the test body, so the tests can use the asset
        // without checking it for null.
        ASSERT_TRUE(asset);
        // Actions read as zero while they are disabled, so the tests need this before they read
        // anything.
        asset->Enable();
    }
    InputSystem& devices() { return InputSystem::Current(); }
    std::shared_ptr<InputAction> Action(const char* name) { return asset->FindAction(name); }

    std::shared_ptr<InputActionAsset> asset;
};

TEST_F(InputTest, TheAssetFindsEnablesAndListsItsActions) {
    EXPECT_EQ(asset->Actions().size(), 5u);
    EXPECT_EQ(asset->FindAction("Look")->Name(), "Look");
    // Names are matched with their case, and an unknown name gives null, not an exception.
    EXPECT_EQ(asset->FindAction("look"), nullptr);
    EXPECT_EQ(asset->FindAction("Roll"), nullptr);
    EXPECT_TRUE(asset->Enabled());

    devices().SetValue("<Gamepad>/rightTrigger", 0.8f);
    Step();
    Action("Shoot")->Disable();
    // One disabled action is enough for the whole asset to count as not enabled.
    EXPECT_FALSE(asset->Enabled());
    EXPECT_EQ(Action("Shoot")->ReadValue<float>(), 0.0f); // a disabled action reads nothing
    asset->Enable();
    // No Step is needed after enabling: the value sampled earlier is still held by the devices and
    // can be read again.
    EXPECT_FLOAT_EQ(Action("Shoot")->ReadValue<float>(), 0.8f);
    asset->Disable();
    for (const auto& action : asset->Actions()) EXPECT_FALSE(action->Enabled()) << action->Name();
}

TEST_F(InputTest, ValuesAreTheFramesSampleOfTheStrongestBinding) {
    devices().SetValue("<Gamepad>/leftStick", Vector2{0.3f, 0.4f});
    devices().SetValue("<Gamepad>/rightStick", Vector2{-0.6f, 0.0f});
    devices().SetPressed("<Keyboard>/leftShift", true);
    EXPECT_EQ(Action("Movement")->ReadValue<Vector2>(), Vector2::Zero()); // not sampled yet
    Step();
    EXPECT_EQ(Action("Movement")->ReadValue<Vector2>(), (Vector2{0.3f, 0.4f}));
    EXPECT_EQ(Action("Look")->ReadValue<Vector2>(), (Vector2{-0.6f, 0.0f}));
    EXPECT_EQ(Action("Run")->ReadValue<float>(), 1.0f);

    // Keys W and D push fully, diagonally, and win over the lighter stick.
    devices().SetPressed("<Keyboard>/w", true);
    devices().SetPressed("<Keyboard>/d", true);
    Step();
    const Vector2 move = Action("Movement")->ReadValue<Vector2>();
    // W and D together give (1, 1), which is scaled to length 1, so each part is 1 / sqrt(2),
    // about 0.7071. The stick at (0.3, 0.4) has length 0.5 and loses to the keys.
    EXPECT_FLOAT_EQ(move.x, 0.70710677f);
    EXPECT_FLOAT_EQ(move.y, 0.70710677f);
}

TEST_F(InputTest, PressesCountOnTheFrameTheyHappen) {
    auto jump = Action("Jump");
    devices().SetPressed("<Keyboard>/space", true);
    Step();
    EXPECT_TRUE(jump->WasPressedThisFrame());
    EXPECT_TRUE(jump->WasPerformedThisFrame());
    // The devices answer the same question for a control path, without going through an action.
    EXPECT_TRUE(devices().WasPressedThisFrame("<Keyboard>/space"));
    // The key is still held in this second frame, so the press is over as an event but IsPressed
    // stays true.
    Step();
    EXPECT_FALSE(jump->WasPressedThisFrame());
    EXPECT_FALSE(jump->WasPerformedThisFrame());
    EXPECT_TRUE(jump->IsPressed());
    devices().SetPressed("<Keyboard>/space", false);
    Step();
    EXPECT_TRUE(jump->WasReleasedThisFrame());
    EXPECT_FALSE(jump->IsPressed());

    // A value action is performed on each frame its value changes to something non-zero.
    auto look = Action("Look");
    devices().SetValue("<Gamepad>/rightStick", Vector2{0.2f, 0.0f});
    Step();
    EXPECT_TRUE(look->WasPerformedThisFrame());
    EXPECT_FALSE(look->WasPressedThisFrame()); // below the press point
    // The stick has not moved since the last frame, so nothing is performed although its value is
    // not zero.
    Step();
    EXPECT_FALSE(look->WasPerformedThisFrame());
    // Going back to zero is a change too, but it does not count as performed.
    devices().SetValue("<Gamepad>/rightStick", Vector2::Zero());
    Step();
    EXPECT_FALSE(look->WasPerformedThisFrame());
}

TEST_F(InputTest, AResetActionWaitsForItsControlsToChange) {
    auto movement = Action("Movement");
    devices().SetValue("<Gamepad>/leftStick", Vector2{1.0f, 0.0f});
    Step();
    // The value drops to zero at once, before any new sample is taken.
    movement->Reset();
    EXPECT_EQ(movement->ReadValue<Vector2>(), Vector2::Zero());
    Step();
    EXPECT_EQ(movement->ReadValue<Vector2>(), Vector2::Zero()); // still held: must be moved again
    // Any change ends the wait, here from (1, 0) to (0.9, 0.1); the stick does not have to return
    // to its centre first.
    devices().SetValue("<Gamepad>/leftStick", Vector2{0.9f, 0.1f});
    Step();
    EXPECT_EQ(movement->ReadValue<Vector2>(), (Vector2{0.9f, 0.1f}));
}

TEST_F(InputTest, TouchesAndTheMouseFollowTheSample) {
    // 7 is the finger's id, while GetTouch takes a position in the list, so finger 7 is found at
    // index 0.
    devices().SetTouch(7, {100, 200});
    devices().SetMousePosition({5, 6});
    EXPECT_EQ(devices().TouchCount(), 0);
    Step();
    ASSERT_EQ(devices().TouchCount(), 1);
    EXPECT_EQ(devices().GetTouch(0).fingerId, 7);
    EXPECT_EQ(devices().GetTouch(0).phase, TouchPhase::Began);
    EXPECT_EQ(devices().MousePosition(), (Vector2{5, 6}));

    devices().SetTouch(8, {1, 1});
    Step();
    // Finger 7 was not set again before this sample, so it counts as resting, while finger 8 is
    // new.
    EXPECT_EQ(devices().GetTouch(0).phase, TouchPhase::Stationary);
    EXPECT_EQ(devices().GetTouch(1).phase, TouchPhase::Began);
    devices().SetTouch(7, {110, 200});
    // An ended touch stays in the list for one more sample with the phase Ended. The sample after
    // that removes it, which brings the count from 2 to 1 and makes index 1 invalid.
    devices().EndTouch(8);
    Step();
    EXPECT_EQ(devices().GetTouch(0).phase, TouchPhase::Moved);
    EXPECT_EQ(devices().GetTouch(0).position, (Vector2{110, 200}));
    EXPECT_EQ(devices().GetTouch(1).phase, TouchPhase::Ended);
    Step();
    EXPECT_EQ(devices().TouchCount(), 1);
    EXPECT_THROW(devices().GetTouch(1), Engine::ArgumentOutOfRangeException);
    EXPECT_THROW(devices().GetTouch(-1), Engine::ArgumentOutOfRangeException);
}

TEST_F(InputTest, OnScreenControlsDriveTheirControls) {
    auto hud = Engine::GameObject::Create("Stick");
    auto rect = hud->AddComponent<Engine::RectTransform>();
    rect->SetAnchoredPosition({40, 40});
    auto stick = hud->AddComponent<OnScreenStick>();
    // The on-screen controls feed the same control paths as a real gamepad, so the actions bound
    // to those paths need no extra binding.
    stick->SetControlPath("<Gamepad>/leftStick");
    stick->SetMovementRange(50);
    auto buttonObject = Engine::GameObject::Create("Jump");
    buttonObject->AddComponent<OnScreenButton>()->SetControlPath("<Gamepad>/buttonSouth");
    Step(); // starts: the stick keeps its rest position

    Engine::UI::EventSystem::PointerDown(*hud, {0, {300, 300}});
    stick->OnDrag({0, {330, 340}});
    Engine::UI::EventSystem::PointerDown(*buttonObject);
    Step();
    // The finger moved by (30, 40) from where it went down. Divided by the range of 50 this gives
    // (0.6, 0.8), and the knob moves from its rest at (40, 40) by the same distance to (70, 80).
    EXPECT_EQ(Action("Movement")->ReadValue<Vector2>(), (Vector2{0.6f, 0.8f}));
    EXPECT_EQ(rect->AnchoredPosition(), (Vector2{70, 80}));
    EXPECT_TRUE(Action("Jump")->WasPressedThisFrame());

    // The distance from the press point is now (100, 0), twice the range.
    stick->OnDrag({0, {400, 300}}); // beyond the range: held at length 1
    Step();
    EXPECT_EQ(Action("Movement")->ReadValue<Vector2>(), (Vector2{1.0f, 0.0f}));
    // Letting go sets the control back to zero and returns the knob to its rest position.
    Engine::UI::EventSystem::PointerUp(*hud);
    Step();
    EXPECT_EQ(Action("Movement")->ReadValue<Vector2>(), Vector2::Zero());
    EXPECT_EQ(rect->AnchoredPosition(), (Vector2{40, 40}));

    // Around the fixed centre, the finger's exact position counts.
    stick->SetBehaviour(StickBehaviour::ExactPositionWithStaticOrigin);
    hud->Transform()->SetPosition({100, 100, 0});
    // The press is 25 above the centre at (100, 100), and 25 / 50 gives 0.5 straight away. In the
    // earlier mode the press point itself was the origin, so a press without a drag gave no
    // offset.
    Engine::UI::EventSystem::PointerDown(*hud, {0, {100, 125}});
    Step();
    EXPECT_EQ(Action("Movement")->ReadValue<Vector2>(), (Vector2{0.0f, 0.5f}));
}

} // namespace
