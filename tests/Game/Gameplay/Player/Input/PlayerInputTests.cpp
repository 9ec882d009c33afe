/*
 * Follows player input from raw device controls to what the hero and the gun are asked to do. A
 * test puts values on the devices and steps the engine, which samples them; PlayerInputManager
 * then answers polls, and PlayerInputHandler, updated by hand, turns the answers into the hero's
 * variables and events and reaches PlayerWeaponInputController for shooting. One fixture holds the
 * manager alone, and a second adds a hero, a context, the handler and the controller. The aim
 * mode, its change event and the desktop flag are static, so the base fixture resets them around
 * each test.
 */
#include "GameSourceDir.h"
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "Engine/Core/GameObject.h"
#include "Engine/Core/Transform.h"
#include "Engine/Data/AssetDatabase.h"
#include "Engine/Data/FolderAssetSource.h"
#include "Engine/Input/InputSystem.h"
#include "Game/App/Settings/AimModeSettingsPresenter.h"
#include "Game/Codegen/AbilitiyAPI.h"
#include "Game/Codegen/Context/GameContextAPI.h"
#include "Game/Codegen/CoreAPI.h"
#include "Game/Codegen/MeleeAPI.h"
#include "Game/Codegen/RollAPI.h"
#include "Game/Codegen/WeaponAPI.h"
#include "Game/Gameplay/Player/Aim/AutoAimObjectsManager.h"
#include "Game/Gameplay/Player/Input/PlayerInputHandler.h"
#include "Game/Gameplay/Player/Input/PlayerInputManager.h"
#include "Game/Gameplay/Player/Input/PlayerWeaponInputController.h"
#include "Plugins/Corvel/Context/Context.h"
#include "Plugins/Corvel/Elements/Events/Event.h"
#include "Plugins/Corvel/Elements/Expressions/AndExpression.h"
#include "Plugins/Corvel/Elements/Variables/ReactiveBool.h"
#include "Plugins/Corvel/Elements/Variables/ReactiveFloat.h"
#include "Plugins/Corvel/Elements/Variables/ReactiveVariable.h"
#include "Plugins/Corvel/Entities/Entity/Entity.h"
#include "Support/AllocationCounter.h"
#include "Support/EngineTest.h"

using namespace Corvel::Objects;
using Corvel::Contexts::GameContextAPI;
using Corvel::Elements::AndExpression;
using Corvel::Elements::Event;
using Corvel::Elements::ReactiveBool;
using Corvel::Elements::ReactiveFloat;
using Corvel::Elements::ReactiveVariable;
using Vector3Var = Corvel::Elements::ReactiveVariable<Engine::Vector3>;
using Corvel::Entities::Entity;
using Corvel::Entities::IEntity;
using Engine::Vector2;
using Engine::Vector3;
using Game::Core::PlayerInputHandler;
using Game::Core::PlayerInputManager;
using Game::Core::PlayerWeaponInputController;
using Game::Settings::AimMode;
using Game::Settings::AimModeSettingsPresenter;

