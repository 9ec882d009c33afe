#pragma once

#include <memory>

#include "Engine/UI/Image.h"
#include "Modules/BaseUI/BaseUIView.h"

namespace Modules::BaseUI {

// A backdrop image faded in to its maximum alpha on show and out to 0 on hide, in real time.
// Hiding only fades: the object stays active and OnHide is not raised. Fades are not stopped by
// later ones; each acts on the alpha until it ends.
class ImageFadeUIView : public BaseUIView {
public:
    std::shared_ptr<Engine::UI::Image> Image() const;
    void SetImage(const std::shared_ptr<Engine::UI::Image>& image) { _image = image; }

    void Show() override;
    void Hide() override;

    static void Register(Engine::TypeBuilder<ImageFadeUIView> type);

private:
    std::weak_ptr<Engine::UI::Image> _image;
    float _showDuration = 1.0f;
    float _hideDuration = 0.5f;
    float _maxAlpha = 0.8f;
};

} // namespace Modules::BaseUI
