/*
 * Builds the journal's note page from pooled cards: a card per category that has unlocked notes,
 * and under it a card per unlocked note. Clicks travel up by signals, from note card to category
 * card to presenter, which moves the selection, fills the info panel and marks the note as read.
 * OnStartGame must have fetched the note service before ShowNotes can list anything. ShowNotes and
 * HideNotes both clear the previous cards, which also removes their subscriptions. Note records
 * are shared with the service, so a flag changed here is changed there too.
 */
#include "Engine/Data/TypeRegistration.h"
#include "Engine/Localization/Localization.h"
#include "Engine/Pool/Pool.h"
#include "Engine/UI/LayoutRebuilder.h"
#include "Game/Codegen/Context/GameContextAPI.h"
#include "Game/Meta/Notes/CategoryNoteCardView.h"
#include "Game/Meta/Notes/CategoryNoteViewPresenter.h"
#include "Game/Meta/Notes/NoteCardInfoView.h"
#include "Game/Meta/Notes/NoteCardView.h"
#include "Game/Meta/Notes/NoteController.h"
#include "Game/Meta/Quests/QuestSceneContext.h"
#include "Game/Utils/P.h"
#include "Modules/BaseUI/Wired.h"

namespace Game::Meta {

using Modules::BaseUI::AliveOrNull;
using Modules::BaseUI::Wired;

static const Engine::TypeRegistration<NoteCardInfoView> s_info{"Game::Meta::NoteCardInfoView"};
static const Engine::TypeRegistration<NoteCardView> s_note{"Game::Meta::NoteCardView"};
static const Engine::TypeRegistration<CategoryNoteCardView> s_category{"Game::Meta::CategoryNoteCardView"};
static const Engine::TypeRegistration<CategoryNoteViewPresenter> s_presenter{"Game::Meta::CategoryNoteViewPresenter"};

namespace {
std::string Localized(const std::string& key) { return Engine::Localization::Instance().GetText(key); }

// Writes to a label if it still exists; the cards and the presenter use it to avoid repeating the
// null check.
void SetText(const std::weak_ptr<Engine::UI::Text>& field, const std::string& text) {
    if (const auto label = AliveOrNull(field)) label->SetText(text);
}
} // namespace

// --- the note panel

void NoteCardInfoView::Register(Engine::TypeBuilder<NoteCardInfoView> type) {
    type.Base<Modules::BaseUI::BaseUIView>()
        .Field("icon", &NoteCardInfoView::_icon)
        .Field("ContentText", &NoteCardInfoView::ContentText)
        .Field("PlaceText", &NoteCardInfoView::PlaceText)
        .Field("NameText", &NoteCardInfoView::NameText);
}

void NoteCardInfoView::SetIcon(const std::shared_ptr<Engine::Sprite>& icon) {
    if (const auto image = AliveOrNull(_icon)) image->SetSprite(icon);
}

// --- a note's card

void NoteCardView::Register(Engine::TypeBuilder<NoteCardView> type) {
    type.Base<Modules::BaseUI::SimpleButton>()
        .Field("titleText", &NoteCardView::_titleText)
        .Field("icon", &NoteCardView::_icon)
        .Field("isNewView", &NoteCardView::_isNewView)
        .Field("selectableComponent", &NoteCardView::_selectableComponent);
}

void NoteCardView::Wire(const Parts& parts) {
    _titleText = parts.TitleText;
    _icon = parts.Icon;
    _isNewView = parts.IsNewView;
    _selectableComponent = parts.SelectableComponent;
}

void NoteCardView::SetNoteData(const std::shared_ptr<NoteData>& note) {
    // Stored before the check, so Data() returns exactly what was passed, even null. The widgets
    // are touched only when there is a config to read from.
    _noteData = note;
    if (!note || !note->Config) return;
    SetText(_titleText, Localized(note->Config->Name_LocalizationKey));
    if (const auto image = AliveOrNull(_icon)) image->SetSprite(note->Config->Icon);
    SetIsNew(note->IsNew);
}

void NoteCardView::SetIsNew(bool isNew) {
    if (const auto mark = AliveOrNull(_isNewView)) mark->SetActive(isNew);
}

void NoteCardView::Select() {
    if (const auto selectable = AliveOrNull(_selectableComponent)) selectable->Select();
}

void NoteCardView::Unselect() {
    if (const auto selectable = AliveOrNull(_selectableComponent)) selectable->Unselect();
}

void NoteCardView::OnButtonClick() {
    P::Log("On note card view clicked!");
    // The signal hands out an owning pointer to this card, so the card itself must be held by a
    // shared_ptr. The cast is needed because shared_from_this returns a base type.
    OnViewClicked.Invoke(std::dynamic_pointer_cast<NoteCardView>(shared_from_this()));
}

// --- a category's card

void CategoryNoteCardView::Register(Engine::TypeBuilder<CategoryNoteCardView> type) {
    type.Base<Modules::BaseUI::SimpleButton>()
        .Field("selectableComponent", &CategoryNoteCardView::_selectableComponent)
        .Field("isNewView", &CategoryNoteCardView::_isNewView)
        .Field("isNewText", &CategoryNoteCardView::_isNewText)
        .Field("nameText", &CategoryNoteCardView::_nameText)
        .Field("icon", &CategoryNoteCardView::_icon)
        .Field("Container", &CategoryNoteCardView::Container);
}

// Note cards can outlive this category card, and their signals hold its raw pointer, so the
// subscriptions are removed here. Binding the same method and object again identifies the
// subscription; no handle is stored.
CategoryNoteCardView::~CategoryNoteCardView() {
    for (const auto& card : _noteCardViews)
        card->OnViewClicked.Unsubscribe(Engine::Action<std::shared_ptr<NoteCardView>>::Bind<&CategoryNoteCardView::OnNoteCardClicked>(this));
}

void CategoryNoteCardView::Wire(const Parts& parts) {
    _selectableComponent = parts.SelectableComponent;
    _isNewView = parts.IsNewView;
    _isNewText = parts.IsNewText;
    _nameText = parts.NameText;
    _icon = parts.Icon;
    Container = parts.Container;
}

void CategoryNoteCardView::AddNoteCardView(const std::shared_ptr<NoteCardView>& card) {
    if (!card) return;
    _noteCardViews.push_back(card);
    // Paired with the unsubscribing in Clear and in the destructor. A card added twice would be
    // listed and subscribed twice, as there is no check for duplicates.
    card->OnViewClicked.Subscribe(Engine::Action<std::shared_ptr<NoteCardView>>::Bind<&CategoryNoteCardView::OnNoteCardClicked>(this));
}

// Opens the category: its note cards become visible along with the selected look. Unselect hides
// them again, so notes are seen only under an open category.
void CategoryNoteCardView::Select() {
    if (const auto selectable = AliveOrNull(_selectableComponent)) selectable->Select();
    for (const auto& card : _noteCardViews) card->GameObject()->SetActive(true);
}

void CategoryNoteCardView::Unselect() {
    if (const auto selectable = AliveOrNull(_selectableComponent)) selectable->Unselect();
    for (const auto& card : _noteCardViews) card->GameObject()->SetActive(false);
}

// True while at least one card's note is unread. With three notes flagged false, true, false it
// stops at the second; with no cards it returns false.
bool CategoryNoteCardView::IsNew() const {
    for (const auto& card : _noteCardViews)
        if (card->Data() && card->Data()->IsNew) return true;
    return false;
}

void CategoryNoteCardView::SetIsNew(bool isNew) {
    if (const auto mark = AliveOrNull(_isNewView)) mark->SetActive(isNew);
    SetText(_isNewText, Localized("UI.New"));
}

// Returns the note cards to the pool, last one first. Each is unsubscribed before it is despawned,
// so a card reused elsewhere no longer reports its clicks here.
void CategoryNoteCardView::Clear() {
    for (auto it = _noteCardViews.rbegin(); it != _noteCardViews.rend(); ++it) {
        (*it)->OnViewClicked.Unsubscribe(Engine::Action<std::shared_ptr<NoteCardView>>::Bind<&CategoryNoteCardView::OnNoteCardClicked>(this));
        // The list isn't changed inside the loop, which would invalidate the iterators; it is
        // emptied afterwards.
        Engine::Pool::Despawn(*it);
    }
    _noteCardViews.clear();
}

void CategoryNoteCardView::SetNameText(const std::string& text) { SetText(_nameText, text); }

void CategoryNoteCardView::SetIcon(const std::shared_ptr<Engine::Sprite>& icon) {
    if (const auto image = AliveOrNull(_icon)) image->SetSprite(icon);
}

void CategoryNoteCardView::OnButtonClick() {
    OnViewClicked.Invoke(std::dynamic_pointer_cast<CategoryNoteCardView>(shared_from_this()));
}

// --- the presenter

void CategoryNoteViewPresenter::Register(Engine::TypeBuilder<CategoryNoteViewPresenter> type) {
    type.Field("categoryNoteCardViewTemplate", &CategoryNoteViewPresenter::_categoryNoteCardViewTemplate)
        .Field("noteCardViewTemplate", &CategoryNoteViewPresenter::_noteCardViewTemplate)
        .Field("infoView", &CategoryNoteViewPresenter::_infoView)
        .Field("noteConfigList", &CategoryNoteViewPresenter::_noteConfigList);
}

// Sets the parent for the category cards and hides the info panel until a note is chosen.
void CategoryNoteViewPresenter::Construct(const std::shared_ptr<Engine::RectTransform>& questsContainer) {
    _questsContainer = questsContainer;
    if (const auto info = AliveOrNull(_infoView)) info->Hide();
}

void CategoryNoteViewPresenter::OnStartGame() {
    const auto context = QuestSceneContext::Current();
    const auto notes = context ? Corvel::Contexts::GameContextAPI::GetNoteController(*context) : nullptr;
    // Kept for later calls. While it is null, ShowNotes clears the page and stops there.
    if (notes) _noteService = notes->NoteService();
}

void CategoryNoteViewPresenter::ShowNotes() {
    P::Log("Show notes");
    // Removes the cards of the previous call first, so showing the page twice doesn't list the
    // notes twice.
    ClearViews();
    if (!_noteService) return;
    // Configuration order: the service's map is ordered by id.
    const auto unlocked = _noteService->GetUnlockedNotes();
    if (_noteConfigList)
        for (const auto& category : _noteConfigList->Configs) {
            if (!category) continue;
            // Created on the first unlocked note, so a category without any gets no card. For
            // example, with category A holding n1 and n2, B holding n3, and only n3 unlocked, A
            // leaves this null and B gets one card.
            std::shared_ptr<CategoryNoteCardView> view;
            for (const auto& note : category->Notes) {
                if (!note) continue;
                const auto found = unlocked.find(note->Id);
                if (found == unlocked.end()) continue;
                if (!view) {
                    view = CreateCategoryView(*category);
                    // Without a category card there is no container for the notes, so the rest of
                    // this category is skipped.
                    if (!view) break;
                }
                auto card = Engine::Pool::Spawn<NoteCardView>(Wired(_noteCardViewTemplate, "noteCardViewTemplate"), Engine::Vector3::Zero(),
                                                              Engine::Quaternion::Identity(), view->Container.lock());
                if (!card) continue;
                card->SetNoteData(found->second);
                view->AddNoteCardView(card);
                UpdateLayout();
            }
            if (!view) continue;
            // Categories start closed, with their note cards hidden; the first one is opened after
            // the loop.
            view->Unselect();
            view->CheckIsNew();
            _categoryViews.push_back(view);
        }
    // Opening the first category also selects its first card, which marks that note as read. The
    // unread state must therefore be set on the cards before this call.
    if (!_categoryViews.empty()) OnCategoryClicked(_categoryViews.front());
    UpdateLayout();
    if (const auto info = AliveOrNull(_infoView)) {
        if (unlocked.empty())
            info->Hide();
        else
            info->Show();
    }
}

// Subscribes the presenter to the new card's two signals. ShowNotes puts the returned view in
// _categoryViews, and ClearViews relies on that list to unsubscribe it.
std::shared_ptr<CategoryNoteCardView> CategoryNoteViewPresenter::CreateCategoryView(const NoteCategoryConfig& category) {
    auto view = Engine::Pool::Spawn<CategoryNoteCardView>(Wired(_categoryNoteCardViewTemplate, "categoryNoteCardViewTemplate"),
                                                          Engine::Vector3::Zero(), Engine::Quaternion::Identity(), _questsContainer.lock());
    if (!view) return nullptr;
    const std::string name = Localized(category.Category_LocalizationKey);
    view->SetNameText(name);
    view->SetCategory(name);
    view->SetIcon(category.CategoryIcon);
    view->OnViewClicked.Subscribe(Engine::Action<std::shared_ptr<CategoryNoteCardView>>::Bind<&CategoryNoteViewPresenter::OnCategoryClicked>(this));
    view->OnNoteClicked.Subscribe(Engine::Action<std::shared_ptr<NoteCardView>>::Bind<&CategoryNoteViewPresenter::OnNoteClicked>(this));
    UpdateLayout();
    return view;
}

void CategoryNoteViewPresenter::HideNotes() {
    if (const auto info = AliveOrNull(_infoView)) info->Hide();
    ClearViews();
}

void CategoryNoteViewPresenter::ClearViews() {
    // Works on a copy because the loop erases from _categoryViews. The copy's shared pointers also
    // keep a view alive after it is erased, for the unsubscribing and Clear that follow.
    const auto views = _categoryViews;
    for (const auto& view : views) {
        Engine::Pool::Despawn(view);
        std::erase(_categoryViews, view);
        view->OnViewClicked.Unsubscribe(
            Engine::Action<std::shared_ptr<CategoryNoteCardView>>::Bind<&CategoryNoteViewPresenter::OnCategoryClicked>(this));
        view->OnNoteClicked.Unsubscribe(Engine::Action<std::shared_ptr<NoteCardView>>::Bind<&CategoryNoteViewPresenter::OnNoteClicked>(this));
        view->Clear();
    }
    // Reset explicitly: a despawned card may still be alive, and the next selection would
    // otherwise call Unselect on a card from the old page.
    _selectedCategoryNoteView.reset();
    _selectedNoteCardView.reset();
}

void CategoryNoteViewPresenter::OnCategoryClicked(std::shared_ptr<CategoryNoteCardView> view) {
    if (!view) return;
    // The old category is closed before the new one opens. If the same category is clicked again,
    // this order leaves it open instead of closed.
    if (const auto previous = _selectedCategoryNoteView.lock()) previous->Unselect();
    UpdateLayout();
    view->Select();
    // Must be set before OnNoteClicked runs, because that method refreshes the "new" mark of the
    // category stored here.
    _selectedCategoryNoteView = view;
    if (const auto first = view->FirstCardView()) OnNoteClicked(first);
    view->CheckIsNew();
    UpdateLayout();
}

void CategoryNoteViewPresenter::OnNoteClicked(std::shared_ptr<NoteCardView> card) {
    if (!card) return;
    // As with categories, unselecting first means that a second click on the same card leaves it
    // selected.
    if (const auto previous = _selectedNoteCardView.lock()) previous->Unselect();
    card->Select();
    _selectedNoteCardView = card;
    const auto& note = card->Data();
    if (const auto info = AliveOrNull(_infoView); info && note && note->Config) {
        info->Show();
        info->SetIcon(note->Config->Icon);
        SetText(info->ContentText, Localized(note->Config->Description_LocalizationKey));
        SetText(info->NameText, Localized(note->Config->Name_LocalizationKey));
        SetText(info->PlaceText, Localized(note->Config->Location_LocalizationKey));
    }
    // Removes the mark from the card at once; the record's own flag is cleared separately below.
    card->SetIsNew(false);
    if (note) {
        note->IsNew = false;
        if (_noteService) _noteService->SetNoteAsReaded(note->Id());
    }
    // Comes after the flag is cleared; earlier, the category's IsNew would still count this note
    // as unread.
    if (const auto category = _selectedCategoryNoteView.lock()) category->CheckIsNew();
}

// Rebuilds at once instead of waiting for the next layout pass, as cards have just been added,
// shown or hidden. Does nothing when the container is gone.
void CategoryNoteViewPresenter::UpdateLayout() {
    if (const auto container = _questsContainer.lock()) Engine::UI::LayoutRebuilder::ForceRebuildLayoutImmediate(container);
}

} // namespace Game::Meta
