/*
 * Adds one weakly held text element to a simple button, whose click and activation handling it
 * inherits, and lets the caption be set as a string.
 */
#pragma once

#include <memory>
#include <string>

#include "Engine/UI/Text.h"
#include "Modules/BaseUI/SimpleButton.h"

namespace Modules::BaseUI {

// A button with a caption.
class SimpleTextButton : public SimpleButton {
public:
    void SetText(const std::string& text);

    void SetTextElement(const std::shared_ptr<Engine::UI::Text>& text) { _text = text; }

    static void Register(Engine::TypeBuilder<SimpleTextButton> type);

private:
    std::weak_ptr<Engine::UI::Text> _text;
};

} // namespace Modules::BaseUI
