/*
 * Decides which map points are visible, spawns a pooled 3D point and a screen marker for each, and
 * looks up configurations by id. SetPoints rebuilds the whole set: it clears the old pairs, then
 * asks the quest manager about each configured point. The pairs in _worldMapPoints are the shared
 * state that spawning fills, clearing empties and GetActivePoint reads. Templates, containers and
 * configurations have to be in place before SetPoints is called.
 */
#include "Game/Meta/WorldMap/WorldMapPointsManager.h"

#include <algorithm>

#include "Engine/Core/SceneSingleton.h"
#include "Engine/Data/TypeRegistration.h"
#include "Engine/Pool/Pool.h"
#include "Engine/Rendering/Camera.h"
#include "Engine/UI/UICalls.h"
#include "Game/Codegen/Context/QuestsContextAPI.h"
#include "Game/Gameplay/Player/System/GameContext.h"
#include "Game/Meta/Quests/GlobalQuestManager.h"
#include "Game/Meta/Quests/LocationQuest.h"
#include "Game/Meta/WorldMap/WorldMapPointObject.h"
#include "Game/Meta/WorldMap/WorldMapPointView.h"
#include "Game/Meta/WorldMap/WorldMapView.h"
#include "Game/Utils/P.h"
#include "Modules/BaseUI/Wired.h"

