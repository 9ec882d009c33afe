#include <gtest/gtest.h>

#include <algorithm>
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
#include "Engine/Rendering/DecalProjector.h"
#include "Engine/Rendering/Light.h"
#include "Engine/Rendering/Material.h"
#include "Engine/Rendering/MeshRenderer.h"
#include "Engine/Rendering/Outline.h"
#include "Engine/Rendering/ParticleSystem.h"
#include "Engine/Rendering/LineRenderer.h"
#include "Engine/Rendering/Sprite.h"
#include "Engine/Rendering/SpriteRenderer.h"
#include "Engine/Rendering/Volume.h"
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

    // The pixel a world point is drawn at, `dx` pixels to its right.
    static Color32 PixelAt(const Presentation::FrameImage& frame, Vector3 world, int dx = 0)
    {
        const Vector3 v = Camera::Main()->WorldToViewportPoint(world);
        return frame.At(static_cast<int>(v.x * WIDTH) + dx, static_cast<int>(v.y * HEIGHT));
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
    EXPECT_TRUE(Near(PixelAt(frame, {-1.5f, 0, 0}), Color32{255, 235, 4, 255}));
    EXPECT_TRUE(Near(PixelAt(frame, {1.5f, 0, 0}), RED));
    EXPECT_TRUE(Near(PixelAt(frame, {1.5f, 0.5f, 0}), GREY_BACKGROUND));
    EXPECT_EQ(presenter->Scene().DrawCalls(), 1); // both use the plain white picture
}

} // namespace

namespace {

struct Bounds {
    int x0 = 1 << 30, y0 = 1 << 30, x1 = -1, y1 = -1;
    float CentreX() const { return (x0 + x1) / 2.0f; }
    float CentreY() const { return (y0 + y1) / 2.0f; }
};

// The box around the frame's white pixels.
Bounds WhiteBounds(const Presentation::FrameImage& frame)
{
    Bounds b;
    for (int y = 0; y < frame.height; ++y)
        for (int x = 0; x < frame.width; ++x)
            if (const Color32 c = frame.At(x, y); c.r > 200 && c.g > 200 && c.b > 200) {
                b.x0 = std::min(b.x0, x);
                b.x1 = std::max(b.x1, x);
                b.y0 = std::min(b.y0, y);
                b.y1 = std::max(b.y1, y);
            }
    return b;
}

// A text's alignment places its lines in its rectangle (x 170..470, y 105..255): each line by the
// anchor's column, the block of lines by its row.
TEST_F(DrawingTest, TextsSitInTheirRectangleByTheirAlignment)
{
    MakeCamera();
    auto canvas = MakeCanvas();
    auto panel = MakeElement("Panel", canvas, {320, 180}, {300, 150});
    panel->AddComponent<UI::Image>()->SetColor(Color::Blue());
    auto text = MakeElement("Label", panel, {150, 75}, {300, 150})->AddComponent<UI::Text>();
    text->SetText("HH\nH");
    text->SetFontSize(30);
    Step();
    struct Case {
        UI::TextAnchor anchor;
        float column; // 0 left, 0.5 centred, 1 right
        float row;    // 0 upper, 0.5 middle, 1 lower
    };
    for (const Case& c : {Case{UI::TextAnchor::UpperLeft, 0, 0}, Case{UI::TextAnchor::UpperCenter, 0.5f, 0},
                          Case{UI::TextAnchor::MiddleCenter, 0.5f, 0.5f}, Case{UI::TextAnchor::MiddleRight, 1, 0.5f},
                          Case{UI::TextAnchor::LowerLeft, 0, 1}, Case{UI::TextAnchor::LowerRight, 1, 1}}) {
        SCOPED_TRACE(static_cast<int>(c.anchor));
        text->SetAlignment(c.anchor);
        const Bounds b = WhiteBounds(DrawFrame());
        ASSERT_GE(b.x1, 0);
        // "HH" over "H" at size 30: the glyphs take about 32 x 48.
        const float width = static_cast<float>(b.x1 - b.x0), height = static_cast<float>(b.y1 - b.y0);
        EXPECT_NEAR(width, 32, 4);
        EXPECT_NEAR(height, 48, 4);
        EXPECT_NEAR(b.x0, 170 + (300 - width) * c.column, 5);
        // The glyphs sit inside the rows' lines: the upper ones just under the top, the lower ones
        // above the descent.
        const float top = 255 - (150 - height) * c.row;
        EXPECT_NEAR(b.y1, top - 7 + 10 * c.row, 6);
    }
}

// A wrapping text breaks at its rectangle's width; an overflowing one stays on its line and runs
// on past the rectangle.
TEST_F(DrawingTest, OverflowingTextsRunPastTheirRectangleOnOneLine)
{
    MakeCamera();
    auto canvas = MakeCanvas();
    auto text = MakeElement("Label", canvas, {200, 180}, {60, 200})->AddComponent<UI::Text>();
    text->SetText("HH HH HH HH");
    text->SetFontSize(30);
    Step();
    const Bounds wrapped = WhiteBounds(DrawFrame());
    EXPECT_LE(wrapped.x1, 230);
    EXPECT_GT(wrapped.y1 - wrapped.y0, 90); // a line for each word
    text->SetHorizontalOverflow(UI::HorizontalWrapMode::Overflow);
    const Bounds overflowing = WhiteBounds(DrawFrame());
    EXPECT_GT(overflowing.x1, 300);
    EXPECT_LT(overflowing.y1 - overflowing.y0, 30);
    EXPECT_EQ(overflowing.y1, wrapped.y1);
}

} // namespace

