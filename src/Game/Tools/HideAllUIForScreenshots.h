#pragma once

#include <memory>
#include <vector>

#include "Engine/Core/Component.h"
#include "Engine/Math/Color.h"
#include "Engine/UI/Image.h"
#include "Engine/UI/Text.h"

// Makes every UI image and label transparent for a clean screenshot, and back. The UI is recorded
// on first use with its colours; later objects are not touched and the colours are never
// refreshed, so a second Hide gives each recorded graphic its first colour back.
class HideAllUIForScreenshots : public Engine::Component {
public:
    struct ImageAndColor {
        std::weak_ptr<Engine::UI::Image> Image;
        Engine::Color Color;
    };
    struct RichTextAndColor {
        std::weak_ptr<Engine::UI::Text> Text;
        Engine::Color Color;
    };
    struct TextAndColor {
        std::weak_ptr<Engine::UI::Text> Text;
        Engine::Color Color;
    };

    void Hide();

    bool IsHidden() const noexcept { return _isHide; }

private:
    void Record();

    std::vector<ImageAndColor> _images;
    std::vector<RichTextAndColor> _richTexts;
    std::vector<TextAndColor> _texts;
    bool _isHide = false;
};
