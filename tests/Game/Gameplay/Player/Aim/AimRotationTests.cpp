/*
 * Drives the hero's aiming behaviours through a real input manager, game context and camera, and
 * checks the gun angle, facing, speed and arm weight that result. The fixture shares its reactive
 * variables with the hero entity, so a test writes move or rotate, runs Frame() and reads the
 * outcome from the same objects. Frame() steps the engine first and then updates only the rotation
 * behaviour. The aim mode is a static setting, so the fixture puts it back to automatic around
 * each test. The last test builds its own entity and shows how the configured rate reaches the
 * arm's limb solver.
 */
#include "GameSourceDir.h"
#include <gtest/gtest.h>

#include <memory>

#include "Engine/Animation/LimbSolver2D.h"
#include "Engine/Core/GameObject.h"
#include "Engine/Core/Transform.h"
#include "Engine/Data/AssetDatabase.h"
#include "Engine/Data/FolderAssetSource.h"
#include "Engine/Input/InputSystem.h"
#include "Engine/Rendering/Camera.h"
#include "Game/App/Settings/AimModeSettingsPresenter.h"
#include "Game/Codegen/Context/GameContextAPI.h"
#include "Game/Codegen/CoreAPI.h"
#include "Game/Codegen/HeroAPI.h"
#include "Game/Codegen/WeaponAPI.h"
#include "Game/Gameplay/Player/Aim/AimLimbSolverBehaviour.h"
#include "Game/Gameplay/Player/Aim/AimMaxSpeedBehaviour.h"
#include "Game/Gameplay/Player/Aim/AimRotationBehaviour.h"
#include "Game/Gameplay/Player/Aim/AutoAimObjectsManager.h"
#include "Game/Gameplay/Player/Input/PlayerInputHandler.h"
#include "Game/Gameplay/Player/Input/PlayerInputManager.h"
#include "Game/Gameplay/Player/System/GameContext.h"
#include "Game/Gameplay/Player/System/IInputHandler.h"
#include "Game/Gameplay/Player/Weapon/HeroStatConfigApplier.h"
#include "Plugins/Corvel/Elements/Events/Event.h"
#include "Plugins/Corvel/Elements/Variables/ReactiveBool.h"
#include "Plugins/Corvel/Elements/Variables/ReactiveFloat.h"
#include "Plugins/Corvel/Elements/Variables/ReactiveVariable.h"
#include "Plugins/Corvel/Entities/Entity/Entity.h"
#include "Support/EngineTest.h"

namespace {

using namespace Corvel::Objects;
using Engine::Vector3;
using Game::Settings::AimMode;
using Game::Settings::AimModeSettingsPresenter;
using Vector3Var = Corvel::Elements::ReactiveVariable<Vector3>;

constexpr const char* SHOOT = "<Gamepad>/rightTrigger";
constexpr const char* LOOK = "<Gamepad>/rightStick";

class AimRotationTest : public EngineTesting::EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        // Set before hero.Init(), because in the automatic mode the rotation behaviour already
        // writes a rotate direction during Init.
        AimModeSettingsPresenter::SetAimMode(AimMode::Auto);
        Engine::AssetDatabase assets(std::make_shared<Engine::FolderAssetSource>(std::string(GAME_SOURCE_DIR) + "/assets"));
        auto manager = Engine::GameObject::Create("Input")->AddComponent<Game::Core::PlayerInputManager>();
        manager->SetActions(assets.Load<Engine::Input::InputActionAsset>("Configs/Input/PlayerInputActions.json"));
        manager->Enable();
        auto context = Engine::GameObject::Create("GameContext")->AddComponent<Game::Core::Player::GameContext>();
        Corvel::Contexts::GameContextAPI::AddPlayerInputHandler(*context, std::make_shared<Game::Core::PlayerInputHandler>(manager));
        // The context gets the same registry the fixture keeps, so a target a test adds later is
        // visible to the behaviour without another Init.
        Corvel::Contexts::GameContextAPI::AddAutoAimObjectsManager(*context, registry);
        auto camera = Engine::GameObject::Create("Camera");
        camera->SetTag("MainCamera");
        camera->Transform()->SetPosition({0, 0, -10});
        camera->AddComponent<Engine::Rendering::Camera>();

