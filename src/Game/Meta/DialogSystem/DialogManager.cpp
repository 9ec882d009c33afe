/*
 * Plays a localised dialog phrase by phrase: StartDialog parses the text into _dialogData, picks a
 * panel by the parsed type and shows it, NextPhrase steps through the phrases, and CloseDialog
 * hides the panel and records the key. A non-null _currentDialogView marks a dialog as open, and
 * _currentPhraseIndex is the phrase to show next. The parsed type decides whether player control
 * and the camp HUD are switched off at the start and on again at the end, so _dialogData must keep
 * its type until the dialog has closed.
 */
#include "Game/Meta/DialogSystem/DialogManager.h"

#include <algorithm>

#include "Engine/Core/SceneSingleton.h"
#include "Engine/Data/TypeRegistration.h"
#include "Engine/Localization/Localization.h"
#include "Game/Codegen/Context/CampContextAPI.h"
#include "Game/GameEngine/PlayerControl.h"
#include "Game/Meta/Camp/CampContext.h"
#include "Game/Meta/Camp/CampHudView.h"
#include "Game/Meta/Camp/CampNavigationView.h"
#include "Game/Meta/DialogSystem/DialogLetters.h"
#include "Game/Utils/P.h"
#include "Modules/BaseUI/BaseUIView.h"
#include "Modules/BaseUI/Wired.h"

