/*
 * Connects things that happen in a level, such as a player's use of an object, quest progress,
 * dialogs, notes, damage and death, to events and visual changes set up on scene components. Most
 * of the components find a service or entity when they start, subscribe to its signal and raise
 * their own event when it arrives. Others are called by name through the UI call table filled
 * here. Subscriptions are bound to the component itself, so each one is removed when it has served
 * its purpose or when the component is destroyed, with flags or stored pointers recording what is
 * still subscribed.
 */
#include <fmt/format.h>

#include "Engine/Core/GameObject.h"
#include "Engine/Core/Log.h"
#include "Engine/Core/Transform.h"
#include "Engine/Data/TypeRegistration.h"
#include "Engine/UI/UICalls.h"
#include "Game/App/SaveSystem/AppSaver.h"
#include "Game/Audio/AudioManager.h"
#include "Game/Codegen/Context/GameContextAPI.h"
#include "Game/Codegen/Context/QuestsContextAPI.h"
#include "Game/Codegen/LifeAPI.h"
#include "Game/Configs/GameConfigService.h"
#include "Game/Gameplay/InteractiveObjects/Activators/ByDialogActivator.h"
#include "Game/Gameplay/InteractiveObjects/Activators/ByItemActivator.h"
#include "Game/Gameplay/InteractiveObjects/Activators/ByItemActivatorView.h"
#include "Game/Gameplay/InteractiveObjects/Activators/ByQuestActivator.h"
#include "Game/Gameplay/InteractiveObjects/Activators/ElectricityPanel.h"
#include "Game/Gameplay/InteractiveObjects/Activators/EnemyDeathTrigger.h"
#include "Game/Gameplay/InteractiveObjects/Activators/InfectedNewbieInDoors.h"
#include "Game/Gameplay/InteractiveObjects/Activators/OpenCampDialogInteractive.h"
#include "Game/Gameplay/InteractiveObjects/Activators/ReadNoteObject.h"
#include "Game/Gameplay/InteractiveObjects/SceneTaskUseCases.h"
#include "Game/Gameplay/Player/System/GameBootstrapper.h"
#include "Game/Gameplay/Player/System/GameContext.h"
#include "Game/Meta/DialogSystem/CampDialogsController.h"
#include "Game/Meta/DialogSystem/DialogManager.h"
#include "Game/Meta/Inventory/Inventory.h"
#include "Game/Meta/Notes/NoteController.h"
#include "Game/Meta/Quests/GlobalQuestManager.h"

using Corvel::Contexts::GameContextAPI;
using Corvel::Contexts::QuestsContextAPI;
using Game::Core::Player::GameContext;

// These objects register the types while static objects are being initialised, before any of the
// components is used. Within this source file they are built in the order written, so all of them
// precede the call table below.
static const Engine::TypeRegistration<ItemToActivateData> s_itemToActivate{"ItemToActivateData"};
static const Engine::TypeRegistration<ByItemActivatorView> s_itemView{"ByItemActivatorView"};
static const Engine::TypeRegistration<ByItemActivator> s_itemActivator{"ByItemActivator"};
static const Engine::TypeRegistration<ByQuestActivator> s_questActivator{"ByQuestActivator"};
static const Engine::TypeRegistration<ByDialogActivator> s_dialogActivator{"ByDialogActivator"};
static const Engine::TypeRegistration<OpenCampDialogInteractive> s_campDialogs{"OpenCampDialogInteractive"};
static const Engine::TypeRegistration<ReadNoteObject> s_note{"ReadNoteObject"};
static const Engine::TypeRegistration<ElectricityPanel> s_panel{"ElectricityPanel"};
static const Engine::TypeRegistration<EnemyDeathTrigger> s_enemyDeath{"EnemyDeathTrigger"};
static const Engine::TypeRegistration<InfectedNewbieInDoors> s_infectedInDoors{"InfectedNewbieInDoors"};

