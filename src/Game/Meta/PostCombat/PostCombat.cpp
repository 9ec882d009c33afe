/*
 * Records what the player gains during a mission and fills the result screen with the location,
 * the items and the squad's health. PostCombatSystem drives it: OnStartGame hooks an observer to
 * the player inventory, OnFinishGame unhooks it, and ShowCompleteView hands the location config
 * and the player inventory to the view before showing it. The recorded gains go into a separate
 * inventory, which the screen does not read. Showing the view makes the heroes list read the
 * current squad, and the camp button loads the camp hub.
 */
#include <array>
#include <string>

#include <fmt/format.h>

#include "Engine/Core/GameObject.h"
#include "Engine/Data/TypeRegistration.h"
#include "Engine/Localization/Localization.h"
#include "Engine/Pool/Pool.h"
#include "Engine/UI/Slider.h"
#include "Engine/UI/UICalls.h"
#include "Game/App/AppContext.h"
#include "Game/App/LoadSceneService.h"
#include "Game/Codegen/Context/AppContextAPI.h"
#include "Game/Codegen/Context/GameContextAPI.h"
#include "Game/Codegen/LifeAPI.h"
#include "Game/Configs/GameConfigService.h"
#include "Game/Gameplay/Player/Squad/Squad.h"
#include "Game/Gameplay/Player/System/GameContext.h"
#include "Game/Meta/DialogSystem/CampDialogsController.h"
#include "Game/Meta/Inventory/Inventory.h"
#include "Game/Meta/Inventory/Items/StackableComponent.h"
#include "Game/Meta/Inventory/UseCases/InventoryUseCases.h"
#include "Game/Meta/WorldMap/WorldMapPointConfig.h"
#include "Game/Meta/PostCombat/PostCombatInventoryObserver.h"
#include "Game/Meta/PostCombat/PostCombatSystem.h"
#include "Game/Meta/PostCombat/PostCombatView.h"
#include "Game/Meta/PostCombat/ShineHealthProgressBarObserver.h"
#include "Game/UI/BlurForImageUIView.h"
#include "Game/Utils/P.h"
#include "Modules/BaseUI/Wired.h"

