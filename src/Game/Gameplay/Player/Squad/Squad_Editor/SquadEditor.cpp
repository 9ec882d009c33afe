/*
 * Runs the camp's squad editor and the level object that adds a hero in a mission. On game start
 * the listener starts the cards presenter, which outside the camp just hides its button and inside
 * it fills the places from the hero records. Opening selects a place and builds the hero cards; a
 * press on a place selects it, and a press on a card puts that hero there and gives the former
 * hero a card again. _selectedHeroIndex and _heroPlaceHeroesId link these steps. The hero view
 * shows the selected hero's texts, stat rows and a spawned preview.
 */
#include <fmt/format.h>

#include "Engine/Core/RectTransform.h"
#include "Engine/Data/TypeRegistration.h"
#include "Engine/Localization/Localization.h"
#include "Engine/Math/LayerMask.h"
#include "Engine/Math/Quaternion.h"
#include "Engine/Pool/Pool.h"
#include "Game/App/LoadSceneService.h"
#include "Game/Codegen/Context/GameContextAPI.h"
#include "Game/Codegen/Context/HeroesContextAPI.h"
#include "Game/Codegen/CoreAPI.h"
#include "Game/Configs/GameConfigService.h"
#include "Game/Gameplay/Player/Squad/GrenadeAbilityStats.h"
#include "Game/Gameplay/Player/Squad/HeroesController.h"
#include "Game/Gameplay/Player/Squad/Squad.h"
#include "Game/Gameplay/Player/Squad/Squad_Editor/AddHeroObject.h"
#include "Game/Gameplay/Player/Squad/Squad_Editor/HeroPlacePresenter.h"
#include "Game/Gameplay/Player/Squad/Squad_Editor/SquadEditorHeroView.h"
#include "Game/Gameplay/Player/Squad/Squad_Editor/SquadHeroCardView.h"
#include "Game/Gameplay/Player/Squad/Squad_Editor/SquadHeroCardsPresenter.h"
#include "Game/Gameplay/Player/Squad/Squad_Editor/SquadHeroListener.h"
#include "Game/Gameplay/Player/System/GameContext.h"
#include "Game/Gameplay/Player/UI/HudUseCases.h"
#include "Game/Gameplay/Player/Weapon/LayerMaskUseCases.h"
#include "Game/Gameplay/RegularMissions/MissionController.h"
#include "Game/Meta/HeroUpgrades/Core/HeroUpgradesController.h"
#include "Game/Meta/HeroUpgrades/Stats/HeroStat.h"
#include "Game/Meta/Inventory/UI/UIUseCases.h"
#include "Game/Utils/P.h"
#include "Game/Utils/StaticMethods/RoutineHelper.h"
#include "Modules/BaseUI/Wired.h"

