#include <gtest/gtest.h>

#include <memory>

#include "DisplayTest.h"
#include "GameSourceDir.h"
#include "Support/AllocationCounter.h"
#include "Engine/Core/GameObject.h"
#include "Engine/Core/Log.h"
#include "Engine/Core/RectTransform.h"
#include "Engine/Core/Transform.h"
#include "Engine/Presentation/SceneRenderer.h"
#include "Engine/Rendering/Camera.h"
#include "Engine/Rendering/Light.h"
#include "Engine/Rendering/Material.h"
#include "Engine/Rendering/MeshRenderer.h"
#include "Engine/Rendering/LineRenderer.h"
#include "Engine/Rendering/Sprite.h"
#include "Engine/Rendering/SpriteRenderer.h"
#include "Engine/UI/Canvas.h"
#include "Engine/UI/DebugGui.h"
#include "Engine/UI/IDebugGui.h"
#include "Engine/UI/Image.h"
#include "Engine/UI/Text.h"

using namespace Engine;
using namespace Engine::Rendering;
using PresentationTesting::Near;

namespace {

const Color32 RED{255, 0, 0, 255};
const Color32 BLUE{0, 0, 255, 255};
const Color32 WHITE{255, 255, 255, 255};
const Color32 GREY_BACKGROUND{51, 51, 51, 255};

class DrawingTest : public PresentationTesting::DisplayTest {
protected:
    // A camera five units in front of the origin looking at it, and a light shining the same way.
    std::shared_ptr<Camera> MakeCamera()
    {
        auto object = GameObject::Create("Main Camera");
        object->SetTag("MainCamera");
        object->Transform()->SetPosition({0, 0, -5});
        auto camera = object->AddComponent<Camera>();
        camera->SetBackgroundColor({0.2f, 0.2f, 0.2f, 1.0f});
        GameObject::Create("Sun")->AddComponent<Light>();
        return camera;
    }

    std::shared_ptr<MeshRenderer> MakeMesh(const char* name, MeshShape shape, Color color, Vector3 position)
    {
        auto object = GameObject::Create(name);
        object->Transform()->SetPosition(position);
        auto renderer = object->AddComponent<MeshRenderer>();
        renderer->SetSharedMesh(std::make_shared<Mesh>(shape));
        auto material = std::make_shared<Material>();
        material->SetColor(color);
        renderer->SetSharedMaterial(material);
        return renderer;
    }
};

// The scene and its UI come back from the frame with their colours at their places: the lit red
// box at the centre of the camera's view over the background, and a white text on a blue image.
TEST_F(DrawingTest, ReadBackShowsTheBoxAtTheViewCentreAndTheTextOnItsImage)
{
    MakeCamera();
    MakeMesh("Box", MeshShape::Box, Color::Red(), {0, 0, 0});
    auto canvas = MakeCanvas();
    auto panel = MakeElement("Panel", canvas, {140, 280}, {240, 120});
    panel->AddComponent<UI::Image>()->SetColor(Color::Blue());
    auto label = MakeElement("Label", panel, {120, 60}, {200, 80});
    auto text = label->AddComponent<UI::Text>();
    text->SetText("HHH");
    text->SetFontSize(60);
    Step();

    const auto frame = DrawFrame();
    SaveScreenshot(frame, "readback");
    EXPECT_TRUE(Near(frame.At(WIDTH / 2, HEIGHT / 2), RED));
    EXPECT_TRUE(Near(frame.At(40, 40), GREY_BACKGROUND));
    EXPECT_TRUE(Near(frame.At(WIDTH - 40, HEIGHT / 2), GREY_BACKGROUND));
    // The image's corner inside, away from the text.
    EXPECT_TRUE(Near(frame.At(30, 230), BLUE));
    // The text's box (x 40..240, y 240..320) holds white strokes and blue between them.
    int white = 0, blue = 0, other = 0;
    for (int y = 240; y < 320; ++y)
        for (int x = 40; x < 240; ++x) {
            const Color32 c = frame.At(x, y);
            if (Near(c, WHITE, 10)) ++white;
            else if (Near(c, BLUE, 10)) ++blue;
            else if (c.r != c.g || c.b < c.r) ++other; // only blends of white over blue belong here
        }
    EXPECT_GT(white, 600);
    EXPECT_GT(blue, 4000);
    EXPECT_EQ(other, 0);
}

} // namespace

namespace {

// A picture file that is not there warns once, naming the file, and its image draws nothing; a
// plain image beside it still draws.
TEST_F(DrawingTest, AMissingPictureWarnsOnceAndItsImageDrawsNothing)
{
    MakeCamera();
    auto canvas = MakeCanvas();
    auto missing = MakeElement("Missing", canvas, {100, 100}, {100, 100});
    auto image = missing->AddComponent<UI::Image>();
    image->SetSprite(std::make_shared<Sprite>("Missing", "Sprites/Missing.png"));
    MakeElement("Plain", canvas, {300, 100}, {100, 100})->AddComponent<UI::Image>()->SetColor(Color::Green());
    Step();
    DrawFrame();
    const auto frame = DrawFrame();
    EXPECT_TRUE(Near(frame.At(100, 100), GREY_BACKGROUND));
    EXPECT_TRUE(Near(frame.At(300, 100), Color32{0, 255, 0, 255}));
    const std::string warning = "Image file '" + std::string(GAME_SOURCE_DIR) +
                                "/assets/Sprites/Missing.png' is missing or does not read: it is not drawn";
    EXPECT_EQ(log->Messages(LogLevel::Warning), std::vector<std::string>{warning});
}

} // namespace