namespace Game::Meta {

using Corvel::Contexts::CampContextAPI;

static const Engine::TypeRegistration<DialogManager> s_manager{"Game::Meta::DialogManager"};
static const Engine::TypeRegistration<AllCharactersDialogsDataConfig> s_characters{"Game::Meta::AllCharactersDialogsDataConfig"};
static const Engine::TypeRegistration<CharacterDialogDataConfig> s_character{"Game::Meta::CharacterDialogDataConfig"};
// The two tables are read from data: the characters by key and a character's extra portraits.
static const Engine::TypeRegistration<Game::Utils::SerializedDictionary<std::string, std::shared_ptr<CharacterDialogDataConfig>>>
    s_charactersTable{"Game::Utils::SerializedDictionary<std::string, std::shared_ptr<Game::Meta::CharacterDialogDataConfig>>"};
static const Engine::TypeRegistration<Game::Utils::SerializedDictionary<std::string, std::shared_ptr<Engine::Sprite>>> s_avatarsTable{
    "Game::Utils::SerializedDictionary<std::string, std::shared_ptr<Engine::Sprite>>"};

// The strings are the names under which scene data wires these members, so renaming one cuts the
// wiring saved under the old name.
void DialogManager::Register(Engine::TypeBuilder<DialogManager> type) {
    type.Field("allCharactersDialogsDataConfig", &DialogManager::_allCharactersDialogsDataConfig)
        .Field("dialogView", &DialogManager::_dialogView)
        .Field("autoDialogView", &DialogManager::_autoDialogView);
}

void AllCharactersDialogsDataConfig::Register(Engine::TypeBuilder<AllCharactersDialogsDataConfig> type) {
    type.Field("CharactersDialogsData", &AllCharactersDialogsDataConfig::CharactersDialogsData);
}

void CharacterDialogDataConfig::Register(Engine::TypeBuilder<CharacterDialogDataConfig> type) {
    type.Field("Id", &CharacterDialogDataConfig::Id)
        .Field("DialogAvatar", &CharacterDialogDataConfig::DialogAvatar)
        .Field("AutoDialogAvatar", &CharacterDialogDataConfig::AutoDialogAvatar)
        .Field("Name_LocalizationKey", &CharacterDialogDataConfig::Name_LocalizationKey)
        .Field("AdditionalAvatars", &CharacterDialogDataConfig::AdditionalAvatars);
}

namespace {

// The camp's views are shown and hidden as views when they are ones, else by their object.
void SetShown(const std::shared_ptr<Engine::Object>& view, bool shown) {
    if (const auto ui = std::dynamic_pointer_cast<Modules::BaseUI::BaseUIView>(view)) {
        if (!Engine::IsAlive(ui)) return;
        shown ? ui->Show() : ui->Hide();
    } else if (const auto component = std::dynamic_pointer_cast<Engine::Component>(view)) {
        if (Engine::IsAlive(component) && component->GameObject()) component->GameObject()->SetActive(shown);
    }
}

void SetCampHudShown(bool shown) {
    const auto camp = CampContext::Instance();
    // Without a camp context there is no HUD to switch, and the dialog goes on without it.
    if (!camp) return;
    SetShown(CampContextAPI::GetCampHudView(*camp), shown);
    SetShown(CampContextAPI::GetCampNavigationView(*camp), shown);
}

} // namespace

std::shared_ptr<DialogManager> DialogManager::Instance() {
    return Engine::SceneSingleton<DialogManager>::Get();
}

void DialogManager::Awake() {
    // A second manager in the scene would take over the dialogs of the first.
    if (!Engine::SceneSingleton<DialogManager>::Claim(std::static_pointer_cast<DialogManager>(shared_from_this())))
        P::LogWarning("A second DialogManager was created; the first one stays the instance", this);
    // Builds the per-letter wait of both panels before the first phrase; an unwired or destroyed
    // panel is passed over.
    if (const auto view = Modules::BaseUI::AliveOrNull(_dialogView)) view->Init();
    if (const auto view = Modules::BaseUI::AliveOrNull(_autoDialogView)) view->Init();
}

void DialogManager::OnDestroy() {
    Engine::SceneSingleton<DialogManager>::Unregister(this);
}

void DialogManager::StartDialog(const std::string& localizationKey) {
    // Runs before _dialogData is replaced, because closing reads the old type to decide whether to
    // give control back. The old dialog's end event therefore fires before the new start event.
    CloseDialog();
    _dialog_LocalizationKey = localizationKey;
    // Listeners run before the parse, so CurrentDialogData still returns the previous dialog's
    // record here, while DialogLocalizationKey is already the new key.
    OnDialogStart.Invoke(localizationKey);

    // Stands in for an unset configuration, so that the parser and the lookup below have a table
    // to search.
    static const AllCharactersDialogsDataConfig noCharacters;
    const auto& characters = _allCharactersDialogsDataConfig ? *_allCharactersDialogsDataConfig : noCharacters;
    const std::string result = TryParseDialog(localizationKey, characters, _dialogData);
    if (result != FINE) {
        const auto transmitter = characters.Find("Transmitter");
        // A failed parse still opens a dialog: one phrase spoken by "Error" with the message as
        // its text. The type "Dialog" sends it to the blocking panel.
        _dialogData = DialogData{"Dialog", {PhraseData{transmitter ? transmitter->AutoDialogAvatar : nullptr, false, "Error", result}}};
    }

    // TakesControl is true for everything but "AutoDialog", so a text without a header also comes
    // this way. It has no phrases, so the NextPhrase call below closes it at once, which gives
    // control back and records the key.
    if (TakesControl()) {
        _currentDialogView = Modules::BaseUI::Wired(_dialogView, "_dialogView");
        GameEngine::PlayerControl::DisableControl();
        SetCampHudShown(false);
    } else {
        _currentDialogView = Modules::BaseUI::Wired(_autoDialogView, "_autoDialogView");
    }
    _currentDialogView->Show();
    _currentPhraseIndex = 0;
    NextPhrase();
}

void DialogManager::NextPhrase() {
    if (!_currentDialogView) return;
    // With two phrases, the calls at index 0 and 1 show them and the third call, at index 2,
    // closes the dialog.
    if (_currentPhraseIndex >= static_cast<int>(_dialogData.Phrases.size())) {
        CloseDialog();
        return;
    }
    _currentDialogView->SetPhrase(_dialogData.Phrases[static_cast<std::size_t>(_currentPhraseIndex)]);
    ++_currentPhraseIndex;
}

void DialogManager::CloseDialog() {
    if (!_currentDialogView) return;
    // The member is emptied before the panel is hidden and the event fires, so a CloseDialog call
    // from a listener returns early instead of recording the key twice. The local pointer keeps
    // the panel alive meanwhile.
    const auto view = std::move(_currentDialogView);
    _currentDialogView = nullptr;
    if (Engine::IsAlive(view)) view->Hide();
    if (TakesControl()) {
        GameEngine::PlayerControl::EnableControl();
        SetCampHudShown(true);
    }
    // Copied because a listener that starts another dialog overwrites _dialog_LocalizationKey
    // while the event is still running. The key is recorded before the event, so IsDialogShowed is
    // already true for listeners.
    const std::string key = _dialog_LocalizationKey;
    _showedDialogs.push_back(key);
    OnDialogEnd.Invoke(key);
}

// Counts a dialog once it has closed, whether it was read to the end, skipped or failed to parse.
// A replayed key is stored again, which does not affect the search.
bool DialogManager::IsDialogShowed(const std::string& dialogKey) const {
    return std::find(_showedDialogs.begin(), _showedDialogs.end(), dialogKey) != _showedDialogs.end();
}

std::string DialogManager::SetError(const std::string& localizationKey, const std::string& error, const std::string& buffer,
                                    int position) {
    std::string message = localizationKey + "\n\n" + error + "\n\n(Char: " + buffer + " [" + std::to_string(position) + "])\n";
    P::LogError(message);
    return message;
}

// The text is a type followed by phrases, each led by a tag with a character key, "@" or "#", and
// an optional portrait key. For example, "Dialog<Alex@>Hi<Lisa#sad>Hello" gives "Hi" with Alex's
// DialogAvatar, then "Hello" with Lisa's additional portrait "sad" and Transmitter set, provided
// both characters and their portraits are configured.
std::string DialogManager::TryParseDialog(const std::string& localizationKey, const AllCharactersDialogsDataConfig& characters,
                                          DialogData& dialogData) {
    dialogData = DialogData{};
    Engine::Localization& table = Engine::Localization::Instance();
    if (!table.HasText(localizationKey)) {
        std::string message = "Can't find localization key: " + localizationKey;
        P::LogError(message);
        return message;
    }
    std::string text = table.GetText(localizationKey);
    // Line ends are dropped, CRLF as LF; a carriage return elsewhere stays.
    std::string stripped;
    stripped.reserve(text.size());
    // Lines are joined with nothing between them: "one" and "two" on separate lines become
    // "onetwo", so a wanted space has to be in the text itself.
    for (std::size_t c = 0; c < text.size(); ++c) {
        if (text[c] == '\n') continue;
        if (text[c] == '\r' && c + 1 < text.size() && text[c + 1] == '\n') continue;
        stripped += text[c];
    }
    text = std::move(stripped);
    // The letters are views into text, which must therefore stay unchanged until the parse ends.
    // Working by letters also makes the reported positions count code points, not bytes.
    const std::vector<std::string_view> letters = SplitLetters(text);
    const std::size_t count = letters.size();

    std::string buffer;
    std::size_t i = 0;
    for (; i < count && letters[i] != "<"; ++i) buffer += letters[i];
    if (i == count) return FINE;  // no header: no phrases
    if (buffer != "Dialog" && buffer != "AutoDialog")
        return SetError(localizationKey, "Incorrect dialog key: " + buffer, buffer, static_cast<int>(i + 1));

    // Filled apart from dialogData and moved there at the end, so an error halfway leaves no
    // phrases behind in the caller's record.
    DialogData parsed{buffer, {}};
    buffer.clear();
    // The tag sets these three, and they are held until its phrase is complete, since a phrase is
    // stored when the next "<" or the end of the text is reached.
    std::shared_ptr<CharacterDialogDataConfig> character;
    std::shared_ptr<Engine::Sprite> avatar;
    bool transmitter = false;
    // Reads character and buffer at the time of the call, so it may be used only after character
    // has been checked for null and before buffer is cleared.
    const auto missingAvatar = [&] { return "Incorrect additional avatar key: <" + character->Id + "@" + buffer + ">"; };

    // Starts just past the header's "<", so the first letters collected are the first character
    // key.
    for (++i; i < count; ++i) {
        const std::string_view c = letters[i];
        const bool last = i + 1 == count;
        const int position = static_cast<int>(i + 1);
        // The marks are matched in phrases as well as in tags, so a phrase must not contain "@",
        // "#" or ">". An "@" after "Hi" would look up a character called "Hi".
        if (c == "@" || c == "#") {
            character = characters.Find(buffer);
            if (!character) return SetError(localizationKey, "Incorrect character key: " + buffer, buffer, position);
            transmitter = c == "#";
            buffer.clear();
        } else if (c == ">") {
            if (!character)
                return SetError(localizationKey, localizationKey + "\nCant get CharacterDialogDataConfig by id: " + buffer, buffer,
                                position);
            // An empty portrait key selects the character's default portrait for this type of
            // dialog. That portrait may be unset, which is reported when the phrase ends.
            if (buffer.empty()) {
                avatar = parsed.DialogType == "Dialog" ? character->DialogAvatar : character->AutoDialogAvatar;
            } else {
                const auto found = character->AdditionalAvatars.find(buffer);
                if (found == character->AdditionalAvatars.end()) return SetError(localizationKey, missingAvatar(), buffer, position);
                avatar = found->second;
            }
            if (last) return SetError(localizationKey, "Last phrase is empty!", buffer, position);
            buffer.clear();
        } else if (c == "<" || last) {
            // A phrase ends at the next tag or at the last letter of the text. No mark follows
            // that last letter, so it has to be added to the buffer here before the phrase is
            // stored.
            if (!character)
                return SetError(localizationKey, "Cant get CharacterDialogDataConfig by id: " + buffer, buffer, position);
            if (!avatar) return SetError(localizationKey, missingAvatar(), buffer, position);
            // A "<" at the very end is the last letter of the last phrase.
            if (last) buffer += c;
            // Reached when one tag directly follows another; at the end of the text the buffer
            // already holds the last letter.
            if (buffer.empty()) return SetError(localizationKey, "One of the phrases is empty!", buffer, position);
            // The name is translated now and stored, so a language change during the dialog does
            // not alter it.
            parsed.Phrases.push_back(PhraseData{avatar, transmitter, table.GetText(character->Name_LocalizationKey), buffer});
            buffer.clear();
        } else {
            buffer += c;
        }
    }
    dialogData = std::move(parsed);
    return FINE;
}

} // namespace Game::Meta