namespace Game::Gameplay {

using Corvel::Contexts::GameContextAPI;
using Meta::HeroUpgrades::HeroClass;
using Meta::HeroUpgrades::HeroUpgradeId;
using Modules::BaseUI::AliveOrNull;

namespace {

// Looked up through the game context on each call; null when there is no context or no config
// service.
std::shared_ptr<Meta::HeroUpgrades::HeroClassConfig> ClassConfig()
{
    auto context = Core::Player::GameContext::Instance();
    auto configs = context ? GameContextAPI::GetGameConfigService(*context) : nullptr;
    return configs ? configs->HeroClassConfig : nullptr;
}

void SetClassIcon(const std::weak_ptr<Engine::UI::Image>& target, HeroClass heroClass)
{
    auto image = AliveOrNull(target);
    if (!image) return;
    auto classes = ClassConfig();
    // A missing class config clears the sprite instead of leaving the former hero's icon. The
    // image is enabled again because HideHeroInfo and ClearHero switch it off.
    image->SetSprite(classes ? classes->GetIcon(heroClass) : nullptr);
    image->SetEnabled(true);
}

float StatValue(const HeroData& record, HeroUpgradeId id)
{
    HeroCommonStats::HeroStatPtr stat;
    // The tests run from left to right, so the stat is read only once it is known to exist; a hero
    // without it shows 0.
    return record.CommonStats && record.CommonStats->TryGetStat(id, stat) && stat ? stat->Stat()->Value() : 0.0f;
}

// A record without common stats counts as level 0, and likewise as rank 0 and 0 hit points below.
int Level(const HeroData& record) { return record.CommonStats ? record.CommonStats->Level->Value() : 0; }
int Rank(const HeroData& record) { return record.CommonStats ? record.CommonStats->Rank->Value() : 0; }
float HitPoints(const HeroData& record) { return record.CommonStats ? record.CommonStats->HitPoints->Value() : 0.0f; }

const char* ClassName(HeroClass heroClass)
{
    switch (heroClass) {
    case HeroClass::Tactic: return "Tactic";
    case HeroClass::Pyromancer: return "Pyromancer";
    case HeroClass::Tech: return "Tech";
    case HeroClass::Empty: return "Empty";
    }
    // Reached by a value that none of the cases names; the label is then empty.
    return "";
}

void SetText(const std::weak_ptr<Engine::UI::Text>& target, std::string text)
{
    if (auto label = AliveOrNull(target)) label->SetText(std::move(text));
}

} // namespace

// HeroPlacePresenter

void HeroPlacePresenter::OnEnable()
{
    auto button = AliveOrNull(_selectedButton);
    if (!button) return;
    button->OnClicked.Subscribe(Engine::Action<>::Bind<&HeroPlacePresenter::OnSelectedButtonClicked>(this));
    // Without a button nothing is remembered here, and OnDisable then has nothing to undo.
    _listened = button;
}

void HeroPlacePresenter::OnDisable()
{
    if (auto button = _listened.lock())
        button->OnClicked.Unsubscribe(Engine::Action<>::Bind<&HeroPlacePresenter::OnSelectedButtonClicked>(this));
    _listened.reset();
}

void HeroPlacePresenter::SetHero(const std::shared_ptr<HeroPrefabConfig>& config, const std::shared_ptr<HeroData>& heroData)
{
    // Comes first because a free place has its hero elements hidden and the plus shown.
    ShowHeroInfo();
    if (!config || !heroData) return;
    if (auto icon = AliveOrNull(_heroIcon)) icon->SetSprite(config->Avatars.Squared);
    SetClassIcon(_heroTypeIcon, config->Class);
    auto& localization = Engine::Localization::Instance();
    SetText(_lvlText, localization.Format("UI.Stats_Lvl_Format", Level(*heroData)));
    // The sprite tag is rich text that puts an icon before the label. The number has no fixed
    // precision, so 112.5 hit points show as 112.5.
    if (auto health = AliveOrNull(_healthStatView))
        health->SetStatValue("<sprite name=heart> " + localization.GetText("UI.Stats_Health"), fmt::format("{0}", HitPoints(*heroData)));
    if (auto strength = AliveOrNull(_strengthStatView))
        strength->SetStatValue("<sprite name=strength> " + localization.GetText("UI.Stats_Speed"),
                               fmt::format("{0}", StatValue(*heroData, HeroUpgradeId::Speed)));
}

// The exact opposite of HideHeroInfo: the plus is off while the hero elements are on. A new hero
// element has to be added to both methods, or it stays visible on a free place.
void HeroPlacePresenter::ShowHeroInfo()
{
    if (auto text = AliveOrNull(_lvlText)) text->SetEnabled(true);
    if (auto icon = AliveOrNull(_heroIcon)) icon->SetEnabled(true);
    if (auto icon = AliveOrNull(_heroTypeIcon)) icon->SetEnabled(true);
    if (auto stat = AliveOrNull(_healthStatView)) stat->Show();
    if (auto stat = AliveOrNull(_strengthStatView)) stat->Show();
    if (auto plus = AliveOrNull(_plusIcon)) plus->SetEnabled(false);
}

void HeroPlacePresenter::HideHeroInfo()
{
    if (auto text = AliveOrNull(_lvlText)) text->SetEnabled(false);
    if (auto icon = AliveOrNull(_heroIcon)) icon->SetEnabled(false);
    if (auto icon = AliveOrNull(_heroTypeIcon)) icon->SetEnabled(false);
    if (auto stat = AliveOrNull(_healthStatView)) stat->Hide();
    if (auto stat = AliveOrNull(_strengthStatView)) stat->Hide();
    if (auto plus = AliveOrNull(_plusIcon)) plus->SetEnabled(true);
}

void HeroPlacePresenter::SetSelectedObjectsActive(bool active) const
{
    for (const auto& weak : _selectedObjects)
        if (auto object = AliveOrNull(weak)) object->SetActive(active);
}

// Changes only the selection marks; which place is selected is kept by the cards presenter, which
// has to unselect the old place itself.
void HeroPlacePresenter::Select() { SetSelectedObjectsActive(true); }
void HeroPlacePresenter::Unselect() { SetSelectedObjectsActive(false); }

void HeroPlacePresenter::Clear()
{
    // Index is kept, so a press on the emptied place still reports the right one.
    HideHeroInfo();
    IsFill = false;
}

void HeroPlacePresenter::SetIndex(int index)
{
    // Giving an index also marks the place as filled, so this belongs after SetHero.
    // InitSquadHeroes writes Index directly, because its places have to stay free.
    Index = index;
    IsFill = true;
}

void HeroPlacePresenter::SetParts(const Parts& parts)
{
    _heroIcon = parts.heroIcon;
    _heroTypeIcon = parts.heroTypeIcon;
    _lvlText = parts.lvlText;
    _plusIcon = parts.plusIcon;
    _selectedButton = parts.selectedButton;
    _selectedObjects.assign(parts.selectedObjects.begin(), parts.selectedObjects.end());
    _healthStatView = parts.healthStatView;
    _strengthStatView = parts.strengthStatView;
}

void HeroPlacePresenter::Register(Engine::TypeBuilder<HeroPlacePresenter> type)
{
    // The fields are registered under string keys of their own, so renaming a member does not
    // change its key.
    type.Field("IsFill", &HeroPlacePresenter::IsFill)
        .Field("Index", &HeroPlacePresenter::Index)
        .Field("heroIcon", &HeroPlacePresenter::_heroIcon)
        .Field("heroTypeIcon", &HeroPlacePresenter::_heroTypeIcon)
        .Field("lvlText", &HeroPlacePresenter::_lvlText)
        .Field("plusIcon", &HeroPlacePresenter::_plusIcon)
        .Field("selectedButton", &HeroPlacePresenter::_selectedButton)
        .Field("selectedObjects", &HeroPlacePresenter::_selectedObjects)
        .Field("healthStatView", &HeroPlacePresenter::_healthStatView)
        .Field("strengthStatView", &HeroPlacePresenter::_strengthStatView);
}

// SquadHeroCardView

void SquadHeroCardView::OnEnable()
{
    SimpleButton::OnEnable();
    // Paired with OnDisable: without the unsubscribe there, a card enabled twice would handle one
    // press twice.
    OnClicked.Subscribe(Engine::Action<>::Bind<&SquadHeroCardView::OnSelfClicked>(this));
}

void SquadHeroCardView::OnDisable()
{
    SimpleButton::OnDisable();
    OnClicked.Unsubscribe(Engine::Action<>::Bind<&SquadHeroCardView::OnSelfClicked>(this));
}

void SquadHeroCardView::SetHero(const std::shared_ptr<HeroPrefabConfig>& config, const std::shared_ptr<HeroData>& heroData)
{
    if (!heroData) return;
    // OnHeroCardClicked and UpdateCardsInfo find the card's hero by this id, so it is set even
    // when the hero has no config.
    HeroId = heroData->Id;
    if (config) {
        SetText(_heroName, config->NameLocalizeKey);
        SetText(_heroTypeText, ClassName(config->Class));
        if (auto icon = AliveOrNull(_heroIcon)) icon->SetSprite(config->Avatars.Squared);
        SetClassIcon(_heroTypeIcon, config->Class);
    }
    SetText(_lvlText, fmt::format("{0} lvl", Level(*heroData)));
    SetText(_healthStatText, fmt::format("HP {0}", HitPoints(*heroData)));
    if (auto rank = AliveOrNull(_rankBar)) rank->SetProgress(Rank(*heroData));
}

void SquadHeroCardView::Select()
{
    if (auto rect = std::dynamic_pointer_cast<Engine::RectTransform>(Transform())) {
        // The place before the shift is stored for Unselect: a card at x 20 with a distance of 30
        // moves to 50 and later returns to 20. Select and Unselect have to alternate, since a
        // second Select in a row would store the shifted place.
        _initUnselectPosition = rect->AnchoredPosition();
        rect->SetAnchoredPosition({_initUnselectPosition.x + _selectDistance, _initUnselectPosition.y});
    }
    if (auto selectable = AliveOrNull(_selectable)) selectable->Select();
}

void SquadHeroCardView::Unselect()
{
    if (auto rect = std::dynamic_pointer_cast<Engine::RectTransform>(Transform())) rect->SetAnchoredPosition(_initUnselectPosition);
    if (auto selectable = AliveOrNull(_selectable)) selectable->Unselect();
}

void SquadHeroCardView::SetParts(const Parts& parts)
{
    _heroName = parts.heroName;
    _heroTypeText = parts.heroTypeText;
    _lvlText = parts.lvlText;
    _healthStatText = parts.healthStatText;
    _heroIcon = parts.heroIcon;
    _heroTypeIcon = parts.heroTypeIcon;
    _rankBar = parts.rankBar;
    _selectable = parts.selectable;
}

void SquadHeroCardView::Register(Engine::TypeBuilder<SquadHeroCardView> type)
{
    // Takes in what SimpleButton registers; the keys that follow are the card's own.
    type.Base<Modules::BaseUI::SimpleButton>()
        .Field("heroName", &SquadHeroCardView::_heroName)
        .Field("heroTypeText", &SquadHeroCardView::_heroTypeText)
        .Field("lvlText", &SquadHeroCardView::_lvlText)
        .Field("healthStatText", &SquadHeroCardView::_healthStatText)
        .Field("heroIcon", &SquadHeroCardView::_heroIcon)
        .Field("heroTypeIcon", &SquadHeroCardView::_heroTypeIcon)
        .Field("rankBar", &SquadHeroCardView::_rankBar)
        .Field("selectable", &SquadHeroCardView::_selectable)
        .Field("selectDistance", &SquadHeroCardView::_selectDistance)
        .Field("HeroId", &SquadHeroCardView::HeroId);
}

// SquadEditorHeroView

void SquadEditorHeroView::SetHero(const std::shared_ptr<HeroPrefabConfig>& config, const std::shared_ptr<HeroData>& heroData)
{
    // Brings back what ClearHero hid: the title and the rank bar return and the no-hero view goes.
    // The class icon and the stats view follow further down, once config and record are known to
    // exist.
    if (auto none = AliveOrNull(_noHeroView)) none->Hide();
    if (auto title = AliveOrNull(_statsTitleText)) title->SetEnabled(true);
    if (auto rank = AliveOrNull(_rankProgressBar)) rank->Show();
    if (!config || !heroData) return;

    auto& localization = Engine::Localization::Instance();
    SetText(_heroName, localization.GetText(config->NameLocalizeKey));
    SetText(_heroDescription, localization.GetText(config->DescriptionLocalizeKey));
    auto classes = ClassConfig();
    // Without a class config the label is emptied, so it does not keep the former hero's class.
    SetText(_heroTypeText, classes ? localization.GetText(classes->GetLocalizeKey(config->Class)) : std::string());
    if (auto rank = AliveOrNull(_rankProgressBar)) rank->SetProgress(Rank(*heroData));
    SetClassIcon(_heroTypeIcon, config->Class);

    // The old rows have to go first, because AddStat only appends; otherwise the rows of two
    // heroes would stand together.
    Meta::UIUseCases::DespawnViews(_heroStatsViews);
    AddStat("UI.Stats_HitPoints", HitPoints(*heroData));
    AddStat("UI.Stats_Speed", StatValue(*heroData, HeroUpgradeId::Speed));
    // The cast gives null for a hero with another kind of ability stats or with none, and the two
    // grenade rows are then left out.
    if (auto grenade = std::dynamic_pointer_cast<GrenadeAbilityStats>(heroData->AbilityStats)) {
        AddStat("UI.Stats_Grenade_Damage", grenade->Damage->Value());
        AddStat("UI.Stats_Grenade_Radius", grenade->Radius->Value());
    }
    if (auto stats = AliveOrNull(_statsView)) stats->SetActive(true);

    // Removed before the prefab is checked, so a hero without one shows no preview instead of the
    // former hero's.
    DestroyPreview();
    if (!config->HeroUI) return;
    auto preview = config->HeroUI->Instantiate(AliveOrNull(_container));
    // Stored before the entity is looked for, so that DestroyPreview can also remove a preview
    // that has no entity.
    _hero = preview;
    auto entity = preview ? preview->GetComponent<Corvel::Entities::SceneEntity>() : nullptr;
    if (!entity) return;
    _heroEntity = entity;
    // Applied at once, so that the preview is not pulled down during the frame before
    // ConstructHeroPlace applies it again.
    SetupHeroGravity(*entity);
    // The entity's values are complete a frame later.
    std::weak_ptr<SquadEditorHeroView> self = std::dynamic_pointer_cast<SquadEditorHeroView>(shared_from_this());
    // The view is held weakly, so nothing happens if it is gone a frame later. ConstructHeroPlace
    // reads _hero and _heroEntity when it runs, so if another hero is chosen within that frame, it
    // works on the newer preview.
    ZARN::StaticMethods::RoutineHelper::WaitForFrame([self, heroData] {
        if (auto view = AliveOrNull(self)) view->ConstructHeroPlace(heroData);
    }, 1);
}

void SquadEditorHeroView::AddStat(const char* key, float value)
{
    auto row = Engine::Pool::Spawn<Modules::BaseUI::StatUIView>(Modules::BaseUI::Wired(_statsViewPrefab, "statsViewPrefab"),
                                                                Engine::Vector3::Zero(), Engine::Quaternion::Identity(),
                                                                AliveOrNull(_statsViewContainer));
    // No row from the pool means this stat is left out; the others are still added.
    if (!row) return;
    row->SetStatValue(Engine::Localization::Instance().GetText(key), fmt::format("{0}", value));
    // Collected so that the next SetHero can despawn the row; one that is not in the list would
    // stay on screen.
    _heroStatsViews.push_back(row);
}

bool SquadEditorHeroView::SetupHeroGravity(Corvel::Entities::IEntity& entity)
{
    auto grounded = Corvel::Objects::CoreAPI::GetIsGrounded(entity);
    // The grounded value decides the result: without it nothing is changed, and the false makes
    // ConstructHeroPlace stop. The gravity multiplier is optional; when present, 0 keeps the
    // preview from being pulled down.
    if (!grounded) return false;
    grounded->SetValue(true);
    if (auto gravity = Corvel::Objects::CoreAPI::GetGravityMultiplier(entity)) gravity->SetValue(0.0f);
    return true;
}

void SquadEditorHeroView::ConstructHeroPlace(const std::shared_ptr<HeroData>&)
{
    auto entity = AliveOrNull(_heroEntity);
    if (!entity || !SetupHeroGravity(*entity)) return;
    // Puts the entity back at its parent's origin, in case it moved during the frame since it was
    // spawned.
    if (auto object = Corvel::Objects::CoreAPI::GetSceneObject(*entity)) object->Transform()->SetLocalPosition(Engine::Vector3::Zero());
    // The whole tree of the preview changes layer, so that no child is left on a layer drawn apart
    // from the interface.
    if (auto preview = AliveOrNull(_hero)) LayerMaskUseCases::ChangeLayerRecursively(*preview, Engine::LayerMask::NameToLayer("UI"));
}

void SquadEditorHeroView::DestroyPreview()
{
    if (auto preview = AliveOrNull(_hero)) Engine::Destroy(preview);
    // Both references are dropped together, so a ConstructHeroPlace still waiting for its frame
    // finds no entity and stops, unless a new preview has been made by then.
    _hero.reset();
    _heroEntity.reset();
}

void SquadEditorHeroView::ClearHero()
{
    SetText(_heroName, "");
    SetText(_heroDescription, "");
    SetText(_heroTypeText, "");
    if (auto icon = AliveOrNull(_heroTypeIcon)) icon->SetEnabled(false);
    if (auto rank = AliveOrNull(_rankProgressBar)) rank->Hide();
    // The stat rows stay spawned; the next SetHero despawns them before it adds its own.
    if (auto stats = AliveOrNull(_statsView)) stats->SetActive(false);
    if (auto title = AliveOrNull(_statsTitleText)) title->SetEnabled(false);
    if (auto none = AliveOrNull(_noHeroView)) none->Show();
}

void SquadEditorHeroView::OnDestroy() { _heroStatsViews.clear(); }

void SquadEditorHeroView::SetParts(const Parts& parts)
{
    _container = parts.container;
    _heroName = parts.heroName;
    _heroTypeText = parts.heroTypeText;
    _heroDescription = parts.heroDescription;
    _heroTypeIcon = parts.heroTypeIcon;
    _noHeroView = parts.noHeroView;
    _rankProgressBar = parts.rankProgressBar;
    _statsTitleText = parts.statsTitleText;
    _statsView = parts.statsView;
    _statsViewPrefab = parts.statsViewPrefab;
    _statsViewContainer = parts.statsViewContainer;
}

void SquadEditorHeroView::Register(Engine::TypeBuilder<SquadEditorHeroView> type)
{
    type.Base<Modules::BaseUI::BaseUIView>()
        .Field("container", &SquadEditorHeroView::_container)
        .Field("heroName", &SquadEditorHeroView::_heroName)
        .Field("heroTypeText", &SquadEditorHeroView::_heroTypeText)
        .Field("heroDescription", &SquadEditorHeroView::_heroDescription)
        .Field("heroTypeIcon", &SquadEditorHeroView::_heroTypeIcon)
        .Field("noHeroView", &SquadEditorHeroView::_noHeroView)
        .Field("rankProgressBar", &SquadEditorHeroView::_rankProgressBar)
        .Field("statsTitleText", &SquadEditorHeroView::_statsTitleText)
        .Field("statsView", &SquadEditorHeroView::_statsView)
        .Field("statsViewPrefab", &SquadEditorHeroView::_statsViewPrefab)
        .Field("statsViewContainer", &SquadEditorHeroView::_statsViewContainer);
}

// SquadHeroCardsPresenter

std::shared_ptr<HeroPlacePresenter> SquadHeroCardsPresenter::Place(int index) const
{
    // The sign is tested before the cast, which would turn -1 into a huge number. Callers get null
    // both for an index out of range and for a place that no longer exists, so one null check
    // covers both.
    return index >= 0 && static_cast<std::size_t>(index) < _heroPlaces.size() ? AliveOrNull(_heroPlaces[static_cast<std::size_t>(index)])
                                                                               : nullptr;
}

std::shared_ptr<HeroPrefabConfig> SquadHeroCardsPresenter::Config(const std::string& heroId) const
{
    return HudUseCases::FindHeroConfig(_heroPrefabConfigs.lock(), heroId);
}

void SquadHeroCardsPresenter::OnStartGame()
{
    if (auto editor = AliveOrNull(_squadEditorView)) editor->Hide();
    // Outside the camp the start ends here: no records are read and the buttons are not listened
    // to.
    if (!App::LoadSceneService::IsCampScene()) {
        if (auto open = AliveOrNull(_openButton)) open->Hide();
        return;
    }
    if (auto context = Core::Player::GameContext::Instance()) {
        auto configs = GameContextAPI::GetGameConfigService(*context);
        _heroPrefabConfigs = configs ? configs->HeroPrefabConfigs : nullptr;
        _squad = GameContextAPI::GetSquad(*context);
        _heroesController = Corvel::Contexts::HeroesContextAPI::GetHeroesController(*context);
    }
    // The controller has to be stored by now, because filling the places reads the squad's heroes
    // from it.
    InitSquadHeroes();
    Listen(true);
}

void SquadHeroCardsPresenter::Listen(bool listen)
{
    // The flag makes a repeated call do nothing: two starts in a row subscribe once, and OnDestroy
    // unsubscribes nothing from the buttons if the start ended outside the camp.
    if (listen == _listening) return;
    _listening = listen;
    const auto open = Engine::Action<>::Bind<&SquadHeroCardsPresenter::OnOpenButtonClicked>(this);
    const auto close = Engine::Action<>::Bind<&SquadHeroCardsPresenter::OnCloseButtonClicked>(this);
    if (auto button = AliveOrNull(_openButton)) listen ? button->OnClicked.Subscribe(open) : button->OnClicked.Unsubscribe(open);
    if (auto button = AliveOrNull(_closeButton)) listen ? button->OnClicked.Subscribe(close) : button->OnClicked.Unsubscribe(close);
}

void SquadHeroCardsPresenter::OnDestroy()
{
    Listen(false);
    // Places and cards are objects of their own and may outlive the presenter; a press on one must
    // not call into it afterwards.
    const auto clicked = Engine::Action<int>::Bind<&SquadHeroCardsPresenter::OnHeroPlaceClicked>(this);
    for (const auto& weak : _heroPlaces)
        if (auto place = AliveOrNull(weak)) place->OnClicked.Unsubscribe(clicked);
    const auto card = Engine::Action<std::string>::Bind<&SquadHeroCardsPresenter::OnHeroCardClicked>(this);
    for (const auto& view : HeroCards)
        if (view) view->OnCardClicked.Unsubscribe(card);
}

void SquadHeroCardsPresenter::InitSquadHeroes()
{
    const auto clicked = Engine::Action<int>::Bind<&SquadHeroCardsPresenter::OnHeroPlaceClicked>(this);
    for (std::size_t k = 0; k < _heroPlaces.size(); ++k) {
        const int index = static_cast<int>(k);
        // An empty id stands for a free place; OnHeroCardClicked reads it as no former hero to
        // give a card back to.
        _heroPlaceHeroesId[index] = "";
        auto place = Place(index);
        if (!place) continue;
        place->Index = index;
        place->HideHeroInfo();
        place->IsFill = false;
        // Unsubscribed first, so that a second game start does not leave two handlers on the place
        // and handle one press twice.
        place->OnClicked.Unsubscribe(clicked);
        place->OnClicked.Subscribe(clicked);
    }
    // By now the places are all free; this fills the ones that have a hero in the records.
    UpdateHeroPlaces();
}

void SquadHeroCardsPresenter::UpdateHeroPlaces()
{
    auto heroes = _heroesController.lock();
    if (!heroes) return;
    const auto ids = heroes->GetDataSquadHeroes();
    // Ids and places are matched by index, up to the shorter list. An empty id skips its place
    // without clearing it: with ids a, empty, b and three places, places 0 and 2 are filled and
    // place 1 stays as it was.
    for (std::size_t i = 0; i < ids.size() && i < _heroPlaces.size(); ++i)
        if (!ids[i].empty()) UpdateHeroOnPlace(static_cast<int>(i), ids[i]);
}

void SquadHeroCardsPresenter::UpdateHeroOnPlace(int index, const std::string& heroId)
{
    // The next card pressed for this place reads this id as the hero being replaced.
    _heroPlaceHeroesId[index] = heroId;
    auto heroes = _heroesController.lock();
    auto record = heroes ? heroes->GetHeroData(heroId) : nullptr;
    if (auto place = Place(index)) {
        place->SetHero(Config(heroId), record);
        place->SetIndex(index);
    }
    // Only the flag is set here; SquadIndex is written by SwitchHeroData when a card is chosen.
    if (record) record->InSquad = true;
}

void SquadHeroCardsPresenter::OnOpenButtonClicked()
{
    // The records may have changed since the last opening, and the search below relies on each
    // place's IsFill.
    UpdateHeroPlaces();
    // The last filled place: the one before the first free place from place 1 on.
    const int count = static_cast<int>(_heroPlaces.size());
    // Stands when no free place is found. With three places, all filled gives 2, only place 2 free
    // gives 1, and place 1 free gives 0. Place 0 itself is not tested, so it is also selected when
    // the whole squad is free.
    _selectedHeroIndex = count >= 2 ? count - 1 : 0;
    for (int k = 1; k < count; ++k) {
        auto place = Place(k);
        if (place && !place->IsFill) {
            _selectedHeroIndex = k - 1;
            break;
        }
    }
    if (auto place = Place(_selectedHeroIndex)) place->Select();
    ShowSelectedHero();
    InitHeroCards();
}

void SquadHeroCardsPresenter::ShowSelectedHero()
{
    auto heroes = _heroesController.lock();
    auto view = AliveOrNull(_heroView);
    HeroesController::HeroDataPtr record;
    // The record is looked up by place index, not by hero id, so the records have to be up to date
    // before this call. If a piece is missing, the view keeps what it shows.
    if (!heroes || !view || !heroes->TryGetHeroData(_selectedHeroIndex, record) || !record) return;
    view->SetHero(Config(record->Id), record);
}

std::shared_ptr<SquadHeroCardView> SquadHeroCardsPresenter::AddCard(const std::string& heroId)
{
    auto card = Engine::Pool::Spawn<SquadHeroCardView>(Modules::BaseUI::Wired(_heroCardPrefab, "heroCardPrefab"), Engine::Vector3::Zero(),
                                                       Engine::Quaternion::Identity(), AliveOrNull(_heroCardContainer));
    if (!card) return nullptr;
    auto heroes = _heroesController.lock();
    card->SetHero(Config(heroId), heroes ? heroes->GetHeroData(heroId) : nullptr);
    // Whatever despawns a card has to unsubscribe it first; otherwise a card reused from the pool
    // would report one press twice.
    card->OnCardClicked.Subscribe(Engine::Action<std::string>::Bind<&SquadHeroCardsPresenter::OnHeroCardClicked>(this));
    HeroCards.push_back(card);
    return card;
}

void SquadHeroCardsPresenter::InitHeroCards()
{
    const auto clicked = Engine::Action<std::string>::Bind<&SquadHeroCardsPresenter::OnHeroCardClicked>(this);
    for (const auto& card : HeroCards)
        if (card) card->OnCardClicked.Unsubscribe(clicked);
    Meta::UIUseCases::DespawnViews(HeroCards);
    // The cards are built anew on each opening, since the list of available heroes may have
    // changed in the meantime.
    if (auto heroes = _heroesController.lock())
        for (const auto& id : heroes->GetAvailableToSquadHeroes()) AddCard(id);
    // The cards stay hidden until a place is pressed, because a card press acts on the selected
    // place.
    HideHeroCards();
}

void SquadHeroCardsPresenter::ShowHeroCards()
{
    if (auto container = AliveOrNull(_heroCardContainer)) container->GameObject()->SetActive(true);
    for (const auto& card : HeroCards)
        if (card) card->Show();
    // Shown when no card is left to choose, for example after the single available hero has been
    // put on a free place.
    if (auto text = AliveOrNull(_noHeroText)) text->SetActive(HeroCards.empty());
}

void SquadHeroCardsPresenter::HideHeroCards()
{
    if (auto container = AliveOrNull(_heroCardContainer)) container->GameObject()->SetActive(false);
    for (const auto& card : HeroCards)
        if (card) card->Hide();
}

void SquadHeroCardsPresenter::OnHeroPlaceClicked(int index)
{
    // The old mark goes off before the new one goes on, so pressing the place that is already
    // selected leaves it marked.
    if (auto previous = Place(_selectedHeroIndex)) previous->Unselect();
    _selectedHeroIndex = index;
    auto place = Place(index);
    if (place) place->Select();
    // A filled place shows its hero and a free one empties the view; the cards are offered in both
    // cases, so a hero can be replaced as well as added.
    if (place && place->IsFill)
        ShowSelectedHero();
    else if (auto view = AliveOrNull(_heroView))
        view->ClearHero();
    ShowHeroCards();
}

void SquadHeroCardsPresenter::OnCloseButtonClicked()
{
    // Takes off the mark left by opening or by a press. The index itself is kept, and the next
    // opening works it out again.
    if (auto place = Place(_selectedHeroIndex)) place->Unselect();
}

// Puts the card's hero on the selected place: records first, then the place and the hero view,
// then the cards. With hero a on place 1 and card b pressed, place 1 gets b, card b goes and a
// card for a is added. The id is taken by value, so it does not depend on the card that is
// despawned on the way.
void SquadHeroCardsPresenter::OnHeroCardClicked(std::string heroId)
{
    auto heroes = _heroesController.lock();
    auto record = heroes ? heroes->GetHeroData(heroId) : nullptr;
    // A hero that is locked or has no record is turned away before anything is changed.
    if (!record || !record->IsUnlocked()) {
        P::Log("Hero " + heroId + " is not unlocked");
        return;
    }
    // A copy is needed, because UpdateHeroOnPlace overwrites this entry and the former id is used
    // again at the end.
    const std::string previous = _heroPlaceHeroesId[_selectedHeroIndex];
    // Has to come before ShowSelectedHero, which finds the record by the SquadIndex written here.
    // It also saves the game, so the choice is kept at once.
    if (auto squad = _squad.lock()) squad->SwitchHeroData(previous, heroId, _selectedHeroIndex);
    UpdateHeroOnPlace(_selectedHeroIndex, heroId);
    ShowSelectedHero();

    const auto clicked = Engine::Action<std::string>::Bind<&SquadHeroCardsPresenter::OnHeroCardClicked>(this);
    for (auto it = HeroCards.begin(); it != HeroCards.end(); ++it) {
        if (!*it || (*it)->HeroId != heroId) continue;
        // A pointer of its own, because erase removes the list's one and the card is still to be
        // despawned. The loop ends right after that, since erase leaves the iterator invalid.
        auto card = *it;
        card->OnCardClicked.Unsubscribe(clicked);
        HeroCards.erase(it);
        Engine::Pool::Despawn(card);
        break;
    }
    // The replaced hero can be chosen again and so needs a card; a place that was free has nobody
    // to give back.
    if (!previous.empty()) {
        P::Log("Is was hero");
        AddCard(previous);
    }
    // Shows the card just added and brings the no-hero text in line with the new number of cards.
    ShowHeroCards();
}

void SquadHeroCardsPresenter::UpdateCardsInfo()
{
    auto heroes = _heroesController.lock();
    if (!heroes) return;
    // Refills the existing cards from the current records by hero id; the set of cards stays the
    // same, unlike in InitHeroCards.
    for (const auto& card : HeroCards)
        if (card) card->SetHero(Config(card->HeroId), heroes->GetHeroData(card->HeroId));
}

void SquadHeroCardsPresenter::SetParts(const Parts& parts)
{
    _squadEditorView = parts.squadEditorView;
    // The position in this list is the place's index and is matched with the squad index of the
    // records, so the order of the parts matters.
    _heroPlaces.assign(parts.heroPlaces.begin(), parts.heroPlaces.end());
    _heroCardContainer = parts.heroCardContainer;
    _heroCardPrefab = parts.heroCardPrefab;
    _noHeroText = parts.noHeroText;
    _heroView = parts.heroView;
    _openButton = parts.openButton;
    _closeButton = parts.closeButton;
}

void SquadHeroCardsPresenter::Register(Engine::TypeBuilder<SquadHeroCardsPresenter> type)
{
    type.Field("squadEditorView", &SquadHeroCardsPresenter::_squadEditorView)
        .Field("heroPlaces", &SquadHeroCardsPresenter::_heroPlaces)
        .Field("heroCardContainer", &SquadHeroCardsPresenter::_heroCardContainer)
        .Field("heroCardPrefab", &SquadHeroCardsPresenter::_heroCardPrefab)
        .Field("noHeroText", &SquadHeroCardsPresenter::_noHeroText)
        .Field("heroView", &SquadHeroCardsPresenter::_heroView)
        .Field("openButton", &SquadHeroCardsPresenter::_openButton)
        .Field("closeButton", &SquadHeroCardsPresenter::_closeButton)
        .Field("selectedHeroIndex", &SquadHeroCardsPresenter::_selectedHeroIndex);
}

// SquadHeroListener

void SquadHeroListener::OnStartGame()
{
    // The two presenters do not depend on each other here: if one is not there, the other is still
    // started.
    if (auto presenter = AliveOrNull(Presenter)) presenter->OnStartGame();
    if (auto strip = AliveOrNull(HudSquadHeroesPresenter)) strip->OnStartGame();
}

void SquadHeroListener::OnFinishGame()
{
    // Only this presenter is told of the end; the cards presenter drops its subscriptions in its
    // own OnDestroy.
    if (auto strip = AliveOrNull(HudSquadHeroesPresenter)) strip->OnFinishGame();
}

void SquadHeroListener::Register(Engine::TypeBuilder<SquadHeroListener> type)
{
    type.Field("Presenter", &SquadHeroListener::Presenter).Field("HudSquadHeroesPresenter", &SquadHeroListener::HudSquadHeroesPresenter);
}

// AddHeroObject

void AddHeroObject::AddHeroToSquad()
{
    P::Log("Add hero " + _heroID + " to Squad");
    auto context = Core::Player::GameContext::Instance();
    if (!context) return;
    // The hero goes to the first free slot. With all three slots taken nobody is added, but the
    // roster action below is still queued.
    if (auto squad = GameContextAPI::GetSquad(*context)) squad->TryAddHeroToFreeSlot(_heroID);
    auto mission = GameContextAPI::GetMissionController(*context);
    auto actions = mission ? mission->MissionActionsApplier() : nullptr;
    if (!actions) return;
    // The hero joins the roster only when the mission is completed.
    actions->Add([heroId = _heroID] {
        // This runs later, so the context is fetched anew, and the id was captured as a copy so
        // that the level object may be gone by then.
        auto current = Core::Player::GameContext::Instance();
        auto upgrades = current ? Corvel::Contexts::HeroesContextAPI::GetHeroUpgradesController(*current) : nullptr;
        if (upgrades) upgrades->OpenHero(heroId);
    });
}

void AddHeroObject::Register(Engine::TypeBuilder<AddHeroObject> type)
{
    type.Field("heroID", &AddHeroObject::_heroID).Field("delegates", &AddHeroObject::_delegates);
}

// Objects at file scope, so their constructors run during static initialisation without any call
// from elsewhere; each takes the full name of its type.
static const Engine::TypeRegistration<HeroPlacePresenter> s_place{"Game::Gameplay::HeroPlacePresenter"};
static const Engine::TypeRegistration<SquadHeroCardView> s_card{"Game::Gameplay::SquadHeroCardView"};
static const Engine::TypeRegistration<SquadEditorHeroView> s_editorHero{"Game::Gameplay::SquadEditorHeroView"};
static const Engine::TypeRegistration<SquadHeroCardsPresenter> s_cards{"Game::Gameplay::SquadHeroCardsPresenter"};
static const Engine::TypeRegistration<SquadHeroListener> s_listener{"Game::Gameplay::SquadHeroListener"};
static const Engine::TypeRegistration<AddHeroObject> s_addHero{"Game::Gameplay::AddHeroObject"};

} // namespace Game::Gameplay