namespace {

// A debug window of the GUI pass is drawn through Dear ImGui over the scene; outside a presenter
// frame the same calls draw nothing and press nothing.
TEST_F(DrawingTest, DebugWindowsDrawThroughTheDebugGui)
{
    MakeCamera();
    bool pressed = true;
    struct Menu {
        bool* pressed;
        void Draw(UI::IDebugGui& gui)
        {
            Rect rect{20, 20, 200, 120};
            gui.BeginWindow(7, rect, "Cheats");
            gui.Label("Добавить монеты");
            *pressed = gui.Button("Add");
            gui.EndWindow();
        }
    } menu{&pressed};
    UI::DebugGui::Current().OnGui.Subscribe(Action<UI::IDebugGui&>::Bind<&Menu::Draw>(&menu));
    Step();
    EXPECT_FALSE(pressed);
    EXPECT_TRUE(Near(DrawFrame().At(100, HEIGHT - 80), GREY_BACKGROUND));

    ASSERT_TRUE(presenter->Frame(FIXED_STEP, false));
    const auto frame = presenter->ReadFrame();
    SaveScreenshot(frame, "debug-window");
    EXPECT_FALSE(pressed);
    // Inside the window (y from the bottom): ImGui's window background, not the scene's.
    EXPECT_FALSE(Near(frame.At(100, HEIGHT - 80), GREY_BACKGROUND, 4));
    EXPECT_TRUE(Near(frame.At(400, 100), GREY_BACKGROUND));
    UI::DebugGui::Current().OnGui.Unsubscribe(Action<UI::IDebugGui&>::Bind<&Menu::Draw>(&menu));
}

} // namespace

namespace {

// Once the meshes and glyphs are uploaded, drawing a frame of meshes, images and texts allocates
// nothing.
TEST_F(DrawingTest, DrawingAllocatesNothingOnceWarm)
{
    MakeCamera();
    for (int i = 0; i < 50; ++i)
        MakeMesh("Thing", i % 2 ? MeshShape::Box : MeshShape::Sphere, Color::Green(), {i * 0.2f - 5, 0, 3});
    auto canvas = MakeCanvas();
    auto panel = MakeElement("Panel", canvas, {200, 200}, {300, 100});
    panel->AddComponent<UI::Image>()->SetColor(Color::Blue());
    auto label = MakeElement("Label", panel, {150, 50}, {280, 90})->AddComponent<UI::Text>();
    label->SetText("Patrons <color=#FFCC00>30</color> / 90, wrapped over a second line");
    label->SetFontSize(24);
    Step();
    for (int i = 0; i < 3; ++i) presenter->Draw();
    const long before = TestSupport::AllocationCounter::Total();
    for (int i = 0; i < 10; ++i) presenter->Draw();
    EXPECT_EQ(TestSupport::AllocationCounter::Total() - before, 0);
    EXPECT_EQ(presenter->Scene().DrawnRenderers(), 50);
    EXPECT_EQ(presenter->Scene().DrawCalls(), 2); // one per mesh
}

} // namespace

namespace {

// A sprite without a picture file draws as a quad of its colour; a line draws as a strip of its
// material's colour, from its start to its end width.
TEST_F(DrawingTest, SpritesAndLinesDrawOverTheScene)
{
    MakeCamera();
    auto spriteObject = GameObject::Create("Sign");
    spriteObject->Transform()->SetPosition({-1.5f, 0, 0});
    auto sprite = spriteObject->AddComponent<SpriteRenderer>();
    sprite->SetSprite(std::make_shared<Sprite>("Sign"));
    sprite->SetColor(Color::Yellow());
    auto line = GameObject::Create("Laser")->AddComponent<LineRenderer>();
    line->SetPositions({{0.5f, 0, 0}, {2.5f, 0, 0}});
    line->SetStartWidth(0.4f);
    line->SetEndWidth(0.4f);
    auto red = std::make_shared<Material>();
    red->SetColor(Color::Red());
    line->SetSharedMaterial(red);
    Step();
    const auto frame = DrawFrame();
    SaveScreenshot(frame, "sprites-and-lines");
    const auto camera = Camera::Main();
    auto at = [&](Vector3 p) {
        const Vector3 v = camera->WorldToViewportPoint(p);
        return frame.At(static_cast<int>(v.x * WIDTH), static_cast<int>(v.y * HEIGHT));
    };
    EXPECT_TRUE(Near(at({-1.5f, 0, 0}), Color32{255, 235, 4, 255}));
    EXPECT_TRUE(Near(at({1.5f, 0, 0}), RED));
    EXPECT_TRUE(Near(at({1.5f, 0.5f, 0}), GREY_BACKGROUND));
    EXPECT_EQ(presenter->Scene().DrawCalls(), 1); // both use the plain white picture
}

} // namespace
