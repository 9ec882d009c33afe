/*
 * Declares the journal row that shows one sub-quest and reports clicks by passing itself to its
 * listeners. The row only refers to the sub-quest, so what it displays is set from outside through
 * its setters.
 */
#pragma once

#include <memory>
#include <string>

#include "Engine/Core/Signal.h"
#include "Engine/Data/TypeBuilderFwd.h"
#include "Engine/UI/Text.h"
#include "Game/Meta/Quests/QuestCompleteComponent.h"
#include "Modules/BaseUI/Selectable/SelectableComponent.h"
#include "Modules/BaseUI/SimpleTextButton.h"

namespace Game::Meta {

class SubQuest;

// A journal row of one reached sub-quest under its global quest's name.
class SubQuestView : public Modules::BaseUI::SimpleTextButton {
public:
    Engine::Signal<std::shared_ptr<SubQuestView>> OnSubQuestViewClicked;

    // Null once the sub-quest is gone. The method hides the class name inside this scope, hence
    // the spelling Meta::SubQuest.
    std::shared_ptr<Meta::SubQuest> SubQuest() const { return _subQuest.lock(); }

    void SetLocationText(const std::string& text);
    // Stores the reference only; the texts and the completion mark have their own setters.
    void Construct(const std::shared_ptr<Meta::SubQuest>& subQuest) { _subQuest = subQuest; }
    void SetComplete(bool isComplete) const { _questCompleteComponent.SetComplete(isComplete); }
    void Select();
    void Unselect();

    static void Register(Engine::TypeBuilder<SubQuestView> type);

protected:
    void Awake() override;

private:
    void OnClick();

    std::weak_ptr<Engine::UI::Text> _locationText;
    std::weak_ptr<Meta::SubQuest> _subQuest;
    std::weak_ptr<Modules::BaseUI::Selectable::SelectableComponent> _selectableComponent;
    QuestCompleteComponent _questCompleteComponent;
};

} // namespace Game::Meta
