/*
 * Tests the blurred backgrounds of UI views from the pixel arithmetic up to the manager that
 * serves them. The fixture fixes the screen at 1920 x 1080 and adds a camera of one plain colour,
 * so picture sizes and colours can be predicted. Views made by MakeView ask for a blur, and the
 * manager answers during a Step by rendering once and giving each asking view a sprite of the
 * shared picture. The camera's render count shows how many pictures were really taken.
 */
#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "Engine/Core/GameObject.h"
#include "Engine/Core/RectTransform.h"
#include "Engine/Rendering/Camera.h"
#include "Engine/Rendering/Screen.h"
#include "Engine/UI/Image.h"
#include "Game/UI/BlurForImageUIView.h"
#include "Game/UI/BlurManager.h"
#include "Game/UI/LinearBlur.h"
#include "Game/UI/ScreenshotUtility.h"
#include "Support/EngineTest.h"

using namespace Engine;
using namespace Engine::Rendering;

namespace {

class BlurTest : public EngineTesting::EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        Screen::SetResolution(1920, 1080);
        auto object = GameObject::Create("Main Camera");
        // The camera is not handed to the manager or to ScreenshotUtility anywhere in these tests,
        // so it is marked as the main one.
        object->SetTag("MainCamera");
        camera = object->AddComponent<Camera>();
        // The background is fully transparent, so an alpha of 1 in the blurred result cannot have
        // come from it.
        camera->SetBackgroundColor({0.2f, 0.4f, 0.6f, 0.0f});
        manager = GameObject::Create("Blur")->AddComponent<BlurManager>();
    }

    // Anchors at opposite corners with a zero size delta make the view cover the whole screen, so
    // its share of a picture is the whole picture.
    std::shared_ptr<BlurForImageUIView> MakeView(const char* name) {
        auto object = GameObject::Create(name);
        auto rect = object->AddComponent<RectTransform>();
        rect->SetAnchorMin({0, 0});
        rect->SetAnchorMax({1, 1});
        rect->SetSizeDelta({0, 0});
        auto image = object->AddComponent<UI::Image>();
        auto view = object->AddComponent<BlurForImageUIView>();
        view->SetImage(image);
        return view;
    }

    // Makes a grey picture one pixel high. Its alpha of 0.5 lets a test see whether a blur keeps
    // the alpha or replaces it.
    static std::shared_ptr<Texture2D> Row(std::vector<float> values) {
        auto texture = std::make_shared<Texture2D>(static_cast<int>(values.size()), 1, TextureFormat::RGBA32);
        for (int x = 0; x < texture->Width(); ++x) {
            const float v = values[static_cast<std::size_t>(x)];
            texture->SetPixel(x, 0, {v, v, v, 0.5f});
        }
        return texture;
    }

    std::shared_ptr<Camera> camera;
    std::shared_ptr<BlurManager> manager;
};

} // namespace

TEST_F(BlurTest, BoxBlurAveragesAWindowWithRepeatedEdges)
{
    auto row = Row({0, 0, 1, 0, 0});
    auto blurred = LinearBlur::OneDimensialBlur(*row, 3, 5, 1, 1, true);
    // With a window of three, each pixel is the mean of itself and its two neighbours. The single
    // 1 in the middle therefore spreads as 1/3 over pixels 1 to 3 and does not reach the ends.
    const float expected[] = {0, 1.0f / 3, 1.0f / 3, 1.0f / 3, 0};
    for (int x = 0; x < 5; ++x) {
        EXPECT_NEAR(blurred->GetPixel(x, 0).r, expected[x], 1e-6f) << x;
        // The blur writes opaque pixels although the input has an alpha of 0.5.
        EXPECT_EQ(blurred->GetPixel(x, 0).a, 1.0f);
    }
    EXPECT_EQ(row->GetPixel(2, 0).r, 1.0f); // the input is not changed
    EXPECT_EQ(row->GetPixel(2, 0).a, 0.5f);

    // Edge pixels repeat: a bright first pixel counts twice in the first window.
    auto edge = LinearBlur::OneDimensialBlur(*Row({1, 0, 0}), 3, 3, 1, 1, true);
    // The window at x = 0 holds the repeated 1, the 1 itself and the 0 beside it: 2/3.
    EXPECT_NEAR(edge->GetPixel(0, 0).r, 2.0f / 3, 1e-6f);

    // No iterations: the picture comes back as it was.
    EXPECT_EQ(LinearBlur::SetBlurToTexture2D(row, 2, 0), row);
}

