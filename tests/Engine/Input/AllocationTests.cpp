/*
 * Checks that fifty frames of changing, sampling and reading input make no allocation once
 * everything needed exists, by comparing the allocation counter before and after the loop.
 */
#include <gtest/gtest.h>

#include "Support/AllocationCounter.h"
#include "Support/EngineTest.h"
#include "Engine/Input/InputActionAsset.h"
#include "Engine/Input/InputSystem.h"

using namespace Engine::Input;

namespace {

class InputAllocationTest : public EngineTesting::EngineTest {};

// Sampling the devices and reading actions every frame allocates nothing once the controls and
// touches exist.
TEST_F(InputAllocationTest, SamplingAndReadingAllocateNothing) {
    InputSystem& devices = InputSystem::Current();
    InputBinding stick;
    stick.path = "<Gamepad>/leftStick";
    InputBinding keys;
    keys.composite = "2DVector";
    keys.up = "<Keyboard>/w";
    keys.down = "<Keyboard>/s";
    keys.left = "<Keyboard>/a";
    keys.right = "<Keyboard>/d";
    InputBinding space;
    space.path = "<Keyboard>/space";
    auto move = std::make_shared<InputAction>("Movement", InputActionType::Value, std::vector<InputBinding>{stick, keys});
    auto jump = std::make_shared<InputAction>("Jump", InputActionType::Button, std::vector<InputBinding>{space});
    InputActionAsset asset({move, jump});
    asset.Enable();
    // Both touches are created here, so inside the loop touch 0 only moves and no new touch is
    // added.
    devices.SetTouch(0, {1, 1});
    devices.SetTouch(1, {2, 2});
    // A few frames and one read of each action get any first-time allocations done before counting
    // starts.
    Steps(3);
    move->ReadValue<Engine::Vector2>();
    jump->WasPressedThisFrame();

    const long before = TestSupport::AllocationCounter::Total();
    float sum = 0.0f;
    for (int frame = 0; frame < 50; ++frame) {
        devices.SetValue("<Gamepad>/leftStick", Engine::Vector2{0.01f * static_cast<float>(frame), 0.0f});
        // Space goes down on even frames and up on odd ones, so each pass brings a press or a
        // release.
        devices.SetPressed("<Keyboard>/space", frame % 2 == 0);
        devices.SetTouch(0, {static_cast<float>(frame), 1});
        devices.Sample();
        // The values go into a sum that is checked at the end, so the reads have a visible use and
        // cannot be optimised away.
        sum += move->ReadValue<Engine::Vector2>().x + (jump->WasPressedThisFrame() ? 1.0f : 0.0f) +
               static_cast<float>(devices.TouchCount()) + (asset.FindAction("Jump") ? 1.0f : 0.0f);
    }
    EXPECT_EQ(TestSupport::AllocationCounter::Total() - before, 0);
    EXPECT_GT(sum, 0.0f);
}

} // namespace
