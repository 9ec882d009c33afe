#pragma once

#include <memory>

#include "Engine/Data/TypeBuilder.h"
#include "Game/Gameplay/Enemy/Content/Manticore/Scripts/PatternSelectionDictionary.h"
#include "Plugins/Corvel/Elements/Events/Event.h"
#include "Plugins/Corvel/Entities/Installers/IEntityInstaller.h"

namespace Game::Gameplay {

// The boss's pattern choice: the select function (a random pattern that may still run, -1 when
// none), the commit event that counts runs in a row, the last index (-1) and the completed flag
// (true). Data: "patternSelectAction", "patternCondition".
class PatternSelectionInstaller final : public virtual Corvel::Entities::IEntityInstaller {
public:
    void Install(Corvel::Entities::IEntity& entity) override;

    // A pattern that may still run, drawn uniformly; -1 when none may.
    int Select() const;
    const std::shared_ptr<PatternSelectionDictionary>& Patterns() const noexcept { return _patternCondition; }

    static void Register(Engine::TypeBuilder<PatternSelectionInstaller> type) {
        type.Field("patternSelectAction", &PatternSelectionInstaller::_patternSelectAction)
            .Field("patternCondition", &PatternSelectionInstaller::_patternCondition);
    }

private:
    void OnPatternSelected(int index);

    std::shared_ptr<Corvel::Elements::Event<int>> _patternSelectAction = std::make_shared<Corvel::Elements::Event<int>>();
    std::shared_ptr<PatternSelectionDictionary> _patternCondition = std::make_shared<PatternSelectionDictionary>();
};

} // namespace Game::Gameplay
