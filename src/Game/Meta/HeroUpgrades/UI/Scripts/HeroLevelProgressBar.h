#pragma once

#include <memory>

#include "Engine/Data/TypeBuilderFwd.h"
#include "Engine/UI/Image.h"
#include "Engine/UI/Text.h"
#include "Modules/BaseUI/BaseUIView.h"

namespace Game::Meta::HeroUpgrades {

// A hero's level, experience and the price of the next level, with the bar filled by their ratio.
class HeroLevelProgressBar : public Modules::BaseUI::BaseUIView {
public:
    void SetupLevelData(int level, float exp, float nextPrice);

    static void Register(Engine::TypeBuilder<HeroLevelProgressBar> type);

private:
    std::weak_ptr<Engine::UI::Text> _levelText;
    std::weak_ptr<Engine::UI::Text> _expText;
    std::weak_ptr<Engine::UI::Text> _nextPriceText;
    std::weak_ptr<Engine::UI::Image> _fillAmount;
};

} // namespace Game::Meta::HeroUpgrades
