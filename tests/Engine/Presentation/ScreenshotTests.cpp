#include <gtest/gtest.h>

#include <filesystem>
#include <memory>

#include "DisplayTest.h"
#include "GameSourceDir.h"
#include "Engine/Core/GameObject.h"
#include "Engine/Core/Transform.h"
#include "Engine/Data/AssetDatabase.h"
#include "Engine/Data/BuildList.h"
#include "Engine/Data/FolderAssetSource.h"
#include "Engine/Math/Quaternion.h"
#include "Engine/Rendering/Camera.h"
#include "Engine/Rendering/Light.h"
#include "Engine/Rendering/Material.h"
#include "Engine/Rendering/MeshRenderer.h"
#include "Engine/Rendering/Outline.h"
#include "Engine/Rendering/ParticleSystem.h"
#include "Engine/Scene/FindObjects.h"
#include "Engine/Scene/SceneManager.h"
#include "Engine/UI/Button.h"
#include "Engine/UI/Canvas.h"
#include "Engine/UI/Image.h"
#include "Engine/UI/Slider.h"
#include "Engine/UI/Text.h"

using namespace Engine;
using namespace Engine::Rendering;
using PresentationTesting::Near;

namespace {

// Screenshots for people to look at, written to the build's screenshot folder: the shipped main
// menu and a small gameplay scene. Each check is what a viewer would see first.
class ScreenshotTest : public PresentationTesting::DisplayTest {
protected:
    std::shared_ptr<Material> Paint(Color color)
    {
        auto material = std::make_shared<Material>();
        material->SetColor(color);
        return material;
    }

    std::shared_ptr<GameObject> Shape(const char* name, MeshShape shape, const std::shared_ptr<Material>& material,
                                      Vector3 position, Vector3 scale)
    {
        auto object = GameObject::Create(name);
        object->Transform()->SetPosition(position);
        object->Transform()->SetLocalScale(scale);
        auto renderer = object->AddComponent<MeshRenderer>();
        renderer->SetSharedMesh(std::make_shared<Mesh>(shape));
        renderer->SetSharedMaterial(material);
        return object;
    }

