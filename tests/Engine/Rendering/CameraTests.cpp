/*
 * Checks how a camera projects world points, how the main camera is chosen, how it takes over the
 * live virtual camera's pose and lens, and how a render is read back from a texture. Positions are
 * plain inputs for the projection tests, while the virtual camera test depends on frame steps,
 * since the rig is applied at the end of a frame. Reading pixels depends on order: render into the
 * target, make it active, then read.
 */
#include <gtest/gtest.h>

#include <memory>

#include "Engine/Core/Exceptions.h"
#include "Engine/Core/GameObject.h"
#include "Engine/Core/Transform.h"
#include "Engine/Math/Quaternion.h"
#include "Engine/Rendering/Camera.h"
#include "Engine/Rendering/RenderTexture.h"
#include "Engine/Rendering/Screen.h"
#include "Engine/Rendering/Texture2D.h"
#include "Engine/Rendering/VirtualCamera.h"
#include "Support/EngineTest.h"

using namespace Engine;
using namespace Engine::Rendering;

namespace {

// Main-camera lookup goes by the tag, so each call adds another candidate; creation order then
// decides between them.
std::shared_ptr<Camera> MakeMainCamera(Vector3 position)
{
    auto object = GameObject::Create("Main Camera");
    object->SetTag("MainCamera");
    object->Transform()->SetPosition(position);
    return object->AddComponent<Camera>();
}

} // namespace

using CameraTest = EngineTesting::EngineTest;

TEST_F(CameraTest, WorldToScreenAndViewportOfKnownPoints)
{
    // Twice as wide as high, so the half width of the view is twice its half height.
    Screen::SetResolution(2000, 1000);
    auto camera = MakeMainCamera({0, 0, -10});
    camera->SetFieldOfView(90.0f); // half height 1 at depth 1
    EXPECT_EQ(camera->Aspect(), 2.0f);

    struct Case {
        Vector3 world;
        Vector3 viewport;
    };
    // The third value is the depth from the camera at z = -10. For the last case the depth is 20,
    // so at 90 degrees the half height is 20 and the half width 40: x = 0.5 + 10 / 80 = 0.625 and
    // y = 0.5 + 5 / 40 = 0.625.
    const Case cases[] = {
        {{0, 0, 0}, {0.5f, 0.5f, 10}},     // straight ahead: the centre
        {{0, 10, 0}, {0.5f, 1.0f, 10}},    // top edge at depth 10
        {{-20, -10, 0}, {0.0f, 0.0f, 10}}, // bottom left corner (twice as wide as high)
        {{10, 5, 10}, {0.625f, 0.625f, 20}},
    };
    for (const Case& c : cases) {
        Vector3 v = camera->WorldToViewportPoint(c.world);
        EXPECT_NEAR(v.x, c.viewport.x, 1e-5f);
        EXPECT_NEAR(v.y, c.viewport.y, 1e-5f);
        EXPECT_NEAR(v.z, c.viewport.z, 1e-5f);
        // Screen x and y are the viewport values times the resolution, with a wider tolerance
        // because they run into the thousands; depth stays in world units.
        Vector3 s = camera->WorldToScreenPoint(c.world);
        EXPECT_NEAR(s.x, c.viewport.x * 2000, 1e-2f);
        EXPECT_NEAR(s.y, c.viewport.y * 1000, 1e-2f);
        EXPECT_NEAR(s.z, c.viewport.z, 1e-5f);
    }

    // Turned to look along +x, a point ahead is centred and "left" is toward +z.
    camera->Transform()->SetRotation(Quaternion::Euler({0, 90, 0}));
    Vector3 v = camera->WorldToViewportPoint({10, 0, -10});
    EXPECT_NEAR(v.x, 0.5f, 1e-5f);
    EXPECT_NEAR(v.z, 10.0f, 1e-5f);
    // 5 units toward +z at depth 10, where the half width is 20, gives x = 0.5 - 5 / 40 = 0.375.
    EXPECT_LT(camera->WorldToViewportPoint({10, 0, -5}).x, 0.5f);
}

TEST_F(CameraTest, MainCameraIsTheFirstEnabledTaggedOne)
{
    EXPECT_EQ(Camera::Main(), nullptr);
    GameObject::Create("Untagged")->AddComponent<Camera>();
    EXPECT_EQ(Camera::Main(), nullptr);
    auto first = MakeMainCamera({0, 0, 0});
    auto second = MakeMainCamera({0, 0, 0});
    EXPECT_EQ(Camera::Main(), first);
    // A disabled camera is passed over though it was created first and still has the tag.
    first->SetEnabled(false);
    EXPECT_EQ(Camera::Main(), second);
    // The first camera is still disabled, so with the second one destroyed no candidate is left.
    DestroyImmediate(second->GameObject());
    EXPECT_EQ(Camera::Main(), nullptr);
    // This test sets no resolution of its own, so the defaults must be in place.
    EXPECT_EQ(Screen::Width(), Screen::DEFAULT_WIDTH);
    EXPECT_EQ(Screen::Height(), Screen::DEFAULT_HEIGHT);
    EXPECT_THROW(Screen::SetResolution(0, 10), ArgumentOutOfRangeException);
}

