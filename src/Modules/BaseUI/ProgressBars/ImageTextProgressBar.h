/*
 * Adds a caption to the filled image; fill and caption are set by separate calls, and neither
 * updates the other.
 */
#pragma once

#include <memory>
#include <string>

#include "Engine/UI/Text.h"
#include "Modules/BaseUI/ProgressBars/ImageProgressBar.h"

namespace Modules::BaseUI {

// A filled image with a caption.
class ImageTextProgressBar : public ImageProgressBar {
public:
    void SetProgressText(const std::string& text);

    void SetProgressTextElement(const std::shared_ptr<Engine::UI::Text>& text) { _progressText = text; }

    static void Register(Engine::TypeBuilder<ImageTextProgressBar> type);

private:
    // Separate from the inherited progress image, and not owned.
    std::weak_ptr<Engine::UI::Text> _progressText;
};

} // namespace Modules::BaseUI
