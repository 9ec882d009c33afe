/*
 * Runs dialogs for two starters, one called by name and one entered as a zone. Both go through
 * StartDialogInteractive, which asks the dialog manager to start the dialog, listens for its end
 * and raises the scene events. When repeating, DialogStarter hooks that end event, moves to the
 * next phrase and runs a timed wait. The starters share the _canActivate gate but close it at
 * different moments: the called one on activation, the zone during the wait.
 */
#include "Engine/Core/GameObject.h"
#include "Engine/Core/Log.h"
#include "Engine/Data/TypeBuilder.h"
#include "Engine/Data/TypeRegistration.h"
#include "Engine/UI/UICalls.h"
#include "Game/Core/RoutineHost.h"
#include "Game/Gameplay/InteractiveObjects/Activators/StartDialog.h"
#include "Game/Gameplay/InteractiveObjects/Activators/StartDialogInteractive.h"
#include "Game/Gameplay/InteractiveObjects/Activators/StartDialogTrigger.h"
#include "Game/Meta/DialogSystem/DialogManager.h"

static const Engine::TypeRegistration<StartDialogInteractive> s_interactive{"StartDialogInteractive"};
static const Engine::TypeRegistration<StartDialog> s_startDialog{"StartDialog"};
static const Engine::TypeRegistration<StartDialogTrigger> s_startDialogTrigger{"StartDialogTrigger"};

namespace {
struct Calls {
    Calls() {
        using Engine::UI::UICalls;
        UICalls::Add<&StartDialog::ActivateDialog>("ActivateDialog");
        UICalls::Add<&StartDialog::RepeatDialog>("RepeatDialog");
        UICalls::Add<&StartDialogTrigger::RepeatDialog>("RepeatDialog");
    }
};
const Calls s_calls;

using EndListener = Engine::Action<std::string>;

// The weak pointer is taken by value, so the suspended routine owns its copy and does not keep the
// part alive. If the part is gone after the wait, nothing is raised.
Engine::Routine RaiseDelayed(std::weak_ptr<StartDialogInteractive> part, float seconds) {
    co_await Engine::WaitForSeconds(seconds);
    if (const auto alive = part.lock()) alive->OnDialogEndDelayed_Event.Invoke();
}
} // namespace

// --- the shared part

void StartDialogInteractive::Register(Engine::TypeBuilder<StartDialogInteractive> type) {
    type.Field("Dialog_LocalizationKey", &StartDialogInteractive::Dialog_LocalizationKey)
        .Field("OnDialogStart_Event", &StartDialogInteractive::OnDialogStart_Event)
        .Field("OnDialogEnd_Event", &StartDialogInteractive::OnDialogEnd_Event)
        .Field("OnDialogEndDelayed_Event", &StartDialogInteractive::OnDialogEndDelayed_Event)
        .Field("endEventDelay", &StartDialogInteractive::_endEventDelay);
}

// The subscription binds this object's address, so it must be removed before the object goes away.
StartDialogInteractive::~StartDialogInteractive() { Dispose(); }

void StartDialogInteractive::StartDialog() {
    const auto manager = Game::Meta::DialogManager::Instance();
    if (!manager) {
        Engine::Log::Error("StartDialogInteractive: the scene has no dialog manager");
        return;
    }
    // Keeps the key of the running dialog apart from the public one, because a repeating
    // StartDialog advances the public key right after the start. If "a" starts and the next phrase
    // is "b", the end still arrives for "a" and has to match it.
    _startedKey = Dialog_LocalizationKey;
    manager->StartDialog(_startedKey);
    OnDialogStart_Event.Invoke();
    // A start while still subscribed keeps the one subscription, so one end is not handled twice.
    if (IsListening()) return;
    manager->OnDialogEnd.Subscribe(EndListener::Bind<&StartDialogInteractive::OnDialogEnd>(this));
    _manager = manager;
}

void StartDialogInteractive::OnDialogEnd(std::string dialogKey) {
    // The manager reports the end of other dialogs too; these must leave the subscription in
    // place.
    if (dialogKey != _startedKey) return;
    // Unsubscribe before raising the event: a listener may start a dialog at once, and a later
    // Dispose would remove the subscription that the new dialog needs.
    Dispose();
    OnDialogEnd_Event.Invoke();
    // A zero or negative delay means no delayed event at all, not an immediate one.
    if (!(_endEventDelay > 0.0f)) return;
    // On the shared host, so the delayed event comes even when the dialog's object is switched off.
    const auto host = Game::Core::RoutineHost::Instance();
    if (!host) {
        Engine::Log::Error("StartDialogInteractive: the scene has no routine host for the delayed end event");
        return;
    }
    host->StartRoutine(RaiseDelayed(weak_from_this(), _endEventDelay));
}

// Can be called repeatedly: after the reset the lock gives null and nothing is unsubscribed. The
// binding must name the same method and object as the one in StartDialog.
void StartDialogInteractive::Dispose() {
    if (const auto manager = _manager.lock()) manager->OnDialogEnd.Unsubscribe(EndListener::Bind<&StartDialogInteractive::OnDialogEnd>(this));
    _manager.reset();
}

