#pragma once

#include <memory>
#include <string>
#include <vector>

#include "Engine/Core/Transform.h"
#include "Engine/Data/ObjectTemplate.h"
#include "Engine/Data/TypeBuilderFwd.h"
#include "Modules/BaseUI/BaseUIView.h"
#include "Modules/BaseUI/StatUIView.h"

namespace Game::Meta::HeroUpgrades {

// A list of stat rows (name and value); rows come from the pool and go back to it.
class HeroStatsView : public Modules::BaseUI::BaseUIView {
public:
    // The value is written in its shortest form ("100", "3.5").
    void AddStats(const std::string& statName, float statValue);
    void ClearStats();

    const std::vector<std::shared_ptr<Modules::BaseUI::StatUIView>>& Rows() const noexcept { return _statsView; }

    static void Register(Engine::TypeBuilder<HeroStatsView> type);

private:
    std::weak_ptr<Engine::Transform> _container;
    std::shared_ptr<Engine::ObjectTemplate> _statsViewTemplate;
    std::vector<std::shared_ptr<Modules::BaseUI::StatUIView>> _statsView;
};

} // namespace Game::Meta::HeroUpgrades