namespace {
// Exists only for its constructor, which the single static instance below runs once at start-up.
struct Calls {
    Calls() {
        using Engine::UI::UICalls;
        // Call names are plain strings next to the method pointers, so renaming a method leaves
        // its call name as it was. The name "Activate" is used for two different classes.
        UICalls::Add<&ByItemActivator::TryToActivate>("TryToActivate");
        UICalls::Add<&ByItemActivator::Activate>("Activate");
        UICalls::Add<&ByItemActivator::CantActivate>("CantActivate");
        UICalls::Add<&ByQuestActivator::CheckQuestState>("CheckQuestState");
        UICalls::Add<&OpenCampDialogInteractive::Activate>("Activate");
        UICalls::Add<&ReadNoteObject::ReadNote>("ReadNote");
        UICalls::Add<&ElectricityPanel::Succes>("Succes");
        UICalls::Add<&ElectricityPanel::Wrong>("Wrong");
    }
};
const Calls s_calls;
} // namespace

// --- item activator

void ItemToActivateData::Register(Engine::TypeBuilder<ItemToActivateData> type) {
    type.Field("ItemConfig", &ItemToActivateData::ItemConfig)
        .Field("NeedCount", &ItemToActivateData::NeedCount)
        .Field("CountInInventory", &ItemToActivateData::CountInInventory);
}

void ByItemActivatorView::Register(Engine::TypeBuilder<ByItemActivatorView> type) {
    type.Base<Modules::BaseUI::BaseUIView>()
        .Field("itemIcon_Image", &ByItemActivatorView::_itemIcon_Image)
        .Field("itemRarity_Image", &ByItemActivatorView::_itemRarity_Image)
        .Field("count_Text", &ByItemActivatorView::_count_Text)
        .Field("itemRarities", &ByItemActivatorView::_itemRarities);
}

void ByItemActivatorView::Init(const ItemToActivateData& data) {
    // Without a configured item the icon and frame keep the sprites they already have.
    if (!data.ItemConfig || !data.ItemConfig->Item()) return;
    const auto& item = *data.ItemConfig->Item();
    if (const auto icon = _itemIcon_Image.lock()) icon->SetSprite(item.MetaData().Icon);
    // The rarity serves as an index into the sprite list. A negative value would turn into a very
    // large unsigned one, so the single upper-bound test below rejects both ends, and the frame
    // then keeps its sprite.
    const auto rarity = static_cast<std::size_t>(item.Rarity());
    if (const auto frame = _itemRarity_Image.lock(); frame && rarity < _itemRarities.size()) frame->SetSprite(_itemRarities[rarity]);
}

void ByItemActivatorView::UpdateView(const ItemToActivateData& data) {
    const auto text = _count_Text.lock();
    if (!text) return;
    // The count is written before the colours are looked up, so it is still shown when no rarity
    // config can be reached; only the colour then stays as it was.
    text->SetText(fmt::format("{0}/{1}", data.CountInInventory, data.NeedCount));
    const auto context = GameContext::Instance();
    std::shared_ptr<Game::Gameplay::GameConfigService> configs;
    if (!context || !GameContextAPI::TryGetGameConfigService(*context, configs) || !configs->ItemViewRarityConfig) return;
    const auto& colours = *configs->ItemViewRarityConfig;
    // Having exactly enough counts as enough: 2 of 3 shows "2/3" in the red colour, 3 of 3 shows
    // "3/3" in the green one.
    text->SetColor(data.CountInInventory < data.NeedCount ? colours.RedNotEnoughColor : colours.GreenEnoughColor);
}

void ByItemActivator::Register(Engine::TypeBuilder<ByItemActivator> type) {
    type.Base<IInteractiveZone>()
        .Field("view", &ByItemActivator::_view)
        .Field("removePlayerItems", &ByItemActivator::_removePlayerItems)
        .Field("itemsToActivate", &ByItemActivator::_itemsToActivate)
        .Field("onInactive", &ByItemActivator::_onInactive)
        .Field("onActivate", &ByItemActivator::_onActivate);
}