    std::shared_ptr<UI::Text> Label(const std::shared_ptr<GameObject>& parent, Vector2 centre, Vector2 size,
                                    const char* text, float fontSize, Color color = Color::White())
    {
        auto label = MakeElement("Label", parent, centre, size)->AddComponent<UI::Text>();
        label->SetText(text);
        label->SetFontSize(fontSize);
        label->SetColor(color);
        return label;
    }
};

// The main menu scene as the build list ships it, with its menu shown in place of the logo (the
// presenter swaps them after a delay that needs the app's save system).
TEST_F(ScreenshotTest, MainMenu)
{
    auto database = std::make_shared<AssetDatabase>(
        std::make_shared<FolderAssetSource>(std::filesystem::path(GAME_SOURCE_DIR) / "assets"));
    const auto buildList = BuildList::Load(*database);
    ASSERT_TRUE(buildList);
    buildList->Install(database);
    ASSERT_TRUE(SceneManager::LoadScene("MainMenu"));
    ASSERT_FALSE(FindObjectsOfType<UI::Canvas>(false).empty());
    for (const auto& canvas : FindObjectsOfType<UI::Canvas>(false))
        for (const auto& child : canvas->Transform()->Children()) {
            if (child->Name() == "Menu") child->SetActive(true);
            if (child->Name() == "Logo") child->SetActive(false);
        }
    Step();
    const auto frame = DrawFrame();
    const std::string file = SaveScreenshot(frame, "main-menu");
    EXPECT_TRUE(std::filesystem::file_size(file) > 1000) << file;
    // The start button: 480 x 110 at 40 above the centre of the 1920 x 1080 canvas, beside its label.
    EXPECT_TRUE(Near(frame.At(WIDTH / 2 + 70, HEIGHT / 2 + 5), {217, 140, 38, 255})) << "the start button";
}

// A side view of a street: the hero and three of the infected on the ground among crates (the one
// to pick up outlined), a fire and a ramp of level geometry, lit from the upper left, with the
// health bar and ammo counter over it.
TEST_F(ScreenshotTest, GameplayScene)
{
    auto cameraObject = GameObject::Create("Main Camera");
    cameraObject->SetTag("MainCamera");
    cameraObject->Transform()->SetPosition({0, 3, -14});
    cameraObject->Transform()->SetRotation(Quaternion::Euler(8, 0, 0));
    auto camera = cameraObject->AddComponent<Camera>();
    camera->SetBackgroundColor({0.45f, 0.6f, 0.8f, 1.0f});
    camera->SetFieldOfView(45);
    auto sun = GameObject::Create("Sun");
    sun->Transform()->SetRotation(Quaternion::Euler(50, 30, 0));
    sun->AddComponent<Light>();

    Shape("Street", MeshShape::Plane, Paint({0.35f, 0.33f, 0.3f, 1}), {0, 0, -6}, {60, 1, 24});
    Shape("Wall", MeshShape::Box, Paint({0.55f, 0.45f, 0.4f, 1}), {0, 3, 4}, {40, 6, 0.5f});
    Shape("Hero", MeshShape::Capsule, Paint({0.2f, 0.4f, 0.9f, 1}), {-4, 1, 0}, {0.8f, 0.9f, 0.8f});
    Shape("Head", MeshShape::Sphere, Paint({0.9f, 0.75f, 0.6f, 1}), {-4, 2.15f, 0}, {0.55f, 0.55f, 0.55f});
    const auto infected = Paint({0.35f, 0.6f, 0.3f, 1});
    for (float x : {2.0f, 4.5f, 6.5f}) Shape("Infected", MeshShape::Capsule, infected, {x, 1, 0.5f}, {0.8f, 0.9f, 0.8f});
    const auto wood = Paint({0.6f, 0.4f, 0.2f, 1});
    Shape("Crate", MeshShape::Box, wood, {-8, 0.5f, 1}, {1, 1, 1});
    const auto crate = Shape("Crate", MeshShape::Box, wood, {-7.6f, 1.5f, 1.2f}, {1, 1, 1});
    // The crate on top can be picked up: it is outlined.
    auto outline = crate->AddComponent<Outline>();
    outline->SetColor({1.0f, 0.85f, 0.2f, 1.0f});
    outline->SetWidth(3.0f);
    outline->AddRenderer(crate->GetComponent<MeshRenderer>());
    // A fire burning on the street between the hero and the infected.
    auto fireObject = GameObject::Create("Fire");
    fireObject->Transform()->SetPosition({-0.5f, 0.1f, 0.2f});
    auto fire = fireObject->AddComponent<ParticleSystem>();
    fire->SetStartSpeed(1.5f);
    fire->SetStartSize(0.35f);
    fire->SetStartLifetime(0.8f);
    fire->SetRateOverTime(60.0f);
    fire->SetStartColor({1.0f, 0.55f, 0.1f, 0.9f});
    auto ramp = GameObject::Create("Ramp");
    ramp->Transform()->SetPosition({8, 0, 0});
    auto rampRenderer = ramp->AddComponent<MeshRenderer>();
    rampRenderer->SetSharedMesh(std::make_shared<Mesh>(
        std::vector<Vector3>{{0, 0, -1.5f}, {3, 0, -1.5f}, {3, 1.5f, -1.5f}, {0, 0, 1.5f}, {3, 0, 1.5f}, {3, 1.5f, 1.5f}},
        std::vector<std::int32_t>{0, 2, 1, 3, 4, 5, 0, 3, 5, 0, 5, 2, 1, 2, 5, 1, 5, 4}));
    rampRenderer->SetSharedMaterial(Paint({0.5f, 0.5f, 0.55f, 1}));

    auto canvas = MakeCanvas();
    auto bar = MakeElement("Health", canvas, {110, HEIGHT - 24.0f}, {200, 18});
    bar->AddComponent<UI::Image>()->SetColor({0, 0, 0, 0.6f});
    auto health = MakeElement("Fill", bar, {100, 9}, {196, 14})->AddComponent<UI::Image>();
    health->SetColor({0.85f, 0.1f, 0.1f, 1});
    health->SetFillAmount(0.7f);
    Label(canvas, {WIDTH - 70.0f, 30}, {130, 40}, "<b>30</b> / 90", 26)->SetAlignment(UI::TextAnchor::MiddleRight);
    Steps(50); // the fire's first particles are in the air

    const auto frame = DrawFrame();
    SaveScreenshot(frame, "gameplay");
    EXPECT_TRUE(Near(frame.At(5, HEIGHT - 24), Color32{115, 153, 204, 255}, 40) ||
                Near(frame.At(5, HEIGHT - 5), Color32{115, 153, 204, 255}, 40))
        << "the sky";
    const Vector3 at = camera->WorldToViewportPoint({-4, 1, 0});
    const Color32 hero = frame.At(static_cast<int>(at.x * WIDTH), static_cast<int>(at.y * HEIGHT));
    EXPECT_GT(hero.b, hero.r + 40) << "the hero is blue";
}

} // namespace
