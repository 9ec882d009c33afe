/*
 * Drives the armory's screens around one preview gun: choosing a hero, editing the gun, editing
 * one detail, and the upgrade window. A hero card's click shows that hero's gun, a click on a
 * detail point builds the slot's card list, and a card's click previews its detail. Leaving the
 * detail step installs the previewed detail if its level isn't 0 and saves; an upgrade saves too.
 * The views pass ids around and read the hero's data anew through the helpers at the top. Gun
 * setup is repeated a frame later, so delayed steps must keep their order.
 */
#include <algorithm>
#include <cmath>
#include <string>

#include <fmt/format.h>

#include "Engine/Core/Log.h"
#include "Engine/Data/TypeRegistration.h"
#include "Engine/Localization/Localization.h"
#include "Engine/Pool/Pool.h"
#include "Engine/Tasks/Awaitables.h"
#include "Game/App/SaveSystem/AppSaver.h"
#include "Game/Codegen/Context/CampContextAPI.h"
#include "Game/Codegen/Context/GameContextAPI.h"
#include "Game/Codegen/Context/HeroesContextAPI.h"
#include "Game/Codegen/CoreAPI.h"
#include "Game/Codegen/WeaponAPI.h"
#include "Game/Configs/GameConfigService.h"
#include "Game/Gameplay/GunModel/GunModel.h"
#include "Game/Gameplay/GunModel/GunPartModel.h"
#include "Game/Gameplay/Player/Squad/HeroData.h"
#include "Game/Gameplay/Player/Squad/HeroesController.h"
#include "Game/Gameplay/Player/Squad/HeroesData.h"
#include "Game/Gameplay/Player/Squad/Squad.h"
#include "Game/Gameplay/Player/Squad/WeaponData.h"
#include "Game/Gameplay/Player/Weapon/GunDetailUseCases.h"
#include "Game/Meta/Camp/CampBuildings/Armory/ArmoryBuilding.h"
#include "Game/Meta/Camp/CampBuildings/Armory/ArmoryCameraController.h"
#include "Game/Meta/Camp/CampBuildings/Armory/ArmoryDetailCard.h"
#include "Game/Meta/Camp/CampBuildings/Armory/ArmoryDetailStatView.h"
#include "Game/Meta/Camp/CampBuildings/Armory/ArmoryDetailsView.h"
#include "Game/Meta/Camp/CampBuildings/Armory/ArmoryHeroView.h"
#include "Game/Meta/Camp/CampBuildings/Armory/ArmorySelectedDetailInfo.h"
#include "Game/Meta/Camp/CampBuildings/Armory/ArmoryUpgradeStatView.h"
#include "Game/Meta/Camp/CampBuildings/Armory/ArmoryView.h"
#include "Game/Meta/Camp/CampBuildings/Armory/ArmoryWeaponView.h"
#include "Game/Meta/Camp/CampBuildings/Armory/DetailData.h"
#include "Game/Meta/Camp/CampBuildings/Armory/DetailPointView.h"
#include "Game/Meta/Camp/CampBuildings/Armory/DetailStatsInfoUseCases.h"
#include "Game/Meta/Camp/CampBuildings/Armory/GunDetailsApplier.h"
#include "Game/Meta/Camp/CampBuildings/Armory/UpgradeDetailController.h"
#include "Game/Meta/Camp/CampBuildings/Armory/UpgradeDetailMaterialView.h"
#include "Game/Meta/Camp/CampBuildings/Armory/UpgradeDetailView.h"
#include "Game/Meta/Camp/CampBuildings/Armory/WeaponStatValueUseCases.h"
#include "Game/Meta/Camp/CampBuildings/Armory/WeaponStatView.h"
#include "Game/Meta/Camp/CampContext.h"
#include "Game/Meta/Camp/CampNavigationView.h"
#include "Game/Meta/HeroUpgrades/UI/Scripts/HeroUpgradeUseCases.h"
#include "Game/Meta/HeroUpgrades/UI/Scripts/ScreenParts.h"
#include "Game/Meta/Inventory/UI/UIUseCases.h"
#include "Game/Utils/P.h"
#include "Modules/BaseUI/Wired.h"
#include "Plugins/Corvel/Elements/ReactiveStats/IReactiveStat.h"