void ByItemActivator::Initialize() {
    // If there is no context the inventory stays null, which CheckItems treats as holding none of
    // the item.
    if (const auto context = GameContext::Instance()) GameContextAPI::TryGetInventory(*context, _playerInventory);
    if (const auto view = _view.lock()) view->Init(_itemsToActivate);
}

void ByItemActivator::InteractiveZone_OnEnter() {
    CheckItems();
    UpdateView();
}

// Refreshes both the count and the verdict. The count is kept in the item data because UpdateView
// passes that same data to the view.
void ByItemActivator::CheckItems() {
    _canActivate = true;
    const auto& config = _itemsToActivate.ItemConfig;
    // The inventory is queried with an item instance made from the config, not with the config
    // itself. A missing inventory or config gives 0, which still passes when the needed count is
    // 0.
    _itemsToActivate.CountInInventory = _playerInventory && config ? _playerInventory->GetItemCount(config->InstantiateItem()) : 0;
    if (_itemsToActivate.CountInInventory < _itemsToActivate.NeedCount) _canActivate = false;
}

void ByItemActivator::UpdateView() {
    if (const auto view = _view.lock()) view->UpdateView(_itemsToActivate);
}

void ByItemActivator::TryToActivate() {
    // Counts again instead of relying on the result from entering the zone, since the inventory
    // may have changed while the player stood there.
    CheckItems();
    UpdateView();
    if (_canActivate)
        Activate();
    else
        _onInactive.Invoke();
}

// Does not look at _canActivate; the check belongs to TryToActivate. A direct call therefore
// raises the event whatever the inventory holds.
void ByItemActivator::Activate() {
    // Items are taken before the event is raised, so its listeners already see the reduced
    // inventory.
    if (_removePlayerItems) RemoveItems();
    _onActivate.Invoke();
    // The activation event is raised at every call, while the scene task is completed only as long
    // as its flag is unset.
    if (!_isTaskComplected) SceneTaskUseCases::CompleteTask(_onCompleteTask, _isTaskComplected);
}

void ByItemActivator::RemoveItems() {
    const auto& config = _itemsToActivate.ItemConfig;
    if (!_playerInventory || !config) return;
    _playerInventory->RemovePrototypeItems(config->InstantiateItem(), _itemsToActivate.NeedCount);
}

// --- quest activator

void ByQuestActivator::Register(Engine::TypeBuilder<ByQuestActivator> type) {
    type.Field("task", &ByQuestActivator::_task)
        .Field("onTaskIsCurrent", &ByQuestActivator::_onTaskIsCurrent)
        .Field("onTaskIsComplete", &ByQuestActivator::_onTaskIsComplete)
        .Field("onTaskIsDontStart", &ByQuestActivator::_onTaskIsDontStart);
}

// Finds the quest manager and then waits for the game cycle, so that the first check does not run
// while the cycle is still off.
void ByQuestActivator::Start() {
    const auto context = GameContext::Instance();
    if (!context) return;
    std::shared_ptr<Game::Core::GameBootstrapper> bootstrapper;
    GameContextAPI::TryGetGameBootstrapper(*context, bootstrapper);
    QuestsContextAPI::TryGetGlobalQuestManager(*context, _globalQuestManager);
    // The results of both lookups are judged here together; if either service is missing, nothing
    // is subscribed and no event is raised from this method.
    if (!bootstrapper || !_globalQuestManager) {
        Engine::Log::Error("ByQuestActivator: the scene has no game bootstrapper or quest manager", this);
        return;
    }
    _bootstrapper = bootstrapper;
    // When the cycle is already running, its start signal may have passed, so the handler is
    // called directly instead of waiting for it.
    if (!bootstrapper->GameCycle().IsOff()) {
        OnStarted();
        return;
    }
    bootstrapper->GameCycle().OnStarted.Subscribe(Engine::Action<>::Bind<&ByQuestActivator::OnStarted>(this));
    _waitingForStart = true;
}

