/*
 * Declares a journal tab that ties one toggle to one quest state, so that listeners receive the
 * state and need not know the toggle.
 */
#pragma once

#include <memory>

#include "Engine/Core/Signal.h"
#include "Engine/Data/TypeBuilderFwd.h"
#include "Engine/UI/Toggle.h"
#include "Game/Meta/Quests/QuestTabState.h"
#include "Modules/BaseUI/TextView/TextBaseUIView.h"

namespace Game::Meta {

// One tab of the quest journal: its toggle switched on raises OnSelected with the tab's state.
class QuestTabView : public Modules::BaseUI::TextView::TextBaseUIView {
public:
    Engine::Signal<QuestTabState> OnSelected;

    QuestTabState State() const noexcept { return _state; }
    bool IsSelected() const;

    // Only stores the reference; it does not touch _listened or any subscription.
    void SetToggle(const std::shared_ptr<Engine::UI::Toggle>& toggle) { _toggle = toggle; }
    void SetState(QuestTabState state) noexcept { _state = state; }

    static void Register(Engine::TypeBuilder<QuestTabView> type);

protected:
    void Start() override;
    void OnEnable() override;
    void OnDisable() override;

private:
    void OnToggleChanged(bool isOn);

    std::weak_ptr<Engine::UI::Toggle> _toggle;
    std::weak_ptr<Engine::UI::Toggle> _listened;
    // A tab whose data sets no state stands for the started quests.
    QuestTabState _state = QuestTabState::Started;
};

} // namespace Game::Meta
