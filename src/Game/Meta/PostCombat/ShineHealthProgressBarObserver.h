#pragma once

#include <memory>

#include "Engine/Core/Component.h"
#include "Engine/Data/TypeBuilderFwd.h"
#include "Modules/BaseUI/ProgressBars/ProgressBar.h"

namespace Game::Meta {

// Draws the bar's fill only from a small value on, so an empty bar shows no sliver.
class ShineHealthProgressBarObserver : public Engine::Component {
public:
    void SetProgressBar(const std::shared_ptr<Modules::BaseUI::ProgressBar>& bar) { _progressBar = bar; }

    static void Register(Engine::TypeBuilder<ShineHealthProgressBarObserver> type);

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    void OnValueChanged(float value);

    std::weak_ptr<Modules::BaseUI::ProgressBar> _progressBar;
    std::weak_ptr<Modules::BaseUI::ProgressBar> _listened;
    float _disabledValue = 0.001f;
};

} // namespace Game::Meta
