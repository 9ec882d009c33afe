#pragma once

#include <memory>
#include <string>

#include "Engine/UI/Text.h"
#include "Modules/BaseUI/ProgressBars/BaseProgressBar.h"

namespace Modules::BaseUI {

// A ring whose only changing part is its text; SetProgress does nothing.
class CircleProgressBar : public BaseProgressBar {
public:
    void SetProgress(float progress) override;
    // Sets the text element when one is wired.
    void SetText(const std::string& text);

    void SetProgressTextElement(const std::shared_ptr<Engine::UI::Text>& text) { _progressText = text; }

    static void Register(Engine::TypeBuilder<CircleProgressBar> type);

private:
    std::weak_ptr<Engine::UI::Text> _progressText;
};

} // namespace Modules::BaseUI
