#pragma once

#include <memory>

#include "Engine/Data/TypeBuilderFwd.h"
#include "Engine/Rendering/Sprite.h"
#include "Modules/BaseUI/ImageFadeUIView.h"

// A full-screen image that shows a blurred picture of the game behind a popup. Showing it asks for
// a blur; with update set it asks again every frame after each delivery (a live blur).
class BlurForImageUIView : public Modules::BaseUI::ImageFadeUIView {
public:
    void Show() override;
    void RequestBlur() noexcept { _isRequestBlur = true; }
    bool IsRequestBlur() const noexcept { return _isRequestBlur; }
    void SetBlur(const std::shared_ptr<Engine::Sprite>& bluredSprite);
    void SetUpdate(bool update) noexcept { _update = update; }

    static void Register(Engine::TypeBuilder<BlurForImageUIView> type);

protected:
    void Start() override;
    void OnDestroy() override;

private:
    bool _update = false;
    bool _isRequestBlur = false;
};
