#include <algorithm>

#include <fmt/format.h>

#include "Engine/Data/TypeRegistration.h"
#include "Engine/Localization/Localization.h"
#include "Engine/Math/Quaternion.h"
#include "Engine/Math/Vector3.h"
#include "Engine/Pool/Pool.h"
#include "Game/Ads/AdsManager.h"
#include "Game/App/SaveSystem/AppSaver.h"
#include "Game/Codegen/Context/CampContextAPI.h"
#include "Game/Codegen/Context/GameContextAPI.h"
#include "Game/Codegen/Context/HeroesContextAPI.h"
#include "Game/Gameplay/Player/Squad/HeroesController.h"
#include "Game/Meta/HeroUpgrades/Stats/HeroStat.h"
#include "Game/Configs/GameConfigService.h"
#include "Game/Configs/HeroPrefabConfig.h"
#include "Game/Core/GameConstants.h"
#include "Game/Gameplay/Player/System/GameContext.h"
#include "Game/Meta/Ads/AdsUseCases.h"
#include "Game/Meta/Camp/CampBuildings/Hospital/CampKitConsumer.h"
#include "Game/Meta/Camp/CampBuildings/Hospital/HospitalBuilding.h"
#include "Game/Meta/Camp/CampBuildings/Hospital/HospitalHeroView.h"
#include "Game/Meta/Camp/CampBuildings/Hospital/HospitalQueueViewPresenter.h"
#include "Game/Meta/Camp/CampBuildings/Hospital/HospitalSlotsViewPresenter.h"
#include "Game/Meta/Camp/CampBuildings/Hospital/HospitalView.h"
#include "Game/Meta/Camp/CampBuildings/Hospital/KitView.h"
#include "Game/Meta/Camp/CampBuildings/Hospital/KitViewPresenter.h"
#include "Game/Meta/Camp/CampBuildings/Hospital/KitsView.h"
#include "Game/Meta/Camp/CampContext.h"
#include "Game/Meta/Inventory/Inventory.h"
#include "Game/Meta/Inventory/UI/UIUseCases.h"
#include "Game/Meta/Inventory/UseCases/KitItemsUseCases.h"
#include "Game/Utils/P.h"
#include "Modules/BaseUI/Wired.h"

