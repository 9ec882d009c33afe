/*
 * Shows one phrase at a time, whole or letter by letter, and asks the DialogManager for the next.
 * SetPhrase fills the panel and starts Typing if that is on; when the text is complete, AutoScroll
 * may wait and then act as a press of the next button. _isTyping decides whether such a press
 * completes the text or moves on. Both buttons cancel a pending auto scroll first, so it cannot
 * advance the dialog a second time.
 */
#include "Game/Meta/DialogSystem/DialogView.h"

#include "Engine/Data/TypeRegistration.h"
#include "Engine/Tasks/Awaitables.h"
#include "Engine/UI/UICalls.h"
#include "Game/Meta/DialogSystem/DialogLetters.h"
#include "Game/Meta/DialogSystem/DialogManager.h"
#include "Modules/BaseUI/Wired.h"

namespace Game::Meta {

using Modules::BaseUI::AliveOrNull;

static const Engine::TypeRegistration<DialogView> s_type{"Game::Meta::DialogView"};
// The comma expression registers both button methods by name during static initialisation; the
// bool merely gives it a place to run.
static const bool s_calls = (Engine::UI::UICalls::Add<&DialogView::NextPhrase_Button>("NextPhrase_Button"),
                             Engine::UI::UICalls::Add<&DialogView::SkipDialog_Button>("SkipDialog_Button"), true);

void DialogView::Register(Engine::TypeBuilder<DialogView> type) {
    type.Base<Modules::BaseUI::CanvasGroupUIView>()
        .Field("avatarImage", &DialogView::_avatarImage)
        .Field("transmitterAvatarImage", &DialogView::_transmitterAvatarImage)
        .Field("transmitterView", &DialogView::_transmitterView)
        .Field("nameText", &DialogView::_nameText)
        .Field("phraseText", &DialogView::_phraseText)
        .Field("typing", &DialogView::_typing)
        .Field("typingTime", &DialogView::_typingTime)
        .Field("autoScroll", &DialogView::_autoScroll)
        .Field("delayPerCharacter", &DialogView::_delayPerCharacter)
        .Field("delayAfterPhrase", &DialogView::_delayAfterPhrase);
}

void DialogView::Init() { _typingWait = std::make_unique<Engine::WaitForSeconds>(_typingTime); }

void DialogView::SetPhrase(const PhraseData& phrase) {
    const auto transmitterView = AliveOrNull(_transmitterView);
    const auto avatarImage = AliveOrNull(_avatarImage);
    const auto transmitterImage = AliveOrNull(_transmitterAvatarImage);
    // The panel is reused between phrases of both kinds, so the portrait not chosen is switched
    // off and the chosen one on again.
    std::shared_ptr<Engine::UI::Image> image;
    if (phrase.Transmitter) {
        if (avatarImage) avatarImage->SetEnabled(false);
        if (transmitterView) transmitterView->Show();
        image = transmitterImage;
    } else {
        if (transmitterView) transmitterView->Hide();
        if (transmitterImage) transmitterImage->SetEnabled(false);
        image = avatarImage;
    }
    if (image) {
        image->SetEnabled(true);
        image->SetSprite(phrase.Avatar);
    }
    if (const auto name = AliveOrNull(_nameText)) name->SetText(phrase.Name);
    _phrase = phrase.Phrase;

    if (_typing) {
        // A routine left from the previous phrase would go on writing its own text over the new
        // one.
        StopTyping();
        _typingRoutine = StartRoutine(Typing());
        return;
    }
    if (const auto text = AliveOrNull(_phraseText)) text->SetText(_phrase);
    _isTyping = false;
    if (_autoScroll) StartAutoScroll();
}

Engine::Routine DialogView::Typing() {
    // Covers a panel whose Init has not been called yet.
    if (!_typingWait) Init();
    _isTyping = true;
    const auto text = AliveOrNull(_phraseText);
    if (text) text->SetText("");
    // A copy: the phrase may change while this routine waits.
    const std::string phrase = _phrase;
    std::string shown;
    shown.reserve(phrase.size());
    // Adds one letter per wait, so 20 letters at the default 0.05 seconds take about one second.
    for (const std::string_view letter : SplitLetters(phrase)) {
        shown += letter;
        if (text) text->SetText(shown);
        co_await *_typingWait;
    }
    _isTyping = false;
    _typingRoutine = {};
    if (_autoScroll) StartAutoScroll();
}

Engine::Routine DialogView::AutoScroll() {
    const float letters = static_cast<float>(SplitLetters(_phrase).size());
    // The wait grows with the text: by default 20 letters give 1.0 + 0.05 * 20 = 2 seconds.
    co_await Engine::WaitForSeconds(_delayAfterPhrase + _delayPerCharacter * letters);
    // Cleared first because NextPhrase_Button calls StopAutoScroll, which would otherwise stop the
    // routine that is making the call.
    _autoScrollRoutine = {};
    NextPhrase_Button();
}

void DialogView::StartAutoScroll() {
    StopAutoScroll();
    _autoScrollRoutine = StartRoutine(AutoScroll());
}

void DialogView::StopAutoScroll() {
    StopRoutine(_autoScrollRoutine);
    _autoScrollRoutine = {};
}

void DialogView::StopTyping() {
    StopRoutine(_typingRoutine);
    _typingRoutine = {};
}

void DialogView::ShowWholePhrase() {
    StopTyping();
    if (const auto text = AliveOrNull(_phraseText)) text->SetText(_phrase);
    _isTyping = false;
}

void DialogView::NextPhrase_Button() {
    StopAutoScroll();
    if (_isTyping) {
        // Auto scroll is not started again here, so a phrase completed by a press waits for
        // another one.
        ShowWholePhrase();
        return;
    }
    if (const auto manager = DialogManager::Instance()) manager->NextPhrase();
}

void DialogView::SkipDialog_Button() {
    StopAutoScroll();
    // Ends the typing routine before the panel closes, so it does not keep writing to a hidden
    // panel.
    if (_isTyping) ShowWholePhrase();
    if (const auto manager = DialogManager::Instance()) manager->CloseDialog();
}

} // namespace Game::Meta