void StartDialogInteractive::AdvancePhrase(const std::vector<std::string>& phrases, int& index) {
    // Without phrases the key stays, so the same dialog repeats.
    if (phrases.empty()) return;
    // Wraps round and also catches a bad index from scene data. With 3 phrases, index 2 takes the
    // last one and becomes 3; the next call resets it to 0 and takes the first.
    if (index < 0 || index >= static_cast<int>(phrases.size())) index = 0;
    Dialog_LocalizationKey = phrases[static_cast<std::size_t>(index)];
    ++index;
}

// --- what both starters share

template <class Base>
void DialogStarter<Base>::Register(Engine::TypeBuilder<DialogStarter> type) {
    type.Field("repeatDialog", &DialogStarter::_repeatDialog)
        .Field("repeatPhrases_LocalizationKeys", &DialogStarter::_repeatPhrases_LocalizationKeys)
        .Field("repeatIndex", &DialogStarter::_repeatIndex)
        .Field("repeatTime", &DialogStarter::_repeatTime)
        .Field("canActivate", &DialogStarter::_canActivate)
        .Field("startDialogInteractive", &DialogStarter::_startDialogInteractive);
}

template <class Base>
void DialogStarter<Base>::ListenForRepeats() {
    // The repeat settings are read here, so SetRepeat has to come first: later changes neither add
    // the listener nor alter this timer.
    _repeatTimer.emplace(_repeatTime);
    if (_repeatDialog && _startDialogInteractive)
        _startDialogInteractive->OnDialogEnd_Event.AddListener(Engine::Action<>::Bind<&DialogStarter::OnDialogEnded>(this));
}

template <class Base>
void DialogStarter<Base>::OnDestroy() {
    if (_startDialogInteractive) {
        _startDialogInteractive->OnDialogEnd_Event.RemoveListener(Engine::Action<>::Bind<&DialogStarter::OnDialogEnded>(this));
        _startDialogInteractive->Dispose();
    }
    Base::OnDestroy();
}

template <class Base>
void DialogStarter<Base>::AdvanceAndWait(bool closeMeanwhile) {
    if (_startDialogInteractive) _startDialogInteractive->AdvancePhrase(_repeatPhrases_LocalizationKeys, _repeatIndex);
    // Only one wait may run; an older one left running would reopen the starter too early.
    this->StopRoutine(_repeatRoutine);
    _repeatRoutine = this->StartRoutine(WaitRepeat(closeMeanwhile));
}

template <class Base>
Engine::Routine DialogStarter<Base>::WaitRepeat(bool closeMeanwhile) {
    if (closeMeanwhile) _canActivate = false;
    // RepeatDialog can be called by name before the timer was made.
    if (!_repeatTimer) _repeatTimer.emplace(_repeatTime);
    co_await *_repeatTimer;
    // Open the gate before the hook, because the zone starter's hook goes through the entry check
    // on this flag.
    _canActivate = true;
    OnRepeatWaitOver();
}

// The member definitions are visible only in this source file, so a starter on another base needs
// its own line here.
template class DialogStarter<Engine::Component>;
template class DialogStarter<IInteractiveZone>;

// --- started by a call

void StartDialog::Start() { ListenForRepeats(); }

void StartDialog::ActivateDialog() {
    if (!_canActivate || !_startDialogInteractive) return;
    // Without repeating nothing reopens this, which is what limits the dialog to one start.
    _canActivate = false;
    _phraseAdvanced = false;
    _startDialogInteractive->StartDialog();
    if (_repeatDialog) RepeatDialog();
}

void StartDialog::RepeatDialog() {
    // The activation has advanced the phrase and started the wait; the end of that same dialog
    // leaves both alone, so no phrase is skipped and the wait counts from the activation.
    if (_phraseAdvanced) return;
    _phraseAdvanced = true;
    // False, as ActivateDialog has already closed the gate; the wait only has to reopen it.
    AdvanceAndWait(false);
}

// --- started by walking in

void StartDialogTrigger::Register(Engine::TypeBuilder<StartDialogTrigger> type) {
    type.Base<IInteractiveZone>().Base<DialogStarter<IInteractiveZone>>();
}

void StartDialogTrigger::Initialize() { ListenForRepeats(); }

void StartDialogTrigger::InteractiveZone_OnEnter() {
    if (!_canActivate || !_startDialogInteractive) return;
    _startDialogInteractive->StartDialog();
    // A trigger that does not repeat switches its own object off after the first entry.
    if (!_repeatDialog) GameObject()->SetActive(false);
}

// True, because entering does not close the gate; the wait from the dialog's end does.
void StartDialogTrigger::RepeatDialog() { AdvanceAndWait(true); }

void StartDialogTrigger::OnRepeatWaitOver() {
    // If the zone is still activated, the next phrase starts without a new entry.
    if (IsActivated()) InteractiveZone_OnEnter();
}
