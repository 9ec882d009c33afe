/*
 * Serves the quality-level queries from state held in the RenderingSystem service, so the list,
 * the current index and the expensive-changes flag belong to the runtime. Calls that take an index
 * go through one range check before the list is read or the index stored. Loading runs from the
 * asset database through a QualitySettingsAsset into SetLevels, which swaps the list and then
 * brings the index into range; RenderPipeline later looks up the pipeline by that index.
 */
#include "Engine/Rendering/QualitySettings.h"

#include <algorithm>

#include "Engine/Core/Exceptions.h"
#include "Engine/Core/Log.h"
#include "Engine/Data/AssetDatabase.h"
#include "Engine/Data/TypeRegistration.h"
#include "Engine/Rendering/QualitySettingsAsset.h"
#include "Engine/Rendering/RenderingSystem.h"

namespace Engine::Rendering {

namespace {

void CheckIndex(int index)
{
    const int count = QualitySettings::Count();
    if (index < 0 || index >= count)
        throw Engine::ArgumentOutOfRangeException("Quality level " + std::to_string(index) + " is out of range (" +
                                                  std::to_string(count) + " levels)");
}

} // namespace

int QualitySettings::Count() { return static_cast<int>(RenderingSystem::Instance().qualityLevels.size()); }

std::vector<std::string> QualitySettings::Names()
{
    std::vector<std::string> names;
    for (const QualityLevel& level : RenderingSystem::Instance().qualityLevels) names.push_back(level.name);
    return names;
}

int QualitySettings::GetQualityLevel() { return RenderingSystem::Instance().qualityLevel; }

void QualitySettings::SetQualityLevel(int index, bool applyExpensiveChanges)
{
    // Checked before either write, so a bad index leaves both the level and the flag as they were.
    CheckIndex(index);
    RenderingSystem::Instance().qualityLevel = index;
    RenderingSystem::Instance().expensiveChangesApplied = applyExpensiveChanges;
}

bool QualitySettings::ExpensiveChangesApplied() { return RenderingSystem::Instance().expensiveChangesApplied; }

std::shared_ptr<RenderPipelineAsset> QualitySettings::GetRenderPipelineAssetAt(int index)
{
    CheckIndex(index);
    return RenderingSystem::Instance().qualityLevels[static_cast<std::size_t>(index)].renderPipeline;
}

std::shared_ptr<RenderPipelineAsset> QualitySettings::RenderPipeline()
{
    return GetRenderPipelineAssetAt(GetQualityLevel());
}

void QualitySettings::SetLevels(std::vector<QualityLevel> levels, int currentLevel)
{
    // Must come before the list is replaced: with no levels the clamp below would have an upper
    // bound of -1 under a lower bound of 0, which std::clamp does not allow.
    if (levels.empty()) throw Engine::ArgumentException("A project needs at least one quality level");
    RenderingSystem& system = RenderingSystem::Instance();
    system.qualityLevels = std::move(levels);
    // Count() reads the list just stored, so this has to follow the assignment. With three levels,
    // 7 becomes 2 and -1 becomes 0.
    system.qualityLevel = std::clamp(currentLevel, 0, Count() - 1);
}

bool QualitySettings::Load(AssetDatabase& database, std::string_view path)
{
    auto asset = database.Load<QualitySettingsAsset>(path);
    if (!asset) return false;
    // Caught here so that an empty list gives a logged error and false instead of the exception
    // SetLevels throws; the levels in use stay.
    if (asset->levels.empty()) {
        Engine::Log::Error("Data error in " + AssetDatabase::DisplayName(path) + " at levels: expected at least one level");
        return false;
    }
    SetLevels(asset->levels, asset->currentLevel);
    return true;
}


static const Engine::TypeRegistration<QualityLevel> s_levelType{"Engine::Rendering::QualityLevel"};
static const Engine::TypeRegistration<QualitySettingsAsset> s_settingsType{"Engine::Rendering::QualitySettingsAsset"};

} // namespace Engine::Rendering
