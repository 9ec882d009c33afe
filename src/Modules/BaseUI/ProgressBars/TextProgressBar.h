/*
 * Adds a caption to the slider bar; the text is set by its own call and does not follow the
 * slider's value.
 */
#pragma once

#include <memory>
#include <string>

#include "Engine/UI/Text.h"
#include "Modules/BaseUI/ProgressBars/ProgressBar.h"

namespace Modules::BaseUI {

// A slider bar with a caption.
class TextProgressBar : public ProgressBar {
public:
    void SetText(const std::string& text);

    void SetProgressTextElement(const std::shared_ptr<Engine::UI::Text>& text) { _progressText = text; }

    static void Register(Engine::TypeBuilder<TextProgressBar> type);

private:
    // Weak, so the bar does not keep the text alive.
    std::weak_ptr<Engine::UI::Text> _progressText;
};

} // namespace Modules::BaseUI
