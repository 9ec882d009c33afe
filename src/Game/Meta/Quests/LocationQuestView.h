/*
 * Ties one row of the journal's step list to the quest it shows and passes the quest's done state
 * on to a pair of marks.
 */
#pragma once

#include <memory>

#include "Engine/Data/TypeBuilderFwd.h"
#include "Game/Meta/Quests/QuestCompleteComponent.h"
#include "Modules/BaseUI/TextView/TextBaseUIView.h"

namespace Game::Meta {

class LocationQuest;

// A row of one step of the sub-quest shown on the journal's right.
class LocationQuestView : public Modules::BaseUI::TextView::TextBaseUIView {
public:
    std::shared_ptr<Meta::LocationQuest> LocationQuest() const { return _locationQuest.lock(); }

    void Construct(const std::shared_ptr<Meta::LocationQuest>& locationQuest) { _locationQuest = locationQuest; }
    void SetComplete(bool isComplete) const { _questCompleteComponent.SetComplete(isComplete); }

    void SetQuestCompleteComponent(QuestCompleteComponent component) { _questCompleteComponent = std::move(component); }

    static void Register(Engine::TypeBuilder<LocationQuestView> type);

private:
    // Weak, so a row does not keep its quest alive; LocationQuest() returns null before Construct
    // and once the quest is gone.
    std::weak_ptr<Meta::LocationQuest> _locationQuest;
    QuestCompleteComponent _questCompleteComponent;
};

} // namespace Game::Meta