namespace {

const char* MOVE = "<Gamepad>/leftStick";
const char* LOOK = "<Gamepad>/rightStick";
const char* SHOOT = "<Gamepad>/rightTrigger";

// Counts the raises of an entity event.
struct Counter {
    // The subscription captures this, so a Counter must stay at its address while the event can
    // still be raised. That holds inside Hero, which the fixture keeps behind a unique_ptr.
    void Watch(const std::shared_ptr<Event<>>& event) {
        event->Subscribe([this] { ++count; });
    }
    int count = 0;
};

class PlayerInputTest : public EngineTesting::EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        // Both statics get a known value before the manager exists, so a test starts in auto aim
        // on a non-desktop device whatever ran before it.
        AimModeSettingsPresenter::SetAimMode(AimMode::Auto);
        PlayerInputManager::IsDesktop = false;
        Engine::AssetDatabase assets(std::make_shared<Engine::FolderAssetSource>(std::string(GAME_SOURCE_DIR) + "/assets"));
        auto actions = assets.Load<Engine::Input::InputActionAsset>("Configs/Input/PlayerInputActions.json");
        ASSERT_TRUE(actions);
        manager = Engine::GameObject::Create("Input")->AddComponent<PlayerInputManager>();
        manager->SetActions(actions);
        manager->Enable();
    }
    void TearDown() override {
        AimModeSettingsPresenter::SetAimMode(AimMode::Auto);
        // Handlers subscribe to this static event. Clearing it keeps subscriptions made in one
        // test from being called in the next.
        AimModeSettingsPresenter::OnAimModeChanged_Event.Clear();
        PlayerInputManager::IsDesktop = false;
        EngineTest::TearDown();
    }
    Engine::Input::InputSystem& devices() { return Engine::Input::InputSystem::Current(); }
    // Sets a control and runs the frame that samples it.
    void Set(const char* path, Vector2 value) {
        // SetValue alone changes nothing the manager can report until a Step samples it. Tests
        // that need several controls to change in the same frame call SetValue themselves and Step
        // once.
        devices().SetValue(path, value);
        Step();
    }

    std::shared_ptr<PlayerInputManager> manager;
};

// A hero with everything the handler and the weapon controller touch, and its weapon.
struct Hero {
    // The members declared below are built before this body runs, so the variables handed to the
    // entity are the same objects the tests later read and write through Hero.
    Hero() {
        CoreAPI::AddMoveDirection(*entity, moveDirection);
        CoreAPI::AddRotateDirection(*entity, rotateDirection);
        CoreAPI::AddIsRunning(*entity, isRunning);
        CoreAPI::AddTargetPosition(*entity, targetPosition);
        CoreAPI::AddTransform(*entity, body->Transform());
        WeaponAPI::AddGunAimTransform(*entity, gunAim->Transform());
        // An AndExpression without members counts as true: shots and kicks pass with it as it
        // stands. A test blocks one by appending a member that returns false.
        WeaponAPI::AddCanShoot(*entity, std::make_shared<AndExpression<>>());
        WeaponAPI::AddHasAimTarget(*entity, hasAimTarget);
        WeaponAPI::AddWeapon(*entity, std::make_shared<ReactiveVariable<std::shared_ptr<IEntity>>>(weapon));
        MeleeAPI::AddCanKick(*entity, canKick);
        // Each key gets its own event and its own counter, so a request raised under the wrong key
        // shows up as a wrong count. The first element is spelled as std::pair to give the braced
        // list its type.
        for (auto [key, counter] : {std::pair{CoreAPI::JumpRequest, &jumps}, {AbilitiyAPI::AbilityAction, &abilities},
                                    {RollAPI::RollAction, &rolls}, {MeleeAPI::MeleeAttackAction, &kicks}}) {
            auto event = std::make_shared<Event<>>();
            entity->AddValue(key, event);
            counter->Watch(event);
        }
        // Reload and shoot belong to the weapon entity, unlike the hero's own requests above.
        for (auto [key, counter] : {std::pair{WeaponAPI::ReloadAction, &reloads}, {WeaponAPI::ShootAction, &shots}}) {
            auto event = std::make_shared<Event<>>();
            weapon->AddValue(key, event);
            counter->Watch(event);
        }
        WeaponAPI::AddIsSingleCharging(*weapon, singleCharging);
        // The gun may be up to about 5 degrees off the aimed direction and still fire; the shot
        // tests turn it by far more than that to hold fire.
        WeaponAPI::AddMinCompareAngleForShoot(*weapon, std::make_shared<ReactiveFloat>(5.0f));
    }

