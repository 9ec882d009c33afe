/*
 * Implements the text writes for a view with one text and for a derived view that adds a title.
 * Each string goes to its own wired element, so setting one leaves the other reference untouched.
 */
#include "Engine/Data/TypeRegistration.h"
#include "Modules/BaseUI/TextView/TextBaseUIView.h"
#include "Modules/BaseUI/TextView/TitleBaseUIView.h"
#include "Modules/BaseUI/Wired.h"

namespace Modules::BaseUI::TextView {

// A missing element is no error here: the caller gets null and must check, while the two setters
// throw.
std::shared_ptr<Engine::UI::Text> TextBaseUIView::Text() const { return AliveOrNull(_text); }

void TextBaseUIView::SetText(const std::string& text) { Wired(_text, "text")->SetText(text); }

void TextBaseUIView::Register(Engine::TypeBuilder<TextBaseUIView> type) {
    type.Base<BaseUIView>().Field("text", &TextBaseUIView::_text);
}

void TitleBaseUIView::SetTitleText(const std::string& text) { Wired(_titleText, "titleText")->SetText(text); }

void TitleBaseUIView::Register(Engine::TypeBuilder<TitleBaseUIView> type) {
    type.Base<TextBaseUIView>().Field("titleText", &TitleBaseUIView::_titleText);
}

static const Engine::TypeRegistration<TextBaseUIView> s_text{"Modules::BaseUI::TextView::TextBaseUIView"};
static const Engine::TypeRegistration<TitleBaseUIView> s_title{"Modules::BaseUI::TextView::TitleBaseUIView"};

} // namespace Modules::BaseUI::TextView
