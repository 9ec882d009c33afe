#pragma once

#include <memory>
#include <string>

#include "Engine/Data/TypeBuilderFwd.h"
#include "Engine/UI/Text.h"
#include "Game/Gameplay/Player/Weapon/DetailStatInfo.h"
#include "Modules/BaseUI/BaseUIView.h"

namespace Game::Meta {

// A stat row of the upgrade window: name, value and the change the next level brings.
class ArmoryUpgradeStatView : public Modules::BaseUI::BaseUIView {
public:
    void Construct(const std::string& statName, const Gameplay::DetailStatInfo& info, float statNextLevelValue);
    // The change text ("" when the next value is approximately the same).
    static std::string UpgradeText(const Gameplay::DetailStatInfo& info, float next);

    std::shared_ptr<Engine::UI::Text> StatName() const { return _statName.lock(); }
    std::shared_ptr<Engine::UI::Text> StatValue() const { return _statValue.lock(); }
    std::shared_ptr<Engine::UI::Text> StatUpgrade() const { return _statUpgrade.lock(); }

    static void Register(Engine::TypeBuilder<ArmoryUpgradeStatView> type);

private:
    std::weak_ptr<Engine::UI::Text> _statName;
    std::weak_ptr<Engine::UI::Text> _statValue;
    std::weak_ptr<Engine::UI::Text> _statUpgrade;
};

} // namespace Game::Meta