    std::shared_ptr<Entity> entity = std::make_shared<Entity>("Hero");
    std::shared_ptr<Entity> weapon = std::make_shared<Entity>("Gun");
    std::shared_ptr<Engine::GameObject> body = Engine::GameObject::Create("Hero");
    std::shared_ptr<Engine::GameObject> gunAim = Engine::GameObject::Create("GunAim");
    std::shared_ptr<Vector3Var> moveDirection = std::make_shared<Vector3Var>();
    // Straight right is also the resting aim of auto mode, so a fresh hero looks like one with
    // nothing to aim at.
    std::shared_ptr<Vector3Var> rotateDirection = std::make_shared<Vector3Var>(Vector3::Right());
    // Five units away is beyond kick range, so a frame with the shoot control held does not kick
    // unless a test moves the target closer.
    std::shared_ptr<Vector3Var> targetPosition = std::make_shared<Vector3Var>(Vector3{5.0f, 0.0f, 0.0f});
    std::shared_ptr<ReactiveBool> isRunning = std::make_shared<ReactiveBool>();
    std::shared_ptr<ReactiveBool> hasAimTarget = std::make_shared<ReactiveBool>(true);
    std::shared_ptr<ReactiveBool> singleCharging = std::make_shared<ReactiveBool>();
    std::shared_ptr<AndExpression<>> canKick = std::make_shared<AndExpression<>>();
    Counter jumps, abilities, rolls, kicks, reloads, shots;
};

// The gameplay context's part that input uses, with the handler and controller as systems.
class PlayerInputHandlerTest : public PlayerInputTest {
protected:
    // The hero, the player variable, the inventory event and the controller are in the context
    // before either Init receives it. No AutoAimObjectsManager is registered here; the test that
    // needs one adds it and calls the controller's Init again.
    void SetUp() override {
        PlayerInputTest::SetUp();
        hero = std::make_unique<Hero>();
        player = std::make_shared<ReactiveVariable<std::shared_ptr<IEntity>>>(hero->entity);
        GameContextAPI::AddPlayer(*context, player);
        GameContextAPI::AddInventoryButtonPressed(*context, inventory);
        inventory->Subscribe([this] { ++inventoryPresses; });
        controller = std::make_shared<PlayerWeaponInputController>();
        GameContextAPI::AddPlayerWeaponInputController(*context, controller);
        handler = std::make_shared<PlayerInputHandler>(manager);
        controller->Init(*context);
        handler->Init(*context);
        handler->Activate(); // as the game cycle's start does
    }
    // Updates the handler without sampling the devices, so two Frames in a row see the same
    // control state. A changed control needs a Step first.
    void Frame() { handler->Update(*context, FIXED_STEP); }
    // A gun aim turned to the aimed direction for a hero facing right: w = 90 - atan2(x, y).
    void TurnGunTo(Vector3 direction) {
        // The arguments are x then y, so the angle is measured from straight up, and 57.29578
        // turns radians into degrees. Right (1, 0) gives 90 - 90 = 0, and (1, 1) gives 90 - 45 =
        // 45.
        float degrees = 90.0f - std::atan2(direction.x, direction.y) * 57.29578f;
        hero->gunAim->Transform()->SetRotation(Engine::Quaternion::Euler(0.0f, 0.0f, degrees));
    }

    std::shared_ptr<Corvel::Contexts::Context> context = std::make_shared<Corvel::Contexts::Context>("Game");
    // Members are destroyed in reverse order, so the handler and the controller go before the hero
    // and the context they work on.
    std::unique_ptr<Hero> hero;
    std::shared_ptr<ReactiveVariable<std::shared_ptr<IEntity>>> player;
    std::shared_ptr<Event<>> inventory = std::make_shared<Event<>>();
    int inventoryPresses = 0;
    std::shared_ptr<PlayerWeaponInputController> controller;
    std::shared_ptr<PlayerInputHandler> handler;
};

} // namespace

TEST_F(PlayerInputTest, TheProjectActionsAreAllFound) {
    for (const char* name : {"Movement", "Shoot", "Jump", "Inventory", "Ability", "Reload", "Look", "Roll", "Run",
                             "SwitchShootMode"})
        EXPECT_TRUE(manager->Actions()->FindAction(name)) << name;
    // One action is switched off on purpose. Comparing the whole log with a single message also
    // proves that CheckActions reports none of the enabled actions.
    manager->Actions()->FindAction("Roll")->Disable();
    manager->CheckActions();
    EXPECT_EQ(log->Messages(), (std::vector<std::string>{"Disable action Roll"}));
}

