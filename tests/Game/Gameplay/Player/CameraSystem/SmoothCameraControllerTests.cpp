#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <string>

#include "GameSourceDir.h"

#include "Engine/Core/GameObject.h"
#include "Engine/Core/Transform.h"
#include "Engine/Data/AssetDatabase.h"
#include "Engine/Data/FolderAssetSource.h"
#include "Engine/Data/ObjectTemplate.h"
#include "Engine/Physics/BoxCollider.h"
#include "Engine/Physics/LayerSettings.h"
#include "Engine/Rendering/Screen.h"
#include "Engine/Rendering/VirtualCamera.h"
#include "Engine/UI/Slider.h"
#include "Engine/UI/Text.h"
#include "Game/Codegen/Context/GameContextAPI.h"
#include "Game/Codegen/CoreAPI.h"
#include "Game/Codegen/WeaponAPI.h"
#include "Game/Gameplay/InteractiveObjects/InteractiveController.h"
#include "Game/Gameplay/Player/CameraSystem/CameraNoizeController.h"
#include "Game/Gameplay/Player/CameraSystem/SmoothCameraController.h"
#include "Game/Gameplay/Player/System/GameContext.h"
#include "Plugins/Corvel/Elements/Variables/ReactiveVariable.h"
#include "Plugins/Corvel/Entities/Entity/Entity.h"
#include "Support/EngineTest.h"

using namespace Engine;
using Corvel::Contexts::GameContextAPI;

namespace {

constexpr int WALLS = 8;
constexpr float DT = 0.02f;
// 0.5 / tan(30 degrees): the distance at which one metre of height fills a 60 degree view.
const float BY_HEIGHT = 0.5f / std::tan(30.0f * 3.14159265f / 180.0f);

class SmoothCameraTest : public EngineTesting::EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        Rendering::Screen::SetResolution(2000, 1000); // aspect 2
        sensor = GameObject::Create("GunAim")->Transform();
        sensor->SetPosition({0, 1, 0});
        auto rig = GameObject::Create("Camera");
        rig->Transform()->SetPosition({0, 1, -4});
        lens = rig->AddComponent<Rendering::VirtualCamera>();
        camera = rig->AddComponent<SmoothCameraController>();
        camera->SetCamera(lens);
        camera->SetSensorLayerMask(1 << WALLS);
    }

    // A wall box from min to max corner.
    void Box(Vector3 min, Vector3 max) {
        auto object = GameObject::Create("Wall");
        object->SetLayer(WALLS);
        object->Transform()->SetPosition((min + max) * 0.5f);
        object->AddComponent<Physics::BoxCollider>()->SetSize(max - min);
    }

    // A room: floor at y 0, ceiling at the height, side walls at +-halfWidth, deep in z.
    void Room(float height, float halfWidth) {
        Box({-50, -1, -30}, {50, 0, 30});
        Box({-50, height, -30}, {50, height + 1, 30});
        Box({-halfWidth - 1, -1, -30}, {-halfWidth, height + 1, 30});
        Box({halfWidth, -1, -30}, {halfWidth + 1, height + 1, 30});
    }

    void Follow() { camera->Construct(sensor); }

    std::shared_ptr<Transform> sensor;
    std::shared_ptr<Rendering::VirtualCamera> lens;
    std::shared_ptr<SmoothCameraController> camera;
};

} // namespace

TEST_F(SmoothCameraTest, WithoutASensorNothingMoves)
{
    Steps(3, DT);
    EXPECT_EQ(camera->Transform()->Position(), (Vector3{0, 1, -4}));
    EXPECT_EQ(camera->RayCount(), 0);
}

TEST_F(SmoothCameraTest, TheDistanceFollowsTheBindingDimensionWithinItsLimits)
{
    struct Case {
        const char* name;
        float height, halfWidth; // 0: open space
        float sensorY;
        float distance;
    };
    const Case cases[] = {
        {"open space, 20 x 20: the width binds, far beyond the limit", 0, 0, 1, 3.5f},
        {"3 high, 20 wide: the height binds", 3, 10, 1, 3 * BY_HEIGHT},
        {"1 high: below the lower limit", 1, 10, 0.9f, 1.0f},
        {"6 high, 4 wide: the width binds", 6, 2, 1, 4 * BY_HEIGHT / 2},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        TearDown();
        SetUp();
        if (c.height > 0) Room(c.height, c.halfWidth);
        sensor->SetPosition({0, c.sensorY, 0});
        Follow();
        Step(DT);
        EXPECT_NEAR(camera->CameraDistanceZ(), c.distance, 1e-4f);
        EXPECT_NEAR(camera->DistanceByHeightConst(), BY_HEIGHT, 1e-5f);
        EXPECT_NEAR(camera->DistanceByWidthConst(), BY_HEIGHT / 2, 1e-5f);
        EXPECT_LE(camera->RayCount(), SmoothCameraController::MAX_RAYS_PER_FRAME);
    }
}

