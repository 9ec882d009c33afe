/*
 * Implements the camp building widgets: the icon button, the panel, the level models with their
 * outlines, the rows and the upgrade window. Setters reach child widgets in two ways. Wired takes
 * the reference with its field name and its result is used without a null test, while AliveOrNull
 * is tested and a missing widget is skipped. Register describes the fields of each class, and the
 * static objects at the end register the types by name.
 */
#include <array>
#include <string>

#include "Engine/Localization/Localization.h"

#include "Engine/Data/TypeRegistration.h"
#include "Game/Meta/Camp/CampBuildings/Common/CampBuilding.h"
#include "Game/Meta/Camp/CampBuildings/Common/UI/BuildingUpgradeTextView.h"
#include "Game/Meta/Camp/CampBuildings/Common/UI/CampBuildingButtonDictionary.h"
#include "Game/Meta/Camp/CampBuildings/Common/UI/CampBuildingUpgradeView.h"
#include "Game/Meta/Camp/CampBuildings/Common/UI/CampBuildingView.h"
#include "Game/Meta/Camp/CampBuildings/Common/UI/CampBuildingVisual.h"
#include "Game/Meta/Camp/CampBuildings/Common/UI/CampPlaceViewDictionary.h"
#include "Game/Meta/Camp/CampBuildings/Common/UI/IconButtonView.h"
#include "Game/Meta/Camp/CampBuildings/Common/UI/LevelUpgradeView.h"
#include "Game/Meta/Camp/CampBuildings/Common/UI/UpgradeMaterialView.h"
#include "Game/Meta/Inventory/UI/UIUseCases.h"
#include "Modules/BaseUI/Wired.h"