TEST_F(PlayerInputTest, AJumpPressStaysUsableForAShortWhileAndOnlyOnce) {
    devices().SetPressed("<Keyboard>/space", true);
    Step();
    // The press is still usable after a further step of 0.1 and is used up by the first successful
    // poll. Below, a step of 0.2 is too long, so the time limit lies between the two.
    Step(0.1f);
    EXPECT_TRUE(manager->GetJumpDown());
    EXPECT_FALSE(manager->GetJumpDown());

    // The key has to be sampled as released before pressing it again counts as a new press.
    devices().SetPressed("<Keyboard>/space", false);
    Step();
    devices().SetPressed("<Keyboard>/space", true);
    Step();
    Step(0.2f);
    EXPECT_FALSE(manager->GetJumpDown());
}

TEST_F(PlayerInputTest, TheStickMovesInTheGroundPlaneNormalised) {
    // The length is 0.5, so normalising gives 0.6 and 0.8. The stick's y becomes the world's z,
    // and the world's y stays zero.
    Set(MOVE, {0.3f, 0.4f});
    Vector3 direction = manager->GetMovementDirection();
    EXPECT_FLOAT_EQ(direction.x, 0.6f);
    EXPECT_FLOAT_EQ(direction.y, 0.0f);
    EXPECT_FLOAT_EQ(direction.z, 0.8f);
    Set(MOVE, {0.0f, 0.0f});
    EXPECT_TRUE(manager->GetMovementDirection().Equals(Vector3::Zero()));

    // Reset makes a held stick be moved again.
    Set(MOVE, {1.0f, 0.0f});
    manager->ResetMovement();
    // Sampling the unchanged stick again must not bring the old direction back, which is why a
    // Step follows the reset.
    Step();
    EXPECT_TRUE(manager->GetMovementDirection().Equals(Vector3::Zero()));
}

// GetShootUp compares the control with its state at the previous poll, so the calls here cannot be
// reordered or dropped freely: a poll while pushed is what makes the later release visible.
TEST_F(PlayerInputTest, ShootPollsFollowTheAimMode) {
    AimModeSettingsPresenter::SetAimMode(AimMode::Manual);
    Set(LOOK, {0.5f, 0.0f});
    EXPECT_TRUE(manager->IsAiming());
    EXPECT_FALSE(manager->GetShootDown()); // the threshold must be passed, not met
    Set(LOOK, {0.51f, 0.0f});
    EXPECT_TRUE(manager->GetShootDown());

    // Single shots fire on letting go of a stick that was pushed past the threshold.
    Set(LOOK, {0.6f, 0.0f});
    EXPECT_FALSE(manager->GetShootUp());
    Set(LOOK, {0.0f, 0.0f});
    EXPECT_TRUE(manager->GetShootUp());
    EXPECT_FALSE(manager->GetShootUp());
    // At 0.4 the stick is moved but stays under the 0.5 threshold, so letting it go afterwards is
    // no release.
    Set(LOOK, {0.4f, 0.0f});
    EXPECT_FALSE(manager->GetShootUp());
    Set(LOOK, {0.0f, 0.0f});
    EXPECT_FALSE(manager->GetShootUp());

    AimModeSettingsPresenter::SetAimMode(AimMode::Auto);
    EXPECT_FALSE(manager->IsAiming());
    EXPECT_FALSE(manager->GetShootDown());
    EXPECT_FALSE(manager->GetShootUp()); // up, and up at the last poll: no release
    // In auto mode the shoot control takes over from the look stick, for aiming as well as for
    // shooting.
    Set(SHOOT, {1.0f, 0.0f});
    EXPECT_TRUE(manager->IsAiming());
    EXPECT_TRUE(manager->GetShootDown());
    EXPECT_FALSE(manager->GetShootUp());
    Set(SHOOT, {0.0f, 0.0f});
    EXPECT_TRUE(manager->GetShootUp()); // let go: once
    EXPECT_FALSE(manager->GetShootUp());
    Set(SHOOT, {1.0f, 0.0f});

    // Desktop: shooting needs aiming as well, and reads the shoot control in either mode.
    PlayerInputManager::IsDesktop = true;
    AimModeSettingsPresenter::SetAimMode(AimMode::Manual);
    // The shoot control is still held from the step above, but the look value is zero, so the
    // aiming half of the condition is missing. The look value set next supplies it.
    EXPECT_FALSE(manager->GetShootDown());
    Set(LOOK, {300.0f, 200.0f});
    EXPECT_TRUE(manager->GetShootDown());
}

