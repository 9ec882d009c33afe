/*
 * Adds a second, separately wired text element to the text view, so the title and the inherited
 * text are set by separate calls.
 */
#pragma once

#include <memory>
#include <string>

#include "Engine/UI/Text.h"
#include "Modules/BaseUI/TextView/TextBaseUIView.h"

namespace Modules::BaseUI::TextView {

// A text view with a title.
class TitleBaseUIView : public TextBaseUIView {
public:
    virtual void SetTitleText(const std::string& text);

    void SetTitleTextElement(const std::shared_ptr<Engine::UI::Text>& text) { _titleText = text; }

    static void Register(Engine::TypeBuilder<TitleBaseUIView> type);

private:
    std::weak_ptr<Engine::UI::Text> _titleText;
};

} // namespace Modules::BaseUI::TextView
