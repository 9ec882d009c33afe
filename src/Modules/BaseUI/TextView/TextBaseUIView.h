/*
 * Wraps one weakly held text element, which callers can fetch as a pointer or give a new string.
 */
#pragma once

#include <memory>
#include <string>

#include "Engine/UI/Text.h"
#include "Modules/BaseUI/BaseUIView.h"

namespace Modules::BaseUI::TextView {

// A view around one text element.
class TextBaseUIView : public BaseUIView {
public:
    // The text element.
    std::shared_ptr<Engine::UI::Text> Text() const;
    virtual void SetText(const std::string& text);

    void SetTextElement(const std::shared_ptr<Engine::UI::Text>& text) { _text = text; }

    static void Register(Engine::TypeBuilder<TextBaseUIView> type);

private:
    // Weak, so the view does not keep the element alive.
    std::weak_ptr<Engine::UI::Text> _text;
};

} // namespace Modules::BaseUI::TextView