TEST_F(SmoothCameraTest, TheLookPointLeadsInTheFacingDirectionBySpeed)
{
    struct Case {
        const char* name;
        float scaleX, speed;
        bool aiming;
        float wallX; // 0: none
        float lookX;
    };
    // At 3.5 m the still lead is 0.14 x 1.14 x 3.5 m, the full one 1.14 x 3.5 m; the look point
    // lies 0.9 of the way.
    const float still = 0.9f * 0.14f * 1.14f * 3.5f;
    const float full = 0.9f * 1.14f * 3.5f;
    const Case cases[] = {
        {"standing, facing right", 1, 0, false, 0, still},
        {"standing, facing left", -1, 0, false, 0, -still},
        {"running sideways at 10 m/s", 1, 10, false, 0, full},
        {"at 5 m/s the factor is 0.7", 1, 5, false, 0, 0.7f * full},
        {"aiming", -1, 0, true, 0, -full},
        {"a wall stops the lead", 1, 10, false, 1.5f, 0.9f * 1.5f},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        TearDown();
        SetUp();
        if (c.wallX > 0) Box({c.wallX, -5, -5}, {c.wallX + 1, 5, 5});
        camera->SetBordersSmooth(1000); // the borders follow at once
        auto contextObject = GameObject::Create("GameContext");
        contextObject->SetActive(false);
        auto context = contextObject->AddComponent<Game::Core::Player::GameContext>();
        context->SetControlState(false);
        context->Install();
        context->DebugInitialize();
        auto hero = std::make_shared<Corvel::Entities::Entity>();
        Corvel::Objects::WeaponAPI::AddIsAiming(*hero, std::make_shared<Corvel::Elements::ReactiveVariable<bool>>(c.aiming));
        auto velocity = std::make_shared<Corvel::Elements::ReactiveVariable<Vector3>>(Vector3{c.speed, 0, 0});
        Corvel::Objects::CoreAPI::AddLateralVelocity(*hero, velocity);
        GameContextAPI::AddPlayer(*context, std::make_shared<Corvel::Elements::ReactiveVariable<std::shared_ptr<Corvel::Entities::IEntity>>>(hero));
        sensor->SetLocalScale({c.scaleX, 1, 1});

        Follow();
        Steps(2, DT); // the first frame finds the distance the lead scales with
        EXPECT_NEAR(camera->LookPoint().x, c.lookX, 1e-3f);
        // Not aiming, the look point sits half a metre below the sensor.
        EXPECT_NEAR(camera->LookPoint().y, c.aiming ? 1.0f : 0.5f, 1e-4f);
        EXPECT_NEAR(camera->LookPoint().z, -0.9f, 1e-4f);
    }
}

TEST_F(SmoothCameraTest, TheTargetStaysWithinTheBordersAndTheCameraFollowsInTwoStages)
{
    // The border rate is 0 unless configured: the borders stay 2 m to the sides and 1 m above and
    // below the sensor.
    sensor->SetPosition({0, 1, 0});
    sensor->SetLocalScale({1, 1, 1});
    Follow();
    EXPECT_FLOAT_EQ(camera->LeftBorder(), -2);
    EXPECT_FLOAT_EQ(camera->RightBorder(), 2);
    EXPECT_FLOAT_EQ(camera->UpBorder(), 2);
    EXPECT_FLOAT_EQ(camera->DownBorder(), 0);
    Step(DT);
    sensor->SetPosition({5, 4, 0});
    const Vector3 before = camera->Transform()->Position();
    const Vector3 smoothBefore = camera->SmoothPosition();
    Step(DT);
    const Vector3 target = camera->CameraPosition();
    EXPECT_FLOAT_EQ(target.x, 2);
    EXPECT_FLOAT_EQ(target.y, 2);
    // Open space behind: the camera stands its distance and a third of it behind the look point
    // (0.9 m in front of the sensor).
    EXPECT_NEAR(target.z, -0.9f - 3.5f - 3.5f / 3, 1e-4f);

    const float t = 2.0f * DT; // rate 2 at the maximum distance
    const Vector3 smooth = Vector3::Lerp(smoothBefore, target, t);
    EXPECT_NEAR(camera->SmoothPosition().x, smooth.x, 1e-5f);
    EXPECT_NEAR(camera->Transform()->Position().z, Vector3::Lerp(before, smooth, t).z, 1e-5f);
}

