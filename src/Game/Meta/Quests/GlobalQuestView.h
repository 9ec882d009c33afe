#pragma once

#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "Engine/Core/GameObject.h"
#include "Engine/Core/Signal.h"
#include "Engine/Core/Transform.h"
#include "Engine/Data/ObjectTemplate.h"
#include "Engine/Data/TypeBuilderFwd.h"
#include "Engine/UI/Text.h"
#include "Game/Meta/Quests/QuestCompleteComponent.h"
#include "Game/Meta/Quests/SubQuestView.h"
#include "Modules/BaseUI/Selectable/SelectableComponent.h"
#include "Modules/BaseUI/SimpleButton.h"

namespace Game::Meta {

class SubQuest;

// A journal entry of one global quest: its name, marks, and the rows of its sub-quests, which
// show only while the entry is selected and only for sub-quests already reached.
class GlobalQuestView : public Modules::BaseUI::SimpleButton {
public:
    using Row = std::pair<std::shared_ptr<Meta::SubQuest>, std::shared_ptr<SubQuestView>>;

    Engine::Signal<std::shared_ptr<GlobalQuestView>> OnViewClicked;
    Engine::Signal<std::shared_ptr<SubQuestView>> OnSubViewClicked;

    ~GlobalQuestView() override;

    // In the order added.
    const std::vector<Row>& SubQuestViews() const noexcept { return _subQuestViews; }
    std::shared_ptr<SubQuestView> FindView(const std::shared_ptr<Meta::SubQuest>& subQuest) const;

    void SetName(const std::string& text);
    void SetComplete(bool isComplete) const { _questCompleteComponent.SetComplete(isComplete); }
    void Select();
    void Unselect();
    void SetTracking(bool isTracking);
    // A row for the sub-quest, unless it has one.
    void AddView(const std::shared_ptr<Meta::SubQuest>& subQuest);
    // A click of that row from code.
    void ClickSubQuestView(const std::shared_ptr<Meta::SubQuest>& subQuest);
    // Every row back to the pool.
    void Clear();
    void ActivateView(const std::shared_ptr<Meta::SubQuest>& subQuest);
    void DeactivateView(const std::shared_ptr<Meta::SubQuest>& subQuest);
    void SetCompleteSubQuest(const std::shared_ptr<Meta::SubQuest>& subQuest, bool isComplete);

    struct Parts {
        std::shared_ptr<Engine::UI::Text> TitleText;
        Meta::QuestCompleteComponent CompleteMarks;
        std::shared_ptr<Engine::GameObject> TrackView;
        std::shared_ptr<Modules::BaseUI::Selectable::SelectableComponent> SelectableComponent;
        std::shared_ptr<Engine::Transform> Container;
        std::shared_ptr<Engine::ObjectTemplate> SubQuestViewTemplate;
    };
    void Wire(const Parts& parts);

    static void Register(Engine::TypeBuilder<GlobalQuestView> type);

protected:
    void OnButtonClick() override;

private:
    void OnSubQuestViewClicked(std::shared_ptr<SubQuestView> view) { OnSubViewClicked.Invoke(std::move(view)); }
    void SetRowShown(const std::shared_ptr<Meta::SubQuest>& subQuest, bool shown);

    std::weak_ptr<Engine::UI::Text> _titleText;
    QuestCompleteComponent _questCompleteComponent;
    std::weak_ptr<Engine::GameObject> _trackView;
    std::weak_ptr<Modules::BaseUI::Selectable::SelectableComponent> _selectableComponent;
    std::weak_ptr<Engine::Transform> _container;
    std::shared_ptr<Engine::ObjectTemplate> _subQuestViewTemplate;
    std::vector<Row> _subQuestViews;
};

} // namespace Game::Meta
