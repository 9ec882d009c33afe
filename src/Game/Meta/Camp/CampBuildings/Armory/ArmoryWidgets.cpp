/*
 * Implements the small parts of the armory: the camera that frames the gun, the markers and the
 * panel pinned to points in the world, the hero and detail cards, and the stat and material rows.
 * A widget's Construct fills it from data, with names and icons coming through ConfigOf and stat
 * values through the stat use cases. Optional parts are fetched with AliveOrNull and skipped when
 * null. SetPoints moves just the camera's target and Update eases the camera towards it, while
 * markers and panel recompute their screen position in LateUpdate.
 */
#include <algorithm>
#include <cmath>
#include <limits>

#include "Engine/Core/Time.h"
#include "Engine/Data/TypeRegistration.h"
#include "Engine/Localization/Localization.h"
#include "Engine/Math/Mathf.h"
#include "Engine/Pool/Pool.h"
#include "Engine/Rendering/Camera.h"
#include "Engine/Tasks/Awaitables.h"
#include "Game/Codegen/Context/GameContextAPI.h"
#include "Game/Codegen/WeaponAPI.h"
#include "Game/Configs/GameConfigService.h"
#include "Game/Gameplay/GunModel/GunModel.h"
#include "Game/Gameplay/GunModel/GunPartModel.h"
#include "Game/Meta/Camp/CampBuildings/Armory/ArmoryCameraController.h"
#include "Game/Meta/Camp/CampBuildings/Armory/ArmoryDetailCard.h"
#include "Game/Meta/Camp/CampBuildings/Armory/ArmoryDetailStatView.h"
#include "Game/Meta/Camp/CampBuildings/Armory/ArmoryHeroView.h"
#include "Game/Meta/Camp/CampBuildings/Armory/ArmorySelectedDetailInfo.h"
#include "Game/Meta/Camp/CampBuildings/Armory/ArmoryUpgradeStatView.h"
#include "Game/Meta/Camp/CampBuildings/Armory/DetailData.h"
#include "Game/Meta/Camp/CampBuildings/Armory/DetailPointView.h"
#include "Game/Meta/Camp/CampBuildings/Armory/DetailStatsInfoUseCases.h"
#include "Game/Meta/Camp/CampBuildings/Armory/GunDetailsApplier.h"
#include "Game/Meta/Camp/CampBuildings/Armory/UpgradeDetailMaterialView.h"
#include "Game/Meta/Camp/CampBuildings/Armory/WeaponStatValueUseCases.h"
#include "Game/Meta/Camp/CampBuildings/Armory/WeaponStatView.h"
#include "Game/Meta/HeroUpgrades/UI/Scripts/ScreenParts.h"
#include "Game/Utils/P.h"
#include "Modules/BaseUI/Wired.h"