void ByQuestActivator::OnDestroy() {
    // The bootstrapper is held weakly and may be gone before this component; in that case there is
    // nothing left to unsubscribe from.
    if (const auto bootstrapper = _bootstrapper.lock(); bootstrapper && _waitingForStart)
        bootstrapper->GameCycle().OnStarted.Unsubscribe(Engine::Action<>::Bind<&ByQuestActivator::OnStarted>(this));
    _waitingForStart = false;
    StopListening();
}

// Reached either from the start signal or straight from Start. Only the first case has a
// subscription to remove, which the waiting flag tells apart.
void ByQuestActivator::OnStarted() {
    if (_waitingForStart) {
        if (const auto bootstrapper = _bootstrapper.lock())
            bootstrapper->GameCycle().OnStarted.Unsubscribe(Engine::Action<>::Bind<&ByQuestActivator::OnStarted>(this));
        _waitingForStart = false;
    }
    if (!_listening) {
        _globalQuestManager->OnLocationQuestStarted.Subscribe(
            Engine::Action<std::shared_ptr<Game::Meta::LocationQuest>>::Bind<&ByQuestActivator::CheckQuestTaskState>(this));
        _listening = true;
    }
    // Must follow the subscription. For a quest that is already complete this check ends the
    // listening again; in the opposite order the subscription would be made afterwards and stay.
    CheckQuestState();
}

void ByQuestActivator::StopListening() {
    if (!_listening || !_globalQuestManager) return;
    _globalQuestManager->OnLocationQuestStarted.Unsubscribe(
        Engine::Action<std::shared_ptr<Game::Meta::LocationQuest>>::Bind<&ByQuestActivator::CheckQuestTaskState>(this));
    _listening = false;
}

// The quest carried by the signal is ignored: the start of any location quest makes this component
// look up the state of its own task again.
void ByQuestActivator::CheckQuestTaskState(std::shared_ptr<Game::Meta::LocationQuest>) { CheckQuestState(); }

bool ByQuestActivator::IsCurrentLocationQuest(const std::string& id) const {
    std::shared_ptr<Game::Meta::LocationQuest> quest;
    // Finding the quest is not enough; it must also be in the started state. A missing manager
    // counts as not current.
    return _globalQuestManager && _globalQuestManager->TryGetLocationQuest(id, quest) && quest &&
           quest->State() == Game::Meta::QuestState::Started;
}

bool ByQuestActivator::IsLocationQuestComplete(const std::string& id) const {
    return _globalQuestManager && _globalQuestManager->IsLocationQuestCompleted(id);
}

// Raises exactly one of the three events per call. The previous outcome is not remembered, so the
// same event is raised again when a later check finds the same state.
void ByQuestActivator::CheckQuestState() {
    // Without a configured task the lookups run with an empty id.
    const std::string id = _task ? _task->Id : std::string();
    if (IsCurrentLocationQuest(id)) {
        _onTaskIsCurrent.Invoke();
    } else if (IsLocationQuestComplete(id)) {
        _onTaskIsComplete.Invoke();
        // Completion is treated as final, so later quest starts no longer trigger a check. A call
        // by name still runs it.
        StopListening();
    } else {
        _onTaskIsDontStart.Invoke();
    }
}

// --- dialog activator

void ByDialogActivator::Register(Engine::TypeBuilder<ByDialogActivator> type) {
    type.Field("dialogId", &ByDialogActivator::_dialogId)
        .Field("onDialogStart", &ByDialogActivator::_onDialogStart)
        .Field("onDialogEnd", &ByDialogActivator::_onDialogEnd);
}