TEST_F(SmoothCameraTest, ANearerCameraFollowsFaster)
{
    Room(3, 10);
    Follow();
    Step(DT);
    const float distance = camera->CameraDistanceZ();
    const Vector3 before = camera->Transform()->Position();
    const Vector3 smoothBefore = camera->SmoothPosition();
    Step(DT);
    const float t = 2.0f * DT * 3.5f / distance;
    const Vector3 smooth = Vector3::Lerp(smoothBefore, camera->CameraPosition(), t);
    EXPECT_NEAR(camera->SmoothPosition().z, smooth.z, 1e-5f);
    EXPECT_NEAR(camera->Transform()->Position().z, Vector3::Lerp(before, smooth, t).z, 1e-5f);
}

TEST_F(SmoothCameraTest, ADoorwayOfTheNearWallIsEnteredAndLeftWithItsRates)
{
    // The near wall's face at z -1, with an opening from x -0.5 to 0.5.
    Box({-10, 0, -1.5f}, {-0.5f, 3, -1});
    Box({0.5f, 0, -1.5f}, {10, 3, -1});
    Follow();
    Step(DT);
    EXPECT_TRUE(camera->InDoorway());
    EXPECT_NEAR(camera->FrontDoorPosition().x, 0, 1e-5f);
    EXPECT_NEAR(camera->FrontDoorPosition().z, -1.02f, 1e-5f);
    EXPECT_FLOAT_EQ(camera->CurrentCameraSmooth(), 3);
    EXPECT_FLOAT_EQ(camera->CurrentBordersSmooth(), 5);
    // The opening is 1 m wide, so the camera comes to its nearest, 1 m; it aims at the door and
    // stands 3 - (0 - -1.02) / 1.4 further back (the near wall, 0.02 behind the door, is nearer than
    // a third of the distance).
    EXPECT_NEAR(camera->LookPoint().z, -1.02f, 1e-5f);
    EXPECT_FLOAT_EQ(camera->CameraDistanceZ(), 1.0f);
    EXPECT_NEAR(camera->CameraPosition().z, -1.02f - 1.0f + 0.02f - (3 - 1.02f / 1.4f), 1e-4f);
    EXPECT_NEAR(lens->NearClipPlane(), 0.3f + (0.2f - 0.3f) * DT, 1e-6f);

    // Inside the door box the mode stays.
    sensor->SetPosition({1.3f, 1, 0.5f});
    Step(DT);
    EXPECT_TRUE(camera->InDoorway());

    // 1.5 m to the side leaves it on that frame.
    sensor->SetPosition({1.5f, 1, 0});
    Step(DT);
    EXPECT_FALSE(camera->InDoorway());
    EXPECT_FLOAT_EQ(camera->CurrentCameraSmooth(), 2);
    EXPECT_FLOAT_EQ(camera->CurrentBordersSmooth(), 0);

    // Before a solid stretch of the wall no doorway is found.
    sensor->SetPosition({3, 1, 0});
    Step(DT);
    EXPECT_FALSE(camera->InDoorway());

    // Leaving in depth: behind the door's line.
    sensor->SetPosition({0, 1, 0});
    Step(DT);
    ASSERT_TRUE(camera->InDoorway());
    sensor->SetPosition({0, 1, -1.1f});
    Step(DT);
    EXPECT_FALSE(camera->InDoorway());
}

TEST_F(SmoothCameraTest, TheNearPlaneEasesPastANearWall)
{
    // A solid near wall 1 m in front of the hero.
    Box({-10, 0, -1.5f}, {10, 3, -1});
    Follow();
    Step(DT);
    // One wall on the way back: the near plane eases toward 0.2.
    const float first = lens->NearClipPlane();
    EXPECT_NEAR(first, 0.3f + (0.2f - 0.3f) * DT, 1e-6f);

    // A second wall far behind the camera: the near plane eases toward the near wall's distance
    // from the camera, less 0.1.
    Box({-10, 0, -21}, {10, 3, -20});
    Step(DT);
    const float wanted = -1.0f - camera->Transform()->Position().z - 0.1f;
    ASSERT_GT(wanted, 0);
    EXPECT_NEAR(lens->NearClipPlane(), first + (wanted - first) * DT, 1e-5f);

    // A wall the camera stands in front of gives no positive distance: 0.2.
    camera->TeleportCamera({0, 1, 0.5f});
    const float now = lens->NearClipPlane();
    Step(DT);
    EXPECT_NEAR(lens->NearClipPlane(), now + (0.2f - now) * DT, 1e-5f);
}