TEST_F(PlayerInputHandlerTest, AFrameTurnsTheControlsIntoThePlayersRequests) {
    // These controls are set without stepping in between, so that one Step samples them together
    // and one Frame has to handle them all.
    devices().SetValue(MOVE, Vector2{-1.0f, 0.0f});
    for (const char* key : {"<Keyboard>/space", "<Keyboard>/r", "<Keyboard>/i", "<Keyboard>/q", "<Keyboard>/leftCtrl",
                            "<Keyboard>/leftShift"})
        devices().SetPressed(key, true);
    Step();
    Frame();
    EXPECT_TRUE(hero->moveDirection->Value().Equals(Vector3::Left()));
    EXPECT_EQ(hero->jumps.count, 1);
    EXPECT_EQ(hero->reloads.count, 1);
    EXPECT_EQ(inventoryPresses, 1);
    EXPECT_EQ(hero->abilities.count, 1);
    EXPECT_EQ(hero->rolls.count, 1);
    EXPECT_TRUE(hero->isRunning->Value());
    EXPECT_TRUE(hero->rotateDirection->Value().Equals(Vector3::Right())); // auto aim writes it elsewhere

    // Held buttons ask once; the run flag follows the control every frame.
    devices().SetPressed("<Keyboard>/leftShift", false);
    Step();
    Frame();
    // Four counters stood at one after the first frame, so a sum of 4 means that no held button
    // asked again.
    EXPECT_EQ(hero->jumps.count + hero->reloads.count + hero->abilities.count + hero->rolls.count, 4);
    EXPECT_FALSE(hero->isRunning->Value());

    // Manual aim writes the look stick as the aim.
    AimModeSettingsPresenter::SetAimMode(AimMode::Manual);
    // Look goes to x and y, while movement goes to x and z, and it is written at its own length
    // instead of being normalised. At this small push no shot is asked for either.
    Set(LOOK, {0.2f, -0.1f});
    Frame();
    EXPECT_TRUE(hero->rotateDirection->Value().Equals(Vector3{0.2f, -0.1f, 0.0f}));
}

TEST_F(PlayerInputHandlerTest, DeactivateSilencesTheInputUntilActivated) {
    AimModeSettingsPresenter::SetAimMode(AimMode::Manual);
    Set(MOVE, {1.0f, 0.0f});
    Frame();
    ASSERT_TRUE(hero->moveDirection->Value().Equals(Vector3::Right()));

    // Deactivate writes the resting values at once, without waiting for a Frame. The aim rests at
    // zero in manual mode and, as the end of this test shows, at right in auto mode.
    handler->Deactivate();
    EXPECT_FALSE(handler->IsEnabled());
    EXPECT_TRUE(hero->moveDirection->Value().Equals(Vector3::Zero()));
    EXPECT_TRUE(hero->rotateDirection->Value().Equals(Vector3::Zero()));
    // Pressed while the handler is off. The Frame below must not use the press up, because the
    // jump is expected once the handler is active again.
    devices().SetPressed("<Keyboard>/space", true);
    Set(LOOK, {0.9f, 0.0f});
    Frame();
    EXPECT_EQ(hero->jumps.count, 0);
    EXPECT_TRUE(hero->moveDirection->Value().Equals(Vector3::Zero()));

    // Activating does not discard the buffered jump: just one step has passed since the press, so
    // the first frame raises it.
    handler->Activate();
    Frame();
    // The stick still held was reset: it must move again to count.
    EXPECT_TRUE(hero->moveDirection->Value().Equals(Vector3::Zero()));
    EXPECT_EQ(hero->jumps.count, 1);
    Set(MOVE, {0.0f, 1.0f});
    Frame();
    EXPECT_TRUE(hero->moveDirection->Value().Equals(Vector3::Forward()));

    AimModeSettingsPresenter::SetAimMode(AimMode::Auto);
    handler->Deactivate();
    EXPECT_TRUE(hero->rotateDirection->Value().Equals(Vector3::Right()));
}