TEST_F(CameraTest, MainCameraFollowsTheLiveVirtualCameraAtTheEndOfTheFrame)
{
    auto camera = MakeMainCamera({0, 0, 0});
    auto rig = GameObject::Create("Rig");
    auto shot = rig->AddComponent<VirtualCamera>();
    auto noise = rig->AddComponent<CameraNoise>();
    // The shot finds the noise component on its own object, even though it was added after the
    // shot.
    EXPECT_EQ(shot->Noise(), noise);
    noise->SetAmplitudeGain(4.0f);
    noise->SetFrequencyGain(0.5f);
    shot->SetIgnoreTimeScale(true);

    rig->Transform()->SetPosition({1, 2, -3});
    shot->SetFieldOfView(40.0f);
    shot->SetNearClipPlane(1.5f);
    EXPECT_EQ(camera->FieldOfView(), 60.0f); // not before the frame ends
    Step();
    // The match is exact although the noise has an amplitude gain of 4.
    EXPECT_EQ(camera->Transform()->Position(), Vector3(1, 2, -3));
    EXPECT_EQ(camera->FieldOfView(), 40.0f);
    EXPECT_EQ(camera->NearClipPlane(), 1.5f);

    // A shot of higher priority takes over; a disabled one gives way.
    auto other = GameObject::Create("Close-up")->AddComponent<VirtualCamera>();
    // Outranks the first shot, whose priority was left at its default.
    other->SetPriority(20);
    other->SetFieldOfView(25.0f);
    Step();
    EXPECT_EQ(VirtualCamera::Live(), other);
    EXPECT_EQ(camera->FieldOfView(), 25.0f);
    other->SetEnabled(false);
    Step();
    EXPECT_EQ(camera->FieldOfView(), 40.0f);
    EXPECT_EQ(noise->AmplitudeGain(), 4.0f);
    EXPECT_EQ(noise->FrequencyGain(), 0.5f);
}

TEST_F(CameraTest, RenderOnceIntoATargetAndReadItsPixels)
{
    Screen::SetResolution(1920, 1080);
    auto camera = MakeMainCamera({0, 0, 0});
    camera->SetBackgroundColor({0.25f, 0.5f, 0.75f, 0.0f});
    const int w = Screen::Width() / 10, h = Screen::Height() / 10;

    auto target = std::make_shared<RenderTexture>(w, h, 32);
    auto picture = std::make_shared<Texture2D>(w, h, TextureFormat::RGB24, false);
    camera->SetTargetTexture(target);
    // With a target set, the pixel size is that of the target: 1920 / 10 by 1080 / 10.
    EXPECT_EQ(camera->PixelWidth(), 192);
    EXPECT_EQ(camera->PixelHeight(), 108);
    camera->Render();
    // ReadPixels takes its source from the active render texture, not from the camera, so this
    // must come before the read.
    RenderTexture::SetActive(target);
    picture->ReadPixels({0, 0, static_cast<float>(w), static_cast<float>(h)}, 0, 0);
    picture->Apply();
    camera->SetTargetTexture(nullptr);
    RenderTexture::SetActive(nullptr);

    EXPECT_EQ(camera->RenderCount(), 1);
    // Without a target the camera reports the screen size again.
    EXPECT_EQ(camera->PixelWidth(), 1920);
    EXPECT_EQ(picture->ApplyCount(), 1);
    // The first pixel, the last valid one at (w - 1, h - 1), and one inside.
    for (auto [x, y] : {std::pair{0, 0}, std::pair{191, 107}, std::pair{50, 60}}) {
        Color c = picture->GetPixel(x, y);
        EXPECT_EQ(c.r, 0.25f);
        EXPECT_EQ(c.g, 0.5f);
        EXPECT_EQ(c.b, 0.75f);
        EXPECT_EQ(c.a, 1.0f); // RGB24 keeps no alpha
    }

    EXPECT_THROW(picture->ReadPixels({0, 0, 1, 1}, 0, 0), InvalidOperationException); // no active target
    RenderTexture::SetActive(target);
    // Starting at x = 1 with the full width of 192, the rectangle ends at 193, one column past the
    // target.
    EXPECT_THROW(picture->ReadPixels({1, 0, static_cast<float>(w), 1}, 0, 0), ArgumentOutOfRangeException);
    EXPECT_THROW(picture->GetPixel(w, 0), ArgumentOutOfRangeException);
    picture->SetPixel(3, 4, {1, 0, 0, 0.5f});
    // The written pixel reads back with no Apply in between.
    EXPECT_EQ(picture->GetPixel(3, 4).r, 1.0f);
}