namespace Game::Meta {

using Modules::BaseUI::AliveOrNull;
using Modules::BaseUI::Wired;
using HeroDataPtr = std::shared_ptr<Gameplay::HeroData>;

namespace {

std::string Localize(std::string_view key) { return Engine::Localization::Instance().GetText(key); }

std::shared_ptr<Gameplay::GameConfigService> ConfigService() {
    auto scene = Core::Player::GameContext::Instance();
    std::shared_ptr<Gameplay::GameConfigService> service;
    if (scene) Corvel::Contexts::GameContextAPI::TryGetGameConfigService(*scene, service);
    return service;
}

std::shared_ptr<Gameplay::HeroPrefabConfig> HeroConfig(const std::string& heroId) {
    auto service = ConfigService();
    if (!service || !service->HeroPrefabConfigs) return nullptr;
    const auto& configs = service->HeroPrefabConfigs->HeroConfigs();
    auto found = configs.find(heroId);
    return found == configs.end() ? nullptr : found->second;
}

void SetActive(const std::weak_ptr<Engine::UI::Text>& text, bool active) {
    if (auto alive = AliveOrNull(text)) alive->SetEnabled(active);
}

template <class T>
std::shared_ptr<T> Spawn(const std::shared_ptr<Engine::ObjectTemplate>& from, const std::weak_ptr<Engine::Transform>& container,
                         const char* field) {
    return Engine::Pool::Spawn<T>(Wired(from, field), Engine::Vector3::Zero(), Engine::Quaternion::Identity(),
                                  Wired(container, "container"));
}

float Progress(const Gameplay::HeroData& hero) { return hero.CommonStats->GetHitPointsRatio(); }

} // namespace

// ---- hero card

std::shared_ptr<HospitalHeroView> HospitalHeroView::Self() {
    return std::dynamic_pointer_cast<HospitalHeroView>(shared_from_this());
}

void HospitalHeroView::BindButtons() {
    if (auto button = AliveOrNull(_selectButton); button && !_boundSelect.lock()) {
        button->OnClicked.Subscribe(Engine::Action<>::Bind<&HospitalHeroView::OnSelectButton>(this));
        _boundSelect = button;
    }
    if (auto button = AliveOrNull(_speedUpButton); button && !_boundSpeedUp.lock()) {
        button->OnClicked.Subscribe(Engine::Action<>::Bind<&HospitalHeroView::OnSpeedUpButton>(this));
        _boundSpeedUp = button;
    }
}

void HospitalHeroView::OnDestroy() {
    if (auto button = _boundSelect.lock()) button->OnClicked.Unsubscribe(Engine::Action<>::Bind<&HospitalHeroView::OnSelectButton>(this));
    if (auto button = _boundSpeedUp.lock()) button->OnClicked.Unsubscribe(Engine::Action<>::Bind<&HospitalHeroView::OnSpeedUpButton>(this));
}

void HospitalHeroView::OnSelectButton() { OnClicked.Invoke(Self()); }
void HospitalHeroView::OnSpeedUpButton() { OnSpeedUpClicked.Invoke(Self()); }

void HospitalHeroView::Wire(const Parts& parts) {
    _heroIcon = parts.HeroIcon;
    _heroTypeIcon = parts.HeroTypeIcon;
    _rarityImage = parts.RarityImage;
    _name = parts.Name;
    _additionalText = parts.AdditionalText;
    _levelText = parts.LevelText;
    _freeSlotText = parts.FreeSlotText;
    _upgradeCondition = parts.UpgradeCondition;
    _buildingLevelText = parts.BuildingLevelText;
    _selectButton = parts.SelectButton;
    _speedUpButton = parts.SpeedUpButton;
    _selectableComponent = parts.SelectableComponent;
    _unlockComponent = parts.UnlockComponent;
    _healthProgressBar = parts.HealthProgressBar;
    _config = parts.Config;
    BindButtons();
}

void HospitalHeroView::SetHero(const Gameplay::HeroPrefabConfig& heroConfig, int level) {
    if (auto icon = AliveOrNull(_heroTypeIcon)) icon->SetEnabled(true);
    SetActive(_additionalText, true);
    if (auto icon = AliveOrNull(_heroIcon)) icon->SetEnabled(true);
    if (auto bar = AliveOrNull(_healthProgressBar)) bar->Show();
    SetActive(_freeSlotText, false);
    SetActive(_name, true);
    SetName(Localize(heroConfig.NameLocalizeKey));
    SetIcon(heroConfig.Avatars.Squared);
    SetRarity(heroConfig.Rarity);
    if (const auto service = ConfigService(); service && service->HeroClassConfig)
        SetTypeIcon(service->HeroClassConfig->GetIcon(heroConfig.Class));
    SetActive(_levelText, true);
    if (auto text = AliveOrNull(_levelText)) text->SetText(Engine::Localization::Instance().Format("UI.Stats_Lvl_Format", level));
}

void HospitalHeroView::SetRarity(ItemRarity rarity) {
    const auto found = _config ? _config->Colors.find(rarity) : decltype(_config->Colors.end()){};
    if (!_config || found == _config->Colors.end()) {
        P::Log(fmt::format("Don't exist color from rarity = {0}", static_cast<int>(rarity)));
        return;
    }
    if (auto image = AliveOrNull(_rarityImage)) image->SetColor(found->second);
}

void HospitalHeroView::Clear() {
    SetActive(_name, false);
    SetActive(_freeSlotText, true);
    if (auto icon = AliveOrNull(_heroIcon)) icon->SetEnabled(false);
    if (auto icon = AliveOrNull(_heroTypeIcon)) icon->SetEnabled(false);
    SetActive(_additionalText, false);
    SetActive(_levelText, false);
    SetProgressText("");
    SetProgress(0.0f);
    if (auto bar = AliveOrNull(_healthProgressBar)) bar->Hide();
    HideSpeedUpButton();
    _heroId.clear();
    Unselect();
}

void HospitalHeroView::Select() {
    _isSelected = true;
    ShowSpeedUpButton();
    if (auto selectable = AliveOrNull(_selectableComponent)) selectable->Select();
}

void HospitalHeroView::Unselect() {
    _isSelected = false;
    HideSpeedUpButton();
    if (auto selectable = AliveOrNull(_selectableComponent)) selectable->Unselect();
}

void HospitalHeroView::SetIcon(std::shared_ptr<Engine::Sprite> sprite) {
    if (auto icon = AliveOrNull(_heroIcon)) icon->SetSprite(std::move(sprite));
}
void HospitalHeroView::SetName(const std::string& text) {
    if (auto name = AliveOrNull(_name)) name->SetText(text);
}
void HospitalHeroView::SetTypeIcon(std::shared_ptr<Engine::Sprite> sprite) {
    if (auto icon = AliveOrNull(_heroTypeIcon)) icon->SetSprite(std::move(sprite));
}
void HospitalHeroView::SetProgressText(const std::string& text) {
    if (auto bar = AliveOrNull(_healthProgressBar)) bar->SetProgressText(text);
}
void HospitalHeroView::SetProgress(float progress) {
    if (auto bar = AliveOrNull(_healthProgressBar)) bar->SetProgress(progress);
}
void HospitalHeroView::ShowSpeedUpButton() {
    if (auto button = AliveOrNull(_speedUpButton)) button->GameObject()->SetActive(true);
}
void HospitalHeroView::HideSpeedUpButton() {
    if (auto button = AliveOrNull(_speedUpButton)) button->GameObject()->SetActive(false);
}
void HospitalHeroView::SetUpgradeConditionText(const std::string& text) {
    if (auto t = AliveOrNull(_upgradeCondition)) t->SetText(text);
}
void HospitalHeroView::SetBuildingLevelText(const std::string& text) {
    if (auto t = AliveOrNull(_buildingLevelText)) t->SetText(text);
}
void HospitalHeroView::SetUnlockState(bool isUnlocked) {
    if (auto selectable = AliveOrNull(_unlockComponent)) {
        if (isUnlocked)
            selectable->Select();
        else
            selectable->Unselect();
    }
}

void HospitalHeroView::Register(Engine::TypeBuilder<HospitalHeroView> type) {
    type.Base<Modules::BaseUI::BaseUIView>()
        .Field("heroIcon", &HospitalHeroView::_heroIcon)
        .Field("heroTypeIcon", &HospitalHeroView::_heroTypeIcon)
        .Field("name", &HospitalHeroView::_name)
        .Field("additionalText", &HospitalHeroView::_additionalText)
        .Field("levelText", &HospitalHeroView::_levelText)
        .Field("freeSlotText", &HospitalHeroView::_freeSlotText)
        .Field("selectButton", &HospitalHeroView::_selectButton)
        .Field("speedUpButton", &HospitalHeroView::_speedUpButton)
        .Field("selectableComponent", &HospitalHeroView::_selectableComponent)
        .Field("healthProgressBar", &HospitalHeroView::_healthProgressBar)
        .Field("rarityImage", &HospitalHeroView::_rarityImage)
        .Field("config", &HospitalHeroView::_config)
        .Field("upgradeCondition", &HospitalHeroView::_upgradeCondition)
        .Field("buildingLevelText", &HospitalHeroView::_buildingLevelText)
        .Field("unlockComponent", &HospitalHeroView::_unlockComponent);
}

// ---- kit views

void KitView::SetIcon(std::shared_ptr<Engine::Sprite> sprite) {
    if (auto icon = AliveOrNull(_icon)) {
        icon->SetSprite(std::move(sprite));
        icon->SetEnabled(true);
    }
}

void KitView::SetName(const std::string& text) {
    if (auto name = AliveOrNull(_name)) name->SetText(text);
    SetActive(_additionalText, true);
}

void KitView::SetHealingText(const std::string& text) {
    if (auto healing = AliveOrNull(_healingText)) healing->SetText(text);
}

void KitView::Clear() {
    SetActive(_additionalText, false);
    if (auto icon = AliveOrNull(_icon)) icon->SetEnabled(false);
    if (auto name = AliveOrNull(_name)) name->SetText("");
    SetHealingText("");
}

void KitView::Register(Engine::TypeBuilder<KitView> type) {
    type.Base<Modules::BaseUI::BaseUIView>()
        .Field("icon", &KitView::_icon)
        .Field("name", &KitView::_name)
        .Field("additionalText", &KitView::_additionalText)
        .Field("healingText", &KitView::_healingText);
}

void KitsView::SubscribeSubmitClicked(const Engine::Action<>& handler) { Wired(_submitButton, "submitButton")->OnClicked.Subscribe(handler); }

void KitsView::UnsubscribeSubmitClicked(const Engine::Action<>& handler) {
    if (auto button = AliveOrNull(_submitButton)) button->OnClicked.Unsubscribe(handler);
}

void KitsView::Register(Engine::TypeBuilder<KitsView> type) {
    type.Base<Modules::BaseUI::BaseUIView>().Field("submitButton", &KitsView::_submitButton);
}

// ---- kit consumer

void CampKitConsumer::OnStartGame() {
    if (_storage) _storage->OnItemConsumed.Subscribe(Engine::Action<InventoryItemPtr>::Bind<&CampKitConsumer::OnItemConsumed>(this));
}

void CampKitConsumer::OnFinishGame() {
    if (_storage) _storage->OnItemConsumed.Unsubscribe(Engine::Action<InventoryItemPtr>::Bind<&CampKitConsumer::OnItemConsumed>(this));
}

void CampKitConsumer::OnItemConsumed(InventoryItemPtr item) {
    const KitViewPresenter* presenter = _kitViewPresenter;
    if (!item || !presenter || !presenter->HeroData() || !KitItemsUseCases::IsKitItem(*item)) return;
    KitItemsUseCases::UseKit(*item, *presenter->HeroData());
}

// ---- kit presenter

KitViewPresenter::KitViewPresenter(const std::shared_ptr<KitsView>& kitsView, std::shared_ptr<Engine::ObjectTemplate> cardTemplate,
                                   const std::shared_ptr<Engine::Transform>& container, const std::shared_ptr<KitView>& kitView,
                                   const std::shared_ptr<Engine::GameObject>& noHeroTooltip)
    : _kitsView(kitsView), _cardTemplate(std::move(cardTemplate)), _kitView(kitView), _noHeroTooltip(noHeroTooltip),
      _kitViewContainer(container) {}

KitViewPresenter::~KitViewPresenter() {
    // The consumer lives for the camp scene; the scene's end takes this presenter with it.
    if (_campKitConsumer) _campKitConsumer->OnFinishGame();
    if (auto view = _shownSubscribed.lock()) view->OnShow.Unsubscribe(Engine::Action<>::Bind<&KitViewPresenter::OnShow>(this));
}

std::shared_ptr<ItemCard> KitViewPresenter::MakeCard() { return Spawn<ItemCard>(_cardTemplate, _kitViewContainer, "kitViewTemplate"); }

void KitViewPresenter::OnStartGame() {
    if (auto camp = CampContext::Instance()) Corvel::Contexts::CampContextAPI::TryGetStorage(*camp, _storage);
    _campKitConsumer = std::make_shared<CampKitConsumer>(_storage, this);
    _campKitConsumer->OnStartGame();
    CreateKitViews();
    auto kitsView = Wired(_kitsView, "kitsView");
    if (auto submit = kitsView->SubmitButton()) submit->Hide();
    kitsView->Hide();
    auto kitView = Wired(_kitView, "kitView");
    kitView->Hide();
    kitView->OnShow.Subscribe(Engine::Action<>::Bind<&KitViewPresenter::OnShow>(this));
    _shownSubscribed = kitView;
}

void KitViewPresenter::CreateKitViews() {
    for (ItemRarity rarity : {ItemRarity::Uncommon, ItemRarity::Rare, ItemRarity::Epic, ItemRarity::Legendary}) {
        auto card = MakeCard();
        card->SetItem(nullptr, ItemCard::ViewClickHandler::Bind<&KitViewPresenter::OnKitClicked>(this));
        card->SetRarity(rarity);
        _kitViews.push_back(card);
    }
    for (int i = 0; i < 4; ++i) {
        auto placeholder = MakeCard();
        placeholder->SetHasItemView(false);
        _placeholders.push_back(placeholder);
    }
}

bool KitViewPresenter::HasItem(ItemRarity rarity) const {
    InventoryItemPtr kit;
    return _storage && KitItemsUseCases::TryFindKit(*_storage, rarity, kit);
}

void KitViewPresenter::SetTooltipState(bool isActive) {
    if (auto tooltip = AliveOrNull(_noHeroTooltip)) tooltip->SetActive(isActive);
}

void KitViewPresenter::OnSelectHero(const HeroDataPtr& heroData) {
    _heroData = heroData;
    ShowKitView();
    if (!_submitSubscribed) {
        Wired(_kitsView, "kitsView")->SubscribeSubmitClicked(Engine::Action<>::Bind<&KitViewPresenter::OnSubmitClicked>(this));
        _submitSubscribed = true;
    }
}

void KitViewPresenter::OnUnselectHero() {
    _heroData = nullptr;
    if (_submitSubscribed)
        if (auto view = AliveOrNull(_kitsView)) view->UnsubscribeSubmitClicked(Engine::Action<>::Bind<&KitViewPresenter::OnSubmitClicked>(this));
    _submitSubscribed = false;
}

void KitViewPresenter::ShowKitView() {
    Wired(_kitsView, "kitsView")->Show();
    UpdateKitViewsInfo();
}

void KitViewPresenter::UpdateKitViewsInfo() {
    for (const auto& card : _kitViews) {
        card->Show();
        InventoryItemPtr kit;
        if (_storage && KitItemsUseCases::TryFindKit(*_storage, card->Rarity(), kit)) {
            card->SetItem(kit, ItemCard::ViewClickHandler::Bind<&KitViewPresenter::OnKitClicked>(this));
            card->SetCountText(std::to_string(_storage->GetItemCount(kit)));
            card->SetHasItemView(true);
        } else {
            card->SetHasItemView(false);
        }
    }
}

void KitViewPresenter::TrySelectFirstItem() {
    if (!_kitViews.empty()) SelectItemCard(_kitViews.front());
}

void KitViewPresenter::OnKitClicked(std::shared_ptr<ItemCard> card) {
    if (card && HasItem(card->Rarity())) SelectItemCard(card);
}

void KitViewPresenter::UnselectCurrentView() {
    if (_selectedViewCard) _selectedViewCard->Unselect();
}

void KitViewPresenter::SelectItemCard(const std::shared_ptr<ItemCard>& card) {
    UnselectCurrentView();
    if (!card || !card->Item()) return;
    card->Select();
    _selectedViewCard = card;
    auto kitView = Wired(_kitView, "kitView");
    kitView->Show();
    const MetaDataInventoryItem& meta = card->Item()->MetaData();
    kitView->SetIcon(meta.Icon);
    kitView->SetName(Localize(meta.Name_LocalizationKey));
    kitView->SetHealingText(meta.Effect_LocalizationKey.empty() ? std::string() : Localize(meta.Effect_LocalizationKey));
    if (auto submit = Wired(_kitsView, "kitsView")->SubmitButton()) submit->SetShowState(_heroData != nullptr);
}

void KitViewPresenter::ConsumeSelectedKit() {
    if (_selectedViewCard && _storage) KitItemsUseCases::ConsumeSelectedKit(*_storage, _selectedViewCard->Rarity());
    UnselectCurrentView();
    if (auto submit = Wired(_kitsView, "kitsView")->SubmitButton()) submit->Hide();
    Wired(_kitView, "kitView")->Clear();
    UpdateKitViewsInfo();
}

// ---- slots presenter

HospitalSlotsViewPresenter::HospitalSlotsViewPresenter(const std::shared_ptr<HospitalBuilding>& building,
                                                       const std::shared_ptr<Engine::Transform>& slotsContainer,
                                                       std::shared_ptr<Engine::ObjectTemplate> heroView,
                                                       std::shared_ptr<KitViewPresenter> kitViewPresenter,
                                                       const std::shared_ptr<HardCurrencyAcceleratePopup>& popup)
    : _hospitalBuildingModel(building->Model()), _slotsContainer(slotsContainer), _heroView(std::move(heroView)),
      _kitViewPresenter(std::move(kitViewPresenter)), _hardCurrencyAcceleratePopup(popup), _hospitalBuilding(building) {}

void HospitalSlotsViewPresenter::OnStartGame() {
    auto model = _hospitalBuildingModel.lock();
    if (!model) return;
    if (_heroSlotViews.empty())
        for (const auto& slot : model->HealingSlots()) {
            auto card = Spawn<HospitalHeroView>(_heroView, _slotsContainer, "heroView");
            UpdateViewInfo(slot, *card);
            card->HideSpeedUpButton();
            _heroSlotViews[slot] = card;
            _slotsInOrder.push_back(slot);
            _slotViewsInOrder.push_back(card);
            card->OnClicked.Subscribe(Engine::Action<HospitalHeroViewPtr>::Bind<&HospitalSlotsViewPresenter::OnViewClicked>(this));
            card->OnSpeedUpClicked.Subscribe(Engine::Action<HospitalHeroViewPtr>::Bind<&HospitalSlotsViewPresenter::OnSpeedUpClicked>(this));
        }
    model->OnHealSlotUnlocked.Subscribe(Engine::Action<HeroSlotPtr>::Bind<&HospitalSlotsViewPresenter::OnHealSlotUnlocked>(this));
    model->OnHealSlotChanged.Subscribe(
        Engine::Action<HeroSlotPtr, HeroDataPtr>::Bind<&HospitalSlotsViewPresenter::OnHealSlotChanged>(this));
    model->OnSlotFullHeal.Subscribe(Engine::Action<HeroSlotPtr>::Bind<&HospitalSlotsViewPresenter::OnSlotFullHeal>(this));
    _subscribed = model;
}

void HospitalSlotsViewPresenter::OnFinishGame() {
    if (auto model = _subscribed.lock()) {
        model->OnHealSlotUnlocked.Unsubscribe(Engine::Action<HeroSlotPtr>::Bind<&HospitalSlotsViewPresenter::OnHealSlotUnlocked>(this));
        model->OnHealSlotChanged.Unsubscribe(
            Engine::Action<HeroSlotPtr, HeroDataPtr>::Bind<&HospitalSlotsViewPresenter::OnHealSlotChanged>(this));
        model->OnSlotFullHeal.Unsubscribe(Engine::Action<HeroSlotPtr>::Bind<&HospitalSlotsViewPresenter::OnSlotFullHeal>(this));
    }
    _subscribed.reset();
}

void HospitalSlotsViewPresenter::UpdateViewInfo(const HeroSlotPtr& slot, HospitalHeroView& card) {
    auto building = _hospitalBuilding.lock();
    const int level = building ? building->Level() : 0;
    const bool available = level >= slot->ConditionLevel;
    slot->SetAvailable(available);
    card.SetUnlockState(available);
    if (!available) {
        auto& localization = Engine::Localization::Instance();
        card.SetUpgradeConditionText(localization.Format("UI.InfirmaryUpgradeCondition_Format", slot->ConditionLevel));
        card.SetBuildingLevelText(localization.Format("UI.LevelOfBuilding_Format", level));
        return;
    }
    if (slot->IsFree || !slot->HeroData) {
        card.Clear();
        return;
    }
    const auto& hero = slot->HeroData;
    card.SetProgress(Progress(*hero));
    card.SetProgressText(UIUseCases::GetLocalizeRemainingTime(slot->RemainingTime()));
    card.SetCanWatchAds(building && AdsUseCases::CanWatchAds(building->AdsTimeData));
    if (card.HeroId() != hero->Id) {
        card.SetHeroId(hero->Id);
        if (auto config = HeroConfig(hero->Id)) card.SetHero(*config, hero->CommonStats->Level->Value());
    }
}

void HospitalSlotsViewPresenter::UpdateAllSlotsInfo() {
    bool allFree = true;
    for (std::size_t i = 0; i < _slotsInOrder.size(); ++i) {
        UpdateViewInfo(_slotsInOrder[i], *_slotViewsInOrder[i]);
        allFree = allFree && _slotsInOrder[i]->IsFree;
    }
    if (_kitViewPresenter) _kitViewPresenter->SetTooltipState(allFree);
}

void HospitalSlotsViewPresenter::OnSlotsShow() {
    UpdateAllSlotsInfo();
    if (!_slotsInOrder.empty() && !_slotsInOrder.front()->IsFree) SelectView(_slotViewsInOrder.front());
    if (_kitViewPresenter) {
        _kitViewPresenter->ShowKitView();
        _kitViewPresenter->TrySelectFirstItem();
    }
}

HeroSlotPtr HospitalSlotsViewPresenter::SlotOf(const HospitalHeroView& card) const {
    for (std::size_t i = 0; i < _slotViewsInOrder.size(); ++i)
        if (_slotViewsInOrder[i].get() == &card) return _slotsInOrder[i];
    return nullptr;
}

void HospitalSlotsViewPresenter::UnselectCurrent() {
    if (!_selectedSlotView) return;
    _selectedSlotView->Unselect();
    if (_kitViewPresenter) _kitViewPresenter->OnUnselectHero();
    _selectedSlotView = nullptr;
}

void HospitalSlotsViewPresenter::SelectView(const HospitalHeroViewPtr& card) {
    if (!card || card->HeroId().empty()) return;
    auto slot = SlotOf(*card);
    if (!slot || !slot->IsAvailable()) return;
    UnselectCurrent();
    card->Select();
    auto scene = Core::Player::GameContext::Instance();
    std::shared_ptr<Gameplay::HeroesController> heroes;
    HeroDataPtr hero;
    if (scene && Corvel::Contexts::HeroesContextAPI::TryGetHeroesController(*scene, heroes) && heroes &&
        heroes->TryGetHeroData(card->HeroId(), hero) && _kitViewPresenter)
        _kitViewPresenter->OnSelectHero(hero);
    _selectedSlotView = card;
    card->ShowSpeedUpButton();
}

void HospitalSlotsViewPresenter::OnHealSlotChanged(HeroSlotPtr slot, HeroDataPtr) {
    if (!slot) return;
    auto found = _heroSlotViews.find(slot);
    if (found != _heroSlotViews.end()) UpdateViewInfo(slot, *found->second);
}

void HospitalSlotsViewPresenter::OnSlotFullHeal(HeroSlotPtr slot) {
    auto found = _heroSlotViews.find(slot);
    if (found != _heroSlotViews.end()) {
        found->second->Clear();
        if (found->second == _selectedSlotView) UnselectCurrent();
    }
    (void)::App::SaveSystem::AppSaver::Save();
}

void HospitalSlotsViewPresenter::OnSpeedUpClicked(HospitalHeroViewPtr card) {
    auto popup = AliveOrNull(_hardCurrencyAcceleratePopup);
    if (!popup || !card) return;
    auto& localization = Engine::Localization::Instance();
    const int cost = Core::GameConstants::HOSPITAL_ACCELERATE_HARD_CURRENCY_COST;
    popup->SetTitle(localization.GetText("UI.AccelerateTreatment"));
    popup->SetDescription(localization.Format("UI.SpendHardCurrencyTo_Format", cost, localization.GetText("UI.CharacterTreatment")));
    popup->ShowPopup(cost, card->CanWatchAds());
    popup->Show();
}

void HospitalSlotsViewPresenter::OnViewAdsButtonClicked() {
    auto container = AliveOrNull(_slotsContainer);
    Ads::AdsManager::ShowRewarded(container ? container->GameObject().get() : nullptr,
                                  Engine::Action<bool>::Bind<&HospitalSlotsViewPresenter::FinishShowRewarded>(this), "none");
}

void HospitalSlotsViewPresenter::FinishShowRewarded(bool success) {
    if (success) OnAdComplete();
}

bool HospitalSlotsViewPresenter::HealSelected() {
    if (!_selectedSlotView) {
        P::LogError("You don't select slot view");
        return false;
    }
    auto model = _hospitalBuildingModel.lock();
    auto building = _hospitalBuilding.lock();
    if (!model || !building) return false;
    for (const auto& slot : model->HealingSlots()) {
        if (slot->IsFree || !slot->HeroData || slot->HeroData->Id != _selectedSlotView->HeroId()) continue;
        model->Heal(slot, building->HealByAds());
        P::Log(fmt::format("Heal {0} by ads", building->HealByAds()));
        return true;
    }
    return false;
}

void HospitalSlotsViewPresenter::OnAdComplete() {
    if (!HealSelected()) return;
    if (auto building = _hospitalBuilding.lock()) AdsUseCases::AddWatchAdsInfo(building->AdsTimeData);
    (void)::App::SaveSystem::AppSaver::Save();
    UpdateAllSlotsInfo();
}

void HospitalSlotsViewPresenter::OnHardCurrencyPaid() {
    if (!HealSelected()) return;
    (void)::App::SaveSystem::AppSaver::Save();
    UpdateAllSlotsInfo();
}

// ---- queue presenter

HospitalQueueViewPresenter::HospitalQueueViewPresenter(const std::shared_ptr<HospitalBuilding>& building,
                                                       const std::shared_ptr<Engine::Transform>& container,
                                                       std::shared_ptr<Engine::ObjectTemplate> heroView)
    : _hospitalBuilding(building), _heroView(std::move(heroView)), _container(container) {}

void HospitalQueueViewPresenter::OnStartGame() {
    auto building = _hospitalBuilding.lock();
    if (!building) return;
    building->Model()->OnQueueChanged.Subscribe(
        Engine::Action<const std::vector<HeroDataPtr>&>::Bind<&HospitalQueueViewPresenter::OnQueueChanged>(this));
    _subscribed = building->Model();
}

void HospitalQueueViewPresenter::OnFinishGame() {
    if (auto model = _subscribed.lock())
        model->OnQueueChanged.Unsubscribe(
            Engine::Action<const std::vector<HeroDataPtr>&>::Bind<&HospitalQueueViewPresenter::OnQueueChanged>(this));
    _subscribed.reset();
}

void HospitalQueueViewPresenter::OnQueueChanged(const std::vector<HeroDataPtr>& queue) {
    while (!_heroQueueCards.empty()) {
        auto card = _heroQueueCards.back();
        _heroQueueCards.pop_back();
        card->OnClicked.Unsubscribe(Engine::Action<HospitalHeroViewPtr>::Bind<&HospitalQueueViewPresenter::OnCardClicked>(this));
        Engine::Pool::Despawn(card);
    }
    for (const auto& hero : queue) {
        auto card = Spawn<HospitalHeroView>(_heroView, _container, "heroView");
        const bool changed = card->HeroId() != hero->Id;
        card->SetHeroId(hero->Id);
        card->SetProgress(Progress(*hero));
        float max = 0.0f;
        Gameplay::HeroCommonStats::HeroStatPtr stat;
        if (hero->CommonStats->TryGetStat(Gameplay::HeroCommonStats::HeroUpgradeId::MaxHealth, stat)) max = stat->Stat()->Value();
        card->SetProgressText(fmt::format("{0}/{1}", hero->CommonStats->HitPoints->Value(), max));
        if (changed)
            if (auto config = HeroConfig(hero->Id)) card->SetHero(*config, hero->CommonStats->Level->Value());
        card->HideSpeedUpButton();
        card->OnClicked.Subscribe(Engine::Action<HospitalHeroViewPtr>::Bind<&HospitalQueueViewPresenter::OnCardClicked>(this));
        _heroQueueCards.push_back(card);
    }
}

void HospitalQueueViewPresenter::OnCardClicked(HospitalHeroViewPtr card) {
    if (card) P::Log("Clicked = " + card->HeroId());
}

// ---- screen

void HospitalView::Wire(const Parts& parts) {
    SetCloseButton(parts.CloseButton);
    _heroViewTemplate = parts.HeroViewTemplate;
    _kitViewTemplate = parts.KitViewTemplate;
    _hospitalBuilding = parts.HospitalBuilding;
    _slotsViewContainer = parts.SlotsViewContainer;
    _queueViewContainer = parts.QueueViewContainer;
    _kitViewsContainer = parts.KitViewsContainer;
    _kitView = parts.KitView;
    _kitsView = parts.KitsView;
    _nobodyHealTooltip = parts.NobodyHealTooltip;
    _healPopup = parts.HealPopup;
}

void HospitalView::OnInit() {
    auto building = Wired(_hospitalBuilding, "hospitalBuilding");
    _kitViewPresenter = std::make_shared<KitViewPresenter>(Wired(_kitsView, "kitsView"), _kitViewTemplate,
                                                           Wired(_kitViewsContainer, "kitViewsContainer"), Wired(_kitView, "kitView"),
                                                           AliveOrNull(_nobodyHealTooltip));
    _hospitalSlotsViewPresenter = std::make_shared<HospitalSlotsViewPresenter>(
        building, Wired(_slotsViewContainer, "slotsViewContainer"), _heroViewTemplate, _kitViewPresenter, AliveOrNull(_healPopup));
    // The slots presenter serves the popup, hidden until a speed-up opens it.
    if (auto popup = AliveOrNull(_healPopup)) {
        popup->Construct(_hospitalSlotsViewPresenter);
        popup->GameObject()->SetActive(false);
    }
    _hospitalQueueViewPresenter =
        std::make_shared<HospitalQueueViewPresenter>(building, Wired(_queueViewContainer, "queueViewContainer"), _heroViewTemplate);
}

void HospitalView::OnStartGame() {
    if (auto building = AliveOrNull(_hospitalBuilding))
        if (auto campBuilding = building->CampBuilding()) {
            campBuilding->OnOpened.Subscribe(Engine::Action<CampPlaceType>::Bind<&HospitalView::OnOpened>(this));
            _subscribedBuilding = campBuilding;
        }
    if (auto close = CloseButton()) {
        close->OnClicked.Subscribe(Engine::Action<>::Bind<&HospitalView::OnCloseClicked>(this));
        _subscribedClose = close;
    }
    if (_kitViewPresenter) _kitViewPresenter->OnStartGame();
    if (_hospitalSlotsViewPresenter) _hospitalSlotsViewPresenter->OnStartGame();
    if (_hospitalQueueViewPresenter) _hospitalQueueViewPresenter->OnStartGame();
}

void HospitalView::OnFinishGame() {
    if (auto campBuilding = _subscribedBuilding.lock())
        campBuilding->OnOpened.Unsubscribe(Engine::Action<CampPlaceType>::Bind<&HospitalView::OnOpened>(this));
    if (auto close = _subscribedClose.lock()) close->OnClicked.Unsubscribe(Engine::Action<>::Bind<&HospitalView::OnCloseClicked>(this));
    _subscribedBuilding.reset();
    _subscribedClose.reset();
    if (_hospitalSlotsViewPresenter) _hospitalSlotsViewPresenter->OnFinishGame();
    if (_hospitalQueueViewPresenter) _hospitalQueueViewPresenter->OnFinishGame();
}

void HospitalView::Show(CampPlaceType) {
    if (_hospitalSlotsViewPresenter) _hospitalSlotsViewPresenter->OnSlotsShow();
    CampScreenView::Show();
}

void HospitalView::Register(Engine::TypeBuilder<HospitalView> type) {
    type.Base<CampScreenView>()
        .Field("heroView", &HospitalView::_heroViewTemplate)
        .Field("hospitalBuilding", &HospitalView::_hospitalBuilding)
        .Field("slotsViewContainer", &HospitalView::_slotsViewContainer)
        .Field("queueViewContainer", &HospitalView::_queueViewContainer)
        .Field("kitView", &HospitalView::_kitView)
        .Field("kitsView", &HospitalView::_kitsView)
        .Field("kitViewTemplate", &HospitalView::_kitViewTemplate)
        .Field("kitViewsContainer", &HospitalView::_kitViewsContainer)
        .Field("nobodyHealTooltip", &HospitalView::_nobodyHealTooltip)
        .Field("healPopup", &HospitalView::_healPopup);
}

static const Engine::TypeRegistration<HospitalHeroView> s_heroView{"Game::Meta::HospitalHeroView"};
static const Engine::TypeRegistration<KitView> s_kitView{"Game::Meta::KitView"};
static const Engine::TypeRegistration<KitsView> s_kitsView{"Game::Meta::KitsView"};
static const Engine::TypeRegistration<HospitalView> s_view{"Game::Meta::HospitalView"};

} // namespace Game::Meta