// Subscribes to the start and the end of dialogs separately, because each subscription ends on its
// own once the matching dialog has been seen.
void ByDialogActivator::Start() {
    const auto manager = Game::Meta::DialogManager::Instance();
    if (!manager) {
        Engine::Log::Error("ByDialogActivator: the scene has no dialog manager", this);
        return;
    }
    _manager = manager;
    manager->OnDialogStart.Subscribe(Engine::Action<std::string>::Bind<&ByDialogActivator::OnDialogStart>(this));
    manager->OnDialogEnd.Subscribe(Engine::Action<std::string>::Bind<&ByDialogActivator::OnDialogEnd>(this));
    _startListened = _endListened = true;
}

void ByDialogActivator::OnDestroy() {
    const auto manager = _manager.lock();
    if (!manager) return;
    // The flags skip a subscription that its handler has already removed. If a dialog started but
    // never ended, only the end subscription is still there to remove.
    if (_startListened) manager->OnDialogStart.Unsubscribe(Engine::Action<std::string>::Bind<&ByDialogActivator::OnDialogStart>(this));
    if (_endListened) manager->OnDialogEnd.Unsubscribe(Engine::Action<std::string>::Bind<&ByDialogActivator::OnDialogEnd>(this));
    _startListened = _endListened = false;
}

void ByDialogActivator::OnDialogStart(std::string dialogId) {
    // The signal arrives for other dialogs too; those leave the subscription in place, so the
    // component goes on waiting for its own.
    if (dialogId != _dialogId) return;
    _onDialogStart.Invoke();
    // Makes the start event a one-time matter: playing the same dialog again does not raise it.
    if (const auto manager = _manager.lock())
        manager->OnDialogStart.Unsubscribe(Engine::Action<std::string>::Bind<&ByDialogActivator::OnDialogStart>(this));
    _startListened = false;
}

void ByDialogActivator::OnDialogEnd(std::string dialogId) {
    if (dialogId != _dialogId) return;
    _onDialogEnd.Invoke();
    // Only the end subscription is dropped here, so an end seen without its start leaves the start
    // subscription active.
    if (const auto manager = _manager.lock())
        manager->OnDialogEnd.Unsubscribe(Engine::Action<std::string>::Bind<&ByDialogActivator::OnDialogEnd>(this));
    _endListened = false;
}

// --- camp dialogs

void OpenCampDialogInteractive::Register(Engine::TypeBuilder<OpenCampDialogInteractive> type) {
    type.Field("openedCharacters", &OpenCampDialogInteractive::_openedCharacters)
        .Field("openedDialogsId", &OpenCampDialogInteractive::_openedDialogsId);
}

void OpenCampDialogInteractive::Activate() {
    const auto context = GameContext::Instance();
    std::shared_ptr<Game::Meta::CampDialogsController> controller;
    if (!context || !GameContextAPI::TryGetCampDialogsController(*context, controller)) {
        Engine::Log::Error("OpenCampDialogInteractive: the scene has no camp dialogs controller", this);
        return;
    }
    for (const auto character : _openedCharacters) controller->OpenCharacter(character);
    for (const auto& dialog : _openedDialogsId) controller->AddCampDialog(dialog);
    // Saving comes last so that it follows all the openings above. It also runs when both lists
    // are empty, but not when the controller is missing.
    App::SaveSystem::AppSaver::Save();
}

// --- note

void ReadNoteObject::Register(Engine::TypeBuilder<ReadNoteObject> type) {
    type.Field("config", &ReadNoteObject::_config).Field("onNoteReaded", &ReadNoteObject::_onNoteReaded).Field("isReaded", &ReadNoteObject::_isReaded);
}

void ReadNoteObject::ReadNote() {
    const auto context = GameContext::Instance();
    std::shared_ptr<Game::Meta::NoteController> notes;
    if (!context || !GameContextAPI::TryGetNoteController(*context, notes) || !_config) {
        Engine::Log::Error("ReadNoteObject: no note controller or note", this);
        return;
    }
    // A note marked as read is simply shown again: it is not unlocked a second time, and no
    // subscription is made, so _onNoteReaded is not raised for it.
    if (_isReaded) {
        notes->ShowNote(_config);
        return;
    }
    notes->UnlockNote(_config);
    // One subscription, however often the note is read before it is closed.
    StopListening();
    notes->OnNoteReaded.Subscribe(Engine::Action<std::string>::Bind<&ReadNoteObject::OnNoteReaded>(this));
    // Remembers the controller actually subscribed to, so StopListening does not have to look it
    // up again through the context, which may be gone by then.
    _listened = notes;
}