namespace Game::Meta {

using Modules::BaseUI::AliveOrNull;
using Modules::BaseUI::Wired;

namespace {

// For optional objects: a reference that is empty or gone is skipped without a report.
void SetActive(const std::weak_ptr<Engine::GameObject>& object, bool active) {
    if (auto alive = AliveOrNull(object)) alive->SetActive(active);
}

// Switches the whole object that carries the component, not the component's own enabled flag, so
// its other components and children are affected too.
template <class C>
void SetObjectActive(const std::weak_ptr<C>& component, bool active) {
    if (auto alive = AliveOrNull(component))
        if (auto object = alive->GameObject()) object->SetActive(active);
}

// For required texts: the field name goes along to Wired, and the result is used without a null
// test.
void SetText(const std::weak_ptr<Engine::UI::Text>& text, const std::string& value, std::string_view field) {
    Wired(text, field)->SetText(value);
}

} // namespace

// ---- icon button

std::shared_ptr<Engine::UI::Image> IconButtonView::Icon() const { return AliveOrNull(_icon); }
// The setters treat the icon as required, whereas Icon() may return null and leaves the test to
// its caller.
void IconButtonView::SetIconColor(Engine::Color color) { Wired(_icon, "icon")->SetColor(color); }
void IconButtonView::SetIconSprite(std::shared_ptr<Engine::Sprite> sprite) { Wired(_icon, "icon")->SetSprite(std::move(sprite)); }
void IconButtonView::EnableIcon(bool enable) { Wired(_icon, "icon")->SetEnabled(enable); }

// The string is separate from the member name, so renaming the member does not change the
// registered name.
void IconButtonView::Register(Engine::TypeBuilder<IconButtonView> type) {
    type.Base<Modules::BaseUI::SimpleButton>().Field("icon", &IconButtonView::_icon);
}

// ---- panel

std::shared_ptr<Modules::BaseUI::SimpleButton> CampBuildingView::OpenButton() const { return Wired(_openButton, "openButton"); }
std::shared_ptr<IconButtonView> CampBuildingView::UpgradeButton() const { return Wired(_upgradeButton, "upgradeButton"); }
std::shared_ptr<Modules::BaseUI::SimpleButton> CampBuildingView::AdsButton() const { return Wired(_adsButton, "adsButton"); }
// The shine is optional, so this can be null, in line with EnableShine and SetShineColor, which
// skip a missing one.
std::shared_ptr<Engine::UI::Image> CampBuildingView::UpgradeShine() const { return AliveOrNull(_upgradeShine); }

void CampBuildingView::SetProgress(float progress) { Wired(_progressBar, "progressBar")->SetProgress(progress); }
void CampBuildingView::SetUpgradeText(const std::string& text) { SetText(_upgradeText, text, "upgradeText"); }
void CampBuildingView::SetTitle(const std::string& text) { SetText(_titleText, text, "titleText"); }
void CampBuildingView::SetLevelText(const std::string& text) { SetText(_lvlText, text, "lvlText"); }
// Goes through two lookups, first the button on this panel and then the icon on that button, so
// both have to be wired.
void CampBuildingView::SetUpgradeIconColor(Engine::Color color) { UpgradeButton()->SetIconColor(color); }
void CampBuildingView::SetUpgradeIcon(std::shared_ptr<Engine::Sprite> sprite) { UpgradeButton()->SetIconSprite(std::move(sprite)); }
void CampBuildingView::ShowMaxLevelText(bool show) { SetObjectActive(_maxLevelText, show); }
void CampBuildingView::EnableUpgradeIcon(bool enable) { UpgradeButton()->EnableIcon(enable); }

// Works on object activity and skips a missing icon; which of the two is enabled stays as
// SetProcessIcon left it.
void CampBuildingView::ShowProcessIcons(bool show) {
    SetObjectActive(_upgradeProcessIcon, show);
    SetObjectActive(_buildProcessIcon, show);
}

// Sets opposite flags, so one icon is enabled at a time: true gives upgrade on and build off,
// false the reverse. Both icons are required here, unlike in ShowProcessIcons.
void CampBuildingView::SetProcessIcon(bool isUpgrade) {
    Wired(_buildProcessIcon, "buildProcessIcon")->SetEnabled(!isUpgrade);
    Wired(_upgradeProcessIcon, "upgradeProcessIcon")->SetEnabled(isUpgrade);
}

// Uses the image's enabled flag and leaves its object active, so other components there are not
// touched.
void CampBuildingView::EnableShine(bool enable) {
    if (auto shine = AliveOrNull(_upgradeShine)) shine->SetEnabled(enable);
}

void CampBuildingView::SetShineColor(Engine::Color color) {
    if (auto shine = AliveOrNull(_upgradeShine)) shine->SetColor(color);
}

void CampBuildingView::ActivateCompletedView(bool active) { SetActive(_completedView, active); }

// Assigning a shared pointer to a weak field takes no ownership, so the widgets live only as long
// as their other owners.
void CampBuildingView::Wire(const Parts& parts) {
    _openButton = parts.OpenButton;
    _upgradeButton = parts.UpgradeButton;
    _progressBar = parts.ProgressBar;
    _upgradeText = parts.UpgradeText;
    _titleText = parts.TitleText;
    _lvlText = parts.LvlText;
    _maxLevelText = parts.MaxLevelText;
    _upgradeProcessIcon = parts.UpgradeProcessIcon;
    _buildProcessIcon = parts.BuildProcessIcon;
    _upgradeShine = parts.UpgradeShine;
    _completedView = parts.CompletedView;
    _adsButton = parts.AdsButton;
}

// Keep these names equal to the ones passed to Wired above, so that both refer to a field in the
// same way.
void CampBuildingView::Register(Engine::TypeBuilder<CampBuildingView> type) {
    type.Base<Modules::BaseUI::BaseUIView>()
        .Field("openButton", &CampBuildingView::_openButton)
        .Field("upgradeButton", &CampBuildingView::_upgradeButton)
        .Field("progressBar", &CampBuildingView::_progressBar)
        .Field("upgradeText", &CampBuildingView::_upgradeText)
        .Field("titleText", &CampBuildingView::_titleText)
        .Field("lvlText", &CampBuildingView::_lvlText)
        .Field("maxLevelText", &CampBuildingView::_maxLevelText)
        .Field("upgradeProcessIcon", &CampBuildingView::_upgradeProcessIcon)
        .Field("buildProcessIcon", &CampBuildingView::_buildProcessIcon)
        .Field("upgradeShine", &CampBuildingView::_upgradeShine)
        .Field("completedView", &CampBuildingView::_completedView)
        .Field("adsButton", &CampBuildingView::_adsButton);
}

// ---- level models and outline

CampBuildingVisual::~CampBuildingVisual() {
    // The subscription holds a raw pointer to this object, so it has to go before the object does.
    // An action bound to the same method and object identifies it. If the building is already
    // gone, there is nothing left to unsubscribe from.
    if (auto building = _campBuilding.lock())
        building->Level()->Unsubscribe(Engine::Action<int>::Bind<&CampBuildingVisual::OnLevelChanged>(this));
}

// Can be called again to move the visual to another building; the new building must not be null,
// as it is used without a test.
void CampBuildingVisual::Construct(const std::shared_ptr<CampBuilding>& building) {
    // Drops the old subscription first, so the former building stops driving this visual and a
    // repeat call with the same building does not subscribe twice.
    if (auto previous = _campBuilding.lock())
        previous->Level()->Unsubscribe(Engine::Action<int>::Bind<&CampBuildingVisual::OnLevelChanged>(this));
    _campBuilding = building;
    building->Level()->Subscribe(Engine::Action<int>::Bind<&CampBuildingVisual::OnLevelChanged>(this));
    OnLevelChanged(0);
    HideOutline();
}

// Uses the level as an index into the outline list and keeps just that entry's object active. With
// three entries, level 1 activates the second and deactivates the first and third; level 3 is past
// the end and leaves all three inactive.
void CampBuildingVisual::OnLevelChanged(int level) {
    for (const auto& outline : _outlineHighlighters) SetObjectActive(outline, false);
    // The range test comes before the cast, because a negative level would turn into a huge
    // unsigned index.
    if (level >= 0 && level < static_cast<int>(_outlineHighlighters.size()))
        SetObjectActive(_outlineHighlighters[static_cast<size_t>(level)], true);
}

// Enables the outline component of the current level, while OnLevelChanged decides which object is
// active. Hiding first clears an outline left on from an earlier level.
void CampBuildingVisual::ShowOutline() {
    HideOutline();
    auto building = _campBuilding.lock();
    // Falls back to the first entry when the building is gone.
    const int level = building ? building->Level()->Value() : 0;
    if (level >= 0 && level < static_cast<int>(_outlineHighlighters.size()))
        if (auto outline = AliveOrNull(_outlineHighlighters[static_cast<size_t>(level)])) outline->SetEnabled(true);
}

void CampBuildingVisual::HideOutline() {
    for (const auto& outline : _outlineHighlighters)
        if (auto alive = AliveOrNull(outline)) alive->SetEnabled(false);
}

// Rebuilds the list from the children. The order in which they are returned becomes the level
// index, so reordering the children changes which one a level selects.
void CampBuildingVisual::FindHighlighters() {
    _outlineHighlighters.clear();
    for (const auto& outline : GameObject()->GetComponentsInChildren<Engine::Rendering::Outline>(true))
        _outlineHighlighters.push_back(outline);
}

// The building is registered as a field too, but only Construct subscribes to its level.
void CampBuildingVisual::Register(Engine::TypeBuilder<CampBuildingVisual> type) {
    type.Field("outlineHighlighters", &CampBuildingVisual::_outlineHighlighters)
        .Field("EnteredView", &CampBuildingVisual::_enteredView)
        .Field("campBuilding", &CampBuildingVisual::_campBuilding);
}

// ---- window rows

void UpgradeMaterialView::SetIsEnough(bool isEnough) {
    // Both colours come from the shared config, so the row needs its config as well as its text.
    auto config = Wired(_config, "config");
    Wired(Text(), "text")->SetColor(isEnough ? config->GreenEnoughColor : config->RedNotEnoughColor);
}

void UpgradeMaterialView::SetIcon(std::shared_ptr<Engine::Sprite> sprite) { Wired(_icon, "icon")->SetSprite(std::move(sprite)); }

// Changes the colour only. A shine disabled by HideShine stays disabled, which matters if a row is
// reused.
void UpgradeMaterialView::SetRareColor(Engine::Color color) {
    if (auto shine = AliveOrNull(_shine)) shine->SetColor(color);
}

void UpgradeMaterialView::HideShine() {
    if (auto shine = AliveOrNull(_shine)) shine->SetEnabled(false);
}

void UpgradeMaterialView::Register(Engine::TypeBuilder<UpgradeMaterialView> type) {
    type.Base<Modules::BaseUI::TextView::TextBaseUIView>()
        .Field("icon", &UpgradeMaterialView::_icon)
        .Field("shine", &UpgradeMaterialView::_shine)
        .Field("config", &UpgradeMaterialView::_config);
}

// The selected slot stands for the current level, so neither the lock nor the unlock mark is shown
// on it.
void LevelUpgradeView::Select() {
    Wired(_selectableComponent, "selectableComponent")->Select();
    SetActive(_lockView, false);
    SetActive(_unlockView, false);
}

// Does not bring back a mark hidden by Select; follow it with SetUnlockState, as ShowLevel does.
void LevelUpgradeView::Unselect() { Wired(_selectableComponent, "selectableComponent")->Unselect(); }

// Shows one mark and hides the other; a mark that is not wired is skipped.
void LevelUpgradeView::SetUnlockState(bool isUnlock) {
    SetActive(_unlockView, isUnlock);
    SetActive(_lockView, !isUnlock);
}

void LevelUpgradeView::Register(Engine::TypeBuilder<LevelUpgradeView> type) {
    type.Base<Modules::BaseUI::TextView::TextBaseUIView>()
        .Field("selectableComponent", &LevelUpgradeView::_selectableComponent)
        .Field("lockView", &LevelUpgradeView::_lockView)
        .Field("unlockView", &LevelUpgradeView::_unlockView);
}

void BuildingUpgradeTextView::SetTitle(const std::string& text) { SetText(_titleText, text, "titleText"); }
void BuildingUpgradeTextView::SetCurrentValue(const std::string& text) { SetText(_currentValueText, text, "currentValueText"); }
void BuildingUpgradeTextView::SetNextValue(const std::string& text) { SetText(_improveValueText, text, "improveValueText"); }
void BuildingUpgradeTextView::Select() { Wired(_selectableComponent, "selectableComponent")->Select(); }
void BuildingUpgradeTextView::Unselect() { Wired(_selectableComponent, "selectableComponent")->Unselect(); }
// Uses a second selectable component as a two-state switch, separate from the one that Select and
// Unselect drive.
void BuildingUpgradeTextView::SetMaxLevelState(bool isMaxLevel) {
    Wired(_maxLevelComponent, "maxLevelComponent")->SetSelectState(isMaxLevel);
}

// All five references are replaced and kept weakly, so the row's widgets need another owner.
void BuildingUpgradeTextView::Wire(const Parts& parts) {
    _titleText = parts.TitleText;
    _currentValueText = parts.CurrentValueText;
    _improveValueText = parts.ImproveValueText;
    _selectableComponent = parts.SelectableComponent;
    _maxLevelComponent = parts.MaxLevelComponent;
}

void BuildingUpgradeTextView::Register(Engine::TypeBuilder<BuildingUpgradeTextView> type) {
    type.Base<Modules::BaseUI::BaseUIView>()
        .Field("titleText", &BuildingUpgradeTextView::_titleText)
        .Field("currentValueText", &BuildingUpgradeTextView::_currentValueText)
        .Field("improveValueText", &BuildingUpgradeTextView::_improveValueText)
        .Field("selectableComponent", &BuildingUpgradeTextView::_selectableComponent)
        .Field("maxLevelComponent", &BuildingUpgradeTextView::_maxLevelComponent);
}

// ---- window

std::shared_ptr<Engine::UI::Text> CampBuildingUpgradeView::TitleText() const { return Wired(_titleText, "TitleText"); }
std::shared_ptr<Engine::Transform> CampBuildingUpgradeView::MaterialUpgradeViewContainer() const {
    return Wired(_materialUpgradeViewContainer, "MaterialUpgradeViewContainer");
}
std::shared_ptr<Modules::BaseUI::ConfirmTextButton> CampBuildingUpgradeView::UpgradeButton() const {
    return Wired(_upgradeButton, "UpgradeButton");
}
std::shared_ptr<Modules::BaseUI::SimpleTextButton> CampBuildingUpgradeView::StoreButton() const { return Wired(_storeButton, "StoreButton"); }
std::shared_ptr<Modules::BaseUI::SimpleButton> CampBuildingUpgradeView::CloseButton() const { return Wired(_closeButton, "CloseButton"); }
std::shared_ptr<Engine::Transform> CampBuildingUpgradeView::RewardUpgradeViewContainer() const {
    return Wired(_rewardUpgradeViewContainer, "RewardUpgradeViewContainer");
}
std::shared_ptr<Engine::UI::Text> CampBuildingUpgradeView::UpgradeTimeText() const { return Wired(_upgradeTimeText, "UpgradeTimeText"); }
std::shared_ptr<Modules::BaseUI::Selectable::SelectableComponent> CampBuildingUpgradeView::UpgradeHighlightComponent() const {
    return Wired(_upgradeHighlightComponent, "UpgradeHighlightComponent");
}

// Checks the range before the cast and returns null outside it: with five views, 0 to 4 are valid
// and 5 gives null.
std::shared_ptr<LevelUpgradeView> CampBuildingUpgradeView::LevelView(int index) const {
    if (index < 0 || index >= static_cast<int>(_levelUpgradeViews.size())) return nullptr;
    return AliveOrNull(_levelUpgradeViews[static_cast<size_t>(index)]);
}

// Hiding comes first because ShowLevel visits only as many slots as the level array has, and extra
// views must not keep old content. The title text is set even at the maximum level, where
// ShowLevel has just made its object inactive.
void CampBuildingUpgradeView::SetLevel(int currentLevel, int maxLevel) {
    HideAllLevelViews();
    ShowLevel(currentLevel, maxLevel);
    Wired(_costTitleText, "CostTitleText")->SetText(Engine::Localization::Instance().GetText("UI.BuildingMaterialCost"));
}

// The slot index is written only as a filler text; ShowLevel replaces it in the slots it shows.
void CampBuildingUpgradeView::HideAllLevelViews() {
    for (size_t i = 0; i < _levelUpgradeViews.size(); ++i) {
        auto view = Wired(_levelUpgradeViews[i], "levelUpgradeViews");
        view->SetText(std::to_string(i));
        view->Hide();
    }
}

// Fills the strip slot by slot. If the range is 1 to 5 and the current level is 3, slots 1 and 2
// get the unlock mark, 3 is selected, and 4 and 5 get the lock mark.
void CampBuildingUpgradeView::ShowLevel(int currentLevel, int maxLevel) {
    const std::array<int, 5> levels = UIUseCases::GetLevelRange(currentLevel, maxLevel);
    // Stops at the shorter of the two lists, so a strip with fewer or more than five views stays
    // in bounds.
    for (size_t i = 0; i < _levelUpgradeViews.size() && i < levels.size(); ++i) {
        auto view = Wired(_levelUpgradeViews[i], "levelUpgradeViews");
        // Clears the selection from an earlier call, and does so before the -1 test so that a slot
        // about to be hidden is not left selected.
        view->Unselect();
        const int level = levels[i];
        // Here -1 marks a slot with no level to show.
        if (level == -1) {
            view->Hide();
            continue;
        }
        // Needed because SetLevel has hidden the views beforehand.
        view->Show();
        view->SetText(std::to_string(level));
        if (level == currentLevel)
            view->Select();
        else
            view->SetUnlockState(level < currentLevel);
    }
    // At least the maximum counts as maxed: with a maximum of 5, level 4 keeps the cost layout,
    // while 5 or above switches to the max-level text.
    SetMaxLevelState(currentLevel >= maxLevel);
}

// Each part is optional and is skipped if missing. Only object activity changes, so rows already
// in the material container stay there and reappear with it.
void CampBuildingUpgradeView::SetMaxLevelState(bool isMaxLevel) {
    SetObjectActive(_costTitleText, !isMaxLevel);
    SetActive(_actionButtons, !isMaxLevel);
    if (auto container = AliveOrNull(_materialUpgradeViewContainer))
        if (auto object = container->GameObject()) object->SetActive(!isMaxLevel);
    SetObjectActive(_maxLevelText, isMaxLevel);
}

void CampBuildingUpgradeView::Wire(const Parts& parts) {
    _titleText = parts.TitleText;
    _materialUpgradeViewContainer = parts.MaterialContainer;
    // This template and the reward template below are shared with the view; the other references
    // are weak.
    _upgradeMaterialViewTemplate = parts.MaterialTemplate;
    _upgradeButton = parts.UpgradeButton;
    _storeButton = parts.StoreButton;
    _closeButton = parts.CloseButton;
    _rewardUpgradeViewContainer = parts.RewardContainer;
    _buildingUpgradeTextViewTemplate = parts.RewardTemplate;
    _upgradeTimeText = parts.UpgradeTimeText;
    _costTitleText = parts.CostTitleText;
    _actionButtons = parts.ActionButtons;
    _maxLevelText = parts.MaxLevelText;
    // Replaces the whole strip and turns each shared pointer into a weak one; the order given here
    // is the slot order.
    _levelUpgradeViews.assign(parts.LevelViews.begin(), parts.LevelViews.end());
    _upgradeHighlightComponent = parts.UpgradeHighlight;
}

// The names match those passed to Wired, including levelUpgradeViews, the one that starts in lower
// case.
void CampBuildingUpgradeView::Register(Engine::TypeBuilder<CampBuildingUpgradeView> type) {
    type.Base<Modules::BaseUI::BaseUIView>()
        .Field("TitleText", &CampBuildingUpgradeView::_titleText)
        .Field("MaterialUpgradeViewContainer", &CampBuildingUpgradeView::_materialUpgradeViewContainer)
        .Field("UpgradeMaterialViewTemplate", &CampBuildingUpgradeView::_upgradeMaterialViewTemplate)
        .Field("UpgradeButton", &CampBuildingUpgradeView::_upgradeButton)
        .Field("StoreButton", &CampBuildingUpgradeView::_storeButton)
        .Field("CloseButton", &CampBuildingUpgradeView::_closeButton)
        .Field("RewardUpgradeViewContainer", &CampBuildingUpgradeView::_rewardUpgradeViewContainer)
        .Field("BuildingUpgradeTextViewTemplate", &CampBuildingUpgradeView::_buildingUpgradeTextViewTemplate)
        .Field("UpgradeTimeText", &CampBuildingUpgradeView::_upgradeTimeText)
        .Field("CostTitleText", &CampBuildingUpgradeView::_costTitleText)
        .Field("ActionButtons", &CampBuildingUpgradeView::_actionButtons)
        .Field("MaxLevelText", &CampBuildingUpgradeView::_maxLevelText)
        .Field("levelUpgradeViews", &CampBuildingUpgradeView::_levelUpgradeViews)
        .Field("UpgradeHighlightComponent", &CampBuildingUpgradeView::_upgradeHighlightComponent);
}

// These statics are constructed during static initialization, with no explicit call from
// elsewhere. The strings are plain text, so renaming a class or namespace does not update them.
static const Engine::TypeRegistration<IconButtonView> s_iconButton{"Game::Meta::IconButtonView"};
static const Engine::TypeRegistration<CampBuildingView> s_panel{"Game::Meta::CampBuildingView"};
static const Engine::TypeRegistration<CampBuildingVisual> s_visual{"Game::Meta::CampBuildingVisual"};
static const Engine::TypeRegistration<UpgradeMaterialView> s_material{"Game::Meta::UpgradeMaterialView"};
static const Engine::TypeRegistration<LevelUpgradeView> s_levelView{"Game::Meta::LevelUpgradeView"};
static const Engine::TypeRegistration<BuildingUpgradeTextView> s_rewardRow{"Game::Meta::BuildingUpgradeTextView"};
static const Engine::TypeRegistration<CampBuildingUpgradeView> s_window{"Game::Meta::CampBuildingUpgradeView"};
// The template instance has its own registration because the button dictionary below names it as
// its base.
static const Engine::TypeRegistration<Utils::SerializedDictionary<CampPlaceType, std::weak_ptr<Modules::BaseUI::SelectableButton>>>
    s_buttonsBase{"Game::Utils::SerializedDictionary<Game::Meta::CampPlaceType, std::weak_ptr<Modules::BaseUI::SelectableButton>>"};
// The dictionary gets its description from a lambda instead of a Register method, and only
// declares its base. The template keyword is needed because the type of the parameter is generic.
static const Engine::TypeRegistration<CampBuildingButtonDictionary> s_buttons{"Game::Meta::CampBuildingButtonDictionary", [](auto type) {
    type.template Base<Utils::SerializedDictionary<CampPlaceType, std::weak_ptr<Modules::BaseUI::SelectableButton>>>();
}};
static const Engine::TypeRegistration<CampPlaceViewDictionary> s_placeViews{"Game::Meta::CampPlaceViewDictionary", [](auto type) {
    type.template Base<Utils::SerializedDictionary<CampPlaceType, std::weak_ptr<Modules::BaseUI::BaseUIView>>>();
}};
// Statics in one source file are constructed from top to bottom, so this base is registered after
// the dictionary that derives from it, the reverse of the button pair.
static const Engine::TypeRegistration<Utils::SerializedDictionary<CampPlaceType, std::weak_ptr<Modules::BaseUI::BaseUIView>>>
    s_placeViewsBase{"Game::Utils::SerializedDictionary<Game::Meta::CampPlaceType, std::weak_ptr<Modules::BaseUI::BaseUIView>>"};

} // namespace Game::Meta
