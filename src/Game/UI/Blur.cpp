/*
 * Gives image views a blurred picture of the screen as their sprite. Views join the manager in
 * Start and leave in OnDestroy, while Show only raises a request. SetupBlur then serves the
 * waiting views from one shared screenshot, cutting a sprite for each from the blurred texture.
 * Delivering the sprite settles the request unless the view is set to keep updating.
 */
#include <algorithm>

#include "Engine/Core/RectTransform.h"
#include "Engine/Data/TypeRegistration.h"
#include "Engine/Rendering/Screen.h"
#include "Game/UI/BlurForImageUIView.h"
#include "Game/UI/BlurManager.h"
#include "Game/UI/LinearBlur.h"
#include "Game/UI/ScreenshotUtility.h"

// BlurForImageUIView

void BlurForImageUIView::Start()
{
    ImageFadeUIView::Start();
    if (auto manager = BlurManager::Instance())
        manager->AddBlurImage(std::static_pointer_cast<BlurForImageUIView>(shared_from_this()));
}

void BlurForImageUIView::OnDestroy()
{
    // The manager may already be gone at this point, in which case there is no list to leave.
    if (auto manager = BlurManager::Instance()) manager->RemoveBlurImage(this);
    ImageFadeUIView::OnDestroy();
}

void BlurForImageUIView::Show()
{
    ImageFadeUIView::Show();
    // Only marks the view; the picture arrives when SetupBlur next runs.
    _isRequestBlur = true;
}

void BlurForImageUIView::SetBlur(const std::shared_ptr<Engine::Sprite>& bluredSprite)
{
    // With _update set, the request stays up and every SetupBlur renews the picture; otherwise one
    // picture is delivered per Show.
    _isRequestBlur = _update;
    if (auto image = Image()) image->SetSprite(bluredSprite);
}

void BlurForImageUIView::Register(Engine::TypeBuilder<BlurForImageUIView> type)
{
    type.Base<ImageFadeUIView>().Field("update", &BlurForImageUIView::_update);
}

// BlurManager

void BlurManager::AddBlurImage(const std::shared_ptr<BlurForImageUIView>& view)
{
    // The list holds weak references, so being registered does not keep a view alive.
    if (view) _blurImages.push_back(view);
}

void BlurManager::RemoveBlurImage(const BlurForImageUIView* view)
{
    auto found = std::find_if(_blurImages.begin(), _blurImages.end(),
                              [view](const std::weak_ptr<BlurForImageUIView>& held) { return held.lock().get() == view; });
    if (found != _blurImages.end()) _blurImages.erase(found);
}

void BlurManager::SetupBlur()
{
    std::shared_ptr<Engine::Rendering::Texture2D> blurred;
    // Views may unregister while being served: walk a copy.
    const auto views = _blurImages;
    for (const auto& held : views) {
        auto view = held.lock();
        if (!view || !view->IsRequestBlur()) continue;
        // Made on the first request and reused: three waiting views cost one screenshot and one
        // blur, and no waiting view costs none.
        if (!blurred) {
            auto picture = ScreenshotUtility::GetScreenshotAsTexture2D(DOWNSCALE_FACTOR);
            // The requests stay raised, so a later call tries again.
            if (!picture) return; // nothing to take a picture with
            blurred = LinearBlur::SetBlurToTexture2D(picture, BLUR_RADIUS, BLUR_ITERATIONS);
        }
        view->SetBlur(GetBlurSpriteForImage(*view, blurred));
    }
}

std::shared_ptr<Engine::Sprite> BlurManager::GetBlurSpriteForImage(
    const BlurForImageUIView& view, const std::shared_ptr<Engine::Rendering::Texture2D>& texture) const
{
    auto image = view.Image();
    // Without an image the rect is empty, and the crop then starts at the corner and yields the
    // whole picture.
    const Engine::Rect rect = image ? GetRectForImage(*image, DOWNSCALE_FACTOR) : Engine::Rect{};
    return CropTexture2DToImageSprite(texture, rect);
}

// Converts the view's anchors and offsets to picture pixels, taking anchors as fractions of the
// screen. With a 1920 wide screen, factor 4, a left anchor of 0.25 and an offset of 40, x is (480
// + 40) / 4 = 130.
Engine::Rect BlurManager::GetRectForImage(const Engine::UI::Image& image, int downscaleFactor)
{
    auto rect = std::dynamic_pointer_cast<Engine::RectTransform>(image.Transform());
    // Rejecting factors below 1 also keeps the divisions below away from zero.
    if (!rect || downscaleFactor < 1) return {};
    const float w = static_cast<float>(Engine::Rendering::Screen::Width());
    const float h = static_cast<float>(Engine::Rendering::Screen::Height());
    const float factor = static_cast<float>(downscaleFactor);
    const Engine::Vector2 anchorMin = rect->AnchorMin(), anchorMax = rect->AnchorMax();
    const Engine::Vector2 offsetMin = rect->OffsetMin(), size = rect->SizeDelta();
    return {(anchorMin.x * w + offsetMin.x) / factor, (anchorMin.y * h + offsetMin.y) / factor,
            ((anchorMax.x - anchorMin.x) * w + size.x) / factor, ((anchorMax.y - anchorMin.y) * h + size.y) / factor};
}

std::shared_ptr<Engine::Sprite> BlurManager::CropTexture2DToImageSprite(std::shared_ptr<Engine::Rendering::Texture2D> texture,
                                                                        Engine::Rect imageRect)
{
    // From the view's corner to the picture's far edges: the whole picture for a full-screen view,
    // the only kind the game has; a view elsewhere gets the part of the picture it covers from its
    // corner, kept inside the picture.
    const float width = static_cast<float>(texture->Width());
    const float height = static_cast<float>(texture->Height());
    // For a picture 480 wide, x = 130 leaves a width of 350, while x = -20 becomes 0 and keeps all
    // 480.
    const float x = std::clamp(imageRect.x, 0.0f, width);
    const float y = std::clamp(imageRect.y, 0.0f, height);
    // The texture is moved away here, so its size has to be read beforehand.
    return Engine::Sprite::Create(std::move(texture), {x, y, width - x, height - y}, {0.0f, 0.0f});
}

void BlurManager::Register(Engine::TypeBuilder<BlurManager> type)
{
    // Despite their constant-like names, these are fields that data can set.
    type.Field("DOWNSCALE_FACTOR", &BlurManager::DOWNSCALE_FACTOR)
        .Field("BLUR_RADIUS", &BlurManager::BLUR_RADIUS)
        .Field("BLUR_ITERATIONS", &BlurManager::BLUR_ITERATIONS);
}

static const Engine::TypeRegistration<BlurManager> s_blurManager{"BlurManager"};
static const Engine::TypeRegistration<BlurForImageUIView> s_blurView{"BlurForImageUIView"};
