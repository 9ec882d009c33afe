#pragma once

#include <memory>
#include <vector>

#include "Engine/Core/Component.h"
#include "Engine/Core/SceneSingleton.h"
#include "Engine/Data/TypeBuilderFwd.h"
#include "Engine/Math/Rect.h"
#include "Engine/Rendering/Sprite.h"
#include "Engine/Rendering/Texture2D.h"
#include "Engine/UI/Image.h"

class BlurForImageUIView;

// Serves the blur requests of its views late in each frame: one small blurred picture of the main
// camera's view per frame with requests, cropped for each view that asked.
class BlurManager : public Engine::Component {
public:
    // The last created manager.
    static std::shared_ptr<BlurManager> Instance() { return Engine::SceneSingleton<BlurManager>::Get(); }

    int DOWNSCALE_FACTOR = 10;
    int BLUR_RADIUS = 2;
    int BLUR_ITERATIONS = 2;

    // No duplicate test: a view added twice is served twice.
    void AddBlurImage(const std::shared_ptr<BlurForImageUIView>& view);
    // Removes its first occurrence.
    void RemoveBlurImage(const BlurForImageUIView* view);
    std::size_t BlurImageCount() const noexcept { return _blurImages.size(); }

    void SetupBlur();

    static Engine::Rect GetRectForImage(const Engine::UI::Image& image, int downscaleFactor);
    static std::shared_ptr<Engine::Sprite> CropTexture2DToImageSprite(std::shared_ptr<Engine::Rendering::Texture2D> texture,
                                                                      Engine::Rect imageRect);

    static void Register(Engine::TypeBuilder<BlurManager> type);

protected:
    void Awake() override { Engine::SceneSingleton<BlurManager>::Register(std::static_pointer_cast<BlurManager>(shared_from_this())); }
    void LateUpdate() override { SetupBlur(); }

private:
    std::shared_ptr<Engine::Sprite> GetBlurSpriteForImage(const BlurForImageUIView& view,
                                                          const std::shared_ptr<Engine::Rendering::Texture2D>& texture) const;

    std::vector<std::weak_ptr<BlurForImageUIView>> _blurImages;
};