void ReadNoteObject::OnNoteReaded(std::string noteId) {
    // The signal covers all notes, so reading a different one leaves this object listening.
    if (!_config || noteId != _config->Id) return;
    // Comes before the event so that a listener may call ReadNote again; unsubscribing afterwards
    // would remove the subscription that call had just made.
    StopListening();
    _onNoteReaded.Invoke();
}

// Can be called at any time, even twice in a row: the pointer is cleared at the end, so a second
// call finds nothing to do.
void ReadNoteObject::StopListening() {
    if (const auto notes = _listened.lock()) notes->OnNoteReaded.Unsubscribe(Engine::Action<std::string>::Bind<&ReadNoteObject::OnNoteReaded>(this));
    _listened.reset();
}

void ReadNoteObject::OnDestroy() { StopListening(); }

// --- electricity panel

void ElectricityPanel::Register(Engine::TypeBuilder<ElectricityPanel> type) {
    type.Field("lightPanel", &ElectricityPanel::_lightPanel)
        .Field("wrongDelay", &ElectricityPanel::_wrongDelay)
        .Field("activeState", &ElectricityPanel::_activeState)
        .Field("wrongState", &ElectricityPanel::_wrongState)
        .Field("succesState", &ElectricityPanel::_succesState)
        .Field("wrongSFX", &ElectricityPanel::_wrongSFX)
        .Field("succesSFX", &ElectricityPanel::_succesSFX)
        .Field("activeSFX", &ElectricityPanel::_activeSFX)
        .Field("activated", &ElectricityPanel::_activated)
        .Field("wrong", &ElectricityPanel::_wrong);
}

void ElectricityPanel::Show(const std::shared_ptr<Engine::Sprite>& sprite) const {
    if (const auto panel = _lightPanel.lock()) panel->SetSprite(sprite);
}

void ElectricityPanel::Play(const std::shared_ptr<Engine::Audio::AudioClip>& clip) const {
    // The sound is placed at the panel's own position. Without an audio manager the panel stays
    // silent but still changes its state.
    if (const auto audio = Game::Core::AudioManager::Instance()) audio->PlaySound(clip, SOUND_DISTANCE, Transform()->Position(), 1.0f);
}

void ElectricityPanel::Succes() {
    // Ignored while a wrong attempt is being shown and after success, so the success sound and
    // sprite come once at most per activation.
    if (_wrong || _activated) return;
    Play(_succesSFX);
    Show(_succesState);
    _activated = true;
}

void ElectricityPanel::Wrong() {
    // The same test keeps a second routine from starting while one is waiting; two at once would
    // reset the sprite and the flag at different times.
    if (_wrong || _activated) return;
    StartRoutine(WrongRoutine());
}

// Shows the wrong state for _wrongDelay seconds and then returns to the active one. While _wrong
// is set, both Succes and Wrong return at once, so the panel is locked for that time.
Engine::Routine ElectricityPanel::WrongRoutine() {
    Show(_wrongState);
    _wrong = true;
    Play(_wrongSFX);
    co_await Engine::WaitForSeconds(_wrongDelay);
    if (!_activated) Show(_activeState);
    Play(_activeSFX);
    // Cleared last, so new input is accepted only after the active state and its sound are back.
    _wrong = false;
}

// --- enemy death

void EnemyDeathTrigger::Register(Engine::TypeBuilder<EnemyDeathTrigger> type) {
    type.Field("enemy", &EnemyDeathTrigger::_enemy).Field("isDeadEvent", &EnemyDeathTrigger::_isDeadEvent).Field("isDead", &EnemyDeathTrigger::_isDead);
}