TEST_F(SmoothCameraTest, TeleportAndConstructResetTheBorders)
{
    sensor->SetPosition({5, 2, 0});
    Follow();
    EXPECT_FLOAT_EQ(camera->UpBorder(), 3);
    EXPECT_FLOAT_EQ(camera->DownBorder(), 1);
    EXPECT_FLOAT_EQ(camera->LeftBorder(), 3);
    EXPECT_FLOAT_EQ(camera->RightBorder(), 7);
    EXPECT_EQ(camera->SensorObject(), sensor);
    Steps(3, DT);

    sensor->SetPosition({-4, 0, 0});
    camera->TeleportCamera({-4, 1, -5});
    EXPECT_EQ(camera->Transform()->Position(), (Vector3{-4, 1, -5}));
    EXPECT_EQ(camera->CameraPosition(), (Vector3{-4, 1, -5}));
    EXPECT_EQ(camera->SmoothPosition(), (Vector3{-4, 1, -5}));
    EXPECT_FLOAT_EQ(camera->UpBorder(), 1);
    EXPECT_FLOAT_EQ(camera->DownBorder(), -1);
    EXPECT_FLOAT_EQ(camera->LeftBorder(), -6);
    EXPECT_FLOAT_EQ(camera->RightBorder(), -2);
}

TEST_F(SmoothCameraTest, TheSliderSetsTheMaximumDistanceAndShowsItToOneDecimal)
{
    auto ui = GameObject::Create("Slider");
    auto slider = ui->AddComponent<UI::Slider>();
    auto label = ui->AddComponent<UI::Text>();
    slider->SetMinValue(0);
    slider->SetMaxValue(10);
    camera->SetCameraDistanceSlider(slider, label);
    Follow();
    Step(DT);
    struct Case {
        float value;
        const char* text;
    } cases[] = {{2.25f, "2.2"}, {2.75f, "2.8"}, {3.0f, "3"}, {1.26f, "1.3"}};
    for (const auto& c : cases) {
        slider->SetValue(c.value);
        camera->ChangeCameraDistance();
        EXPECT_FLOAT_EQ(camera->MaxCameraDistanceZ(), c.value);
        EXPECT_EQ(label->GetText(), c.text);
    }
    // The derived maxima stay: a wide open space still limits at the new maximum.
    slider->SetValue(2.0f);
    camera->ChangeCameraDistance();
    Step(DT);
    EXPECT_FLOAT_EQ(camera->CameraDistanceZ(), 2.0f);
}

TEST_F(SmoothCameraTest, TheAuthoredRigHoldsTheCameraItsNoiseAndBothControllers)
{
    Engine::AssetDatabase assets(std::make_shared<Engine::FolderAssetSource>(std::string(GAME_SOURCE_DIR) + "/assets"));
    auto rigTemplate = assets.Load<Engine::ObjectTemplate>("Templates/GameplayCameraRig.json");
    ASSERT_NE(rigTemplate, nullptr) << testing::PrintToString(log->Messages());
    auto rig = rigTemplate->Instantiate();
    auto controller = rig->GetComponent<SmoothCameraController>();
    ASSERT_NE(controller, nullptr);
    auto noize = rig->GetComponent<CameraNoizeController>();
    ASSERT_NE(noize, nullptr);
    ASSERT_NE(rig->GetComponent<InteractiveController>(), nullptr);
    auto virtualCamera = rig->GetComponent<Rendering::VirtualCamera>();
    ASSERT_NE(virtualCamera->Noise(), nullptr);
    EXPECT_FLOAT_EQ(controller->MaxCameraDistanceZ(), 3.5f);

    // The level geometry layers are probed: a "MainWall" room frames the camera.
    Physics::LayerSettings::Load(assets);
    auto wall = GameObject::Create("Wall");
    wall->SetLayer(Engine::LayerMask::NameToLayer("MainWall"));
    wall->Transform()->SetPosition({0, 3.5f, 0});
    wall->AddComponent<Physics::BoxCollider>()->SetSize({100, 1, 100}); // a ceiling at 3
    auto floor = GameObject::Create("Floor");
    floor->Transform()->SetPosition({0, -0.5f, 0});
    floor->AddComponent<Physics::BoxCollider>()->SetSize({100, 1, 100}); // Default layer, at 0
    controller->Construct(sensor);
    Step(DT);
    EXPECT_NEAR(controller->CameraDistanceZ(), 3 * BY_HEIGHT, 1e-3f); // box edges are rounded
    EXPECT_EQ(InteractiveController::Instance(), rig->GetComponent<InteractiveController>());

    // A shot through the rig's noise.
    Step(DT);
    virtualCamera->Noise()->SetAmplitudeGain(0);
    noize->Shoot(4);
    EXPECT_FLOAT_EQ(virtualCamera->Noise()->AmplitudeGain(), 4);
}