namespace Game::Meta {

using Corvel::Contexts::QuestsContextAPI;
using Modules::BaseUI::Wired;

static const Engine::TypeRegistration<WorldMapPointsManager> s_type{"Game::Meta::WorldMapPointsManager"};

namespace {

// Looked up anew on each call, and null without a game context; the quest checks below then answer
// false, which hides every point that depends on quests.
std::shared_ptr<GlobalQuestManager> QuestManager() {
    auto context = Core::Player::GameContext::Instance();
    return context ? QuestsContextAPI::GetGlobalQuestManager(*context) : nullptr;
}
} // namespace

std::shared_ptr<WorldMapPointsManager> WorldMapPointsManager::Instance() {
    return Engine::SceneSingleton<WorldMapPointsManager>::Get();
}

// Claims the singleton here and not in a constructor, because shared_from_this works only once a
// shared pointer owns the object.
void WorldMapPointsManager::Awake() {
    Engine::SceneSingleton<WorldMapPointsManager>::Claim(std::static_pointer_cast<WorldMapPointsManager>(shared_from_this()));
}

void WorldMapPointsManager::OnDestroy() {
    Engine::SceneSingleton<WorldMapPointsManager>::Unregister(this);
}

// Clearing first makes repeated calls replace the points instead of adding to them. Debug
// configurations skip the quest decision, so one that is also in the service list and visible
// there gets two points.
void WorldMapPointsManager::SetPoints() {
    ClearPoints();
    if (_configService)
        for (const auto& config : _configService->Configs)
            if (config && DecidesToShow(*config)) SpawnWorldMapPoint(config);
    if (_useDebug)
        for (const auto& config : _debugConfigs)
            if (config) SpawnWorldMapPoint(config);
}

// Steps are read from last to first, so a later step overrides an earlier one. Take step A with
// Activate set and step B without it: while only A's quest is completed, B is passed over and A
// shows the point; as soon as B's quest is started, B hides it.
bool WorldMapPointsManager::DecidesToShow(const WorldMapPointConfig& config) const {
    // The last step whose location quest is completed or current decides.
    for (auto it = config.QuestActions.rbegin(); it != config.QuestActions.rend(); ++it) {
        // A step without a quest can never be reached, so it must not decide anything.
        if (!it->QuestConfig) continue;
        const std::string& id = it->QuestConfig->Id;
        if (IsLocationQuestComplete(id) || IsCurrentLocationQuest(id)) return it->Activate;
    }
    // With no step reached, or no steps at all, the point stays hidden.
    return false;
}

void WorldMapPointsManager::ClearPoints() {
    for (const auto& [point, marker] : _worldMapPoints) {
        // The marker goes back to the pool before the point it follows. Either half can be checked
        // for null because a pair is stored even when its marker failed to spawn.
        if (marker) Engine::Pool::Despawn(marker);
        if (point) Engine::Pool::Despawn(point);
    }
    // The entries must go too, since the pool may hand the same objects out again.
    _worldMapPoints.clear();
}

std::shared_ptr<WorldMapPointObject> WorldMapPointsManager::SpawnWorldMapPoint(const std::shared_ptr<WorldMapPointConfig>& config) {
    if (!config) return nullptr;
    auto point = Engine::Pool::Spawn<WorldMapPointObject>(Wired(_pointTemplate, "pointTemplate"), config->Position,
                                                          Engine::Quaternion::Identity(), Modules::BaseUI::AliveOrNull(_pointsContainer));
    if (!point) return nullptr;
    // The point receives the manager so that a selection can be reported back to it.
    point->Construct(config, std::static_pointer_cast<WorldMapPointsManager>(shared_from_this()));
    P::Log("Spawn world map point " + config->LocationName);
    // The zero position is only a start value, as the marker places itself from its point in late
    // update.
    auto marker = Engine::Pool::Spawn<WorldMapPointView>(Wired(_markerTemplate, "markerTemplate"), Engine::Vector3::Zero(),
                                                         Engine::Quaternion::Identity(), Wired(_worldToScreenViewContainer, "worldToScreenViewContainer"));
    if (marker) marker->Construct(Engine::Rendering::Camera::Main(), point);
    // A pooled point may already be listed; its entry then takes the new marker, which keeps one
    // entry per point.
    auto found = std::find_if(_worldMapPoints.begin(), _worldMapPoints.end(), [&point](const PointEntry& e) { return e.first == point; });
    if (found != _worldMapPoints.end())
        found->second = marker;
    else
        _worldMapPoints.emplace_back(point, marker);
    return point;
}

bool WorldMapPointsManager::TryGetConfig(const std::string& id, std::shared_ptr<WorldMapPointConfig>& config) const {
    // Reset first, so a failed lookup leaves null and not the caller's old value.
    config = nullptr;
    auto search = [&id, &config](const std::vector<std::shared_ptr<WorldMapPointConfig>>& configs) {
        for (const auto& candidate : configs)
            if (candidate && candidate->Id == id) {
                config = candidate;
                return true;
            }
        return false;
    };
    // The first match wins in the order service, debug, other list, and debug configurations are
    // found even while _useDebug is off.
    return (_configService && search(_configService->Configs)) || search(_debugConfigs) || search(_oterConfigs);
}

std::shared_ptr<WorldMapPointObject> WorldMapPointsManager::GetActivePoint() const {
    // This is the earliest spawned point in the list, not the one the user selected.
    return _worldMapPoints.empty() ? nullptr : _worldMapPoints.front().first;
}

bool WorldMapPointsManager::IsLocationQuestComplete(const std::string& locationQuestId) const {
    auto manager = QuestManager();
    return manager && manager->IsLocationQuestCompleted(locationQuestId);
}

bool WorldMapPointsManager::IsCurrentLocationQuest(const std::string& locationQuestId) const {
    auto manager = QuestManager();
    std::shared_ptr<LocationQuest> quest;
    // The order of the checks matters: the lookup has to fill quest before its state is read. A
    // quest that is known but not in the Started state does not count as current.
    return manager && manager->TryGetLocationQuest(locationQuestId, quest) && quest && quest->State() == QuestState::Started;
}

// Only stores the parts; points already on the map stay unchanged until the next SetPoints.
void WorldMapPointsManager::Wire(const Parts& parts) {
    _configService = parts.ConfigService;
    _pointTemplate = parts.PointTemplate;
    _markerTemplate = parts.MarkerTemplate;
    _pointsContainer = parts.PointsContainer;
    _worldToScreenViewContainer = parts.WorldToScreenViewContainer;
    _useDebug = parts.UseDebug;
    _debugConfigs = parts.DebugConfigs;
    _oterConfigs = parts.OterConfigs;
}

// The field names drop the leading underscore of the members.
void WorldMapPointsManager::Register(Engine::TypeBuilder<WorldMapPointsManager> type) {
    type.Field("configService", &WorldMapPointsManager::_configService)
        .Field("pointTemplate", &WorldMapPointsManager::_pointTemplate)
        .Field("pointsContainer", &WorldMapPointsManager::_pointsContainer)
        .Field("markerTemplate", &WorldMapPointsManager::_markerTemplate)
        .Field("worldToScreenViewContainer", &WorldMapPointsManager::_worldToScreenViewContainer)
        .Field("worldMapView", &WorldMapPointsManager::_worldMapView)
        .Field("useDebug", &WorldMapPointsManager::_useDebug)
        .Field("debugConfigs", &WorldMapPointsManager::_debugConfigs)
        .Field("oterConfigs", &WorldMapPointsManager::_oterConfigs);
}

} // namespace Game::Meta