namespace Game::Meta {

using Corvel::Contexts::CampContextAPI;
using Corvel::Contexts::GameContextAPI;
using Corvel::Contexts::HeroesContextAPI;
using Corvel::Entities::EntityPtr;
using Corvel::Entities::IEntity;
using Corvel::Objects::CoreAPI;
using Corvel::Objects::WeaponAPI;
using Modules::BaseUI::AliveOrNull;

namespace {

std::string Localized(const std::string& key) { return Engine::Localization::Instance().GetText(key); }

std::shared_ptr<Gameplay::GameConfigService> Configs() { return ScreenParts::FromGameContext(&GameContextAPI::TryGetGameConfigService); }

std::shared_ptr<DetailConfig> ConfigOf(const std::string& detailId) {
    auto holder = Configs();
    std::shared_ptr<DetailConfig> config;
    if (holder && holder->GunDetailsConfigService) holder->GunDetailsConfigService->TryGetConfig(detailId, config);
    return config;
}

Gameplay::HeroesController::HeroDataPtr HeroOf(const std::string& heroId) {
    auto heroes = ScreenParts::FromGameContext(&HeroesContextAPI::TryGetHeroesController);
    return heroes ? heroes->GetHeroData(heroId) : nullptr;
}

// Details are found again by id at each use instead of being kept, so the level and stats read are
// the hero's current ones.
std::shared_ptr<DetailData> HeroDetail(const std::string& heroId, const std::string& detailId) {
    auto hero = HeroOf(heroId);
    std::shared_ptr<DetailData> detail;
    if (hero && hero->WeaponData) hero->WeaponData->TryGetDetail(detailId, detail);
    return detail;
}

std::shared_ptr<Gameplay::HeroPrefabConfig> HeroConfig(const std::string& heroId) {
    auto holder = Configs();
    return HeroUpgrades::HeroUpgradeUseCases::FindTemplateConfig(holder ? holder->HeroPrefabConfigs.get() : nullptr, heroId);
}

// T follows from the getter passed in. The getter's bool is ignored: value starts as null, which
// is what callers test and what they get without a camp.
template <class T>
std::shared_ptr<T> FromCamp(bool (*tryGet)(const Corvel::Contexts::IContext&, std::shared_ptr<T>&)) {
    std::shared_ptr<T> value;
    if (auto camp = CampContext::Instance()) tryGet(*camp, value);
    return value;
}

void SetNavigationShown(bool shown) {
    if (auto navigation = FromCamp(&CampContextAPI::TryGetCampNavigationView)) navigation->SetShowState(shown);
}

// A stat the weapon doesn't have reads as 0, so UpdateWeaponStats has to cope with a zero fire
// rate or damage.
float StatValue(const IEntity& weapon, int key) {
    auto stat = weapon.GetValue<IReactiveStat<float>>(key);
    return stat ? stat->Value() : 0.0f;
}

void SetActive(const std::weak_ptr<Engine::GameObject>& object, bool active) { ScreenParts::SetObjectActive(object, active); }

void SetColor(const std::weak_ptr<Engine::UI::Image>& image, Engine::Color color) {
    if (auto alive = AliveOrNull(image)) alive->SetColor(color);
}

// floor(value) as an integer, divided by ten: one decimal cut towards minus infinity.
int Floor(float value) { return static_cast<int>(std::floor(value)); }

} // namespace

// ---- screen

std::shared_ptr<ArmoryWeaponView> ArmoryView::WeaponView() const { return AliveOrNull(_weaponView); }

void ArmoryView::Awake() {
    Listen(true);
    ChangeState(ArmoryViewState::ChooseHero);
}

// The cards' signals hold handlers bound to this screen, so they are let go here together with the
// button handlers.
void ArmoryView::OnDestroy() {
    Listen(false);
    ClearHeroCards();
}

// Both directions share one path: the handler is first taken off the button it was put on, then
// put on the current one if listen is true. A second Listen(true) therefore doesn't make one click
// run the handler twice.
void ArmoryView::Listen(bool listen) {
    const auto close = Engine::Action<>::Bind<&ArmoryView::CloseButtonClicked>(this);
    const auto edit = Engine::Action<>::Bind<&ArmoryView::OnEditButtonClicked>(this);
    auto listenTo = [listen](const std::weak_ptr<Modules::BaseUI::SimpleButton>& button, std::weak_ptr<Modules::BaseUI::SimpleButton>& listened,
                             const Engine::Action<>& handler) {
        // Uses the remembered button, not the wired one, and a plain lock, so the handler also
        // comes off a button the engine has already destroyed.
        if (auto old = listened.lock()) old->OnClicked.Unsubscribe(handler);
        listened.reset();
        if (!listen) return;
        if (auto alive = AliveOrNull(button)) {
            alive->OnClicked.Subscribe(handler);
            listened = alive;
        }
    };
    std::weak_ptr<Modules::BaseUI::SimpleButton> closeButton = CloseButton();
    listenTo(closeButton, _listenedClose, close);
    // Back shares the close handler; CloseButtonClicked decides by state what the click means.
    listenTo(_backButton, _listenedBack, close);
    listenTo(_editWeaponButton, _listenedEdit, edit);
}

// The close button shows in ChooseHero and the back button in the other two states, so one of the
// two is offered at a time. It touches no other view: callers open and close those.
void ArmoryView::ChangeState(ArmoryViewState state) {
    _currentState = state;
    const bool choosing = state == ArmoryViewState::ChooseHero;
    if (auto close = CloseButton()) close->SetShowState(choosing);
    if (auto back = AliveOrNull(_backButton)) back->SetShowState(!choosing);
}

// The cards come before the click, because clicking the first one selects its hero and shows the
// gun. Without heroes there is no card to click, and the camera, light and fog still switch on.
void ArmoryView::Show() {
    CampScreenView::Show();
    ShowHeroCards();
    if (!_cards.empty()) _cards.front()->Click();
    if (auto edit = AliveOrNull(_editWeaponButton)) edit->Show();
    if (auto fog = AliveOrNull(_armoryFog)) fog->StartTween_ToLerp();
    SetActive(_armoryCamera, true);
    SetActive(_spotLight, true);
}

// The full close: undoes the camera, light and fog of Show and raises OnClosed for listeners.
// SimpleHide does none of this, but hides the weapon view as well.
void ArmoryView::Hide() {
    Engine::Log::Info("ArmoryView HIDE");
    if (auto fog = AliveOrNull(_armoryFog)) fog->StartTween_ToBase();
    SetActive(_armoryCamera, false);
    SetActive(_spotLight, false);
    OnClosed.Invoke();
    HideHeroCards();
    CampScreenView::Hide();
}

// Called by the building's closed handler. It raises no OnClosed itself, so the close is not
// announced a second time from here.
void ArmoryView::SimpleHide() {
    if (auto weapon = AliveOrNull(_weaponView)) weapon->Hide();
    HideHeroCards();
    CampScreenView::Hide();
}

void ArmoryView::ShowHeroCards() {
    SetActive(_heroCardsView, true);
    ClearHeroCards();
    auto heroes = ScreenParts::FromGameContext(&HeroesContextAPI::TryGetHeroesController);
    if (!heroes || !heroes->HeroesData()) return;
    for (const auto& hero : heroes->HeroesData()->Data) {
        if (!_heroCardTemplate) {
            P::Log("Hero card is null");
            return;
        }
        // Ends the walk rather than skipping, so the cards cover the heroes before the first
        // missing or locked one.
        if (!hero || !hero->IsUnlocked()) return;
        auto object = _heroCardTemplate->Instantiate(AliveOrNull(_heroContainer));
        auto card = object ? object->GetComponent<ArmoryHeroView>() : nullptr;
        if (!card) continue;
        auto config = HeroConfig(hero->Id);
        card->Construct(hero->Id, config ? config->Avatars.Squared : nullptr);
        if (config) card->SetText(Localized(config->NameLocalizeKey));
        _cards.push_back(card);
        // Subscribed before the click below, so that the click already reaches OnHeroCardClicked.
        card->OnViewClicked.Subscribe(Engine::Action<const std::string&, ArmoryHeroView*>::Bind<&ArmoryView::OnHeroCardClicked>(this));
        if (hero->Id == _selectedHeroId) card->Click();
    }
}

void ArmoryView::HideHeroCards() {
    SetActive(_heroCardsView, false);
    ClearHeroCards();
}

// Takes cards from the back; the local shared_ptr keeps the card valid after it leaves the list.
// The handler is removed first, as the card may be held elsewhere too.
void ArmoryView::ClearHeroCards() {
    while (!_cards.empty()) {
        auto card = _cards.back();
        card->OnViewClicked.Unsubscribe(Engine::Action<const std::string&, ArmoryHeroView*>::Bind<&ArmoryView::OnHeroCardClicked>(this));
        _cards.pop_back();
        // A plain pointer: left in place it would dangle, and the next card click would call
        // UnselectCard on it.
        if (card.get() == _selectedHeroCard) _selectedHeroCard = nullptr;
        // At OnDestroy the engine may have taken the cards already.
        if (Engine::IsAlive(card)) Engine::DestroyImmediate(card->GameObject());
    }
}

// Unselecting comes first, so a second click on the same card leaves it selected. Without a config
// the old icon and names stay, but the gun still changes.
void ArmoryView::OnHeroCardClicked(const std::string& heroId, ArmoryHeroView* card) {
    P::Log("OnHeroCardClicked = " + heroId);
    if (_selectedHeroCard) _selectedHeroCard->UnselectCard();
    if (card) card->SelectCard();
    _selectedHeroCard = card;
    _selectedHeroId = heroId;
    if (auto config = HeroConfig(heroId)) {
        if (auto icon = AliveOrNull(_heroIcon)) icon->SetSprite(config->Avatars.Squared);
        ScreenParts::SetText(_heroName, Localized(config->NameLocalizeKey));
        ScreenParts::SetText(_weaponName, Localized(config->WeaponNameLocalizeKey));
    }
    if (auto weapon = AliveOrNull(_weaponView)) weapon->ShowWeapon(heroId);
    if (auto edit = AliveOrNull(_editWeaponButton)) edit->Show();
}

// Hides the cards' container but keeps the cards in _cards; the weapon view's OnCloseButtonClicked
// later calls Show, which builds them anew.
void ArmoryView::OnEditButtonClicked() {
    ChangeState(ArmoryViewState::EditWeapon);
    SetActive(_heroCardsView, false);
    SetActive(_weaponsView, false);
    if (auto edit = AliveOrNull(_editWeaponButton)) edit->Hide();
    if (auto weapon = AliveOrNull(_weaponView)) weapon->SetupAllDetailButtons();
}

// Steps back one level per click: EditDetail to EditWeapon, EditWeapon to ChooseHero, and from
// ChooseHero out of the screen.
void ArmoryView::CloseButtonClicked() {
    // Indexed by the state's number, so the order must follow ArmoryViewState, and a new state
    // needs a name here.
    static const char* const NAMES[] = {"ChooseHero", "EditWeapon", "EditDetail"};
    P::Log(std::string("ArmoryView state: ") + NAMES[static_cast<int>(_currentState)]);
    switch (_currentState) {
    case ArmoryViewState::EditDetail:
        ChangeState(ArmoryViewState::EditWeapon);
        CloseEditDetailView();
        break;
    case ArmoryViewState::EditWeapon:
        ChangeState(ArmoryViewState::ChooseHero);
        if (auto weapon = AliveOrNull(_weaponView)) weapon->OnCloseButtonClicked();
        break;
    case ArmoryViewState::ChooseHero: Hide(); break;
    }
}

void ArmoryView::CloseEditWeaponView() {
    if (auto weapon = AliveOrNull(_weaponView)) weapon->OnCloseButtonClicked();
}

// The preview is approved on the way back, so leaving the detail list is what installs the chosen
// detail.
void ArmoryView::CloseEditDetailView() {
    if (auto weapon = AliveOrNull(_weaponView)) weapon->BackFromChangeDetail();
    if (auto details = AliveOrNull(_editWeaponView)) details->Hide();
}

// The strings are the keys the data is read by, so a member can be renamed freely, but its string
// can't without changing the data.
void ArmoryView::Register(Engine::TypeBuilder<ArmoryView> type) {
    type.Base<CampScreenView>();
    type.Field("backButton", &ArmoryView::_backButton)
        .Field("heroCardsView", &ArmoryView::_heroCardsView)
        .Field("heroContainer", &ArmoryView::_heroContainer)
        .Field("heroCardTemplate", &ArmoryView::_heroCardTemplate)
        .Field("editWeaponButton", &ArmoryView::_editWeaponButton)
        .Field("armoryFog", &ArmoryView::_armoryFog)
        .Field("armoryCamera", &ArmoryView::_armoryCamera)
        .Field("spotLight", &ArmoryView::_spotLight)
        .Field("heroIcon", &ArmoryView::_heroIcon)
        .Field("heroName", &ArmoryView::_heroName)
        .Field("weaponName", &ArmoryView::_weaponName)
        .Field("weaponsView", &ArmoryView::_weaponsView)
        .Field("weaponView", &ArmoryView::_weaponView)
        .Field("editWeaponView", &ArmoryView::_editWeaponView);
}

// ---- preview gun

std::shared_ptr<ArmoryDetailsView> ArmoryWeaponView::DetailsView() const { return AliveOrNull(_armoryDetailsView); }
std::shared_ptr<UpgradeDetailView> ArmoryWeaponView::UpgradeView() const { return AliveOrNull(_upgradeDetailView); }

// The upgrade window's show and hide switch the outline off and on. Both wired objects are
// remembered, because OnDestroy must unsubscribe from these exact ones.
void ArmoryWeaponView::Awake() {
    if (auto window = AliveOrNull(_upgradeDetailView)) {
        window->Construct(this);
        window->OnShow.Subscribe(Engine::Action<>::Bind<&ArmoryWeaponView::HideOutline>(this));
        window->OnHide.Subscribe(Engine::Action<>::Bind<&ArmoryWeaponView::ShowOutline>(this));
        _listenedWindow = window;
    }
    if (auto button = AliveOrNull(_upgradeButton)) {
        button->OnClicked.Subscribe(Engine::Action<>::Bind<&ArmoryWeaponView::OnUpgradeButtonClicked>(this));
        _listenedUpgrade = button;
    }
}

void ArmoryWeaponView::OnDestroy() {
    if (auto window = _listenedWindow.lock()) {
        window->OnShow.Unsubscribe(Engine::Action<>::Bind<&ArmoryWeaponView::HideOutline>(this));
        window->OnHide.Unsubscribe(Engine::Action<>::Bind<&ArmoryWeaponView::ShowOutline>(this));
    }
    if (auto button = _listenedUpgrade.lock()) button->OnClicked.Unsubscribe(Engine::Action<>::Bind<&ArmoryWeaponView::OnUpgradeButtonClicked>(this));
    _listenedWindow.reset();
    _listenedUpgrade.reset();
}

// Both parameters are taken by value: the coroutine can outlive the call, and references would
// dangle after a co_await. With 0 frames the action runs without waiting.
Engine::Routine ArmoryWeaponView::AfterFrames(int frames, std::function<void()> action) {
    for (int i = 0; i < frames; ++i) co_await Engine::NextFrame();
    action();
}

// If the view isn't active, the action is dropped, not run at once, so nothing that must happen
// may rest on a delay alone.
void ArmoryWeaponView::Later(int frames, std::function<void()> action) {
    // A delay dies with the view: its routine stops when the view is hidden or destroyed.
    if (Enabled() && GameObject() && GameObject()->ActiveInHierarchy()) StartRoutine(AfterFrames(frames, std::move(action)));
}

std::shared_ptr<Gameplay::WeaponData> ArmoryWeaponView::HeroWeaponData() const {
    auto hero = HeroOf(_heroId);
    return hero ? hero->WeaponData : nullptr;
}

// Null covers three cases: no preview weapon, no detail map on it, and an empty slot.
EntityPtr ArmoryWeaponView::PreviewDetailOfSlot(Gameplay::GunDetailType slot) const {
    auto weapon = AliveOrNull(_previewWeapon);
    auto details = weapon ? WeaponAPI::GetGunDetails(*weapon) : nullptr;
    if (!details) return nullptr;
    auto found = details->find(slot);
    return found == details->end() ? nullptr : found->second;
}

void ArmoryWeaponView::FrameWholeGun() {
    auto camera = AliveOrNull(_cameraController);
    auto weapon = AliveOrNull(_previewWeapon);
    auto model = weapon ? WeaponAPI::GetGunModel(*weapon) : nullptr;
    if (camera && model) camera->SetPoints(model->GunModelPoints());
}

void ArmoryWeaponView::FrameDetail(const IEntity& detail) {
    auto camera = AliveOrNull(_cameraController);
    auto models = WeaponAPI::GetGunDetailModel(detail);
    if (camera && models) camera->SetPoints(std::vector<std::shared_ptr<Gameplay::GunPartModel>>(models->begin(), models->end()));
}

void ArmoryWeaponView::Show() {
    BaseUIView::Show();
    if (auto weapon = AliveOrNull(_previewWeapon))
        if (auto object = weapon->GameObject()) object->SetActive(true);
}

void ArmoryWeaponView::Hide() {
    HideWeapon();
    BaseUIView::Hide();
}

void ArmoryWeaponView::HideWeapon() {
    if (auto details = AliveOrNull(_armoryDetailsView)) details->Hide();
    UnsetupDetailPoints();
    if (auto weapon = AliveOrNull(_previewWeapon))
        if (auto object = weapon->GameObject()) object->SetActive(false);
    SetActive(_detailTypeNameView, false);
}

// The gun is made active, then installed and initialised, and after that given its details.
// OnCloseButtonClicked and BackFromChangeDetail pass _heroId itself, which makes the assignment
// below a self-assignment, as std::string allows.
void ArmoryWeaponView::ShowWeapon(const std::string& heroId) {
    Show();
    _heroId = heroId;
    if (auto weapon = AliveOrNull(_previewWeapon)) {
        weapon->Install();
        weapon->Init();
    }
    ShowHeroWeapon(heroId);
}

// Sets the gun up now and again one frame later. The lambda holds weaponData by shared_ptr, so the
// data lasts through the wait.
void ArmoryWeaponView::ShowHeroWeapon(const std::string& heroId) {
    auto hero = HeroOf(heroId);
    if (!hero || !hero->WeaponData) return;
    auto weaponData = hero->WeaponData;
    ShowWeapon(*weaponData);
    Later(1, [this, weaponData] { ShowWeapon(*weaponData); });
}

// Rebuilds the gun from the installed details; entries without a config are skipped. It removes
// the detail points first, so code that wants points has to add them after the last of these
// calls.
void ArmoryWeaponView::ShowWeapon(const Gameplay::WeaponData& weaponData) {
    UnsetupDetailPoints();
    P::Log(fmt::format("Show weapon = {0}, {1}", static_cast<int>(weaponData.GunType), weaponData.InstalledDetails.size()));
    for (const auto& [slot, id] : weaponData.InstalledDetails) {
        auto config = ConfigOf(id);
        if (!config) continue;
        auto detail = SetupDetail(*config);
        std::shared_ptr<DetailData> data;
        // SetupDetail has taken its stats from the hero of _heroId; these come from the weaponData
        // passed in and are the ones that remain.
        if (detail && weaponData.TryGetDetail(id, data) && data) GunDetailsApplier::ApplyDetailsStatToDetail(*detail, data->DetailStats);
    }
    FrameWholeGun();
}

// Creates a new detail entity on each call, gives it the hero's stats if the hero has that detail,
// then hands it to the gun. Returns null if creation fails; without a gun the detail is returned
// but not mounted.
EntityPtr ArmoryWeaponView::SetupDetail(const DetailConfig& config) {
    EntityPtr detail = Gameplay::GunDetailUseCases::CreateDetail(config);
    if (!detail) return nullptr;
    if (auto data = HeroDetail(_heroId, config.Id)) GunDetailsApplier::ApplyDetailsStatToDetail(*detail, data->DetailStats);
    if (auto weapon = AliveOrNull(_previewWeapon))
        if (auto setup = WeaponAPI::GetSetupGunDetailAction(*weapon)) setup->Invoke(detail);
    UpdateWeaponStats();
    return detail;
}

// Places a point for each detail on the gun. A detail without a transform gets its point at zero,
// and one without a type of its own takes the key of its slot.
void ArmoryWeaponView::SetupAllDetailButtons() {
    UnsetupDetailPoints();
    auto weapon = AliveOrNull(_previewWeapon);
    auto details = weapon ? WeaponAPI::GetGunDetails(*weapon) : nullptr;
    if (details)
        for (const auto& [slot, detail] : *details) {
            if (!detail) continue;
            auto transform = WeaponAPI::GetDetailTransform(*detail);
            auto type = WeaponAPI::GetGunDetailType(*detail);
            SetupDetailButton(transform ? transform->Position() : Engine::Vector3::Zero(), type ? type->Value() : slot);
        }
    // Must follow UnsetupDetailPoints, which switches this tip off.
    SetActive(_installDetailTip, true);
    SetActive(_detailTypeNameView, true);
}

void ArmoryWeaponView::SetupDetailButton(Engine::Vector3 position, Gameplay::GunDetailType detailType) {
    if (!_pointTemplate) return;
    // A slightly smaller z than the detail's: 2.0 becomes 1.99.
    const Engine::Vector3 placed{position.x, position.y, position.z - 0.01f};
    auto point = Engine::Pool::Spawn<DetailPointView>(_pointTemplate, placed, Engine::Quaternion::Identity(), AliveOrNull(_pointContainer));
    if (!point) return;
    point->Construct(detailType, placed);
    point->OnDetailClicked.Subscribe(Engine::Action<Gameplay::GunDetailType>::Bind<&ArmoryWeaponView::OnDetailClicked>(this));
    _detailPoints.push_back(point);
}

void ArmoryWeaponView::UnSetupDetailPoint(const std::shared_ptr<DetailPointView>& point) {
    auto found = std::find(_detailPoints.begin(), _detailPoints.end(), point);
    if (found != _detailPoints.end()) _detailPoints.erase(found);
    if (!point) return;
    Engine::Pool::Despawn(point);
    point->OnDetailClicked.Unsubscribe(Engine::Action<Gameplay::GunDetailType>::Bind<&ArmoryWeaponView::OnDetailClicked>(this));
}

void ArmoryWeaponView::UnsetupDetailPoints() {
    while (!_detailPoints.empty()) UnSetupDetailPoint(_detailPoints.back());
    SetActive(_installDetailTip, false);
}

void ArmoryWeaponView::ShowDetailPoints() {
    for (const auto& point : _detailPoints) point->Show();
}

void ArmoryWeaponView::HideDetailPoints() {
    for (const auto& point : _detailPoints) point->Hide();
}

// The slot is stored first, since TryApproveDetail later installs the preview under it. Construct
// fills the list and, if a detail is installed, clicks its card, which leads into PreviewDetail
// before this method goes on.
void ArmoryWeaponView::OnDetailClicked(Gameplay::GunDetailType detailType) {
    P::Log(fmt::format("Detail point {0} clicked", static_cast<int>(detailType)));
    _gunDetailTypePreview = detailType;
    if (auto details = AliveOrNull(_armoryDetailsView)) {
        details->Construct(_heroId, detailType, this);
        details->Show();
    }
    // Looked up after Construct, whose preview may have put a new entity into the slot.
    auto detail = PreviewDetailOfSlot(detailType);
    UnsetupDetailPoints();
    if (detail) FrameDetail(*detail);
}

// Puts the detail on the gun for show; the hero's InstalledDetails stay as they are until
// TryApproveDetail. The setup runs now and again a frame later, and framing, panel and outline
// wait for that second run.
void ArmoryWeaponView::PreviewDetail(const std::shared_ptr<DetailConfig>& config) {
    if (!config) return;
    Engine::Log::Info("PreviewDetail: " + config->Id);
    _previewDetailId = config->Id;
    _previewDetail = config;
    SetupDetail(*config);
    Later(1, [this, config] {
        // The second setup makes another entity, so the camera, panel and outline must use this
        // one and not the first.
        auto detail = SetupDetail(*config);
        if (!detail) return;
        FrameDetail(*detail);
        if (auto panel = AliveOrNull(_selectedDetailInfo)) {
            auto transform = WeaponAPI::GetDetailTransform(*detail);
            panel->Construct(HeroDetail(_heroId, config->Id), transform ? transform->Position() : Engine::Vector3::Zero());
            panel->Show();
        }
        SetNavigationShown(false);
        OutlineDetail(*detail);
    });
    if (auto button = AliveOrNull(_upgradeButton)) button->Show();
    UpdateWeaponStats();
}

// Clearing first leaves the outline around this detail alone, not around earlier previews as well.
void ArmoryWeaponView::OutlineDetail(const IEntity& detail) {
    auto outline = AliveOrNull(_outline);
    if (!outline) return;
    outline->SetEnabled(true);
    outline->ClearRenderers();
    if (auto renderers = WeaponAPI::GetGunDetailRenderers(detail))
        outline->AddRenderers(std::vector<std::shared_ptr<Engine::Rendering::Renderer>>(renderers->begin(), renderers->end()));
}

void ArmoryWeaponView::ShowOutline() {
    if (auto outline = AliveOrNull(_outline)) outline->SetEnabled(true);
}

void ArmoryWeaponView::HideOutline() {
    if (auto outline = AliveOrNull(_outline)) outline->SetEnabled(false);
}

void ArmoryWeaponView::OnUpgradeButtonClicked() {
    Engine::Log::Info("OnUpgradebuttonClicked: " + _previewDetailId);
    if (auto window = AliveOrNull(_upgradeDetailView)) {
        window->Show();
        window->ShowUpgrade(_heroId, _previewDetailId);
    }
    if (auto panel = AliveOrNull(_selectedDetailInfo)) panel->Hide();
}

// Turns the preview into the installed detail in the hero's data, on the squad hero's gun and in
// the save. Level 0 means the detail has not been created yet, so it is refused and nothing
// changes.
bool ArmoryWeaponView::TryApproveDetail() {
    auto detail = HeroDetail(_heroId, _previewDetailId);
    auto weaponData = HeroWeaponData();
    if (!detail || !weaponData || detail->Level->Value() == 0) return false;
    // Written before UpdateHeroWeapon, which reads InstalledDetails, and before the save. The
    // slot's former entry is overwritten.
    weaponData->InstalledDetails[_gunDetailTypePreview] = _previewDetailId;
    _previewDetailId.clear();
    UpdateHeroWeapon();
    App::SaveSystem::AppSaver::Save();
    return true;
}

// Approves first, so ShowWeapon sets the gun up with the new choice. If the approval fails, the
// gun is set up again from the entries already installed.
void ArmoryWeaponView::BackFromChangeDetail() {
    TryApproveDetail();
    ShowWeapon(_heroId);
    SetNavigationShown(true);
    // Two frames, because ShowWeapon repeats itself after one and removes the detail points then;
    // points added earlier would be lost.
    Later(2, [this] {
        SetupAllDetailButtons();
        if (auto panel = AliveOrNull(_selectedDetailInfo)) panel->Hide();
        FrameWholeGun();
    });
}

// Returns to the hero choice. The screen's Show clicks a hero card and so can change _heroId;
// ShowWeapon below reads it after that.
void ArmoryWeaponView::OnCloseButtonClicked() {
    if (auto screen = AliveOrNull(_armoryView)) screen->Show();
    if (auto details = AliveOrNull(_armoryDetailsView)) details->Hide();
    SetActive(_detailTypeNameView, false);
    FrameWholeGun();
    UnsetupDetailPoints();
    if (auto panel = AliveOrNull(_selectedDetailInfo)) panel->Hide();
    ShowWeapon(_heroId);
    SetNavigationShown(true);
}

// Hands all installed details, not just the changed one, to the gun the hero holds in the squad.
// For a hero outside the squad there is no gun to update, and the method returns.
void ArmoryWeaponView::UpdateHeroWeapon() {
    auto squad = ScreenParts::FromGameContext(&GameContextAPI::TryGetSquad);
    auto weaponData = HeroWeaponData();
    std::shared_ptr<Gameplay::SquadHero> squadHero;
    if (!squad || !weaponData || !squad->TryGetHero(_heroId, squadHero) || !squadHero || !squadHero->Hero) return;
    auto held = WeaponAPI::GetWeapon(*squadHero->Hero);
    auto weapon = held ? held->Value() : nullptr;
    auto setup = weapon ? WeaponAPI::GetSetupGunDetailAction(*weapon) : nullptr;
    if (!setup) return;
    // Values come later: the active hero's when the building closes, others' at their next setup.
    for (const auto& [slot, id] : weaponData->InstalledDetails)
        if (auto config = ConfigOf(id))
            if (auto detail = Gameplay::GunDetailUseCases::CreateDetail(*config)) setup->Invoke(detail);
}

void ArmoryWeaponView::ClearWeaponStats() {
    while (!_weaponStatViews.empty()) {
        Engine::Pool::Despawn(_weaponStatViews.back());
        _weaponStatViews.pop_back();
    }
}

// Rebuilds the stat rows from the preview gun; old rows go even if there is no gun or template.
// SetupDetail ends with this call, so setting up four details rebuilds the rows four times.
void ArmoryWeaponView::UpdateWeaponStats() {
    ClearWeaponStats();
    auto weapon = AliveOrNull(_previewWeapon);
    if (weapon && _statTemplate) {
        auto row = [this](const char* key, const std::string& value, bool bar, float fill) {
            auto view = Engine::Pool::Spawn<WeaponStatView>(_statTemplate, Engine::Vector3::Zero(), Engine::Quaternion::Identity(),
                                                            AliveOrNull(_statContainer));
            if (!view) return;
            view->SetText(Localized(key));
            view->SetValue(value);
            view->SetProgressShowState(bar);
            view->SetProgress(fill);
            _weaponStatViews.push_back(view);
        };
        const float rate = StatValue(*weapon, WeaponAPI::ChargingPeriodStat);
        // The bar is full at 600; a rate of 300 fills half.
        row("UI.Gun_FireRate", std::to_string(Floor(rate)), true, rate / 600.0f);
        const float damage = StatValue(*weapon, CoreAPI::DamageStat);
        const float projectiles = StatValue(*weapon, WeaponAPI::ShootProjectileCountStat);
        // Damage of one shot over all its projectiles, cut to one decimal: 2.5 damage times 5
        // projectiles gives 125 after the factor 10, and 12.5 after the division.
        const float shot = static_cast<float>(Floor(damage * projectiles * 10.0f)) / 10.0f;
        // 60 / rate is the seconds between shots, with the rate taken per minute. With 12.5 per
        // shot and a rate of 120 that is 0.5, so 125 / 0.5 = 250 and the result is 25. A rate of 0
        // makes the divisor infinite and the result 0.
        const float dps = static_cast<float>(Floor(damage * projectiles * 10.0f / (60.0f / rate))) / 10.0f;
        ScreenParts::SetText(_damageText, Engine::Localization::Instance().Format("UI.Armory_DPS", shot, dps));
        const float accuracy = StatValue(*weapon, WeaponAPI::ShootAngleStat);
        row("UI.Gun_Accuracy", fmt::format("{}%", accuracy), true, accuracy / 100.0f);
        const float balance = StatValue(*weapon, WeaponAPI::BalanceStat);
        // One shot without damage leaves the balance bar empty.
        row("UI.Gun_Balance", fmt::format("{}", balance), true, shot == 0.0f ? 0.0f : balance / shot);
        row("UI.Gun_AmmoCapacity", std::to_string(Floor(StatValue(*weapon, WeaponAPI::MaxPatronMagazineCountStat))), false, 0.0f);
        // Cut to one decimal, not rounded: 3.47 becomes 34, then 3.4.
        const float weight = static_cast<float>(Floor(StatValue(*weapon, WeaponAPI::DetailWeghtStat) * 10.0f)) / 10.0f;
        row("UI.Gun_Weight", fmt::format("{}", weight), false, 0.0f);
    }
    // Runs even without a gun. The cards follow the rows here, so an upgrade that refreshes the
    // rows also refreshes the cards and the create or upgrade look.
    if (auto details = AliveOrNull(_armoryDetailsView)) details->UpdateCardsInfo();
}

void ArmoryWeaponView::Register(Engine::TypeBuilder<ArmoryWeaponView> type) {
    type.Base<Modules::BaseUI::BaseUIView>();
    type.Field("outline", &ArmoryWeaponView::_outline)
        .Field("PreviewWeapon", &ArmoryWeaponView::_previewWeapon)
        .Field("cameraController", &ArmoryWeaponView::_cameraController)
        .Field("pointContainer", &ArmoryWeaponView::_pointContainer)
        .Field("pointTemplate", &ArmoryWeaponView::_pointTemplate)
        .Field("armoryDetailsView", &ArmoryWeaponView::_armoryDetailsView)
        .Field("installDetailTip", &ArmoryWeaponView::_installDetailTip)
        .Field("damageText", &ArmoryWeaponView::_damageText)
        .Field("statTemplate", &ArmoryWeaponView::_statTemplate)
        .Field("statContainer", &ArmoryWeaponView::_statContainer)
        .Field("detailTypeNameView", &ArmoryWeaponView::_detailTypeNameView)
        .Field("armoryView", &ArmoryWeaponView::_armoryView)
        .Field("selectedDetailInfo", &ArmoryWeaponView::_selectedDetailInfo)
        .Field("upgradeButton", &ArmoryWeaponView::_upgradeButton)
        .Field("upgradeDetailView", &ArmoryWeaponView::_upgradeDetailView);
}

// ---- detail list

void ArmoryDetailsView::Construct(const std::string& heroId, Gameplay::GunDetailType detailType, ArmoryWeaponView* weaponView) {
    CleanCards();
    ScreenParts::SetText(_detailTypeText, Localized(UIUseCases::GetGunDetailsTypeLocalizationKey(detailType)));
    // The first weapon view given is kept, and OnDetailCardClicked prefers it to the wired one.
    if (!_constructedWeaponView) _constructedWeaponView = weaponView;
    _heroId = heroId;
    _detailType = detailType;
    UpdateSorting();
}

// Builds the cards in the order of the slot's entry in TypeDetails and sorts nothing itself.
// Without hero, weapon data, card template or slot entry the list is left empty.
void ArmoryDetailsView::UpdateSorting() {
    CleanCards();
    auto hero = HeroOf(_heroId);
    if (!hero || !hero->WeaponData || !_cardTemplate) return;
    const auto& weapon = *hero->WeaponData;
    auto slot = weapon.TypeDetails.find(_detailType);
    if (slot == weapon.TypeDetails.end()) return;
    auto installed = weapon.InstalledDetails.find(_detailType);
    const std::string installedId = installed == weapon.InstalledDetails.end() ? "" : installed->second;
    auto armory = FromCamp(&CampContextAPI::TryGetArmoryBuilding);
    // Passed to the cards, which show a lock while the armory is too low for the rarity; without
    // an armory it counts as 0.
    const int armoryLevel = armory ? armory->Level() : 0;
    for (const auto& detail : slot->second) {
        auto card = Engine::Pool::Spawn<ArmoryDetailCard>(_cardTemplate, Engine::Vector3::Zero(), Engine::Quaternion::Identity(),
                                                          AliveOrNull(_container));
        if (!card || !detail) continue;
        // White stays for a rarity the config doesn't list, or without a config.
        Engine::Color color = Engine::Color::White();
        if (_rarityColorsConfig) {
            auto found = _rarityColorsConfig->Colors.find(detail->Rare);
            if (found != _rarityColorsConfig->Colors.end()) color = found->second;
        }
        card->Construct(detail, "", color, armoryLevel);
        card->OnDetailCardClicked.Subscribe(Engine::Action<ArmoryDetailCard*>::Bind<&ArmoryDetailsView::OnDetailCardClicked>(this));
        _detailCards.push_back(card);
    }
    // A second loop, because the click leads through PreviewDetail to UpdateCardsInfo, which walks
    // _detailCards: by now the list is complete and no longer changes. The signal is raised
    // directly, so the installed card is selected and previewed as by a click.
    for (const auto& card : _detailCards)
        if (card->DetailData && card->DetailData->Id == installedId) {
            card->OnDetailCardClicked.Invoke(card.get());
            card->EquipCard();
            UpdateCreateOrUpgrade(card.get());
            break;
        }
}

// Also runs from OnDestroy, when cards may be gone already; those are unsubscribed but not
// returned to the pool.
void ArmoryDetailsView::CleanCards() {
    while (!_detailCards.empty()) {
        auto card = _detailCards.back();
        card->OnDetailCardClicked.Unsubscribe(Engine::Action<ArmoryDetailCard*>::Bind<&ArmoryDetailsView::OnDetailCardClicked>(this));
        _detailCards.pop_back();
        // Cleared before the despawn, because a pooled card can come back for another detail while
        // the old pointer still names it.
        if (card.get() == _selectedDetailCard) _selectedDetailCard = nullptr;
        if (Engine::IsAlive(card)) Engine::Pool::Despawn(card);
    }
}

// Choosing a card puts the screen into EditDetail, so the back button now tries to approve the
// preview. The controls are restyled even if the detail has no config and can't be previewed.
void ArmoryDetailsView::OnDetailCardClicked(ArmoryDetailCard* card) {
    if (!card) return;
    if (auto screen = AliveOrNull(_armoryView)) screen->ChangeState(ArmoryViewState::EditDetail);
    if (_selectedDetailCard) _selectedDetailCard->UnselectCard();
    _selectedDetailCard = card;
    card->SelectCard();
    ArmoryWeaponView* weaponView = _constructedWeaponView ? _constructedWeaponView : AliveOrNull(_armoryWeaponView).get();
    if (card->DetailData)
        if (auto config = ConfigOf(card->DetailData->Id); config && weaponView) weaponView->PreviewDetail(config);
    UpdateCreateOrUpgrade(card);
}

// Level 0 gives the create look, any other level the upgrade look. The button and the confirm
// button get the same text and colour.
void ArmoryDetailsView::UpdateCreateOrUpgrade(ArmoryDetailCard* card) {
    if (!card || !card->DetailData) return;
    const bool create = card->DetailData->Level->Value() == 0;
    const std::string title = create ? "UI.CreateDetail" : "UI.ImproveDetail";
    const std::string button = create ? "UI.Armory_Create" : "UI.Upgrade";
    const Engine::Color color = create ? _createColor : _upgradeColor;
    ScreenParts::SetText(_upgradeTitleText, Localized(title));
    SetColor(_upgradeButtonImage, color);
    SetColor(_confirmUpgradeButtonImage, color);
    SetColor(_upgradeTitleImage, color);
    SetColor(_upgradeCardImage, color);
    ScreenParts::SetText(_upgradeButtonText, Localized(button));
    ScreenParts::SetText(_confirmUpgradeButtonText, Localized(button));
}

// UpdateWeaponStats calls this after the stats change. When an upgrade takes the selected detail
// from level 0 to 1, the controls switch from create to upgrade here.
void ArmoryDetailsView::UpdateCardsInfo() {
    for (const auto& card : _detailCards) card->UpdateInfo();
    if (!_selectedDetailCard || !_selectedDetailCard->DetailData) return;
    for (const auto& card : _detailCards)
        if (card->DetailData && card->DetailData->Id == _selectedDetailCard->DetailData->Id) UpdateCreateOrUpgrade(card.get());
}

void ArmoryDetailsView::Register(Engine::TypeBuilder<ArmoryDetailsView> type) {
    type.Base<Modules::BaseUI::BaseUIView>();
    type.Field("armoryView", &ArmoryDetailsView::_armoryView)
        .Field("cardTemplate", &ArmoryDetailsView::_cardTemplate)
        .Field("container", &ArmoryDetailsView::_container)
        .Field("rarityColorsConfig", &ArmoryDetailsView::_rarityColorsConfig)
        .Field("detailType_Text", &ArmoryDetailsView::_detailTypeText)
        .Field("upgradeColor", &ArmoryDetailsView::_upgradeColor)
        .Field("createColor", &ArmoryDetailsView::_createColor)
        .Field("upgradeTitle_Text", &ArmoryDetailsView::_upgradeTitleText)
        .Field("upgradeButton_Image", &ArmoryDetailsView::_upgradeButtonImage)
        .Field("upgradeButton_Text", &ArmoryDetailsView::_upgradeButtonText)
        .Field("confirmUpgradeButton_Image", &ArmoryDetailsView::_confirmUpgradeButtonImage)
        .Field("confirmUpgradeButton_Text", &ArmoryDetailsView::_confirmUpgradeButtonText)
        .Field("upgradeTitle_Image", &ArmoryDetailsView::_upgradeTitleImage)
        .Field("upgradeCard_Image", &ArmoryDetailsView::_upgradeCardImage)
        .Field("armoryWeaponView", &ArmoryDetailsView::_armoryWeaponView);
}

// ---- upgrade window

void UpgradeDetailView::Awake() {
    if (auto button = AliveOrNull(_upgradeButton)) {
        button->OnClicked.Subscribe(Engine::Action<>::Bind<&UpgradeDetailView::UpgradeDetail>(this));
        _listenedUpgrade = button;
    }
    if (auto button = AliveOrNull(_closeButton)) {
        button->OnClicked.Subscribe(Engine::Action<>::Bind<&UpgradeDetailView::Hide>(this));
        _listenedClose = button;
    }
}

// Unsubscribes from the buttons remembered in Awake, by plain lock, as the engine may destroy them
// before this window.
void UpgradeDetailView::OnDestroy() {
    if (auto button = _listenedUpgrade.lock()) button->OnClicked.Unsubscribe(Engine::Action<>::Bind<&UpgradeDetailView::UpgradeDetail>(this));
    if (auto button = _listenedClose.lock()) button->OnClicked.Unsubscribe(Engine::Action<>::Bind<&UpgradeDetailView::Hide>(this));
    _listenedUpgrade.reset();
    _listenedClose.reset();
}

void UpgradeDetailView::Show() { FadeScaleUIView::Show(); }
void UpgradeDetailView::Hide() { FadeScaleUIView::Hide(); }

// Stores the ids, not the detail, so that UpdateMaterialsInfo and UpgradeDetail look up the hero's
// current data by themselves.
void UpgradeDetailView::ShowUpgrade(const std::string& heroId, const std::string& detailId) {
    _heroId = heroId;
    _detailId = detailId;
    UpdateMaterialsInfo();
}

void UpgradeDetailView::ClearMaterialsInfo() {
    while (!_materialsView.empty()) {
        Engine::Pool::Despawn(_materialsView.back());
        _materialsView.pop_back();
    }
}

// Redraws the whole window: stats, button and material lines. The old lines go first, so with an
// unknown detail none are left over.
void UpgradeDetailView::UpdateMaterialsInfo() {
    ClearMaterialsInfo();
    auto detail = HeroDetail(_heroId, _detailId);
    auto controller = FromCamp(&CampContextAPI::TryGetUpgradeDetailController);
    if (!detail) return;
    SetStats(detail);
    // Handed to CanUpgrade and used below whether the upgrade is possible or not; it stays null
    // without a controller, and no material lines are made then.
    std::shared_ptr<CheckDetailUpgradeData> check;
    const bool can = controller && controller->CanUpgrade(*detail, check);
    if (auto button = AliveOrNull(_upgradeButton)) {
        button->SetActiveState(can);
        button->SetShowState(can);
    }
    ScreenParts::SetText(_haveResources, Localized(can ? "UI.YouDontHaveResourcesToPart" : "UI.YouDontHaveResources"));
    // Written last, so at the top level it replaces the text set above.
    if (detail->IsMaxLevel()) ScreenParts::SetText(_haveResources, Localized("UI.DetailImprovedToTheMaximumLevel"));
    if (!check || !_materialTemplate) return;
    for (const CheckItemUpgradeData& material : check->RarityItemUpgradeData) {
        auto line = Engine::Pool::Spawn<UpgradeDetailMaterialView>(_materialTemplate, Engine::Vector3::Zero(), Engine::Quaternion::Identity(),
                                                                   AliveOrNull(_container));
        if (!line) continue;
        line->Construct(material);
        _materialsView.push_back(line);
    }
}

void UpgradeDetailView::ClearStats() {
    while (!_statList.empty()) {
        Engine::Pool::Despawn(_statList.back());
        _statList.pop_back();
    }
    while (!_descriptions.empty()) {
        Engine::Pool::Despawn(_descriptions.back());
        _descriptions.pop_back();
    }
}

// Shows the stats at the present level beside their values one level up: level 3 reads the tables
// for 3 and 4. At level 0 the create mark shows and the level text is empty.
void UpgradeDetailView::SetStats(const std::shared_ptr<Meta::DetailData>& detail) {
    DetailData = detail;
    if (!detail) return;
    if (auto config = ConfigOf(detail->Id)) {
        ScreenParts::SetText(_detailName, Localized(config->Name_LocalizationKey));
        if (auto icon = AliveOrNull(_weaponIcon)) icon->SetSprite(config->Icon);
    }
    const int level = detail->Level->Value();
    ScreenParts::SetObjectActive(_canCreateView, level == 0);
    ScreenParts::SetText(_levelName, level == 0 ? "" : std::to_string(level) + " LVL");
    const auto current = DetailStatsInfoUseCases::GetDetailStatsInfo(detail->Id, level);
    const auto next = DetailStatsInfoUseCases::GetDetailStatsInfo(detail->Id, level + 1);
    // Before the return below, so rows of the former detail don't stay when the new one has no
    // table.
    ClearStats();
    if (!current || !_statTemplate) return;
    auto container = AliveOrNull(_statContainer);
    for (std::size_t i = 0; i < current->size(); ++i) {
        const auto& info = (*current)[i];
        // A hidden stat still uses up its index, which keeps i on the same stat in next; both
        // tables must list their stats in the same order.
        if (info.Hide) continue;
        auto row = Engine::Pool::Spawn<ArmoryUpgradeStatView>(_statTemplate, Engine::Vector3::Zero(), Engine::Quaternion::Identity(), container);
        if (!row) continue;
        _statList.push_back(row);
        if (!info.Description.empty() && _descriptionTemplate) {
            auto line = Engine::Pool::Spawn(_descriptionTemplate, Engine::Vector3::Zero(), Engine::Quaternion::Identity(), container);
            if (line) {
                if (auto text = line->GetComponent<Engine::UI::Text>()) text->SetText(Localized(info.Description));
                _descriptions.push_back(line);
            }
        }
        // Without a next entry the present value is repeated: 10 and 12 between two levels, 10 and
        // 10 where there is no next one.
        const float nextValue = next && i < next->size() ? (*next)[i].Value : info.Value;
        row->Construct(Localized(info.NameLocalizeKey), info, nextValue);
    }
}

void UpgradeDetailView::UpgradeDetail() {
    auto detail = HeroDetail(_heroId, _detailId);
    auto controller = FromCamp(&CampContextAPI::TryGetUpgradeDetailController);
    if (!detail || !controller) return;
    if (!controller->TryUpgrade(_heroId, _detailId)) {
        P::Log(fmt::format("Can't upgrade detail {0} with level {1}", _detailId, detail->Level->Value()));
        return;
    }
    P::Log(fmt::format("Upgrade detail {0} to level {1}", _detailId, detail->Level->Value()));
    auto weapon = _weaponView ? _weaponView->PreviewWeapon() : nullptr;
    auto details = weapon ? WeaponAPI::GetGunDetails(*weapon) : nullptr;
    EntityPtr entity;
    if (details)
        if (auto found = details->find(detail->DetailType); found != details->end()) entity = found->second;
    auto id = entity ? CoreAPI::GetID(*entity) : nullptr;
    // The slot may hold a different detail than the upgraded one, and the new stats must not go
    // onto that.
    if (id && id->Value() == _detailId) {
        GunDetailsApplier::ApplyDetailsStatToDetail(*entity, detail->DetailStats);
        // _weaponView isn't null here, since entity came from its gun.
        _weaponView->UpdateWeaponStats();
        UpdateMaterialsInfo();
    } else {
        P::Log("Detail stats with id " + _detailId + " is not compare with detail " + (id ? id->Value() : std::string()));
    }
    // Reached on both branches: the hero's detail has been upgraded even if the preview gun
    // doesn't carry it.
    App::SaveSystem::AppSaver::Save();
}

void UpgradeDetailView::Register(Engine::TypeBuilder<UpgradeDetailView> type) {
    type.Base<Modules::BaseUI::FadeScaleUIView>();
    type.Field("detailName", &UpgradeDetailView::_detailName)
        .Field("levelName", &UpgradeDetailView::_levelName)
        .Field("weaponIcon", &UpgradeDetailView::_weaponIcon)
        .Field("statTemplate", &UpgradeDetailView::_statTemplate)
        .Field("descriptionTemplate", &UpgradeDetailView::_descriptionTemplate)
        .Field("statContainer", &UpgradeDetailView::_statContainer)
        .Field("materialTemplate", &UpgradeDetailView::_materialTemplate)
        .Field("container", &UpgradeDetailView::_container)
        .Field("closeButton", &UpgradeDetailView::_closeButton)
        .Field("upgradeButton", &UpgradeDetailView::_upgradeButton)
        .Field("haveResources", &UpgradeDetailView::_haveResources)
        .Field("canCreateView", &UpgradeDetailView::_canCreateView);
}

void ArmoryDetailStatView::SetValue(const std::string& text) { ScreenParts::SetText(_valueText, text); }

void ArmoryDetailStatView::Register(Engine::TypeBuilder<ArmoryDetailStatView> type) {
    type.Base<Modules::BaseUI::TextView::TextBaseUIView>();
    type.Field("valueText", &ArmoryDetailStatView::_valueText);
}

// Namespace-scope objects, built during static initialisation, so the types are registered under
// these names without a call from elsewhere.
static const Engine::TypeRegistration<ArmoryView> s_view{"Game::Meta::ArmoryView"};
static const Engine::TypeRegistration<ArmoryWeaponView> s_weaponView{"Game::Meta::ArmoryWeaponView"};
static const Engine::TypeRegistration<ArmoryDetailsView> s_detailsView{"Game::Meta::ArmoryDetailsView"};
static const Engine::TypeRegistration<UpgradeDetailView> s_upgradeView{"Game::Meta::UpgradeDetailView"};
static const Engine::TypeRegistration<ArmoryDetailStatView> s_statView{"Game::Meta::ArmoryDetailStatView"};

} // namespace Game::Meta
