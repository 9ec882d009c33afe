/*
 * Drives the quest journal: the presenter fills a list with pooled entries for the chosen tab, and
 * each entry carries one row per sub-quest. Clicks travel upwards, from row to entry to presenter,
 * which then has the right-hand view list the location quests of the chosen sub-quest. The
 * presenter listens to the quest manager, the tabs and the track button only between Activate and
 * Deactivate, so opening the journal rebuilds the list from scratch. Entries and rows go back to a
 * pool, so their event subscriptions have to be taken off by hand. References to scene objects are
 * mostly weak and are checked before use.
 */
#include <algorithm>

#include "Engine/Data/TypeRegistration.h"
#include "Engine/Localization/Localization.h"
#include "Engine/Pool/Pool.h"
#include "Engine/UI/LayoutRebuilder.h"
#include "Game/Codegen/Context/CampContextAPI.h"
#include "Game/Codegen/Context/GameContextAPI.h"
#include "Game/Codegen/Context/QuestsContextAPI.h"
#include "Game/Gameplay/Player/System/GameBootstrapper.h"
#include "Game/Gameplay/Player/UI/UIService.h"
#include "Game/Meta/Camp/CampContext.h"
#include "Game/Meta/Camp/CampNavigationView.h"
#include "Game/Meta/Inventory/UI/UIUseCases.h"
#include "Game/Meta/Notes/CategoryNoteViewPresenter.h"
#include "Game/Meta/Quests/GlobalQuest.h"
#include "Game/Meta/Quests/GlobalQuestController.h"
#include "Game/Meta/Quests/GlobalQuestManager.h"
#include "Game/Meta/Quests/GlobalQuestViewPresenter.h"
#include "Game/Meta/Quests/LocationQuest.h"
#include "Game/Meta/Quests/QuestSceneContext.h"
#include "Game/Meta/Quests/SubQuest.h"
#include "Game/UI/BlurForImageUIView.h"
#include "Game/Utils/P.h"
#include "Modules/BaseUI/Wired.h"