TEST_F(PlayerInputHandlerTest, ChangingTheAimModeRestsTheAim) {
    // This start value differs from both resting aims, so the checks below cannot pass by leaving
    // it untouched.
    hero->rotateDirection->SetValue({0.3f, 0.3f, 0.0f});
    // The event is raised directly instead of through SetAimMode, so the handler's reaction to the
    // event argument is what is tested.
    AimModeSettingsPresenter::OnAimModeChanged_Event.Invoke(AimMode::Manual);
    EXPECT_TRUE(hero->rotateDirection->Value().Equals(Vector3::Zero()));
    AimModeSettingsPresenter::OnAimModeChanged_Event.Invoke(AimMode::Auto);
    EXPECT_TRUE(hero->rotateDirection->Value().Equals(Vector3::Right()));

    // From here on the test has no expectations: it passes if an event and a frame without a
    // player, and an event after the handler is gone, do no harm.
    player->SetValue(nullptr);
    AimModeSettingsPresenter::OnAimModeChanged_Event.Invoke(AimMode::Manual); // no player: nothing
    Frame();
    // Drops the fixture's reference before the event is raised again; a subscription that outlived
    // the handler would be called on a destroyed object.
    handler.reset(); // a gone handler leaves the static event
    AimModeSettingsPresenter::OnAimModeChanged_Event.Invoke(AimMode::Auto);
}

TEST_F(PlayerInputHandlerTest, AnAimedTargetWithinKickRangeIsKickedInsteadOfShot) {
    Set(SHOOT, {1.0f, 0.0f});
    struct Case {
        Vector3 target;
        bool hasAimTarget;
        int kicks;
    };
    // The range ends between 1.3 and 1.4. The third target has x = 0 and a length of about 1.27,
    // so a check of x alone would not tell its distance. The last one is near enough but is not an
    // aim target, so it gets no kick.
    for (Case c : {Case{{1.3f, 0.0f, 0.0f}, true, 1}, Case{{1.4f, 0.0f, 0.0f}, true, 0},
                   Case{{0.0f, 0.9f, 0.9f}, true, 1}, Case{{0.5f, 0.0f, 0.0f}, false, 0}}) {
        // Clearing the count lets each case judge its own frame. The shot count is deliberately
        // left to add up over the loop and is checked once after it.
        hero->kicks.count = 0;
        hero->targetPosition->SetValue(c.target);
        hero->hasAimTarget->SetValue(c.hasAimTarget);
        Frame();
        EXPECT_EQ(hero->kicks.count, c.kicks) << c.target.x << " " << c.target.z;
    }
    // Auto aim with nothing to aim at points exactly sideways: a kick still goes, a shot never.
    EXPECT_EQ(hero->shots.count, 0);

    // With kicking blocked, a target in kick range is not kicked. There is no shot either, as the
    // aim is still exactly sideways and no auto aim registry is present.
    hero->canKick->Append([] { return false; });
    hero->targetPosition->SetValue({0.5f, 0.0f, 0.0f});
    hero->hasAimTarget->SetValue(true);
    Frame();
    EXPECT_EQ(hero->kicks.count, 0);
    EXPECT_EQ(hero->shots.count, 0);
}

