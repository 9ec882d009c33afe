/*
 * Tracks which notes are unlocked, shows a note on the reading screen and converts the unlocked
 * notes to and from their save record. The id lookup must be built before anything is unlocked or
 * loaded, because ids missing from it are refused; the controller's Init builds it. Showing a note
 * fills the view and then pauses play through ReadingPause; closing it hides the view, raises the
 * signal and resumes. Loading goes through the same unlock check as play, so a note can't be added
 * twice.
 */
#include "Engine/Data/TypeRegistration.h"
#include "Engine/Localization/Localization.h"
#include "Game/Codegen/Context/GameContextAPI.h"
#include "Game/GameEngine/PlayerControl.h"
#include "Game/Gameplay/Player/System/GameBootstrapper.h"
#include "Game/Gameplay/Player/UI/HudView.h"
#include "Game/Meta/Notes/NoteController.h"
#include "Game/Meta/Notes/ReadingPause.h"
#include "Game/Meta/Notes/NotesSaveLoader.h"
#include "Game/Meta/Quests/QuestSceneContext.h"
#include "Game/UI/BlurForImageUIView.h"
#include "Game/Utils/P.h"
#include "Modules/BaseUI/Wired.h"
#include "Modules/SaveSystem/Time/TimeService.h"

namespace Game::Meta {

using Corvel::Contexts::GameContextAPI;
using Modules::BaseUI::AliveOrNull;

static const Engine::TypeRegistration<NoteConfig> s_note{"Game::Meta::NoteConfig"};
static const Engine::TypeRegistration<NoteCategoryConfig> s_category{"Game::Meta::NoteCategoryConfig"};
static const Engine::TypeRegistration<NoteConfigList> s_list{"Game::Meta::NoteConfigList"};
static const Engine::TypeRegistration<NoteService> s_service{"Game::Meta::NoteService"};
static const Engine::TypeRegistration<NoteController> s_controller{"Game::Meta::NoteController"};
static const Engine::TypeRegistration<NoteView> s_view{"Game::Meta::NoteView"};
// NoteSaveData is a plain struct with no Register method of its own, so its fields are listed in a
// lambda here.
static const Engine::TypeRegistration<NoteSaveData> s_noteRecord{"Game::Meta::NoteSaveData", [](auto type) {
    type.Field("Id", &NoteSaveData::Id).Field("IsNew", &NoteSaveData::IsNew).Field("UnlockTime", &NoteSaveData::UnlockTime);
}};
static const Engine::TypeRegistration<NotesSaveData> s_record{"Game::Meta::NotesSaveData", [](auto type) {
    type.Field("NotesList", &NotesSaveData::NotesList);
}};

void NoteConfig::Register(Engine::TypeBuilder<NoteConfig> type) {
    type.Field("Id", &NoteConfig::Id)
        .Field("Icon", &NoteConfig::Icon)
        .Field("Location_LocalizationKey", &NoteConfig::Location_LocalizationKey)
        .Field("Category_LocalizationKey", &NoteConfig::Category_LocalizationKey)
        .Field("Name_LocalizationKey", &NoteConfig::Name_LocalizationKey)
        .Field("Description_LocalizationKey", &NoteConfig::Description_LocalizationKey);
}

void NoteCategoryConfig::Register(Engine::TypeBuilder<NoteCategoryConfig> type) {
    type.Field("CategoryIcon", &NoteCategoryConfig::CategoryIcon)
        .Field("Id", &NoteCategoryConfig::Id)
        .Field("Category_LocalizationKey", &NoteCategoryConfig::Category_LocalizationKey)
        .Field("Notes", &NoteCategoryConfig::Notes);
}

void NoteConfigList::Register(Engine::TypeBuilder<NoteConfigList> type) { type.Field("Configs", &NoteConfigList::Configs); }

// --- the service

void NoteService::Register(Engine::TypeBuilder<NoteService> type) { type.Field("noteConfigList", &NoteService::_noteConfigList); }

// Starts from an empty lookup, so it can be called again after the list changes. Notes already
// unlocked are left as they are. With no list the lookup stays empty and later unlocks are
// refused.
void NoteService::BuildNoteConfigCache() {
    _noteConfigById.clear();
    if (!_noteConfigList) return;
    for (const auto& category : _noteConfigList->Configs) {
        if (!category) continue;
        for (const auto& note : category->Notes) {
            if (!note) continue;
            // emplace doesn't overwrite: if two categories both hold a note with id "a", the
            // second insert returns false, is logged, and "a" keeps pointing to the first config.
            if (!_noteConfigById.emplace(note->Id, note).second) P::LogWarning("Duplicate note id detected: " + note->Id);
        }
    }
}

// The gate for both UnlockNote overloads. A repeat is an ordinary case and is logged as
// information; an id without a config is logged as an error.
bool NoteService::CanUnlock(const std::string& noteId) const {
    if (_unlockedNoteIds.contains(noteId)) {
        P::Log("Note with id: " + noteId + " is already unlocked.");
        return false;
    }
    if (!_noteConfigById.contains(noteId)) {
        P::LogError("Can't find note config with id: " + noteId);
        return false;
    }
    return true;
}

void NoteService::UnlockNote(const std::string& noteId) {
    if (!CanUnlock(noteId)) return;
    // The id set and the record list must grow together: the set answers IsNoteUnlocked, while the
    // list feeds the journal and the save.
    _unlockedNoteIds.insert(noteId);
    // at() can't throw here, because CanUnlock has just found the id in the lookup.
    auto note = std::make_shared<NoteData>(_noteConfigById.at(noteId));
    // Unlocked in play: stamped now (UTC), through the time service's clock.
    if (const auto now = Modules::SaveSystem::TimeService::ParseTime(Modules::SaveSystem::TimeService::GetNowTime())) note->OpenedTime = *now;
    _unlockedNotes.push_back(std::move(note));
}

void NoteService::UnlockNote(const std::shared_ptr<NoteData>& note) {
    // Config is tested before Id() is called, since Id() dereferences it.
    if (!note || !note->Config || !CanUnlock(note->Id())) return;
    _unlockedNoteIds.insert(note->Id());
    _unlockedNotes.push_back(note);
}

// Distinguishes two failures: an id that isn't configured at all, and one that is configured but
// not unlocked yet. Both are logged and change nothing.
void NoteService::SetNoteAsReaded(const std::string& noteId) {
    if (!_noteConfigById.contains(noteId)) {
        P::LogError("Cant't find NoteConfig by id: " + noteId);
        return;
    }
    for (const auto& note : _unlockedNotes)
        if (note->Id() == noteId) {
            note->IsNew = false;
            return;
        }
    P::LogError("Cant't find NoteConfig in _unlockedNotes by id: " + noteId);
}

// Builds a fresh record, new and unstamped, without unlocking it; the caller fills it in and
// passes it to UnlockNote. On failure the output is set to null, so no earlier value survives in
// it.
bool NoteService::TryGetNoteData(const std::string& noteId, std::shared_ptr<NoteData>& note) const {
    const auto found = _noteConfigById.find(noteId);
    if (found == _noteConfigById.end()) {
        P::LogError("Cant't find NoteConfig by id: " + noteId);
        note = nullptr;
        return false;
    }
    note = std::make_shared<NoteData>(found->second);
    return true;
}

// The map is a copy but its records are shared: clearing IsNew on one of them changes the
// service's own note. Order is by id, not by time of unlocking.
std::map<std::string, std::shared_ptr<NoteData>> NoteService::GetUnlockedNotes() const {
    std::map<std::string, std::shared_ptr<NoteData>> notes;
    for (const auto& note : _unlockedNotes) notes.emplace(note->Id(), note);
    return notes;
}

const std::vector<std::shared_ptr<NoteCategoryConfig>>& NoteService::GetAllConfigs() const {
    // The function returns a reference, so the empty fallback has to outlive the call; a static
    // does.
    static const std::vector<std::shared_ptr<NoteCategoryConfig>> none;
    return _noteConfigList ? _noteConfigList->Configs : none;
}

// --- the reading screen

void NoteView::Register(Engine::TypeBuilder<NoteView> type) {
    type.Base<Modules::BaseUI::FadeScaleUIView>()
        .Field("icon", &NoteView::_icon)
        .Field("text", &NoteView::_text)
        .Field("content", &NoteView::_content)
        .Field("CloseButton", &NoteView::_closeButton)
        .Field("CanvasGroup", &NoteView::_noteCanvasGroup)
        .Field("CategoryText", &NoteView::_categoryText)
        .Field("NameText", &NoteView::_nameText);
}

void NoteView::SetText(const std::string& text) {
    if (const auto label = AliveOrNull(_text)) label->SetText(text);
}

void NoteView::SetIcon(const std::shared_ptr<Engine::Sprite>& icon) {
    if (const auto image = AliveOrNull(_icon)) image->SetSprite(icon);
}

std::shared_ptr<Modules::BaseUI::BaseButton> NoteView::CloseButton() const { return AliveOrNull(_closeButton); }
std::shared_ptr<Engine::UI::CanvasGroup> NoteView::CanvasGroup() const { return AliveOrNull(_noteCanvasGroup); }
std::shared_ptr<Engine::UI::Text> NoteView::CategoryText() const { return AliveOrNull(_categoryText); }
std::shared_ptr<Engine::UI::Text> NoteView::NameText() const { return AliveOrNull(_nameText); }

// --- the controller

void NoteController::Register(Engine::TypeBuilder<NoteController> type) {
    type.Field("noteService", &NoteController::_noteService).Field("noteView", &NoteController::_noteView);
}

// The close button holds an action bound to this object's raw pointer, so the subscription must be
// gone before the controller is.
NoteController::~NoteController() { Unsubscribe(); }

void NoteController::Init(Corvel::Contexts::IContext&) {
    const auto view = AliveOrNull(_noteView);
    if (view) {
        if (const auto button = view->CloseButton()) {
            // Drops any earlier subscription first, so a second Init doesn't make one click close
            // the note twice.
            Unsubscribe();
            _onClose = Engine::Action<>::Bind<&NoteController::OnCloseButtonClicked>(this);
            button->OnClicked.Subscribe(_onClose);
            // The button is remembered so that Unsubscribe reaches the one actually subscribed to,
            // even if the view is later replaced through SetNoteView.
            _subscribedButton = button;
        }
        // The view may start out visible in the scene; it is hidden at once, without the closing
        // animation.
        view->HideImmediately();
    }
    if (_noteService) _noteService->BuildNoteConfigCache();
}

void NoteController::Dispose(Corvel::Contexts::IContext&) { Unsubscribe(); }

// Can be called repeatedly: after the first call the weak pointer is empty and nothing happens. A
// button destroyed earlier fails to lock and is skipped.
void NoteController::Unsubscribe() {
    if (const auto button = _subscribedButton.lock()) button->OnClicked.Unsubscribe(_onClose);
    _subscribedButton.reset();
}

// A note that is already unlocked is refused by the service but still shown, so the same note can
// be read again.
void NoteController::UnlockNote(const std::shared_ptr<NoteConfig>& config) {
    if (!config) return;
    if (_noteService) _noteService->UnlockNote(config->Id);
    ShowNote(config);
}

void NoteController::ShowNote(const std::shared_ptr<NoteConfig>& config) {
    if (!config) return;
    // Remembered for HideNote, which has no argument and reports this id when the screen closes.
    _noteId = config->Id;
    Engine::Localization& table = Engine::Localization::Instance();
    if (const auto view = AliveOrNull(_noteView)) {
        view->SetText(table.GetText(config->Description_LocalizationKey));
        if (const auto name = view->NameText()) name->SetText(table.GetText(config->Name_LocalizationKey));
        if (const auto category = view->CategoryText()) category->SetText(table.GetText(config->Category_LocalizationKey));
        view->SetIcon(config->Icon);
        view->Show();
    }
    ReadingPause::Begin();
}

void NoteController::HideNote() {
    if (const auto view = AliveOrNull(_noteView)) view->Hide();
    // Listeners are told while the pause is still in force, since End comes after this call. The
    // id isn't cleared, so NoteId() goes on returning the last note shown.
    OnNoteReaded.Invoke(_noteId);
    ReadingPause::End();
}

// --- the reading pause

void ReadingPause::Begin() {
    const auto context = QuestSceneContext::Current();
    if (context)
        if (const auto hud = GameContextAPI::GetHudView(*context)) hud->HideAllImmediately();
    // Control is switched off even without a scene context; the HUD, blur and game pause all need
    // the context and are skipped when it is null.
    GameEngine::PlayerControl::DisableControl();
    if (!context) return;
    if (const auto blur = GameContextAPI::GetGeneralBlur(*context)) blur->Show();
    if (const auto bootstrapper = GameContextAPI::GetGameBootstrapper(*context)) bootstrapper->PauseGame();
}

void ReadingPause::End() {
    const auto context = QuestSceneContext::Current();
    if (context)
        if (const auto hud = GameContextAPI::GetHudView(*context)) hud->ShowAll();
    // Undoes Begin step by step. Like there, player control doesn't depend on the context, so it
    // comes back even if the scene context has gone in the meantime.
    GameEngine::PlayerControl::EnableControl();
    if (!context) return;
    if (const auto blur = GameContextAPI::GetGeneralBlur(*context)) blur->Hide();
    if (const auto bootstrapper = GameContextAPI::GetGameBootstrapper(*context)) bootstrapper->ResumeGame();
}

// --- the save record

std::shared_ptr<NoteController> NotesSaveLoader::GetService() {
    // Returns null when there is no current scene context, so callers must be ready for that.
    const auto context = QuestSceneContext::Current();
    return context ? GameContextAPI::GetNoteController(*context) : nullptr;
}

// Needs the service's id lookup to be built already; otherwise no saved id is recognised and no
// note is restored.
void NotesSaveLoader::SetupData(NoteController& controller, const NotesSaveData& data) {
    const auto& service = controller.NoteService();
    if (!service) return;
    for (const auto& saved : data.NotesList) {
        std::shared_ptr<NoteData> note;
        // A saved id that is no longer configured is logged and skipped. As ConvertToData writes
        // just the unlocked notes, that entry is absent from the next save.
        if (!service->TryGetNoteData(saved.Id, note)) continue;
        // A fresh record starts as new, so the saved flag has to be copied before the note is
        // added: one read in an earlier session must not show the mark again.
        note->IsNew = saved.IsNew;
        // A text that is no time (an older save's) leaves the unstamped minimum.
        if (const auto time = Modules::SaveSystem::TimeService::ParseTime(saved.UnlockTime)) note->OpenedTime = *time;
        service->UnlockNote(note);
    }
}

// Writes the notes in the order they were unlocked, which SetupData then restores by adding them
// one after another. Without a service the record is empty.
NotesSaveData NotesSaveLoader::ConvertToData(NoteController& controller) {
    NotesSaveData data;
    if (const auto& service = controller.NoteService())
        for (const auto& note : service->UnlockedNotes()) data.NotesList.push_back({note->Id(), note->IsNew, Modules::SaveSystem::TimeService::FormatTime(note->OpenedTime)});
    return data;
}

} // namespace Game::Meta