        // Made after the runtime reset, which would detach them.
        visual = Engine::GameObject::Create("Visual");
        gunAim = Engine::GameObject::Create("GunAim");
        // As a child of the visual, the gun is mirrored when the visual's x scale turns to -1.
        // That is why pointing left needs 180 degrees while the model faces right and 0 once it
        // faces left.
        gunAim->Transform()->SetParent(visual->Transform());
        WeaponAPI::AddGunAimTransform(hero, gunAim->Transform());
        CoreAPI::AddVisualTransform(hero, visual->Transform());
        CoreAPI::AddMoveDirection(hero, move);
        CoreAPI::AddRotateDirection(hero, rotate);
        CoreAPI::AddIsRightDirection(hero, isRight);
        CoreAPI::AddRotationRate(hero, std::make_shared<Corvel::Elements::ReactiveFloat>(1.0f / FIXED_STEP));  // a whole turn per frame
        CoreAPI::AddMaxSpeed(hero, maxSpeed);
        CoreAPI::AddInitMaxSpeed(hero, std::make_shared<Corvel::Elements::ReactiveFloat>(1.4f));
        WeaponAPI::AddIsAiming(hero, isAiming);
        WeaponAPI::AddCanAim(hero, canAim);
        // The lambda reads aimAllowed each time the expression is evaluated, so a test can forbid
        // aiming by flipping the bool, with no need to touch the entity.
        canAim->Append([this] { return aimAllowed; });
        hero.AddBehaviour(rotation);
        // Frame() never updates this behaviour, so its changes to maxSpeed have to come from what
        // it hooks up at Init.
        hero.AddBehaviour(std::make_shared<Game::Gameplay::AimMaxSpeedBehaviour>());
        // Comes last: the variables and both behaviours must be on the entity before Init runs
        // over them.
        hero.Init();
    }
    void TearDown() override {
        // The mode outlives the fixture because it is static. A test that chose Manual would
        // otherwise hand it on to whatever runs next.
        AimModeSettingsPresenter::SetAimMode(AimMode::Auto);
        EngineTest::TearDown();
    }

    // Samples the controls for a frame, then the hero's update.
    void Frame() {
        Step();
        // The rotation behaviour is called directly with a fixed delta, so the result depends on
        // the rate of 1 / FIXED_STEP and not on real frame time.
        rotation->OnUpdate(hero, FIXED_STEP);
    }
    // Euler angle in degrees, reported as a full turn, so a gun turned to the left by a
    // right-facing model reads 180.
    float GunAngle() const { return gunAim->Transform()->Rotation().EulerAngles().z; }
    float Facing() const { return visual->Transform()->LocalScale().x; }

    std::shared_ptr<AutoAimObjectsManager> registry = std::make_shared<AutoAimObjectsManager>();
    std::shared_ptr<Engine::GameObject> visual;
    std::shared_ptr<Engine::GameObject> gunAim;
    Corvel::Entities::Entity hero{"Hero"};
    std::shared_ptr<Vector3Var> move = std::make_shared<Vector3Var>();
    std::shared_ptr<Vector3Var> rotate = std::make_shared<Vector3Var>();
    std::shared_ptr<Corvel::Elements::ReactiveBool> isRight = std::make_shared<Corvel::Elements::ReactiveBool>(true);
    std::shared_ptr<Corvel::Elements::ReactiveFloat> maxSpeed = std::make_shared<Corvel::Elements::ReactiveFloat>(1.4f);
    std::shared_ptr<Corvel::Elements::ReactiveBool> isAiming = std::make_shared<Corvel::Elements::ReactiveBool>();
    std::shared_ptr<Corvel::Elements::AndExpression<>> canAim = std::make_shared<Corvel::Elements::AndExpression<>>();
    bool aimAllowed = true;
    std::shared_ptr<Game::Gameplay::AimRotationBehaviour> rotation = std::make_shared<Game::Gameplay::AimRotationBehaviour>();
};

TEST_F(AimRotationTest, AutoAimTurnsToTheTargetElseToTheWalkSide) {
    EXPECT_TRUE(rotate->Value() == Vector3::Right());  // set at init in the automatic mode
    // Holding the trigger is what makes the hero aim here. The value stays set through the later
    // frames, so the test never has to press it again.
    Engine::Input::InputSystem::Current().SetValue(SHOOT, 1.0f);
    move->SetValue({-1, 0, 0});
    Frame();
    EXPECT_TRUE(isAiming->Value());
    // Aiming halves the initial speed: 1.4 x 0.5 = 0.7.
    EXPECT_FLOAT_EQ(maxSpeed->Value(), 0.7f);
    EXPECT_TRUE(rotate->Value() == Vector3::Left());
    EXPECT_EQ(Facing(), -1.0f);
    EXPECT_FALSE(isRight->Value());
    EXPECT_NEAR(GunAngle(), 180.0f, 1e-2f);  // turned before the model flipped

    move->SetValue(Vector3::Zero());  // standing still keeps the direction
    Frame();
    EXPECT_TRUE(rotate->Value() == Vector3::Left());
    EXPECT_EQ(Facing(), -1.0f);
    EXPECT_NEAR(GunAngle(), 0.0f, 1e-2f);  // facing left, pointing left: no turn

    auto target = Engine::GameObject::Create("Target");
    // The target is 3 right and 3 up of the gun at the origin, so the normalised direction is 3 /
    // sqrt(18) = 0.7071 on both axes.
    target->Transform()->SetPosition({3, 3, 0});
    registry->AddAutoAimObjects(target->Transform());
    Frame();
    EXPECT_NEAR(rotate->Value().x, 0.7071f, 1e-3f);
    EXPECT_NEAR(rotate->Value().y, 0.7071f, 1e-3f);
    // The target overrides the kept walk direction: the hero was still facing left and standing
    // still before this frame.
    EXPECT_EQ(Facing(), 1.0f);
    EXPECT_TRUE(isRight->Value());
    // Within one update the gun turns before the model flips, so the previous frame worked out the
    // angle for a left-facing model. A second frame with the model facing right gives the true 45
    // degrees.
    Frame();  // the gun settles once the model faces the target
    EXPECT_NEAR(GunAngle(), 45.0f, 1e-2f);
}