TEST_F(PlayerInputHandlerTest, AnAutoAimTargetExactlySidewaysIsShot) {
    // The aim at a target level with the gun is exactly sideways, as with no target at all.
    Set(SHOOT, {1.0f, 0.0f});
    auto registry = std::make_shared<AutoAimObjectsManager>();
    GameContextAPI::AddAutoAimObjectsManager(*context, registry);
    // The first Init ran before the registry was in the context, so the controller is initialised
    // again to pick it up.
    controller->Init(*context);
    const auto target = Engine::GameObject::Create("Target");
    target->Transform()->SetPosition({3.0f, 0.0f, 0.0f});
    registry->AddAutoAimObjects(target->Transform());
    // Without the aim target flag no kick can take the frame, and a shot can only be explained by
    // the object in the registry.
    hero->hasAimTarget->SetValue(false);
    for (const bool active : {true, false}) {
        // The object stays registered in both rounds; an inactive one does not count as a target
        // in reach.
        target->SetActive(active);
        hero->shots.count = 0;
        Frame();
        EXPECT_EQ(hero->shots.count, active ? 1 : 0) << (active ? "a target in reach" : "no target in reach");
    }
}

TEST_F(PlayerInputHandlerTest, AShotWaitsForTheGunToTurnToTheAim) {
    Set(SHOOT, {1.0f, 0.0f});
    // This aim wants a roll of 45 degrees while the gun is at 0, far outside the 5 degrees
    // allowed. It is also not exactly sideways, so the rule for an aim without a target does not
    // interfere.
    Vector3 aim = Vector3{1.0f, 1.0f, 0.0f}.Normalized();
    hero->rotateDirection->SetValue(aim);
    Frame();
    EXPECT_EQ(hero->shots.count, 0); // the gun still points the other way

    TurnGunTo(aim);
    Frame();
    EXPECT_EQ(hero->shots.count, 1);
    Frame();
    EXPECT_EQ(hero->shots.count, 2); // automatic: every frame the control is held

    // Gun, aim and control are unchanged, so the added false member is the one thing that stops
    // the next shot.
    WeaponAPI::GetCanShoot(*hero->entity)->Append([] { return false; });
    Frame();
    EXPECT_EQ(hero->shots.count, 2);
}

TEST_F(PlayerInputHandlerTest, SingleModeChargesOneShotUntilTheAimIsLetGo) {
    bool single = false;
    // The mode is followed through its subscription, so the assertion below also shows that
    // subscribers are told of the switch.
    controller->IsSingleMode()->Subscribe([&](bool value) { single = value; });
    devices().SetPressed("<Keyboard>/f", true);
    Step();
    Frame();
    ASSERT_TRUE(single);
    devices().SetPressed("<Keyboard>/f", false);
    Step();

    // Auto aim, single: nothing while the control was never pressed; letting it go shoots once
    // and the shot charges.
    Vector3 aim = Vector3{1.0f, -0.5f, 0.0f}.Normalized();
    // The aim points below the horizontal, at a roll of about -26.6 degrees, because an exactly
    // sideways auto aim without a target does not shoot.
    hero->rotateDirection->SetValue(aim);
    TurnGunTo(aim);
    Frame();
    Frame();
    EXPECT_EQ(hero->shots.count, 0);
    Set(SHOOT, {1.0f, 0.0f});
    Frame();
    EXPECT_EQ(hero->shots.count, 0);
    // The release is what fires in single mode. The aim and the gun are set again before the frame
    // so that the angle check cannot hold the shot back.
    Set(SHOOT, {0.0f, 0.0f});
    hero->rotateDirection->SetValue(aim);
    TurnGunTo(aim);
    Frame();
    EXPECT_EQ(hero->shots.count, 1);
    EXPECT_TRUE(hero->singleCharging->Value());

    Set(SHOOT, {1.0f, 0.0f}); // aiming holds the charge, and no new shot while held
    Frame();
    EXPECT_EQ(hero->shots.count, 1);
    EXPECT_TRUE(hero->singleCharging->Value());
    // Called directly while the shoot control is still held, so that the end of aiming is tested
    // on its own: it alone clears the charge.
    controller->HandleAiming(false);
    EXPECT_FALSE(hero->singleCharging->Value());
}