namespace Game::Meta {

using Corvel::Contexts::CampContextAPI;
using Corvel::Contexts::GameContextAPI;
using Modules::BaseUI::AliveOrNull;
using Modules::BaseUI::Wired;

static const Engine::TypeRegistration<QuestCompleteComponent> s_complete{"Game::Meta::QuestCompleteComponent"};
static const Engine::TypeRegistration<SubQuestView> s_subQuestView{"Game::Meta::SubQuestView"};
static const Engine::TypeRegistration<GlobalQuestView> s_globalQuestView{"Game::Meta::GlobalQuestView"};
static const Engine::TypeRegistration<LocationQuestView> s_locationQuestView{"Game::Meta::LocationQuestView"};
static const Engine::TypeRegistration<LocationQuestsView> s_locationQuestsView{"Game::Meta::LocationQuestsView"};
static const Engine::TypeRegistration<QuestTabView> s_tab{"Game::Meta::QuestTabView"};
static const Engine::TypeRegistration<QuestTabsView> s_tabs{"Game::Meta::QuestTabsView"};
static const Engine::TypeRegistration<GlobalQuestViewPresenter> s_presenter{"Game::Meta::GlobalQuestViewPresenter"};

namespace {
std::string Localized(const std::string& key) { return Engine::Localization::Instance().GetText(key); }

// A label that is unset or no longer alive is skipped, so a view can go without some of its texts.
void SetLabel(const std::weak_ptr<Engine::UI::Text>& field, const std::string& text) {
    if (const auto label = AliveOrNull(field)) label->SetText(text);
}

void SetShown(const std::shared_ptr<Modules::BaseUI::BaseUIView>& view, bool shown) {
    if (view) view->SetShowState(shown);
}

// Accepts null, which lets callers pass the result of a failed lookup straight in.
void SetObjectShown(const std::shared_ptr<Engine::Component>& component, bool shown) {
    if (component && component->GameObject()) component->GameObject()->SetActive(shown);
}
} // namespace

// --- the marks of a row

void QuestCompleteComponent::Register(Engine::TypeBuilder<QuestCompleteComponent> type) {
    type.Field("notCompleteObject", &QuestCompleteComponent::_notCompleteObject).Field("completeObject", &QuestCompleteComponent::_completeObject);
}

// The two marks are opposites and both are set on each call, so a row reused from the pool cannot
// keep the mark of its former quest. Either object may be absent.
void QuestCompleteComponent::SetComplete(bool isComplete) const {
    if (const auto object = AliveOrNull(_notCompleteObject)) object->SetActive(!isComplete);
    if (const auto object = AliveOrNull(_completeObject)) object->SetActive(isComplete);
}

// --- a sub-quest's row

void SubQuestView::Register(Engine::TypeBuilder<SubQuestView> type) {
    type.Base<Modules::BaseUI::SimpleTextButton>()
        .Field("locationText", &SubQuestView::_locationText)
        .Field("selectableComponent", &SubQuestView::_selectableComponent)
        .Field("questCompleteComponent", &SubQuestView::_questCompleteComponent);
}

void SubQuestView::Awake() {
    SimpleTextButton::Awake();
    // OnClicked is a member of this same object, so the bound pointer does not outlive its target
    // and needs no matching Unsubscribe.
    OnClicked.Subscribe(Engine::Action<>::Bind<&SubQuestView::OnClick>(this));
}

// The row sends itself along, so one handler can serve many rows and still tell which was clicked.
void SubQuestView::OnClick() { OnSubQuestViewClicked.Invoke(std::dynamic_pointer_cast<SubQuestView>(shared_from_this())); }

void SubQuestView::SetLocationText(const std::string& text) { SetLabel(_locationText, text); }

void SubQuestView::Select() {
    if (const auto selectable = AliveOrNull(_selectableComponent)) selectable->Select();
}

void SubQuestView::Unselect() {
    if (const auto selectable = AliveOrNull(_selectableComponent)) selectable->Unselect();
}

// --- a global quest's entry

void GlobalQuestView::Register(Engine::TypeBuilder<GlobalQuestView> type) {
    type.Base<Modules::BaseUI::SimpleButton>()
        .Field("titleText", &GlobalQuestView::_titleText)
        .Field("questCompleteComponent", &GlobalQuestView::_questCompleteComponent)
        .Field("trackView", &GlobalQuestView::_trackView)
        .Field("selectableComponent", &GlobalQuestView::_selectableComponent)
        .Field("container", &GlobalQuestView::_container)
        .Field("subQuestViewTemplate", &GlobalQuestView::_subQuestViewTemplate);
}

GlobalQuestView::~GlobalQuestView() {
    // Rows outlive the entry in the pool: none may call back into it.
    for (const auto& [quest, row] : _subQuestViews)
        row->OnSubQuestViewClicked.Unsubscribe(Engine::Action<std::shared_ptr<SubQuestView>>::Bind<&GlobalQuestView::OnSubQuestViewClicked>(this));
}

// Sets from code the same references that Register exposes as fields. Each one is overwritten, so
// a part left empty in parts clears the reference.
void GlobalQuestView::Wire(const Parts& parts) {
    _titleText = parts.TitleText;
    _questCompleteComponent = parts.CompleteMarks;
    _trackView = parts.TrackView;
    _selectableComponent = parts.SelectableComponent;
    _container = parts.Container;
    _subQuestViewTemplate = parts.SubQuestViewTemplate;
}

void GlobalQuestView::OnButtonClick() { OnViewClicked.Invoke(std::dynamic_pointer_cast<GlobalQuestView>(shared_from_this())); }

// Compares by pointer identity and returns null when there is no row. Since AddView refuses null,
// looking up a null sub-quest also gives null.
std::shared_ptr<SubQuestView> GlobalQuestView::FindView(const std::shared_ptr<Meta::SubQuest>& subQuest) const {
    for (const auto& [quest, row] : _subQuestViews)
        if (quest == subQuest) return row;
    return nullptr;
}

void GlobalQuestView::SetName(const std::string& text) { SetLabel(_titleText, text); }

// Opens the entry: rows of sub-quests that have begun appear, the others stay hidden. With states
// Completed, Started and NotStarted, the first two rows show.
void GlobalQuestView::Select() {
    if (const auto selectable = AliveOrNull(_selectableComponent)) selectable->Select();
    for (const auto& [quest, row] : _subQuestViews) SetObjectShown(row, quest->State() != QuestState::NotStarted);
}

// Folds the entry by hiding its rows without releasing them, so the next Select only has to switch
// them on again.
void GlobalQuestView::Unselect() {
    if (const auto selectable = AliveOrNull(_selectableComponent)) selectable->Unselect();
    for (const auto& [quest, row] : _subQuestViews) SetObjectShown(row, false);
}

void GlobalQuestView::SetTracking(bool isTracking) {
    if (const auto mark = AliveOrNull(_trackView)) mark->SetActive(isTracking);
}

void GlobalQuestView::AddView(const std::shared_ptr<Meta::SubQuest>& subQuest) {
    // A second call for the same sub-quest changes nothing, which keeps one row per sub-quest.
    if (!subQuest || FindView(subQuest)) return;
    auto row = Engine::Pool::Spawn<SubQuestView>(Wired(_subQuestViewTemplate, "subQuestViewTemplate"), Engine::Vector3::Zero(),
                                                 Engine::Quaternion::Identity(), _container.lock());
    // A failed spawn leaves no trace in the list, so the loops over _subQuestViews can use their
    // rows without a null check.
    if (!row) return;
    row->Construct(subQuest);
    row->SetText(Localized(subQuest->Name_LocalizationKey()));
    row->SetLocationText(Localized(subQuest->Location_LocalizationKey()));
    row->SetComplete(subQuest->IsCompleted());
    _subQuestViews.emplace_back(subQuest, row);
    row->OnSubQuestViewClicked.Subscribe(Engine::Action<std::shared_ptr<SubQuestView>>::Bind<&GlobalQuestView::OnSubQuestViewClicked>(this));
}

// Goes through the row's own Click instead of calling a handler, so a click from code takes the
// same path as one from the player. Without a matching row nothing happens.
void GlobalQuestView::ClickSubQuestView(const std::shared_ptr<Meta::SubQuest>& subQuest) {
    if (const auto row = FindView(subQuest)) row->Click();
}

void GlobalQuestView::Clear() {
    // The list is emptied before the first row is despawned, so whatever despawning sets off finds
    // no half-released rows here. The explicit clear gives the moved-from vector a definite empty
    // state.
    const auto rows = std::move(_subQuestViews);
    _subQuestViews.clear();
    for (const auto& [quest, row] : rows) {
        // Taken off before the row is parked; otherwise a later owner's clicks on the reused row
        // would reach this entry too.
        row->OnSubQuestViewClicked.Unsubscribe(Engine::Action<std::shared_ptr<SubQuestView>>::Bind<&GlobalQuestView::OnSubQuestViewClicked>(this));
        Engine::Pool::Despawn(row);
    }
}

// Overrides the visibility of a single row; the next Select or Unselect of the entry sets it again
// by its own rule.
void GlobalQuestView::SetRowShown(const std::shared_ptr<Meta::SubQuest>& subQuest, bool shown) { SetObjectShown(FindView(subQuest), shown); }

void GlobalQuestView::ActivateView(const std::shared_ptr<Meta::SubQuest>& subQuest) { SetRowShown(subQuest, true); }

void GlobalQuestView::DeactivateView(const std::shared_ptr<Meta::SubQuest>& subQuest) { SetRowShown(subQuest, false); }

void GlobalQuestView::SetCompleteSubQuest(const std::shared_ptr<Meta::SubQuest>& subQuest, bool isComplete) {
    if (const auto row = FindView(subQuest)) row->SetComplete(isComplete);
}

// --- the right-hand side

void LocationQuestView::Register(Engine::TypeBuilder<LocationQuestView> type) {
    type.Base<Modules::BaseUI::TextView::TextBaseUIView>().Field("questCompleteComponent", &LocationQuestView::_questCompleteComponent);
}

void LocationQuestsView::Register(Engine::TypeBuilder<LocationQuestsView> type) {
    type.Base<Modules::BaseUI::BaseUIView>()
        .Field("titleText", &LocationQuestsView::_titleText)
        .Field("locationText", &LocationQuestsView::_locationText)
        .Field("descriptionText", &LocationQuestsView::_descriptionText)
        .Field("dotsTween", &LocationQuestsView::_dotsTween)
        .Field("Template", &LocationQuestsView::Template)
        .Field("Container", &LocationQuestsView::Container);
}

void LocationQuestsView::Wire(const Parts& parts) {
    _titleText = parts.TitleText;
    _locationText = parts.LocationText;
    _descriptionText = parts.DescriptionText;
    _dotsTween = parts.DotsTween;
    Template = parts.Template;
    Container = parts.Container;
}

void LocationQuestsView::Start() {
    BaseUIView::Start();
    const auto context = QuestSceneContext::Current();
    std::shared_ptr<GlobalQuestManager> manager;
    // The condition relies on left-to-right evaluation: the lookup fills manager, and only then is
    // manager tested. If any step fails, the view works without live updates and OnDestroy has
    // nothing to undo.
    if (!context || !Corvel::Contexts::QuestsContextAPI::TryGetGlobalQuestManager(*context, manager) || !manager) return;
    manager->OnLocationQuestCompleted.Subscribe(Engine::Action<std::shared_ptr<LocationQuest>>::Bind<&LocationQuestsView::OnLocationQuestCompleted>(this));
    // Remembers the exact manager subscribed to, so OnDestroy need not ask a scene context that
    // may have changed by then.
    _manager = manager;
}

void LocationQuestsView::OnDestroy() {
    if (const auto manager = _manager.lock())
        manager->OnLocationQuestCompleted.Unsubscribe(
            Engine::Action<std::shared_ptr<LocationQuest>>::Bind<&LocationQuestsView::OnLocationQuestCompleted>(this));
    _manager.reset();
}

// A null sub-quest leaves the panel as it stands. Otherwise the texts and the rows are both
// replaced.
void LocationQuestsView::SetSubQuest(const std::shared_ptr<SubQuest>& subQuest) {
    if (!subQuest) return;
    SetLabel(_titleText, Localized(subQuest->Name_LocalizationKey()));
    SetLabel(_locationText, Localized(subQuest->Location_LocalizationKey()));
    SetLabel(_descriptionText, Localized(subQuest->Description_LocalizationKey()));
    // A tween that is not on show cannot run; it restarts the next time a sub-quest is shown.
    if (const auto dots = AliveOrNull(_dotsTween); dots && dots->IsActiveAndEnabled()) dots->StartTween_FromBaseToLerp_Forced();
    Clear();
    const auto& quests = subQuest->Quests();
    // Rows are built from the last step to the first, so steps A, B, C are stored as C, B, A.
    // OnLocationQuestCompleted and the check after this loop depend on that order: index 0 is the
    // last step and back() is the first.
    for (auto it = quests.rbegin(); it != quests.rend(); ++it) {
        auto row = Engine::Pool::Spawn<LocationQuestView>(Wired(Template, "Template"), Engine::Vector3::Zero(), Engine::Quaternion::Identity(),
                                                          Container.lock());
        if (!row) continue;
        row->Construct(*it);
        row->SetText(Localized((*it)->Name_LocalizationKey()));
        row->SetComplete((*it)->IsCompleted());
        _questsViews.push_back(row);
        // Steps not yet begun still get a row, only hidden, so that completing the step before can
        // reveal it without a new spawn.
        if ((*it)->State() == QuestState::NotStarted) SetObjectShown(row, false);
    }
    // The first step is always listed.
    if (!quests.empty() && quests.front()->State() == QuestState::NotStarted && !_questsViews.empty())
        SetObjectShown(_questsViews.back(), true);
}

void LocationQuestsView::HideLocationQuestViews() {
    for (const auto& row : _questsViews) SetObjectShown(row, false);
}

void LocationQuestsView::HideTexts() {
    SetLabel(_titleText, "");
    SetLabel(_locationText, "");
    SetLabel(_descriptionText, "");
}

void LocationQuestsView::Clear() { UIUseCases::DespawnViews(_questsViews); }

// Looks the step up among the rows on show. A completed step that belongs to some other sub-quest
// matches no row and changes nothing.
void LocationQuestsView::OnLocationQuestCompleted(std::shared_ptr<LocationQuest> locationQuest) {
    for (std::size_t i = 0; i < _questsViews.size(); ++i) {
        if (_questsViews[i]->LocationQuest() != locationQuest) continue;
        // Index 0 holds the last step, which has no successor; without this return, i - 1 would
        // wrap round, as the index is unsigned.
        if (i == 0) return;
        _questsViews[i]->SetComplete(true);
        // The storage is reversed, so the following step sits one index lower: with C, B, A
        // stored, completing A at index 2 reveals B at index 1.
        const auto& next = _questsViews[i - 1];
        SetObjectShown(next, true);
        // Moves the newly revealed step ahead of its siblings, so the latest step leads and the
        // completed ones follow.
        next->GameObject()->Transform()->SetAsFirstSibling();
        return;
    }
}

// --- the tabs

void QuestTabView::Register(Engine::TypeBuilder<QuestTabView> type) {
    type.Base<Modules::BaseUI::TextView::TextBaseUIView>().Field("toggle", &QuestTabView::_toggle).Field("state", &QuestTabView::_state);
}

// A tab whose toggle is missing counts as not selected.
bool QuestTabView::IsSelected() const {
    const auto toggle = AliveOrNull(_toggle);
    return toggle && toggle->IsOn();
}

void QuestTabView::Start() {
    TextBaseUIView::Start();
    SetText(Localized(UIUseCases::GetQuestTabStateLocalizationKey(_state)));
}

void QuestTabView::OnEnable() {
    TextBaseUIView::OnEnable();
    if (const auto toggle = AliveOrNull(_toggle)) {
        toggle->OnValueChanged().AddListener(Engine::Action<bool>::Bind<&QuestTabView::OnToggleChanged>(this));
        // Keeps the toggle that really got the listener, so OnDisable removes it from that one
        // even if _toggle has been set to another meanwhile.
        _listened = toggle;
    }
}

void QuestTabView::OnDisable() {
    if (const auto toggle = AliveOrNull(_listened)) toggle->OnValueChanged().RemoveListener(Engine::Action<bool>::Bind<&QuestTabView::OnToggleChanged>(this));
    _listened.reset();
    TextBaseUIView::OnDisable();
}

void QuestTabView::OnToggleChanged(bool isOn) {
    // Switching tabs makes one toggle report off and another report on. Reacting only to on gives
    // one selection event per switch, not two.
    if (isOn) OnSelected.Invoke(_state);
}

void QuestTabsView::Register(Engine::TypeBuilder<QuestTabsView> type) {
    type.Base<Modules::BaseUI::BaseUIView>().Field("questTabViews", &QuestTabsView::_questTabViews);
}

// The first selected tab in list order wins. With no tab selected, or none alive, the answer falls
// back to Started.
QuestTabState QuestTabsView::GetSelectedType() const {
    for (const auto& tab : _questTabViews)
        if (const auto alive = AliveOrNull(tab); alive && alive->IsSelected()) return alive->State();
    return QuestTabState::Started;
}

void QuestTabsView::OnEnable() {
    BaseUIView::OnEnable();
    for (const auto& tab : _questTabViews)
        if (const auto alive = AliveOrNull(tab)) {
            alive->OnSelected.Subscribe(Engine::Action<QuestTabState>::Bind<&QuestTabsView::OnTabSelected>(this));
            // Records only the tabs subscribed to, so OnDisable undoes exactly these, whatever has
            // happened to _questTabViews since.
            _listened.push_back(alive);
        }
}

void QuestTabsView::OnDisable() {
    for (const auto& tab : _listened)
        if (const auto alive = tab.lock()) alive->OnSelected.Unsubscribe(Engine::Action<QuestTabState>::Bind<&QuestTabsView::OnTabSelected>(this));
    _listened.clear();
    BaseUIView::OnDisable();
}

// --- the presenter

namespace {
using Self = GlobalQuestViewPresenter;
using Click = Engine::Action<>;
using GlobalAction = Engine::Action<std::shared_ptr<GlobalQuest>>;
using SubAction = Engine::Action<std::shared_ptr<SubQuest>>;
using ViewAction = Engine::Action<std::shared_ptr<GlobalQuestView>>;
using RowAction = Engine::Action<std::shared_ptr<SubQuestView>>;
using TabAction = Engine::Action<QuestTabState>;

// Fetches an object from the current quest scene context. The bool from tryGet is ignored because
// value starts out null and the liveness check decides; no context, a failed lookup and a
// destroyed object all come out as null.
template <class T>
std::shared_ptr<T> FromScene(bool (*tryGet)(const Corvel::Contexts::IContext&, std::shared_ptr<T>&)) {
    const auto context = QuestSceneContext::Current();
    std::shared_ptr<T> value;
    if (context) tryGet(*context, value);
    return Engine::IsAlive(value) ? value : nullptr;
}
} // namespace

void GlobalQuestViewPresenter::Register(Engine::TypeBuilder<GlobalQuestViewPresenter> type) {
    type.Field("questController", &Self::_questController)
        .Field("globalQuestsContainer", &Self::_globalQuestsContainer)
        .Field("questViewTemplate", &Self::_questViewTemplate)
        .Field("locationQuestsView", &Self::_locationQuestsView)
        .Field("questTabsView", &Self::_questTabsView)
        .Field("globalQuestView", &Self::_globalQuestView)
        .Field("openButton", &Self::_openButton)
        .Field("closeButton", &Self::_closeButton)
        .Field("trackButton", &Self::_trackButton)
        .Field("categoryNoteViewPresenter", &Self::_categoryNoteViewPresenter);
}

// Creates a default notes presenter, which Wire replaces only when it is given another one.
GlobalQuestViewPresenter::GlobalQuestViewPresenter() : _categoryNoteViewPresenter(std::make_shared<Meta::CategoryNoteViewPresenter>()) {}

GlobalQuestViewPresenter::~GlobalQuestViewPresenter() {
    // Covers the manager, the tabs and the track button. The open and close buttons are bound in
    // Awake and stay so while the journal is closed, so they are released separately below.
    Deactivate();
    if (const auto button = _boundOpen.lock()) button->OnClicked.Unsubscribe(Click::Bind<&Self::OnOpenButtonClicked>(this));
    if (const auto button = _boundClose.lock()) button->OnClicked.Unsubscribe(Click::Bind<&Self::OnCloseButtonClicked>(this));
    // Entries outlive the presenter in the pool.
    for (const auto& [quest, view] : _questViews) {
        view->OnViewClicked.Unsubscribe(ViewAction::Bind<&Self::OnGlobalQuestViewClicked>(this));
        view->OnSubViewClicked.Unsubscribe(RowAction::Bind<&Self::OnSubViewClicked>(this));
    }
}

// The references are overwritten even by empty parts, except the notes presenter, where an empty
// part keeps the present one.
void GlobalQuestViewPresenter::Wire(const Parts& parts) {
    _questController = parts.QuestController;
    _globalQuestsContainer = parts.GlobalQuestsContainer;
    _questViewTemplate = parts.QuestViewTemplate;
    _locationQuestsView = parts.LocationQuestsView;
    _questTabsView = parts.QuestTabsView;
    _globalQuestView = parts.GlobalQuestView;
    _openButton = parts.OpenButton;
    _closeButton = parts.CloseButton;
    _trackButton = parts.TrackButton;
    if (parts.CategoryNoteViewPresenter) _categoryNoteViewPresenter = parts.CategoryNoteViewPresenter;
}

// The open button has to work while the journal is closed, so these two subscriptions are made
// here and not in Activate.
void GlobalQuestViewPresenter::Awake() {
    if (const auto button = AliveOrNull(_openButton)) {
        button->OnClicked.Subscribe(Click::Bind<&Self::OnOpenButtonClicked>(this));
        _boundOpen = button;
    }
    if (const auto button = AliveOrNull(_closeButton)) {
        button->OnClicked.Subscribe(Click::Bind<&Self::OnCloseButtonClicked>(this));
        _boundClose = button;
    }
    SetTrackButtonShown(false);
    ClearLocationQuests();
    // The notes get the same container as the quest entries, which is why the tabs clear one kind
    // before showing the other.
    if (_categoryNoteViewPresenter) _categoryNoteViewPresenter->Construct(QuestsContainer());
}

void GlobalQuestViewPresenter::Start() {
    _uiService = FromScene<Gameplay::UIService>(&GameContextAPI::TryGetUIService);
    if (_categoryNoteViewPresenter) _categoryNoteViewPresenter->OnStartGame();
}

// Looked up anew on each call and not cached. The result may be null, so callers have to check it.
std::shared_ptr<GlobalQuestManager> GlobalQuestViewPresenter::Manager() const {
    // A journal authored apart from the scene (the battle HUD's) takes the scene's controller (key 33).
    auto controller = AliveOrNull(_questController);
    if (!controller) controller = FromScene<GlobalQuestController>(&Corvel::Contexts::QuestsContextAPI::TryGetGlobalQuestController);
    return controller ? controller->GlobalQuestManager() : nullptr;
}

// The list is filled first, for the tab that was last in use, and then the presenter subscribes to
// changes. The first entry is selected at the end, since it needs the list. Hiding the other UI,
// the blur and the pause are each reverted by OnCloseButtonClicked, so a step added here needs its
// counterpart there.
void GlobalQuestViewPresenter::OnOpenButtonClicked() {
    SetShown(AliveOrNull(_openButton), false);
    if (const auto service = _uiService.lock()) service->HideAll();
    SetShown(AliveOrNull(_globalQuestView), true);
    SetCampNavigationShown(false);
    OnQuestStateSelected(_questTabState);
    UpdateLayout();
    Activate();
    SelectFirstStartedQuest();
    if (const auto blur = FromScene<BlurForImageUIView>(&GameContextAPI::TryGetGeneralBlur)) blur->Show();
    if (const auto bootstrapper = FromScene<Core::GameBootstrapper>(&GameContextAPI::TryGetGameBootstrapper)) bootstrapper->PauseGame();
}

void GlobalQuestViewPresenter::OnCloseButtonClicked() {
    SetShown(AliveOrNull(_openButton), true);
    SetShown(AliveOrNull(_globalQuestView), false);
    if (const auto blur = FromScene<BlurForImageUIView>(&GameContextAPI::TryGetGeneralBlur)) blur->Hide();
    if (const auto bootstrapper = FromScene<Core::GameBootstrapper>(&GameContextAPI::TryGetGameBootstrapper)) bootstrapper->ResumeGame();
    if (const auto service = _uiService.lock()) service->ShowAll();
    // Entries stay in the list while the journal is closed but no longer follow quest events. That
    // is enough, because opening it clears and rebuilds them.
    Deactivate();
    SetCampNavigationShown(true);
}

void GlobalQuestViewPresenter::SetCampNavigationShown(bool shown) {
    // Outside the camp there may be no such context or view, and then the call does nothing.
    const auto camp = CampContext::Instance();
    std::shared_ptr<CampNavigationView> navigation;
    if (camp && CampContextAPI::TryGetCampNavigationView(*camp, navigation) && Engine::IsAlive(navigation)) SetShown(navigation, shown);
}

void GlobalQuestViewPresenter::SetTrackButtonShown(bool shown) { SetShown(AliveOrNull(_trackButton), shown); }

// Serves both the tab event and the opening of the journal. Selections and the right-hand panel
// are reset first, while the old entries are still listed; only then are those returned to the
// pool and new ones created for the given state.
void GlobalQuestViewPresenter::OnQuestStateSelected(QuestTabState state) {
    UnselectGlobalQuestView();
    UnselectSubQuesView();
    ClearLocationQuests();
    _questTabState = state;
    const auto manager = Manager();
    switch (state) {
    case QuestTabState::Started:
        SetShown(AliveOrNull(_locationQuestsView), true);
        HideNotes();
        P::Log("Show started quests");
        // Old entries have to go before CreateView runs, as it skips a quest that is already
        // listed and would leave its old entry unrefreshed.
        ClearViews();
        if (manager)
            for (const auto& quest : manager->StartedQuests()) CreateView(quest);
        break;
    case QuestTabState::Completed:
        SetShown(AliveOrNull(_locationQuestsView), true);
        HideNotes();
        SetTrackButtonShown(false);
        P::Log("Show completed quests");
        ClearViews();
        if (manager)
            for (const auto& quest : manager->CompletedQuests()) CreateView(quest);
        break;
    case QuestTabState::Note:
        SetShown(AliveOrNull(_locationQuestsView), false);
        ClearViews();
        P::Log("Show notes");
        ShowNotes();
        break;
    }
}

void GlobalQuestViewPresenter::Activate() {
    // Drops earlier subscriptions first, so calling Activate twice in a row does not make each
    // event arrive twice.
    Deactivate();
    if (const auto manager = Manager()) {
        manager->OnGlobalQuestStarted.Subscribe(GlobalAction::Bind<&Self::OnQuestStarted>(this));
        manager->OnGlobalQuestCompleted.Subscribe(GlobalAction::Bind<&Self::OnQuestCompleted>(this));
        manager->OnSubQuestStarted.Subscribe(SubAction::Bind<&Self::OnSubQuestStarted>(this));
        manager->OnSubQuestCompleted.Subscribe(SubAction::Bind<&Self::OnSubQuestCompleted>(this));
        _boundManager = manager;
    }
    if (const auto tabs = AliveOrNull(_questTabsView)) {
        tabs->OnQuestStateSelected.Subscribe(TabAction::Bind<&Self::OnQuestStateSelected>(this));
        _boundTabs = tabs;
    }
    if (const auto button = AliveOrNull(_trackButton)) {
        button->OnClicked.Subscribe(Click::Bind<&Self::OnTrackButtonClicked>(this));
        _boundTrack = button;
    }
}

// Works on the objects stored by Activate instead of looking them up again, so it reaches the ones
// actually subscribed to. The resets at the end turn a repeated call, such as the one from the
// destructor after closing, into a no-op.
void GlobalQuestViewPresenter::Deactivate() {
    if (const auto manager = _boundManager.lock()) {
        manager->OnGlobalQuestStarted.Unsubscribe(GlobalAction::Bind<&Self::OnQuestStarted>(this));
        manager->OnGlobalQuestCompleted.Unsubscribe(GlobalAction::Bind<&Self::OnQuestCompleted>(this));
        manager->OnSubQuestStarted.Unsubscribe(SubAction::Bind<&Self::OnSubQuestStarted>(this));
        manager->OnSubQuestCompleted.Unsubscribe(SubAction::Bind<&Self::OnSubQuestCompleted>(this));
    }
    if (const auto tabs = _boundTabs.lock()) tabs->OnQuestStateSelected.Unsubscribe(TabAction::Bind<&Self::OnQuestStateSelected>(this));
    if (const auto button = _boundTrack.lock()) button->OnClicked.Unsubscribe(Click::Bind<&Self::OnTrackButtonClicked>(this));
    _boundManager.reset();
    _boundTabs.reset();
    _boundTrack.reset();
}

void GlobalQuestViewPresenter::ClearViews() {
    P::Log(this, "ClearViews");
    // Iterates over a copy, because ReturnView erases from _questViews and would invalidate the
    // iterators of a loop over the list itself.
    const auto entries = _questViews;
    for (const auto& [quest, view] : entries) ReturnView(quest);
}

void GlobalQuestViewPresenter::ReturnView(const std::shared_ptr<GlobalQuest>& quest) {
    const auto found = std::find_if(_questViews.begin(), _questViews.end(), [&](const Entry& entry) { return entry.first == quest; });
    if (found == _questViews.end()) return;
    // Takes its own shared_ptr before the erase, which invalidates found and drops the list's
    // reference; the view is still needed for the steps below.
    const auto view = found->second;
    _questViews.erase(found);
    Engine::Pool::Despawn(view);
    view->OnViewClicked.Unsubscribe(ViewAction::Bind<&Self::OnGlobalQuestViewClicked>(this));
    view->OnSubViewClicked.Unsubscribe(RowAction::Bind<&Self::OnSubViewClicked>(this));
    view->Clear();
    // A parked entry is no selection.
    if (_selectedGlobalQuestView.lock() == view) UnselectGlobalQuestView();
}

void GlobalQuestViewPresenter::CreateView(const std::shared_ptr<GlobalQuest>& quest) {
    // Ignores a quest that is already listed, so a start event for a quest the rebuild has just
    // added creates no second entry.
    if (!quest || FindView(quest)) return;
    P::Log("Creating view " + quest->Id());
    auto view = Engine::Pool::Spawn<GlobalQuestView>(Wired(_questViewTemplate, "questViewTemplate"), Engine::Vector3::Zero(),
                                                     Engine::Quaternion::Identity(), QuestsContainer());
    if (!view) return;
    view->SetName(Localized(quest->Name_LocalizationKey()));
    view->SetTracking(quest->IsTracking());
    view->SetComplete(quest->IsCompleted());
    P::Log(std::string("GlobalQuestView isComplete = ") + (quest->IsCompleted() ? "True" : "False") + " " + quest->Id());
    // The entry has to be listed before the Click further down: the click handler finds the quest
    // through this list and gives up when it is missing.
    _questViews.emplace_back(quest, view);
    for (const auto& subQuest : quest->Quests()) {
        view->AddView(subQuest);
        if (subQuest->State() != QuestState::NotStarted)
            view->ActivateView(subQuest);
        else
            view->DeactivateView(subQuest);
    }
    // Also needed before the Click below, which reaches the presenter only through these events.
    view->OnViewClicked.Subscribe(ViewAction::Bind<&Self::OnGlobalQuestViewClicked>(this));
    view->OnSubViewClicked.Subscribe(RowAction::Bind<&Self::OnSubViewClicked>(this));
    UpdateLayout();
    // A tracked quest opens by itself: the first click selects its entry, the second its current
    // sub-quest's row. Any other entry is folded, which hides again the rows just activated in the
    // loop.
    if (quest->IsTracking()) {
        view->Click();
        view->ClickSubQuestView(quest->GetImmediatelyCurrentQuest());
    } else {
        view->Unselect();
    }
}

// Takes the first entry of whatever tab is shown. On the notes tab the list is empty and nothing
// is selected.
void GlobalQuestViewPresenter::SelectFirstStartedQuest() {
    if (!_questViews.empty()) OnGlobalQuestViewClicked(_questViews.front().second);
}

// The former entry is folded first, even if the clicked one turns out not to be listed; in that
// case nothing stays selected.
void GlobalQuestViewPresenter::OnGlobalQuestViewClicked(std::shared_ptr<GlobalQuestView> view) {
    UnselectGlobalQuestView();
    const auto quest = GetGlobalQuest(view);
    if (!quest) return;
    SelectGlobalQuestView(view);
    UpdateLayout();
    // Fills the right-hand panel directly, without highlighting a row; the highlight comes from
    // SelectSubQuestView.
    if (!quest->Quests().empty()) SelectSubQuest(quest->GetImmediatelyCurrentQuest());
}

void GlobalQuestViewPresenter::SelectGlobalQuestView(const std::shared_ptr<GlobalQuestView>& view) {
    _selectedGlobalQuestView = view;
    view->Select();
    // Selecting an entry shows rows and so changes its height, so the list is laid out again.
    UpdateLayout();
    const auto quest = GetGlobalQuest(view);
    // Tracking is offered only where it would change something: a started quest not yet tracked
    // shows the button, while a completed or already tracked one hides it.
    SetTrackButtonShown(quest && quest->State() == QuestState::Started && !quest->IsTracking());
}

void GlobalQuestViewPresenter::UnselectGlobalQuestView() {
    if (const auto view = _selectedGlobalQuestView.lock()) view->Unselect();
    _selectedGlobalQuestView.reset();
    // Without a selection the button would track nothing.
    SetTrackButtonShown(false);
}

void GlobalQuestViewPresenter::OnSubViewClicked(std::shared_ptr<SubQuestView> view) {
    if (view) SelectSubQuestView(view);
}

// The old row is released before the new one is stored, so at most one row is held as selected.
// Clicking the selected row again ends with it selected.
void GlobalQuestViewPresenter::SelectSubQuestView(const std::shared_ptr<SubQuestView>& view) {
    UnselectSubQuesView();
    _selectedSubQuestView = view;
    view->Select();
    SelectSubQuest(view->SubQuest());
}

void GlobalQuestViewPresenter::UnselectSubQuesView() {
    if (const auto view = _selectedSubQuestView.lock()) view->Unselect();
    _selectedSubQuestView.reset();
}

void GlobalQuestViewPresenter::SelectSubQuest(const std::shared_ptr<SubQuest>& subQuest) {
    // A null sub-quest may be passed on, since SetSubQuest ignores it and keeps the current
    // content.
    if (const auto view = AliveOrNull(_locationQuestsView)) view->SetSubQuest(subQuest);
}

// With no selection, or with one already destroyed, the lock gives null and TrackGlobalQuest
// returns without a change.
void GlobalQuestViewPresenter::OnTrackButtonClicked() { TrackGlobalQuest(_selectedGlobalQuestView.lock()); }

void GlobalQuestViewPresenter::TrackGlobalQuest(const std::shared_ptr<GlobalQuestView>& view) {
    const auto quest = GetGlobalQuest(view);
    if (!quest) return;
    if (const auto tracked = _trackedGlobalQuest.lock())
        if (const auto trackedView = FindView(tracked)) {
            tracked->StopTracking();
            trackedView->SetTracking(false);
        }
    quest->StartTracking();
    _trackedGlobalQuest = quest;
    view->SetTracking(true);
    // The quest is tracked now, so the button goes, by the same rule as in SelectGlobalQuestView.
    SetTrackButtonShown(false);
}

std::shared_ptr<GlobalQuestView> GlobalQuestViewPresenter::FindView(const std::shared_ptr<GlobalQuest>& quest) const {
    for (const auto& [registered, view] : _questViews)
        if (registered == quest) return view;
    return nullptr;
}

// The reverse of FindView over the same list. A view that has been returned to the pool is no
// longer listed and yields null, so callers treat it as no quest.
std::shared_ptr<GlobalQuest> GlobalQuestViewPresenter::GetGlobalQuest(const std::shared_ptr<GlobalQuestView>& view) const {
    if (!view) return nullptr;
    for (const auto& [quest, registered] : _questViews)
        if (registered == view) return quest;
    return nullptr;
}

void GlobalQuestViewPresenter::OnQuestStarted(std::shared_ptr<GlobalQuest> quest) {
    // Only the started tab lists started quests.
    if (_questTabState == QuestTabState::Started) CreateView(quest);
}

// Removes the entry from the tab on show; if the quest is not listed there, ReturnView finds
// nothing and leaves the list alone.
void GlobalQuestViewPresenter::OnQuestCompleted(std::shared_ptr<GlobalQuest> quest) { ReturnView(quest); }

void GlobalQuestViewPresenter::OnSubQuestStarted(std::shared_ptr<SubQuest> quest) {
    if (!quest) return;
    // The owner has an entry only if the current tab lists it; otherwise the event is dropped, and
    // the row gets its state when CreateView next builds it.
    if (const auto view = FindView(quest->QuestOwner())) view->ActivateView(quest);
}

void GlobalQuestViewPresenter::OnSubQuestCompleted(std::shared_ptr<SubQuest> quest) {
    if (!quest) return;
    if (const auto view = FindView(quest->QuestOwner())) view->SetCompleteSubQuest(quest, true);
}

void GlobalQuestViewPresenter::UpdateLayout() {
    // Rebuilds at once instead of waiting for a later layout pass, so entries do not show at old
    // positions after rows appear or vanish.
    if (const auto container = QuestsContainer()) Engine::UI::LayoutRebuilder::ForceRebuildLayoutImmediate(container);
}

// Empties the texts as well as the rows, so no title or description of the former sub-quest stays
// next to an empty list.
void GlobalQuestViewPresenter::ClearLocationQuests() {
    if (const auto view = AliveOrNull(_locationQuestsView)) {
        view->HideTexts();
        view->Clear();
    }
}

void GlobalQuestViewPresenter::HideNotes() {
    if (_categoryNoteViewPresenter) _categoryNoteViewPresenter->HideNotes();
}

void GlobalQuestViewPresenter::ShowNotes() {
    if (_categoryNoteViewPresenter) _categoryNoteViewPresenter->ShowNotes();
}

} // namespace Game::Meta
