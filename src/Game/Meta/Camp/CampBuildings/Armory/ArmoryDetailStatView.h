#pragma once

#include <memory>
#include <string>

#include "Engine/Data/TypeBuilderFwd.h"
#include "Engine/UI/Text.h"
#include "Modules/BaseUI/TextView/TextBaseUIView.h"

namespace Game::Meta {

// A stat line: its name (the view's text) and its value.
class ArmoryDetailStatView : public Modules::BaseUI::TextView::TextBaseUIView {
public:
    void SetValue(const std::string& text);
    std::shared_ptr<Engine::UI::Text> ValueText() const { return _valueText.lock(); }
    void SetValueText(const std::shared_ptr<Engine::UI::Text>& text) { _valueText = text; }

    static void Register(Engine::TypeBuilder<ArmoryDetailStatView> type);

private:
    std::weak_ptr<Engine::UI::Text> _valueText;
};

} // namespace Game::Meta