namespace Game::Meta {

using Corvel::Contexts::GameContextAPI;
using Corvel::Objects::WeaponAPI;
using Modules::BaseUI::AliveOrNull;

namespace {

std::string Localized(const std::string& key) { return Engine::Localization::Instance().GetText(key); }

// Null when the game context has no config service or that service has no detail configs, so
// callers check the result before reading it.
std::shared_ptr<DetailConfig> ConfigOf(const std::string& detailId) {
    auto holder = ScreenParts::FromGameContext(&GameContextAPI::TryGetGameConfigService);
    std::shared_ptr<DetailConfig> config;
    if (holder && holder->GunDetailsConfigService) holder->GunDetailsConfigService->TryGetConfig(detailId, config);
    return config;
}

void SetActive(const std::weak_ptr<Engine::GameObject>& object, bool active) { ScreenParts::SetObjectActive(object, active); }

// The point on screen of a world position through the main camera, at depth 0 (none without one).
bool ScreenPoint(Engine::Vector3 world, Engine::Vector3& screen) {
    // On false, screen is left unwritten. The callers pass an uninitialised local, so they may
    // read it just after a true result.
    auto camera = Engine::Rendering::Camera::Main();
    if (!camera) return false;
    screen = camera->WorldToScreenPoint(world);
    screen.z = 0.0f;
    return true;
}

// The name and icon of a detail from its config; a detail without one leaves them as they were.
void ShowNameAndIcon(const std::string& detailId, const std::weak_ptr<Engine::UI::Text>& name, const std::weak_ptr<Engine::UI::Image>& icon) {
    auto config = ConfigOf(detailId);
    if (!config) return;
    ScreenParts::SetText(name, Localized(config->Name_LocalizationKey));
    if (auto image = AliveOrNull(icon)) image->SetSprite(config->Icon);
}

std::string LevelText(int level) { return std::to_string(level) + " LVL"; }

} // namespace

// ---- camera

void ArmoryCameraController::Awake() {
    // Starting the target at the camera's own position keeps the camera still until the first
    // SetPoints; otherwise Update would pull it towards the default target.
    if (auto camera = AliveOrNull(_camera)) _target = camera->Position();
}

void ArmoryCameraController::Update() {
    auto camera = AliveOrNull(_camera);
    if (!camera) return;
    // Covers a share of the remaining distance per frame, so the camera slows as it arrives. With
    // a follow speed of 5, a 0.02 s frame gives t = 0.1, a tenth of the way; a 0.5 s frame gives
    // 2.5, clamped to 1, which lands on the target instead of overshooting.
    const float t = Engine::Mathf::Clamp01(Engine::Time::DeltaTime() * _followSpeed);
    camera->SetPosition(Engine::Vector3::Lerp(camera->Position(), _target, t));
}

Engine::Vector3 ArmoryCameraController::WeaponPosition() const {
    auto weapon = AliveOrNull(_weapon);
    return weapon ? weapon->Position() : Engine::Vector3::Zero();
}

void ArmoryCameraController::SetPoints(const std::map<int, Gameplay::GunModelPoint>& gunModelPoints) {
    const Engine::Vector3 weapon = WeaponPosition();
    std::vector<Engine::Vector3> points;
    points.reserve(gunModelPoints.size());
    // Model points are offsets from the weapon, mirrored in x: a weapon at (2, 1, 5) and a point
    // at (0.3, 0.1, 0) give (1.7, 1.1, 5). Adding x instead would frame the wrong side of the gun.
    for (const auto& [index, point] : gunModelPoints)
        points.push_back({weapon.x - point.Position.x, weapon.y + point.Position.y, weapon.z + point.Position.z});
    SetPoints(points, _minDistance, true);
}

void ArmoryCameraController::SetPoints(const std::vector<std::shared_ptr<Gameplay::GunPartModel>>& partModels) {
    std::vector<Engine::Vector3> points;
    for (const auto& model : partModels) {
        // Parts that are gone are skipped. If none is left, the list stays empty and the camera
        // keeps its current target.
        if (!Engine::IsAlive(model)) continue;
        const auto object = model->GameObject();
        const Engine::Vector3 part = object ? object->Transform()->Position() : Engine::Vector3::Zero();
        points.push_back(part);
        // Dependent points are offsets from their part, mirrored in x like the weapon's points, so
        // a detail is framed together with the places where others attach.
        for (const auto& dependent : model->GetDependentPoints())
            points.push_back({part.x - dependent.Position.x, part.y + dependent.Position.y, part.z + dependent.Position.z});
    }
    SetPoints(points, _minDistanceToDetail, false);
}

void ArmoryCameraController::SetPoints(const std::vector<Engine::Vector3>& points, float minDistance, bool useMinX) {
    if (points.empty()) return;
    _pointsDebug = points;
    // Despite their names these four are working values: width and centre below are read from
    // them. Starting from a real point rather than from zero keeps the origin out of the frame,
    // and a single point gives width 0.
    _leftDebug = _rightDebug = _upDebug = _downDebug = points.front();
    for (const Engine::Vector3& p : points) {
        if (p.x < _leftDebug.x) _leftDebug = p;
        if (p.x > _rightDebug.x) _rightDebug = p;
        if (p.y > _upDebug.y) _upDebug = p;
        if (p.y < _downDebug.y) _downDebug = p;
    }
    const float width = _rightDebug.x - _leftDebug.x;
    // Both offsets and the distance scale with the horizontal width, height included in none of
    // them, so the framing keeps its proportions for short and long guns. The lower limit on x
    // applies to the whole gun and not to single parts, which pass useMinX as false.
    float x = (_leftDebug.x + _rightDebug.x) / 2.0f + width * _offsetX;
    if (useMinX && x < _minX) x = _minX;
    const float y = (_upDebug.y + _downDebug.y) / 2.0f - width * _offsetY;
    const float weaponZ = WeaponPosition().z;
    // Takes the smaller z, so a negative minDistance sets how close the camera may come. With
    // weaponZ 0, distance 1.5 and minDistance -1, a width of 2 gives min(-3, -1) = -3, while a
    // width of 0.2 gives min(-0.3, -1) = -1.
    const float z = std::min(weaponZ - width * _distance, weaponZ + minDistance);
    _target = {x, y, z};
}

void ArmoryCameraController::Register(Engine::TypeBuilder<ArmoryCameraController> type) {
    type.Field("camera", &ArmoryCameraController::_camera)
        .Field("weapon", &ArmoryCameraController::_weapon)
        .Field("followSpeed", &ArmoryCameraController::_followSpeed)
        .Field("distance", &ArmoryCameraController::_distance)
        .Field("minDistance", &ArmoryCameraController::_minDistance)
        .Field("minDistanceToDetail", &ArmoryCameraController::_minDistanceToDetail)
        .Field("offsetX", &ArmoryCameraController::_offsetX)
        .Field("offsetY", &ArmoryCameraController::_offsetY)
        .Field("minX", &ArmoryCameraController::_minX);
}

// ---- rows and lines

void WeaponStatView::SetValue(const std::string& text) { ScreenParts::SetText(_valueText, text); }

// A row without a progress bar is allowed: this call and SetProgress then do nothing.
void WeaponStatView::SetProgressShowState(bool isShow) {
    if (auto bar = AliveOrNull(_progressBar)) bar->SetShowState(isShow);
}

void WeaponStatView::SetProgress(float progress) {
    if (auto bar = AliveOrNull(_progressBar)) bar->SetProgress(progress);
}

void WeaponStatView::Register(Engine::TypeBuilder<WeaponStatView> type) {
    type.Base<Modules::BaseUI::TextView::TextBaseUIView>();
    type.Field("valueText", &WeaponStatView::_valueText).Field("progressBar", &WeaponStatView::_progressBar);
}

std::string ArmoryUpgradeStatView::UpgradeText(const Gameplay::DetailStatInfo& info, float next) {
    if (Engine::Mathf::Approximately(next, info.Value)) return "";
    // Products and their difference in single precision, rounded half to even.
    const float scaledNext = next * 100.0f;
    // Scaling by 100 before rounding keeps the change to hundredths: 10 to 12.5 gives 1250 - 1000
    // = 250, so delta is 2.5. A change too small for that, such as 10 to 10.004, passes the check
    // above but rounds to 0 and gets no plus.
    const float scaledValue = info.Value * 100.0f;
    const float difference = scaledNext - scaledValue;
    const float delta = Engine::Mathf::Round(difference) / 100.0f;
    Gameplay::DetailStatInfo change = info;
    // A percentage stat goes to the formatter as a multiplier around 1: from 1.2 to 1.25 the delta
    // is 0.05 and the value passed is 1.05. A flat stat passes the delta itself. The copy of info
    // keeps the percentage flag, so the change is formatted the same way as the value.
    change.Value = info.IsPercentageValue ? delta + 1.0f : delta;
    const std::string text = WeaponStatValueUseCases::GetValue(change);
    // The plus is added here just for flat increases; percentage text is returned as the formatter
    // made it.
    return !info.IsPercentageValue && delta > 0.0f ? "+" + text : text;
}

void ArmoryUpgradeStatView::Construct(const std::string& statName, const Gameplay::DetailStatInfo& info, float statNextLevelValue) {
    ScreenParts::SetText(_statName, statName);
    ScreenParts::SetText(_statValue, WeaponStatValueUseCases::GetValue(info));
    ScreenParts::SetText(_statUpgrade, UpgradeText(info, statNextLevelValue));
}

void ArmoryUpgradeStatView::Register(Engine::TypeBuilder<ArmoryUpgradeStatView> type) {
    type.Base<Modules::BaseUI::BaseUIView>();
    type.Field("statName", &ArmoryUpgradeStatView::_statName)
        .Field("statValue", &ArmoryUpgradeStatView::_statValue)
        .Field("statUpgrade", &ArmoryUpgradeStatView::_statUpgrade);
}

void UpgradeDetailMaterialView::Construct(const CheckItemUpgradeData& data) {
    const auto& config = data.Loot.ItemConfig;
    // Each link down to the item is checked, and a gap leaves the old icon in place while the
    // count below is still written.
    if (auto image = AliveOrNull(_image); image && config && config->Item()) image->SetSprite(config->Item()->MetaData().Icon);
    if (auto count = AliveOrNull(_itemCount)) {
        count->SetText(std::to_string(data.Loot.Count) + "/" + std::to_string(data.RequiredCount));
        // Green or red follows IsEnough as supplied; the two counts are not compared here. Owning
        // 3 of 5 reads "3/5".
        count->SetColor(data.IsEnough ? Engine::Color(0, 1, 0, 1) : Engine::Color(1, 0, 0, 1));
    }
}

void UpgradeDetailMaterialView::Register(Engine::TypeBuilder<UpgradeDetailMaterialView> type) {
    type.Base<Modules::BaseUI::BaseUIView>();
    type.Field("image", &UpgradeDetailMaterialView::_image).Field("itemCount", &UpgradeDetailMaterialView::_itemCount);
}

// ---- points

void DetailPointView::LateUpdate() {
    // Recomputed each frame because ArmoryCameraController moves the camera, and a position set
    // once would drift off its spot on the gun. Without a main camera the marker stays where it
    // was.
    Engine::Vector3 screen;
    if (ScreenPoint(_position, screen))
        if (auto object = GameObject()) object->Transform()->SetPosition(screen);
}

void DetailPointView::Register(Engine::TypeBuilder<DetailPointView> type) { type.Base<Modules::BaseUI::SimpleButton>(); }

// ---- hero cards

void ArmoryHeroView::Construct(const std::string& heroId, const std::shared_ptr<Engine::Sprite>& avatar) {
    // Stored before the routine starts, because SetModel reads the id a frame later.
    _heroId = heroId;
    if (auto image = AliveOrNull(_heroAvatar)) image->SetSprite(avatar);
    StartRoutine(BuildModel());
}

Engine::Routine ArmoryHeroView::BuildModel() {
    co_await Engine::NextFrame();
    SetModel();
    // Setup has to come before the measurement, since CheckModelScale reads the points of the gun
    // that SetModel puts together; the frame in between separates the two.
    co_await Engine::NextFrame();
    CheckModelScale();
}

void ArmoryHeroView::SetModel() {
    auto model = AliveOrNull(_weaponModel);
    if (!model) return;
    // Install comes first, as the hero's details are then applied to this same entity.
    model->Install();
    GunDetailsApplier::SetupGunByHeroId(_heroId, model);
}

void ArmoryHeroView::CheckModelScale() {
    auto model = AliveOrNull(_weaponModel);
    // A missing model also yields a null gun model, so the one check below covers both and model
    // can be dereferenced at the end.
    auto gunModel = model ? WeaponAPI::GetGunModel(*model) : nullptr;
    if (!gunModel) {
        P::LogError("Cant find gun model!!!");
        return;
    }
    // Starting at 0 means points with negative x do not count towards the reach.
    float maxX = 0.0f;
    for (const auto& [index, point] : gunModel->GunModelPoints()) maxX = std::max(maxX, point.Position.x);
    if (maxX <= MAX_MODEL_X) return;
    // Brings every gun over the limit to the same reach, 250 * 0.7 = 175 in the parent's units. A
    // reach of 1.4 gives k = 0.5 and a scale of 125, and 1.4 * 125 = 175. The negative x keeps the
    // model mirrored; guns within the limit keep the scale they have.
    const float k = 0.7f / maxX;
    if (auto object = model->GameObject()) object->Transform()->SetLocalScale({-250.0f * k, 250.0f * k, 250.0f * k});
}

void ArmoryHeroView::SelectCard() {
    if (auto selectable = AliveOrNull(_selectableComponent)) selectable->Select();
}

void ArmoryHeroView::UnselectCard() {
    if (auto selectable = AliveOrNull(_selectableComponent)) selectable->Unselect();
}

void ArmoryHeroView::Register(Engine::TypeBuilder<ArmoryHeroView> type) {
    type.Base<Modules::BaseUI::SimpleTextButton>();
    type.Field("heroAvatar", &ArmoryHeroView::_heroAvatar)
        .Field("weaponModel", &ArmoryHeroView::_weaponModel)
        .Field("selectableComponent", &ArmoryHeroView::_selectableComponent);
}

// ---- detail cards

void ArmoryDetailCard::Construct(const std::shared_ptr<Meta::DetailData>& detail, const std::string&, Engine::Color rarityColor,
                                 int armoryLevel) {
    DetailData = detail;
    // A card that is filled again starts unequipped, so EquipCard or SetEquipped has to come after
    // Construct.
    SetActive(_equipView, false);
    if (auto image = AliveOrNull(_rarityImage)) image->SetColor(rarityColor);
    if (!detail) return;
    ShowNameAndIcon(detail->Id, _detailName, _weaponIcon);
    // Rarity counts from 0 and armory levels from 1: a detail with Rare 2 needs level 3, so it is
    // locked at 2 and open at 3. This must be set before UpdateInfo, which reads it.
    _isLocked = armoryLevel < static_cast<int>(detail->Rare) + 1;
    UpdateInfo();
}

void ArmoryDetailCard::UpdateInfo() {
    // The loop ends because DestroyImmediate lowers the child count at once; a deferred destroy
    // would leave the count unchanged and spin forever. Clearing the rows and resetting the create
    // look first lets UpdateInfo be called again after a level change.
    if (auto container = AliveOrNull(_statContainer))
        while (container->ChildCount() > 0) Engine::DestroyImmediate(container->GetChild(container->ChildCount() - 1)->GameObject());
    SetActive(_canCreateView, false);
    if (auto background = AliveOrNull(_cardBackground)) background->SetColor(_normalColor);
    if (!DetailData) return;
    if (_isLocked) {
        SetActive(_lockView, true);
        // Shows the same Rare + 1 that Construct compares with the armory level; change both
        // together.
        ScreenParts::SetText(_lockedText, Engine::Localization::Instance().Format("UI.UpgradeArmoryToUnlock", static_cast<int>(DetailData->Rare) + 1));
        ScreenParts::SetText(_levelName, "");
        return;
    }
    SetActive(_lockView, false);
    const int level = DetailData->Level->Value();
    // Level 0 marks a detail not created yet: it gets the create look and no level text, but its
    // stats are still listed below.
    if (level == 0) {
        ScreenParts::SetText(_levelName, "");
        SetActive(_canCreateView, true);
        if (auto background = AliveOrNull(_cardBackground)) background->SetColor(_createColor);
    } else {
        ScreenParts::SetText(_levelName, LevelText(level));
    }
    const auto stats = DetailStatsInfoUseCases::GetDetailStatsInfo(DetailData->Id, level);
    if (!stats || !_statTemplate) return;
    // The first two entries only: a hidden one is not replaced by a later one.
    const std::size_t shown = std::min<std::size_t>(stats->size(), 2);
    for (std::size_t i = 0; i < shown; ++i) {
        const auto& info = (*stats)[i];
        if (info.Hide) continue;
        auto object = _statTemplate->Instantiate(AliveOrNull(_statContainer));
        auto line = object ? object->GetComponent<ArmoryDetailStatView>() : nullptr;
        if (!line) continue;
        line->SetText(Localized(info.NameLocalizeKey));
        line->SetValue(WeaponStatValueUseCases::GetValue(info));
    }
}

void ArmoryDetailCard::SelectCard() { SetActive(_selectionView, true); }
void ArmoryDetailCard::UnselectCard() { SetActive(_selectionView, false); }
void ArmoryDetailCard::EquipCard() { SetActive(_equipView, true); }
void ArmoryDetailCard::SetEquipped(bool equipped) { SetActive(_equipView, equipped); }

// The lock flag and the detail are not registered as fields, because Construct sets them at run
// time.
void ArmoryDetailCard::Register(Engine::TypeBuilder<ArmoryDetailCard> type) {
    type.Base<Modules::BaseUI::SimpleButton>();
    type.Field("detailName", &ArmoryDetailCard::_detailName)
        .Field("levelName", &ArmoryDetailCard::_levelName)
        .Field("weaponIcon", &ArmoryDetailCard::_weaponIcon)
        .Field("rarityImage", &ArmoryDetailCard::_rarityImage)
        .Field("statTemplate", &ArmoryDetailCard::_statTemplate)
        .Field("statContainer", &ArmoryDetailCard::_statContainer)
        .Field("canCreateView", &ArmoryDetailCard::_canCreateView)
        .Field("lockView", &ArmoryDetailCard::_lockView)
        .Field("lockedText", &ArmoryDetailCard::_lockedText)
        .Field("selectionView", &ArmoryDetailCard::_selectionView)
        .Field("equipView", &ArmoryDetailCard::_equipView)
        .Field("cardBackground", &ArmoryDetailCard::_cardBackground)
        .Field("normalColor", &ArmoryDetailCard::_normalColor)
        .Field("createColor", &ArmoryDetailCard::_createColor);
}

// ---- selected detail panel

void ArmorySelectedDetailInfo::Construct(const std::shared_ptr<Meta::DetailData>& detail, Engine::Vector3 position) {
    _position = position;
    DetailData = detail;
    // The old rows go back to the pool, last one first, before the null check, so a null detail
    // also empties the list. Clearing it afterwards keeps a row from being despawned twice.
    for (auto it = _statList.rbegin(); it != _statList.rend(); ++it) Engine::Pool::Despawn(*it);
    _statList.clear();
    if (!detail) return;
    ShowNameAndIcon(detail->Id, _detailName, _weaponIcon);
    ScreenParts::SetText(_levelName, LevelText(detail->Level->Value()));
    const auto stats = DetailStatsInfoUseCases::GetDetailStatsInfo(detail->Id, detail->Level->Value());
    if (!stats || !_statTemplate) return;
    for (const auto& info : *stats) {
        // Unlike the detail card, the panel lists every stat that is not hidden, with no limit of
        // two.
        if (info.Hide) continue;
        auto line = Engine::Pool::Spawn<ArmoryDetailStatView>(_statTemplate, Engine::Vector3::Zero(), Engine::Quaternion::Identity(),
                                                              AliveOrNull(_statContainer));
        if (!line) continue;
        line->SetText(Localized(info.NameLocalizeKey));
        line->SetValue(WeaponStatValueUseCases::GetValue(info));
        // Remembered so that the next Construct can return the row to the pool.
        _statList.push_back(line);
    }
}

void ArmorySelectedDetailInfo::LateUpdate() {
    // Follows the world position given to Construct, as the detail points do with theirs.
    Engine::Vector3 screen;
    if (ScreenPoint(_position, screen))
        if (auto object = GameObject()) object->Transform()->SetPosition(screen);
}

void ArmorySelectedDetailInfo::Register(Engine::TypeBuilder<ArmorySelectedDetailInfo> type) {
    type.Base<Modules::BaseUI::BaseUIView>();
    type.Field("detailName", &ArmorySelectedDetailInfo::_detailName)
        .Field("levelName", &ArmorySelectedDetailInfo::_levelName)
        .Field("weaponIcon", &ArmorySelectedDetailInfo::_weaponIcon)
        .Field("statTemplate", &ArmorySelectedDetailInfo::_statTemplate)
        .Field("statContainer", &ArmorySelectedDetailInfo::_statContainer);
}

// Constructing these objects does the registering; nothing else here refers to them. They are
// built top to bottom within this file, but the language leaves their order against other source
// files open, so a registration should not rely on one made elsewhere.
static const Engine::TypeRegistration<ArmoryCameraController> s_camera{"Game::Meta::ArmoryCameraController"};
static const Engine::TypeRegistration<WeaponStatView> s_statRow{"Game::Meta::WeaponStatView"};
static const Engine::TypeRegistration<ArmoryUpgradeStatView> s_upgradeStat{"Game::Meta::ArmoryUpgradeStatView"};
static const Engine::TypeRegistration<UpgradeDetailMaterialView> s_material{"Game::Meta::UpgradeDetailMaterialView"};
static const Engine::TypeRegistration<DetailPointView> s_point{"Game::Meta::DetailPointView"};
static const Engine::TypeRegistration<ArmoryHeroView> s_heroCard{"Game::Meta::ArmoryHeroView"};
static const Engine::TypeRegistration<ArmoryDetailCard> s_detailCard{"Game::Meta::ArmoryDetailCard"};
static const Engine::TypeRegistration<ArmorySelectedDetailInfo> s_selected{"Game::Meta::ArmorySelectedDetailInfo"};

} // namespace Game::Meta
