#pragma once

#include <memory>
#include <string>

#include "Engine/Data/TypeBuilderFwd.h"
#include "Engine/UI/Text.h"
#include "Modules/BaseUI/BaseUIView.h"

namespace Modules::BaseUI::TextView {

// A stat row with its value now and, when it changes, its next value.
class UpgradeHeroStatUIView : public BaseUIView {
public:
    // Equal values hide the improvement part and leave the next-value text as it was.
    virtual void SetStatData(const std::string& statName, float statValue, float nextLevelValue);

    static void Register(Engine::TypeBuilder<UpgradeHeroStatUIView> type);

private:
    std::weak_ptr<Engine::UI::Text> _statName;
    std::weak_ptr<Engine::UI::Text> _statValue;
    std::weak_ptr<BaseUIView> _improvementsView;
    std::weak_ptr<Engine::UI::Text> _nextLevelStatValue;
};

} // namespace Modules::BaseUI::TextView