void EnemyDeathTrigger::Start() {
    const auto enemy = _enemy.lock();
    if (!enemy) return;
    // Installing comes first because the death event is read from the enemy right afterwards.
    enemy->Install();
    // The event itself is kept, not just the enemy, so that OnDestroy can unsubscribe without
    // reaching the enemy again.
    _deathEvent = Corvel::Objects::LifeAPI::GetDeathEvent(*enemy);
    if (!_deathEvent) {
        Engine::Log::Error("EnemyDeathTrigger: the enemy has no death event", this);
        return;
    }
    _deathEvent->Subscribe(Engine::Action<>::Bind<&EnemyDeathTrigger::IsDead>(this));
}

void EnemyDeathTrigger::OnDestroy() {
    if (_deathEvent) _deathEvent->Unsubscribe(Engine::Action<>::Bind<&EnemyDeathTrigger::IsDead>(this));
    _deathEvent.reset();
}

void EnemyDeathTrigger::IsDead() {
    // Lets the event out once, however often the signal comes. The flag is also a registered
    // field, so a trigger whose data already has it set stays quiet.
    if (_isDead) return;
    _isDead = true;
    _isDeadEvent.Invoke();
}

// --- scripted infected

void InfectedNewbieInDoors::Register(Engine::TypeBuilder<InfectedNewbieInDoors> type) {
    type.Field("sceneEntity", &InfectedNewbieInDoors::_sceneEntity)
        .Field("anim", &InfectedNewbieInDoors::_anim)
        .Field("sphereCollider", &InfectedNewbieInDoors::_sphereCollider)
        .Field("head", &InfectedNewbieInDoors::_head)
        .Field("deadHead", &InfectedNewbieInDoors::_deadHead)
        .Field("door", &InfectedNewbieInDoors::_door)
        .Field("physicDoor", &InfectedNewbieInDoors::_physicDoor);
}

void InfectedNewbieInDoors::Start() {
    const auto entity = _sceneEntity.lock();
    if (!entity) return;
    // Installing is idempotent; it makes the take-damage event exist whichever starts first.
    entity->Install();
    _takeDamage = Corvel::Objects::LifeAPI::GetTakeDamageAction(*entity);
    if (!_takeDamage) {
        Engine::Log::Error("InfectedNewbieInDoors: the entity has no take-damage event", this);
        return;
    }
    _takeDamage->Subscribe(Engine::Action<DamagePtr>::Bind<&InfectedNewbieInDoors::Kill>(this));
}

// Shared by Kill and OnDestroy. Clearing the pointer makes the later of the two calls do nothing.
void InfectedNewbieInDoors::StopListening() {
    if (_takeDamage) _takeDamage->Unsubscribe(Engine::Action<DamagePtr>::Bind<&InfectedNewbieInDoors::Kill>(this));
    _takeDamage.reset();
}

void InfectedNewbieInDoors::OnDestroy() { StopListening(); }

// Runs on the first damage signal, whatever its amount, since the damage argument is not read.
void InfectedNewbieInDoors::Kill(DamagePtr) {
    // Unsubscribing first makes this a one-time reaction: further hits do not start it again.
    StopListening();
    // Each scene reference is held weakly and tested by itself, so one that is unset or destroyed
    // skips its own step and the others still happen.
    if (const auto anim = _anim.lock()) anim->SetBool("Death", true);
    if (const auto collider = _sphereCollider.lock()) collider->SetEnabled(false);
    if (const auto head = _head.lock()) head->SetSprite(_deadHead);
    // The two doors trade places: the normal one is switched off and the physics one switched on,
    // so that only one of them is active afterwards.
    if (const auto door = _door.lock()) door->SetActive(false);
    if (const auto physicDoor = _physicDoor.lock()) physicDoor->SetActive(true);
}
