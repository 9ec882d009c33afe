#include <gtest/gtest.h>

#include <memory>

#include "DisplayTest.h"
#include "Engine/Core/GameObject.h"
#include "Engine/Core/RectTransform.h"
#include "Engine/Core/Transform.h"
#include "Engine/Presentation/SceneRenderer.h"
#include "Engine/Rendering/Camera.h"
#include "Engine/Rendering/Light.h"
#include "Engine/Rendering/Material.h"
#include "Engine/Rendering/MeshRenderer.h"
#include "Engine/UI/Canvas.h"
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

    // A UI element under `parent` (a rect of the given size, its centre at `centre` from the
    // parent's bottom left).
    std::shared_ptr<GameObject> MakeElement(const char* name, const std::shared_ptr<GameObject>& parent, Vector2 centre,
                                            Vector2 size)
    {
        auto object = GameObject::Create(name);
        auto rect = object->AddComponent<RectTransform>();
        if (parent) rect->SetParent(parent->Transform(), false);
        rect->SetAnchorMin({0, 0});
        rect->SetAnchorMax({0, 0});
        rect->SetSizeDelta(size);
        rect->SetAnchoredPosition(centre);
        return object;
    }

    std::shared_ptr<GameObject> MakeCanvas()
    {
        auto canvas = MakeElement("Canvas", nullptr, {WIDTH / 2.0f, HEIGHT / 2.0f}, {WIDTH, HEIGHT});
        canvas->AddComponent<UI::Canvas>();
        return canvas;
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