namespace {

// Particles are dots of their system's start size and colour at their simulated places, fading
// out over their lives; all of a frame's particles are one call.
TEST_F(DrawingTest, ParticlesDrawAsDotsWhereTheyAre)
{
    MakeCamera();
    auto object = GameObject::Create("Sparks");
    object->Transform()->SetPosition({1, 0, 0});
    auto sparks = object->AddComponent<ParticleSystem>();
    sparks->SetRateOverTime(0.0f);
    sparks->SetStartSpeed(0.0f);
    sparks->SetStartSize(1.0f);
    sparks->SetStartLifetime(2.0f);
    sparks->SetStartColor(Color::Green());
    sparks->Emit(1);
    object->Transform()->SetPosition({-1, 0, 0});
    sparks->Emit(1);
    Step();
    auto frame = DrawFrame();
    SaveScreenshot(frame, "particles");
    EXPECT_TRUE(Near(PixelAt(frame, {1, 0, 0}), Color32{0, 255, 0, 255}));
    EXPECT_TRUE(Near(PixelAt(frame, {-1, 0, 0}), Color32{0, 255, 0, 255}));
    EXPECT_TRUE(Near(PixelAt(frame, {0, 0, 0}), GREY_BACKGROUND));
    EXPECT_TRUE(Near(PixelAt(frame, {1.6f, 0, 0}), GREY_BACKGROUND)); // the dot is round and 1 wide
    EXPECT_EQ(presenter->Scene().DrawCalls(), 1);
    Step(1.0f); // half its life left: half its colour over the background
    frame = DrawFrame();
    EXPECT_TRUE(Near(PixelAt(frame, {1, 0, 0}), Color32{25, 153, 25, 255}, 8));
}

// An outline draws a band of its colour and width round its renderer's silhouette, over the
// mesh's neighbours but not over the mesh itself.
TEST_F(DrawingTest, OutlinesBandTheirRenderersSilhouette)
{
    MakeCamera();
    auto box = MakeMesh("Crate", MeshShape::Box, Color::Red(), {0, 0, 0});
    auto outline = box->GameObject()->AddComponent<Outline>();
    outline->SetColor(Color::Yellow());
    outline->SetWidth(4.0f);
    outline->AddRenderer(box);
    Step();
    const auto frame = DrawFrame();
    SaveScreenshot(frame, "outline");
    const Vector3 edge{0.5f, 0, -0.5f}; // the right edge of the face towards the camera
    EXPECT_TRUE(Near(PixelAt(frame, edge, -3), RED));
    EXPECT_TRUE(Near(PixelAt(frame, edge, 2), Color32{255, 235, 4, 255}));
    EXPECT_TRUE(Near(PixelAt(frame, edge, 8), GREY_BACKGROUND));
    EXPECT_TRUE(Near(PixelAt(frame, {0, 0, -0.5f}), RED));

    outline->SetEnabled(false);
    EXPECT_TRUE(Near(PixelAt(DrawFrame(), edge, 2), GREY_BACKGROUND));
}

// A decal colours the surface inside its box with its material's colour, faded by its fade
// factor; the surface outside the box keeps its own.
TEST_F(DrawingTest, DecalsColourTheSurfacesInTheirBox)
{
    MakeCamera();
    MakeMesh("Wall", MeshShape::Box, Color::White(), {0, 0, 2})->GameObject()->Transform()->SetLocalScale({10, 10, 1});
    auto object = GameObject::Create("Stain");
    object->Transform()->SetPosition({0, 0, 1.5f}); // the wall's face is inside its box
    auto decal = object->AddComponent<DecalProjector>();
    auto blue = std::make_shared<Material>();
    blue->SetColor(Color::Blue());
    decal->SetMaterial(blue);
    Step();
    auto frame = DrawFrame();
    SaveScreenshot(frame, "decal");
    EXPECT_TRUE(Near(PixelAt(frame, {0, 0, 1.5f}), BLUE));
    EXPECT_TRUE(Near(PixelAt(frame, {1.2f, 0, 1.5f}), WHITE));
    EXPECT_TRUE(Near(PixelAt(frame, {0, 0.9f, 1.5f}), WHITE));
    decal->SetFadeFactor(0.5f);
    frame = DrawFrame();
    EXPECT_TRUE(Near(PixelAt(frame, {0, 0, 1.5f}), Color32{128, 128, 255, 255}, 8));
}

// A global volume blurs the picture by its weight: a sharp edge is smeared; without one (or at
// weight 0) it stays sharp.
TEST_F(DrawingTest, AGlobalVolumeBlursThePicture)
{
    MakeCamera();
    MakeMesh("Box", MeshShape::Box, Color::Red(), {0, 0, 0});
    auto volume = GameObject::Create("Blur")->AddComponent<Volume>();
    volume->SetWeight(0.0f);
    Step();
    const Vector3 edge{0.5f, 0, -0.5f};
    EXPECT_TRUE(Near(PixelAt(DrawFrame(), edge, 3), GREY_BACKGROUND, 4));
    volume->SetWeight(1.0f);
    const auto frame = DrawFrame();
    SaveScreenshot(frame, "volume-blur");
    const Color32 smeared = PixelAt(frame, edge, 3);
    EXPECT_GT(smeared.r, GREY_BACKGROUND.r + 20);
    EXPECT_LT(smeared.r, 235);
    EXPECT_TRUE(Near(PixelAt(frame, {0, 0, -0.5f}), RED, 4)); // well inside, still the box
}

} // namespace