namespace Game::Meta {

using Corvel::Contexts::AppContextAPI;
using Corvel::Contexts::GameContextAPI;
using Modules::BaseUI::AliveOrNull;

namespace {
std::string Localize(const std::string& key) { return Engine::Localization::Instance().GetText(key); }
} // namespace

// ---------------------------------------------------------------- observer

PostCombatInventoryObserver::PostCombatInventoryObserver(InventoryPtr playerInventory, InventoryPtr postCombatInventory)
    : _playerInventory(std::move(playerInventory)), _postCombatInventory(std::move(postCombatInventory)) {}

// The inventory events are bound to this object, so they must be released before it goes; a later
// item would otherwise call into a destroyed observer.
PostCombatInventoryObserver::~PostCombatInventoryObserver() { Stop(); }

void PostCombatInventoryObserver::Start() {
    // A second Start while listening does nothing, so a gain is not recorded twice. Without a
    // player inventory the flag stays false, and the matching Stop returns before it touches the
    // null pointer.
    if (_isListening || !_playerInventory) return;
    _isListening = true;
    _playerInventory->OnItemAdded.Subscribe(Engine::Action<InventoryItemPtr>::Bind<&PostCombatInventoryObserver::OnItemAdded>(this));
    _playerInventory->OnItemCountChanged.Subscribe(
        Engine::Action<InventoryItemPtr, int, int>::Bind<&PostCombatInventoryObserver::OnItemCountChanged>(this));
}

void PostCombatInventoryObserver::Stop() {
    if (!_isListening) return;
    _isListening = false;
    // The bindings must name the same methods and object as in Start; change both places together.
    _playerInventory->OnItemAdded.Unsubscribe(Engine::Action<InventoryItemPtr>::Bind<&PostCombatInventoryObserver::OnItemAdded>(this));
    _playerInventory->OnItemCountChanged.Unsubscribe(
        Engine::Action<InventoryItemPtr, int, int>::Bind<&PostCombatInventoryObserver::OnItemCountChanged>(this));
}

void PostCombatInventoryObserver::OnItemAdded(InventoryItemPtr item) {
    if (!item) return;
    P::Log(fmt::format("Add one item {0} count = {1}", item->Id(), 1));
    // One unit, whatever the size of the stack that came in.
    _postCombatInventory->AddItemUnits(item, 1);
}

void PostCombatInventoryObserver::OnItemCountChanged(InventoryItemPtr item, int oldCount, int newCount) {
    // Equal or falling counts end here: a stack going from 3 to 5 records 2 units, one going from
    // 5 to 3 records nothing.
    if (!item || newCount <= oldCount) return;
    // The count is set on a clone, so the player's own stack keeps its size. An item whose clone
    // has no stackable component is not recorded.
    auto clone = item->Clone();
    std::shared_ptr<StackableComponent> stack;
    if (!clone || !clone->TryGetComponent(stack)) return;
    stack->SetCount(1);
    _postCombatInventory->AddItems(clone, newCount - oldCount);
    P::Log(fmt::format("Add repeat item {0} count = {1}", item->Id(), newCount - oldCount));
}

// ---------------------------------------------------------------- system

namespace {
// Null when there is no game context, so callers have to cope with a missing inventory.
InventoryPtr PlayerInventory() {
    auto context = Core::Player::GameContext::Instance();
    return context ? GameContextAPI::GetInventory(*context) : nullptr;
}
} // namespace

void PostCombatSystem::OnStartGame() {
    _playerInventory = PlayerInventory();
    // The old observer is stopped explicitly before it is replaced, so its listening ends here
    // even if something else still holds a reference to it.
    if (_postCombatInventoryObserver) _postCombatInventoryObserver->Stop();
    _postCombatInventoryObserver = std::make_shared<PostCombatInventoryObserver>(_playerInventory, _postCombatInventory);
    _postCombatInventoryObserver->Start();
    _isObserving = true;
}

void PostCombatSystem::OnFinishGame() {
    // Starting first gives the next line an observer to stop. It is stopped at once, so gains made
    // before this call are not recorded.
    if (!_postCombatInventoryObserver) OnStartGame();
    _postCombatInventoryObserver->Stop();
    _isObserving = false;
}

void PostCombatSystem::ShowCompleteView() {
    // Covers a screen opened without OnStartGame having found the inventory; one that is already
    // held is kept.
    if (!_playerInventory) _playerInventory = PlayerInventory();
    if (auto view = AliveOrNull(_postCombatView)) {
        // The location and the cards are filled in before the view is shown. The heroes follow
        // from inside Show.
        view->Construct(_worldMapPointConfig, _playerInventory);
        view->Show();
    }
    auto context = Core::Player::GameContext::Instance();
    // Without a context the screen still appears, but the blur and the dialog clean-up are
    // skipped.
    if (!context) return;
    if (auto blur = GameContextAPI::GetGeneralBlur(*context)) blur->Show();
    if (auto dialogs = GameContextAPI::GetCampDialogsController(*context)) dialogs->RemoveDeactivatedCampDialogs();
}

void PostCombatSystem::HideCompletedView() {
    if (auto view = AliveOrNull(_postCombatView)) view->Hide();
}

// ---------------------------------------------------------------- views

void PostCombatView::Construct(const std::shared_ptr<WorldMapPointConfig>& config, const InventoryPtr& inventory) {
    // A null config leaves the location as it was, and a null inventory leaves the cards of the
    // previous call in place.
    if (config) SetLocation(*config);
    if (inventory) _inventoryViewPresenter->ShowItems(*inventory);
}

void PostCombatView::SetLocation(const WorldMapPointConfig& config) {
    if (auto location = AliveOrNull(_locationView)) location->SetLocation(config);
}

void PostCombatView::Show() {
    BaseUIView::Show();
    // Health is read when the screen is shown and not in Construct, so the bars give the squad's
    // state at that moment.
    if (auto heroes = AliveOrNull(_postCombatHeroesView)) heroes->ShowHeroes();
}

void PostCombatView::OnEnable() {
    BaseUIView::OnEnable();
    auto button = AliveOrNull(_campButton);
    if (!button) return;
    button->OnClicked.Subscribe(Engine::Action<>::Bind<&PostCombatView::OnCampButtonClicked>(this));
    // Remembers the button actually subscribed to. Wire may replace _campButton while the view is
    // enabled, and OnDisable must still release the old one.
    _listenedButton = button;
}

void PostCombatView::OnDisable() {
    if (auto button = AliveOrNull(_listenedButton)) button->OnClicked.Unsubscribe(Engine::Action<>::Bind<&PostCombatView::OnCampButtonClicked>(this));
    _listenedButton.reset();
    BaseUIView::OnDisable();
}

void PostCombatView::OnCampButtonClicked() {
    auto app = ::App::AppContext::Instance();
    if (!app) return;
    if (auto service = AppContextAPI::GetLoadSceneService(*app)) service->LoadCampHub();
}

void PostCombatLocationView::SetLocation(const WorldMapPointConfig& config) {
    // The three parts are filled independently, so a missing widget does not hold back the others.
    // The config's name and description are localisation keys, not display text.
    if (auto picture = AliveOrNull(_picture)) picture->SetSprite(config.LocationImage);
    if (auto name = AliveOrNull(_name)) name->SetText(Localize(config.LocationName));
    if (auto description = AliveOrNull(_description)) description->SetText(Localize(config.LocationDescription));
}

void PostCombatInventoryViewPresenter::ShowItems(const Inventory& inventory) {
    // Cards from the previous call go back to the pool first; without this a second call would add
    // its cards to the old ones.
    for (const auto& card : _itemViews) Engine::Pool::Despawn(card);
    _itemViews.clear();
    for (const auto& item : inventory.Items()) {
        auto card = Engine::Pool::Spawn<ItemCard>(Modules::BaseUI::Wired(_itemCardTemplate, "itemCardTemplate"), Engine::Vector3::Zero(),
                                                  Engine::Quaternion::Identity(), Modules::BaseUI::Wired(_container, "container"));
        // A failed spawn drops that entry and goes on, so ItemViews can be shorter than the
        // inventory and its indices need not match the inventory's.
        if (!card) continue;
        card->SetItem(item);
        int count = 0;
        // An item without a count gets an empty text instead of being left alone, which also
        // clears a number the pooled card may still carry from earlier use. A count of 3 shows as
        // "3".
        card->SetCountText(InventoryUseCases::TryGetItemCount(*item, count) ? std::to_string(count) : std::string());
        _itemViews.push_back(card);
    }
}

std::shared_ptr<Engine::Sprite> PostCombatHeroesView::SquaredAvatar(const Gameplay::GameConfigService& configs, const std::string& heroId) {
    // Missing configs, an unknown id and a null entry all end in a null sprite, so callers need
    // not check the id first.
    if (!configs.HeroPrefabConfigs) return nullptr;
    const auto& heroes = configs.HeroPrefabConfigs->HeroConfigs();
    const auto found = heroes.find(heroId);
    return found != heroes.end() && found->second ? found->second->Avatars.Squared : nullptr;
}

void PostCombatHeroesView::ShowHeroes() {
    auto context = Core::Player::GameContext::Instance();
    auto squad = context ? GameContextAPI::GetSquad(*context) : nullptr;
    // With no squad this is an array of null slots, which the overload below skips, so the call
    // still clears the old views. The conditional yields a temporary array, and the const
    // reference keeps it alive for the copy on the next line.
    const auto& slots = squad ? squad->SquadHeroes() : std::array<std::shared_ptr<Gameplay::SquadHero>, Gameplay::Squad::SQUAD_COUNT>{};
    ShowHeroes(std::vector<std::shared_ptr<Gameplay::SquadHero>>(slots.begin(), slots.end()));
}

void PostCombatHeroesView::ShowHeroes(const std::vector<std::shared_ptr<Gameplay::SquadHero>>& slots) {
    for (const auto& view : _heroViews) Engine::Pool::Despawn(view);
    _heroViews.clear();
    auto context = Core::Player::GameContext::Instance();
    auto configs = context ? GameContextAPI::GetGameConfigService(*context) : nullptr;
    for (const auto& slot : slots) {
        // Empty slots produce no view, so a squad with heroes in slots 0 and 2 shows two views
        // side by side in the list, at indices 0 and 1.
        if (!slot || slot->Id.empty()) continue;
        auto view = Engine::Pool::Spawn<PostCombatHeroView>(Modules::BaseUI::Wired(_heroViewTemplate, "heroViewTemplate"),
                                                            Engine::Vector3::Zero(), Engine::Quaternion::Identity(),
                                                            Modules::BaseUI::Wired(_container, "container"));
        if (!view) continue;
        if (configs) view->SetIcon(SquaredAvatar(*configs, slot->Id));
        // Stays 0 when the slot has no live hero object or a hit point value is missing, so such a
        // hero is shown with an empty bar in the dead colour.
        float progress = 0.0f;
        if (slot->Hero) {
            auto hitPoints = Corvel::Objects::LifeAPI::GetHitPoints(*slot->Hero);
            auto maxHitPoints = Corvel::Objects::LifeAPI::GetMaxHitPoints(*slot->Hero);
            // The check on the maximum prevents a division by zero: 0/0 gives NaN, which is not
            // equal to 0 and would pick the alive colour below. For example, 30 of 120 hit points
            // gives 0.25.
            if (hitPoints && maxHitPoints && maxHitPoints->Value() > 0.0f) progress = hitPoints->Value() / maxHitPoints->Value();
        }
        view->SetProgress(progress);
        // The exact comparison works because 0 is either the untouched start value or 0 divided by
        // a positive maximum. A hero with a sliver of health left keeps the alive colour.
        view->SetProgressColor(progress == 0.0f ? DEAD_COLOR : ALIVE_COLOR);
        _heroViews.push_back(view);
    }
}

void PostCombatHeroView::SetIcon(std::shared_ptr<Engine::Sprite> sprite) {
    if (auto icon = AliveOrNull(_icon)) icon->SetSprite(std::move(sprite));
}

void PostCombatHeroView::SetProgress(float progress) {
    if (auto bar = AliveOrNull(_progressBar)) bar->SetProgress(progress);
}

void PostCombatHeroView::SetProgressColor(Engine::Color color) {
    if (auto bar = AliveOrNull(_progressBar))
        if (auto fill = bar->ProgressImage()) fill->SetColor(color);
    // Sits outside the bar check, so the shine is coloured even when the bar is gone.
    if (auto shine = AliveOrNull(_shine)) shine->SetColor(color);
}

void ShineHealthProgressBarObserver::OnEnable() {
    auto bar = AliveOrNull(_progressBar);
    if (!bar) return;
    bar->OnValueChanged.Subscribe(Engine::Action<float>::Bind<&ShineHealthProgressBarObserver::OnValueChanged>(this));
    // Keeps the bar that was subscribed to, since SetProgressBar can swap _progressBar before
    // OnDisable runs.
    _listened = bar;
    // A bar set to the value it already has raises nothing: an empty bar must start without the sliver.
    if (auto slider = bar->GetComponent<Engine::UI::Slider>()) OnValueChanged(slider->Value());
}

void ShineHealthProgressBarObserver::OnDisable() {
    if (auto bar = AliveOrNull(_listened))
        bar->OnValueChanged.Unsubscribe(Engine::Action<float>::Bind<&ShineHealthProgressBarObserver::OnValueChanged>(this));
    _listened.reset();
}

void ShineHealthProgressBarObserver::OnValueChanged(float value) {
    auto bar = AliveOrNull(_progressBar);
    if (!bar) return;
    // The limit itself counts as visible: with the default of 0.001, a value of 0 hides the fill,
    // while 0.001 and 0.5 show it. The fill is switched back on by the same line once the value
    // rises.
    if (auto fill = bar->ProgressImage()) fill->SetEnabled(value >= _disabledValue);
}

// ---------------------------------------------------------------- registration

void PostCombatSystem::Register(Engine::TypeBuilder<PostCombatSystem> type) {
    // Covers the two references that Wire can also set; the inventories, the observer and the flag
    // are runtime state and stay out.
    type.Field("worldMapPointConfig", &PostCombatSystem::_worldMapPointConfig).Field("postCombatView", &PostCombatSystem::_postCombatView);
}

void PostCombatView::Register(Engine::TypeBuilder<PostCombatView> type) {
    type.Base<Modules::BaseUI::BaseUIView>()
        .Field("locationView", &PostCombatView::_locationView)
        .Field("postCombatHeroesView", &PostCombatView::_postCombatHeroesView)
        .Field("inventoryViewPresenter", &PostCombatView::_inventoryViewPresenter)
        .Field("campButton", &PostCombatView::_campButton);
}

void PostCombatLocationView::Register(Engine::TypeBuilder<PostCombatLocationView> type) {
    type.Base<Modules::BaseUI::BaseUIView>()
        .Field("picture", &PostCombatLocationView::_picture)
        .Field("name", &PostCombatLocationView::_name)
        .Field("description", &PostCombatLocationView::_description);
}

void PostCombatInventoryViewPresenter::Register(Engine::TypeBuilder<PostCombatInventoryViewPresenter> type) {
    type.Field("container", &PostCombatInventoryViewPresenter::_container)
        .Field("itemCardTemplate", &PostCombatInventoryViewPresenter::_itemCardTemplate);
}

void PostCombatHeroesView::Register(Engine::TypeBuilder<PostCombatHeroesView> type) {
    type.Field("container", &PostCombatHeroesView::_container).Field("heroViewTemplate", &PostCombatHeroesView::_heroViewTemplate);
}

void PostCombatHeroView::Register(Engine::TypeBuilder<PostCombatHeroView> type) {
    type.Base<Modules::BaseUI::BaseUIView>()
        .Field("progressBar", &PostCombatHeroView::_progressBar)
        .Field("icon", &PostCombatHeroView::_icon)
        .Field("shine", &PostCombatHeroView::_shine);
}

void ShineHealthProgressBarObserver::Register(Engine::TypeBuilder<ShineHealthProgressBarObserver> type) {
    type.Field("progressBar", &ShineHealthProgressBarObserver::_progressBar).Field("disabledValue", &ShineHealthProgressBarObserver::_disabledValue);
}

namespace {
// These objects exist for their constructors, which run during static initialisation. The type
// names are plain strings, so renaming a class does not change them.
const Engine::TypeRegistration<PostCombatSystem> s_system{"Game::Meta::PostCombatSystem"};
const Engine::TypeRegistration<PostCombatView> s_view{"Game::Meta::PostCombatView"};
const Engine::TypeRegistration<PostCombatLocationView> s_location{"Game::Meta::PostCombatLocationView"};
const Engine::TypeRegistration<PostCombatInventoryViewPresenter> s_items{"Game::Meta::PostCombatInventoryViewPresenter"};
const Engine::TypeRegistration<PostCombatHeroesView> s_heroes{"Game::Meta::PostCombatHeroesView"};
const Engine::TypeRegistration<PostCombatHeroView> s_hero{"Game::Meta::PostCombatHeroView"};
const Engine::TypeRegistration<ShineHealthProgressBarObserver> s_shine{"Game::Meta::ShineHealthProgressBarObserver"};
// The comma expression runs both Add calls for their effect and ends in true, which gives the
// constant its value. The cast is needed because ShowHeroes is overloaded; it picks the version
// without arguments.
const bool s_calls = (Engine::UI::UICalls::Add<&PostCombatSystem::HideCompletedView>("HideCompletedView"),
                      Engine::UI::UICalls::Add<static_cast<void (PostCombatHeroesView::*)()>(&PostCombatHeroesView::ShowHeroes)>("ShowHeroes"), true);
} // namespace

} // namespace Game::Meta