TEST_F(PlayerInputTest, TheGunRollIsComparedWithTheAimedDirection) {
    auto object = Engine::GameObject::Create("GunAim");
    auto gun = object->Transform();
    // Facing right, an aim straight right wants a roll of 0; facing left the same aim wants 180.
    EXPECT_TRUE(PlayerWeaponInputController::CompareInputRotation(*gun, Vector3::Right(), 1.0f));
    // A zero aim goes through the same formula: atan2(0, 0) is 0, so the wanted roll is 90 and a
    // gun at 0 is 90 degrees off. The limits sit just either side of that, to avoid comparing
    // floats for exact equality.
    EXPECT_TRUE(PlayerWeaponInputController::CompareInputRotation(*gun, Vector3::Zero(), 90.01f));
    EXPECT_FALSE(PlayerWeaponInputController::CompareInputRotation(*gun, Vector3::Zero(), 89.9f));
    gun->SetRotation(Engine::Quaternion::Euler(0.0f, 0.0f, 10.0f));
    EXPECT_TRUE(PlayerWeaponInputController::CompareInputRotation(*gun, Vector3::Right(), 10.01f));
    EXPECT_FALSE(PlayerWeaponInputController::CompareInputRotation(*gun, Vector3::Right(), 9.9f));
    // Facing left the scale mirrors the gun: an aim straight left wants no roll either.
    gun->SetLocalScale({-1.0f, 1.0f, 1.0f});
    gun->SetRotation(Engine::Quaternion::Identity());
    EXPECT_TRUE(PlayerWeaponInputController::CompareInputRotation(*gun, Vector3::Left(), 0.5f));
    // Straight up is a quarter turn from a level gun on this side too, so 89 degrees is not
    // enough.
    EXPECT_FALSE(PlayerWeaponInputController::CompareInputRotation(*gun, Vector3::Up(), 89.0f));
}

TEST_F(PlayerInputHandlerTest, AnInputFrameAllocatesNothing) {
    AimModeSettingsPresenter::SetAimMode(AimMode::Manual);
    // The divisors 2, 3, 4 and 5 make the controls change at different times. The mix repeats
    // after 60 frames, so the 60 counted frames cover every combination it produces once.
    auto frame = [&](int i) {
        devices().SetValue(MOVE, Vector2{i % 2 ? 1.0f : -1.0f, 0.3f});
        devices().SetValue(LOOK, Vector2{i % 3 ? 0.8f : 0.0f, 0.2f});
        devices().SetPressed("<Keyboard>/space", i % 4 == 0);
        devices().SetPressed("<Keyboard>/r", i % 5 == 0);
        Step();
        Frame();
    };
    // These frames run uncounted, so allocations that happen once, such as containers growing to
    // their working size, are over before the total is read.
    for (int i = 0; i < 20; ++i) frame(i);
    long before = TestSupport::AllocationCounter::Total();
    for (int i = 20; i < 80; ++i) frame(i);
    EXPECT_EQ(TestSupport::AllocationCounter::Total() - before, 0);
    // Guards against an empty success: frames that did nothing would allocate nothing as well.
    EXPECT_GT(hero->jumps.count, 0);
}

TEST_F(PlayerInputHandlerTest, ANewHandlerStartsSwitchedOffUntilTheGameStarts) {
    // A second handler on the same manager and context. The fixture's own handler is active but is
    // not updated in this test, so it cannot move the hero.
    auto fresh = std::make_shared<PlayerInputHandler>(manager);
    fresh->Init(*context);
    EXPECT_FALSE(fresh->IsEnabled());
    Set(MOVE, {1.0f, 0.0f});
    fresh->Update(*context, FIXED_STEP);
    EXPECT_TRUE(hero->moveDirection->Value().Equals(Vector3::Zero()));
    fresh->Activate();
    fresh->Update(*context, FIXED_STEP);
    // A stick pushed while this handler was off counts as soon as it is activated, because no
    // Deactivate came in between to reset the movement.
    EXPECT_TRUE(hero->moveDirection->Value().Equals(Vector3::Right()));
}
