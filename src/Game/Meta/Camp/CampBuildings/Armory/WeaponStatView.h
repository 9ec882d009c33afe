#pragma once

#include <memory>
#include <string>

#include "Engine/Data/TypeBuilderFwd.h"
#include "Engine/UI/Text.h"
#include "Modules/BaseUI/ProgressBars/BaseProgressBar.h"
#include "Modules/BaseUI/TextView/TextBaseUIView.h"

namespace Game::Meta {

// A row of the armory's weapon panel: the stat name (the view's text), its value and a bar.
class WeaponStatView : public Modules::BaseUI::TextView::TextBaseUIView {
public:
    void SetValue(const std::string& text);
    void SetProgressShowState(bool isShow);
    void SetProgress(float progress);

    std::shared_ptr<Engine::UI::Text> ValueText() const { return _valueText.lock(); }
    std::shared_ptr<Modules::BaseUI::BaseProgressBar> ProgressBar() const { return _progressBar.lock(); }

    static void Register(Engine::TypeBuilder<WeaponStatView> type);

private:
    std::weak_ptr<Engine::UI::Text> _valueText;
    std::weak_ptr<Modules::BaseUI::BaseProgressBar> _progressBar;
};

} // namespace Game::Meta