TEST_F(AimRotationTest, WithoutAimTheGunReturnsAndTheModelFollowsTheWalk) {
    AimModeSettingsPresenter::SetAimMode(AimMode::Manual);
    Engine::Input::InputSystem::Current().SetValue(LOOK, Engine::Vector2{0, 1});
    rotate->SetValue({0, 1, 0});  // the input handler's stick direction
    Frame();
    EXPECT_TRUE(isAiming->Value());
    EXPECT_NEAR(GunAngle(), 90.0f, 1e-2f);
    EXPECT_TRUE(rotate->Value() == Vector3(0, 1, 0));  // manual: left as written

    // A disabled weapon cannot aim: back to the full speed, the gun turns home slowly.
    aimAllowed = false;
    Frame();
    EXPECT_FALSE(isAiming->Value());
    EXPECT_FLOAT_EQ(maxSpeed->Value(), 1.4f);
    // The way home is 90 degrees, so one frame covers 90 x 0.04 x FIXED_STEP = 3.6 x FIXED_STEP
    // degrees. The two bounds check that the gun has started back without snapping to zero.
    EXPECT_LT(GunAngle(), 90.0f);
    EXPECT_GT(GunAngle(), 89.0f);  // 0.04 x dt of the way

    // Walking left turns the model; the right-facing flag follows the last aim direction.
    rotate->SetValue({1, 0, 0});
    // Aim and walk point opposite ways on purpose. Only then can the test tell that the scale
    // follows move while isRight follows rotate.
    move->SetValue({-1, 0, 0});
    Frame();
    EXPECT_EQ(Facing(), -1.0f);
    EXPECT_TRUE(isRight->Value());
}

TEST_F(AimRotationTest, TheArmWeightBlendsAShareEachFrameAtTheConfiguredRate) {
    auto solver = Engine::GameObject::Create("Arm")->AddComponent<Engine::Animation::LimbSolver2D>();
    // Starts from zero so that the weight after n updates has a closed form to compare with.
    solver->SetWeight(0.0f);
    Corvel::Entities::Entity arm{"Arm"};
    auto aiming = std::make_shared<Corvel::Elements::ReactiveBool>(true);
    WeaponAPI::AddIsAiming(arm, aiming);
    auto limb = std::make_shared<Game::Gameplay::AimLimbSolverBehaviour>(solver);
    arm.AddBehaviour(limb);
    HeroAPI::AddApplyHeroStatAction(arm, std::make_shared<Corvel::Elements::Event<std::shared_ptr<Game::Gameplay::HeroStatConfig>>>());
    auto applier = std::make_shared<Game::Gameplay::HeroStatConfigApplier>();
    // Set on the applier before Init, since the rate is expected on the limb behaviour as soon as
    // the entity is initialised, without invoking the stat event.
    applier->SetHeroStatConfig(std::make_shared<Game::Gameplay::HeroStatConfig>());  // GunAimRate 0.02
    arm.AddBehaviour(applier);
    arm.Init();
    EXPECT_FLOAT_EQ(limb->Rate(), 0.02f);

    for (int i = 0; i < 30; ++i) limb->OnUpdate(arm, 0.5f);  // frame time plays no part
    // Each update closes 2 percent of the gap to the full weight of 0.6, so after 30 updates the
    // share is 1 - 0.98^30 = 0.4545, a weight of about 0.273. The delta of 0.5 does not enter the
    // sum.
    EXPECT_NEAR(solver->Weight() / 0.6f, 0.4545f, 1e-3f);
    aiming->SetValue(false);
    const float before = solver->Weight();
    limb->OnUpdate(arm, 0.02f);
    // With aiming off the goal becomes 0, and the same 2 percent share leaves 98 percent of the
    // weight. The delta differs from the loop's, yet the share does not.
    EXPECT_NEAR(solver->Weight(), before * 0.98f, 1e-6f);
}

} // namespace
