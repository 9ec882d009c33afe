/*
 * Fills the background layers of a location with scenery scenes and keeps light probe anchors in
 * step with their targets. StartGeneration sets up the layers and requests a first scene for those
 * that have any; a started scene reports through SetModulePosition, which places it and requests
 * the next until the layer is long enough. In the probe part, LightProbesObject hands its target
 * and renderers to the manager, whose Update turns the target's position back into the coordinates
 * of the probe group around it. Both managers are reached through a static instance that Awake
 * sets, so callers must cope with null.
 */
#include <algorithm>
#include <string>

#include "Engine/Core/GameObject.h"
#include "Engine/Data/TypeRegistration.h"
#include "Engine/Math/Random.h"
#include "Engine/Rendering/LightProbes.h"
#include "Game/App/SceneLoader.h"
#include "Game/Gameplay/RegularMissions/LightProbesAnchorsManager.h"
#include "Game/Gameplay/RegularMissions/RegularMissionBackgroundGenerator.h"
#include "Game/Utils/P.h"
#include "Modules/BaseUI/Wired.h"

namespace Game::Gameplay {
// ---------------------------------------------------------------- background

void SceneFieldArray::Register(Engine::TypeBuilder<SceneFieldArray> type) { type.Field("Scenes", &SceneFieldArray::Scenes); }

void RegularMissionBackgroundConfig::Register(Engine::TypeBuilder<RegularMissionBackgroundConfig> type) {
    type.Field("BackgroundsByLayers", &RegularMissionBackgroundConfig::BackgroundsByLayers);
}

void BackgroundModuleSpawnRules::Register(Engine::TypeBuilder<BackgroundModuleSpawnRules> type) {
    type.Field("SpawnPositionZ", &BackgroundModuleSpawnRules::SpawnPositionZ)
        .Field("ModuleDepth", &BackgroundModuleSpawnRules::ModuleDepth);
}

std::shared_ptr<RegularMissionBackgroundGenerator> RegularMissionBackgroundGenerator::Instance() {
    // Gives null before a generator has awoken and after the current one is gone, so callers test
    // the result.
    return Modules::BaseUI::AliveOrNull(s_instance);
}

void RegularMissionBackgroundGenerator::Awake() {
    // A generator that awakes later replaces the earlier one as the instance.
    s_instance = std::static_pointer_cast<RegularMissionBackgroundGenerator>(shared_from_this());
}

void RegularMissionBackgroundGenerator::StartGeneration(float locationLength) {
    // Clearing drops the lengths and the used scene names of an earlier run, so a new run may draw
    // the same scenes again.
    _backgroundLayers.clear();
    _backgroundLayers.reserve(_layersRules.size());
    for (std::size_t i = 0; i < _layersRules.size(); ++i) {
        const BackgroundModuleSpawnRules& rule = _layersRules[i];
        BackgroundModuleInfo layer;
        // With SpawnPositionZ 10, ModuleDepth 20 and a location of 100, the layer starts at x -(10
        // + 24) = -34 and must reach a length of 48 + 100 = 148, which takes it to x 114 or
        // beyond.
        layer.NextModuleSpawnPoint = {-(rule.SpawnPositionZ + 1.2f * rule.ModuleDepth), 0.0f, rule.SpawnPositionZ};
        layer.TotalLength = 2.4f * rule.ModuleDepth + locationLength;
        // Added before the scene test so that the entry's place equals the rule's index even when
        // a layer stays empty; modules report by that index. GenerateNextModule also refuses a
        // layer that has no entry yet.
        _backgroundLayers.push_back(std::move(layer));
        // A layer without scenes would load the empty scene name: it stays empty instead.
        if (!HasScenes(i)) {
            P::LogWarning("Background layer " + std::to_string(i) + " has no scenes: it stays empty");
            continue;
        }
        GenerateNextModule(static_cast<int>(i));
    }
}

bool RegularMissionBackgroundGenerator::HasScenes(std::size_t layer) const {
    // A layer may have a rule but no entry in the configuration, so the index is checked against
    // the configured layers before it is used.
    return _config && layer < _config->BackgroundsByLayers.size() && !_config->BackgroundsByLayers[layer].Scenes.empty();
}

void RegularMissionBackgroundGenerator::SetModulePosition(int layer, const std::shared_ptr<Engine::Transform>& module,
                                                          const std::shared_ptr<Engine::Transform>& nextModuleSpawnPoint) {
    if (layer < 0 || layer >= static_cast<int>(_backgroundLayers.size())) {
        P::LogError("Background generator dont have layer " + std::to_string(layer) + " in layers rules!!!");
        return;
    }
    BackgroundModuleInfo& info = _backgroundLayers[static_cast<std::size_t>(layer)];
    // The module is moved first and its exit read afterwards, because the exit is expected to move
    // with it; the other order would store the place the exit had before the move.
    module->SetPosition(info.NextModuleSpawnPoint);
    // The whole vector is kept, so a height or depth offset of the exit carries over to the next
    // scene, although only x counts as length.
    info.NextModuleSpawnPoint = nextModuleSpawnPoint->Position();
    const float added = info.NextModuleSpawnPoint.x - module->Position().x;
    info.CurrentLength += added;
    // A scene that adds no length would have its layer load scenes for ever.
    if (added <= 0.0f) {
        P::LogError("Background layer " + std::to_string(layer) + ": the scene of '" + module->GameObject()->Name() +
                    "' adds no length, the layer stops");
        return;
    }
    // A layer of 148 that starts at -34 with scenes 60 long reaches 60, 120 and then 180, so it
    // ends after the third. A length exactly equal to the total ends it too.
    if (info.TotalLength > info.CurrentLength) GenerateNextModule(layer);
}

// Only asks for a scene. The layer goes on when a module in that scene starts and reports back,
// which is why a layer has one request open at a time.
void RegularMissionBackgroundGenerator::GenerateNextModule(int layer) {
    if (layer < 0 || layer >= static_cast<int>(_backgroundLayers.size())) {
        P::LogError("Background generator dont have layer " + std::to_string(layer) + " in layers rules!!!");
        return;
    }
    App::SceneLoader::LoadScene(GetSceneName(layer), Engine::LoadSceneMode::Additive);
}

// Prefers a scene this layer has not used yet. The caller has checked the layer against
// _backgroundLayers; the test here covers the configuration, whose size may differ.
std::string RegularMissionBackgroundGenerator::GetSceneName(int layer) {
    if (!_config || layer >= static_cast<int>(_config->BackgroundsByLayers.size())) return std::string();
    const std::vector<::SceneField>& scenes = _config->BackgroundsByLayers[static_cast<std::size_t>(layer)].Scenes;
    const int count = static_cast<int>(scenes.size());
    if (count == 0) return std::string();
    std::vector<std::string>& used = _backgroundLayers[static_cast<std::size_t>(layer)].UsedModules;
    const int start = Engine::Random::Range(0, count);
    std::string last;
    // Walks once around the list from a random start. With three scenes and start 2 the order is
    // 2, 0, 1; if scene 2 is used, scene 0 is taken.
    for (int step = 0; step < count; ++step) {
        last = scenes[static_cast<std::size_t>((start + step) % count)].SceneName();
        if (std::find(used.begin(), used.end(), last) == used.end()) {
            used.push_back(last);
            return last;
        }
    }
    // Every scene has been used, so the last one visited is repeated: for start 2 of three that is
    // scene 1. The used list does not grow any more.
    return last;
}

void RegularMissionBackgroundGenerator::Register(Engine::TypeBuilder<RegularMissionBackgroundGenerator> type) {
    type.Field("config", &RegularMissionBackgroundGenerator::_config)
        .Field("layersRules", &RegularMissionBackgroundGenerator::_layersRules);
}

void RegularMissionBackgroundModule::Start() {
    auto generator = RegularMissionBackgroundGenerator::Instance();
    auto next = Modules::BaseUI::AliveOrNull(_nextModuleSpawnPoint);
    // Without a generator or a live exit the scene stays where it was loaded and requests no
    // successor, since the report is what continues the layer.
    if (generator && next) generator->SetModulePosition(_layer, Transform(), next);
}

void RegularMissionBackgroundModule::Register(Engine::TypeBuilder<RegularMissionBackgroundModule> type) {
    type.Field("layer", &RegularMissionBackgroundModule::_layer)
        .Field("nextModuleSpawnPoint", &RegularMissionBackgroundModule::_nextModuleSpawnPoint);
}

// ---------------------------------------------------------------- light probes

bool LightProbeGroupInfo::Contains(Engine::Vector3 p) const {
    // The borders belong to the volume. The start point must hold the smaller value on all three
    // axes; if one axis is reversed, no point lies inside.
    const Engine::Vector3& a = LightVolume_StartPoint;
    const Engine::Vector3& b = LightVolume_EndPoint;
    return p.x >= a.x && p.y >= a.y && p.z >= a.z && p.x <= b.x && p.y <= b.y && p.z <= b.z;
}

std::shared_ptr<LightProbesAnchorsManager> LightProbesAnchorsManager::Instance() { return Modules::BaseUI::AliveOrNull(s_instance); }

void LightProbesAnchorsManager::Awake() {
    s_instance = std::static_pointer_cast<LightProbesAnchorsManager>(shared_from_this());
}

void LightProbesAnchorsManager::AddNewLightProbeGroupInfo(Engine::Vector3 originalPosition, Engine::Vector3 newPosition,
                                                          Engine::Vector3 startPoint, Engine::Vector3 endPoint) {
    // Groups are appended and nothing here removes them, so the indexes stored in the anchors keep
    // their meaning.
    _probes.push_back({originalPosition, newPosition, startPoint, endPoint});
    Engine::Rendering::LightProbes::TetrahedralizeAsync();
}

void LightProbesAnchorsManager::AddNewAnchor(const std::shared_ptr<Engine::Transform>& target,
                                             const std::vector<std::shared_ptr<Engine::Rendering::Renderer>>& renderers,
                                             const std::string& anchorName) {
    // The renderers take their probe lighting from this separate object, which can stand elsewhere
    // than the visible model. Update gives it its position; here it is only created, under the
    // manager.
    auto anchor = Engine::GameObject::Create(anchorName);
    anchor->Transform()->SetParent(Transform(), false);
    for (const auto& renderer : renderers)
        if (Engine::IsAlive(renderer)) renderer->SetProbeAnchor(anchor->Transform());
    _anchors.push_back({target, anchor->Transform(), 0});
}

// Returns the first group that contains the position, so the order of adding decides where volumes
// overlap. Outside all of them the current group is kept.
int LightProbesAnchorsManager::GetNearestLightProbeGroup(Engine::Vector3 position, int current) const {
    for (std::size_t i = 0; i < _probes.size(); ++i)
        if (_probes[i].Contains(position)) return static_cast<int>(i);
    return current;
}

void LightProbesAnchorsManager::Update() {
    for (std::size_t i = 0; i < _anchors.size();) {
        LightProbeAnchorWithTarget& entry = _anchors[i];
        std::shared_ptr<Engine::Transform> target = Modules::BaseUI::AliveOrNull(entry.TargetTransform);
        const bool anchorAlive = Engine::IsAlive(entry.AnchorTransform);
        if (!target || (_probes.empty() && !anchorAlive)) {
            // Erasing moves the next entry into place i, so the loop continues without advancing.
            _anchors.erase(_anchors.begin() + static_cast<std::ptrdiff_t>(i));
            continue;
        }
        Engine::Vector3 position = target->Position();
        // The test also protects the clamps below, whose upper bound would be -1 without groups.
        // Until the first group arrives the anchor simply follows its target.
        if (!_probes.empty()) {
            const auto index = static_cast<std::size_t>(std::clamp(entry.CurrentLightProbeGroupIndex, 0, static_cast<int>(_probes.size()) - 1));
            // A new group is sought only after the target has left its current one, so it does not
            // switch back and forth inside an overlap.
            if (!_probes[index].Contains(position))
                entry.CurrentLightProbeGroupIndex = GetNearestLightProbeGroup(position, entry.CurrentLightProbeGroupIndex);
            const LightProbeGroupInfo& group =
                _probes[static_cast<std::size_t>(std::clamp(entry.CurrentLightProbeGroupIndex, 0, static_cast<int>(_probes.size()) - 1))];
            // Undoes the shift between the group's original and new place. For a group moved from
            // x 0 to x 100, a target at 130 gets its anchor at 30. This covers a translation, not
            // a rotation.
            position = position - (group.NewPosition - group.OriginalPosition);
        }
        if (anchorAlive) entry.AnchorTransform->SetPosition(position);
        ++i;
    }
}

void LightProbesObject::Start() {
    auto manager = LightProbesAnchorsManager::Instance();
    auto target = Modules::BaseUI::AliveOrNull(_anchorObject);
    // Without a manager or a live target no anchor is made and the renderers keep their present
    // probe setting.
    if (!manager || !target) return;
    std::vector<std::shared_ptr<Engine::Rendering::Renderer>> renderers;
    for (const auto& renderer : _renderers)
        if (auto live = Modules::BaseUI::AliveOrNull(renderer)) renderers.push_back(live);
    manager->AddNewAnchor(target, renderers, GameObject()->Name());
}

void LightProbesObject::Register(Engine::TypeBuilder<LightProbesObject> type) {
    type.Field("anchorObject", &LightProbesObject::_anchorObject).Field("renderers", &LightProbesObject::_renderers);
}

namespace {
const Engine::TypeRegistration<SceneFieldArray> s_sceneArray{"Game::Gameplay::SceneFieldArray"};
const Engine::TypeRegistration<RegularMissionBackgroundConfig> s_config{"Game::Gameplay::RegularMissionBackgroundConfig"};
const Engine::TypeRegistration<BackgroundModuleSpawnRules> s_rules{"Game::Gameplay::BackgroundModuleSpawnRules"};
const Engine::TypeRegistration<RegularMissionBackgroundGenerator> s_generator{"Game::Gameplay::RegularMissionBackgroundGenerator"};
const Engine::TypeRegistration<RegularMissionBackgroundModule> s_module{"Game::Gameplay::RegularMissionBackgroundModule"};
const Engine::TypeRegistration<LightProbesAnchorsManager> s_manager{"Game::Gameplay::LightProbesAnchorsManager"};
const Engine::TypeRegistration<LightProbesObject> s_object{"Game::Gameplay::LightProbesObject"};
} // namespace

} // namespace Game::Gameplay
