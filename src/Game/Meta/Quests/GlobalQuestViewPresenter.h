#pragma once

#include <memory>
#include <utility>
#include <vector>

#include "Engine/Core/Component.h"
#include "Engine/Core/RectTransform.h"
#include "Engine/Data/ObjectTemplate.h"
#include "Engine/Data/TypeBuilderFwd.h"
#include "Game/Meta/Quests/GlobalQuestView.h"
#include "Game/Meta/Quests/LocationQuestsView.h"
#include "Game/Meta/Quests/QuestTabState.h"
#include "Game/Meta/Quests/QuestTabsView.h"
#include "Modules/BaseUI/BaseButton.h"
#include "Modules/BaseUI/BaseUIView.h"

namespace Game::Gameplay {
class UIService;
} // namespace Game::Gameplay

namespace Game::Meta {

class CategoryNoteViewPresenter;
class GlobalQuest;
class GlobalQuestController;
class GlobalQuestManager;
class SubQuest;

// The quest journal: started and completed global quests with their reached sub-quests, the
// selected one's steps on the right, tracking of one started quest, and the notes tab. The game
// is paused and the other screens are hidden while it is open; it reopens on the last tab.
class GlobalQuestViewPresenter : public Engine::Component {
public:
    using Entry = std::pair<std::shared_ptr<GlobalQuest>, std::shared_ptr<GlobalQuestView>>;

    GlobalQuestViewPresenter();
    ~GlobalQuestViewPresenter() override;

    std::shared_ptr<Engine::RectTransform> QuestsContainer() const { return _globalQuestsContainer.lock(); }
    // Registered views in the order they were made.
    const std::vector<Entry>& QuestViews() const noexcept { return _questViews; }
    QuestTabState TabState() const noexcept { return _questTabState; }
    std::shared_ptr<GlobalQuestView> SelectedGlobalQuestView() const { return _selectedGlobalQuestView.lock(); }
    std::shared_ptr<SubQuestView> SelectedSubQuestView() const { return _selectedSubQuestView.lock(); }
    std::shared_ptr<GlobalQuest> TrackedGlobalQuest() const { return _trackedGlobalQuest.lock(); }
    const std::shared_ptr<Meta::CategoryNoteViewPresenter>& CategoryNoteViewPresenter() const noexcept { return _categoryNoteViewPresenter; }

    void OnOpenButtonClicked();
    void OnCloseButtonClicked();
    void OnTrackButtonClicked();
    void OnQuestStateSelected(QuestTabState state);

    void OnQuestStarted(std::shared_ptr<GlobalQuest> quest);
    void OnQuestCompleted(std::shared_ptr<GlobalQuest> quest);
    void OnSubQuestStarted(std::shared_ptr<SubQuest> quest);
    void OnSubQuestCompleted(std::shared_ptr<SubQuest> quest);

    void CreateView(const std::shared_ptr<GlobalQuest>& quest);
    void ClearViews();
    void SelectFirstStartedQuest();
    void OnGlobalQuestViewClicked(std::shared_ptr<GlobalQuestView> view);
    void SelectGlobalQuestView(const std::shared_ptr<GlobalQuestView>& view);
    void UnselectGlobalQuestView();
    void OnSubViewClicked(std::shared_ptr<SubQuestView> view);
    void SelectSubQuestView(const std::shared_ptr<SubQuestView>& view);
    void UnselectSubQuesView();
    void SelectSubQuest(const std::shared_ptr<SubQuest>& subQuest);
    void TrackGlobalQuest(const std::shared_ptr<GlobalQuestView>& view);
    // The quest of a registered view, else null.
    std::shared_ptr<GlobalQuest> GetGlobalQuest(const std::shared_ptr<GlobalQuestView>& view) const;
    void UpdateLayout();
    void ClearLocationQuests();
    void HideNotes();
    void ShowNotes();
    void Activate();
    void Deactivate();

    struct Parts {
        std::shared_ptr<GlobalQuestController> QuestController;
        std::shared_ptr<Engine::RectTransform> GlobalQuestsContainer;
        std::shared_ptr<Engine::ObjectTemplate> QuestViewTemplate;
        std::shared_ptr<Meta::LocationQuestsView> LocationQuestsView;
        std::shared_ptr<Meta::QuestTabsView> QuestTabsView;
        std::shared_ptr<Modules::BaseUI::BaseUIView> GlobalQuestView;
        std::shared_ptr<Modules::BaseUI::BaseButton> OpenButton, CloseButton, TrackButton;
        std::shared_ptr<Meta::CategoryNoteViewPresenter> CategoryNoteViewPresenter;
    };
    // Wiring done in code instead of the scene data; before the object wakes.
    void Wire(const Parts& parts);

    static void Register(Engine::TypeBuilder<GlobalQuestViewPresenter> type);

protected:
    void Awake() override;
    void Start() override;

private:
    std::shared_ptr<GlobalQuestManager> Manager() const;
    std::shared_ptr<GlobalQuestView> FindView(const std::shared_ptr<GlobalQuest>& quest) const;
    // Back to the pool and out of the register, its handlers and rows gone with it.
    void ReturnView(const std::shared_ptr<GlobalQuest>& quest);
    void SetTrackButtonShown(bool shown);
    void SetCampNavigationShown(bool shown);

    std::weak_ptr<GlobalQuestController> _questController;
    std::weak_ptr<Engine::RectTransform> _globalQuestsContainer;
    std::shared_ptr<Engine::ObjectTemplate> _questViewTemplate;
    std::weak_ptr<Meta::LocationQuestsView> _locationQuestsView;
    std::weak_ptr<Meta::QuestTabsView> _questTabsView;
    std::weak_ptr<Modules::BaseUI::BaseUIView> _globalQuestView;
    std::weak_ptr<Modules::BaseUI::BaseButton> _openButton;
    std::weak_ptr<Modules::BaseUI::BaseButton> _closeButton;
    std::weak_ptr<Modules::BaseUI::BaseButton> _trackButton;
    std::shared_ptr<Meta::CategoryNoteViewPresenter> _categoryNoteViewPresenter;
    std::weak_ptr<GlobalQuestView> _selectedGlobalQuestView;
    std::weak_ptr<SubQuestView> _selectedSubQuestView;
    std::weak_ptr<GlobalQuest> _trackedGlobalQuest;
    std::weak_ptr<Gameplay::UIService> _uiService;
    std::vector<Entry> _questViews;
    QuestTabState _questTabState = QuestTabState::Started;
    // What Awake and Activate subscribed to, so the undo reaches exactly those.
    std::weak_ptr<Modules::BaseUI::BaseButton> _boundOpen, _boundClose, _boundTrack;
    std::weak_ptr<GlobalQuestManager> _boundManager;
    std::weak_ptr<Meta::QuestTabsView> _boundTabs;
};

} // namespace Game::Meta