TEST_F(BlurTest, APictureIsATenthOfTheScreenAndAOneColourScreenStaysThatColour)
{
    auto picture = ScreenshotUtility::GetScreenshotAsTexture2D(10);
    ASSERT_TRUE(picture);
    // The argument 10 divides both sides of the screen: 1920 / 10 = 192 and 1080 / 10 = 108.
    EXPECT_EQ(picture->Width(), 192);
    EXPECT_EQ(picture->Height(), 108);
    EXPECT_EQ(picture->Format(), TextureFormat::RGB24);
    EXPECT_EQ(camera->TargetTexture(), nullptr); // the camera draws to the screen again

    auto blurred = LinearBlur::SetBlurToTexture2D(picture, 2, 2);
    EXPECT_NE(blurred, picture);
    // Two opposite corners and the middle: averaging equal colours must not change them, even
    // where the window hangs over the edge.
    for (auto [x, y] : {std::pair{0, 0}, std::pair{191, 107}, std::pair{96, 54}}) {
        const Color c = blurred->GetPixel(x, y);
        EXPECT_NEAR(c.r, 0.2f, 1e-5f);
        EXPECT_NEAR(c.g, 0.4f, 1e-5f);
        EXPECT_NEAR(c.b, 0.6f, 1e-5f);
        EXPECT_EQ(c.a, 1.0f);
    }
}

TEST_F(BlurTest, RequestsOfOneFrameShareOnePictureAndLiveBlursRefreshEveryFrame)
{
    auto first = MakeView("Lose screen");
    auto second = MakeView("Notes");
    // The views are counted by the manager after this first step.
    Step();
    EXPECT_EQ(manager->BlurImageCount(), 2u);
    // A starting count is kept because only the difference matters to the checks below.
    const int rendersBefore = camera->RenderCount();
    Step();
    EXPECT_EQ(camera->RenderCount(), rendersBefore); // no request, no picture

    first->RequestBlur();
    // Show asks for a blur just as RequestBlur does, so both ways in are covered by the one
    // rendering.
    second->Show();
    Step();
    EXPECT_EQ(camera->RenderCount(), rendersBefore + 1);
    auto sprite = first->Image()->Sprite();
    ASSERT_TRUE(sprite);
    EXPECT_EQ(sprite->Texture(), second->Image()->Sprite()->Texture());
    EXPECT_EQ(sprite->Rect().width, 192.0f); // a full-screen view shows the whole picture
    EXPECT_EQ(sprite->Rect().x, 0.0f);
    // Being served clears the request, so a view without update is not drawn again in the next
    // frame.
    EXPECT_FALSE(first->IsRequestBlur());

    // Without update a view keeps its picture; with it, it gets a new one every frame.
    second->SetUpdate(true);
    // One request is enough for a live view: it is still set after two steps, as checked below,
    // and each step brings a new sprite.
    second->RequestBlur();
    Step();
    auto live = second->Image()->Sprite();
    Step();
    EXPECT_NE(second->Image()->Sprite(), live);
    EXPECT_EQ(first->Image()->Sprite(), sprite);
    EXPECT_TRUE(second->IsRequestBlur());

    DestroyImmediate(second->GameObject());
    // The destroyed view leaves the manager's count at once, without a Step.
    EXPECT_EQ(manager->BlurImageCount(), 1u);
}

TEST_F(BlurTest, ImageRectanglesScaleWithTheScreen)
{
    auto view = MakeView("Panel");
    // Transform returns the base type, while the size setters below need the RectTransform that
    // MakeView added.
    auto rect = std::dynamic_pointer_cast<RectTransform>(view->Transform());
    EXPECT_EQ(BlurManager::GetRectForImage(*view->Image(), 10).width, 192.0f);
    rect->SetAnchorMax({0.5f, 1});
    rect->SetOffsetMin({100, 50});
    const Rect r = BlurManager::GetRectForImage(*view->Image(), 10);
    // The offsets of 100 and 50 screen pixels are divided by the same 10 as the picture: 10 and 5.
    EXPECT_FLOAT_EQ(r.x, 10.0f);
    EXPECT_FLOAT_EQ(r.y, 5.0f);
    auto sprite = BlurManager::CropTexture2DToImageSprite(std::make_shared<Texture2D>(192, 108), r);
    EXPECT_EQ(sprite->Rect().x + sprite->Rect().width, 192.0f); // kept inside the picture
}
