#pragma once

#include <memory>
#include <vector>

#include "Engine/Core/Signal.h"
#include "Engine/Data/TypeBuilderFwd.h"
#include "Game/Meta/Quests/QuestTabState.h"
#include "Game/Meta/Quests/QuestTabView.h"
#include "Modules/BaseUI/BaseUIView.h"

namespace Game::Meta {

// The journal's tab bar: passes on its tabs' selections while enabled.
class QuestTabsView : public Modules::BaseUI::BaseUIView {
public:
    Engine::Signal<QuestTabState> OnQuestStateSelected;

    // The state of the first tab whose toggle is on; Started when none is.
    QuestTabState GetSelectedType() const;

    void SetTabs(std::vector<std::weak_ptr<QuestTabView>> tabs) { _questTabViews = std::move(tabs); }

    static void Register(Engine::TypeBuilder<QuestTabsView> type);

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    void OnTabSelected(QuestTabState state) { OnQuestStateSelected.Invoke(state); }

    std::vector<std::weak_ptr<QuestTabView>> _questTabViews;
    std::vector<std::weak_ptr<QuestTabView>> _listened;
};

} // namespace Game::Meta
