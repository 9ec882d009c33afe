#pragma once

#include <optional>
#include <string>
#include <vector>

#include "Game/Gameplay/Player/Weapon/DetailStatInfo.h"

namespace Game::Meta {

// The stat read-outs of a detail from its configuration (the current scene's config holder); the
// three read-outs that IDetailStatsInfoProvider names.
class DetailStatsInfoUseCases {
public:
    using StatsInfo = std::optional<std::vector<Gameplay::DetailStatInfo>>;

    DetailStatsInfoUseCases() = delete;

    // One entry per stat config at that level (clamped per stat); none without a config of that id.
    static StatsInfo GetDetailStatsInfo(const std::string& detailId, int level);
    // At the level of the hero's own detail, and one above it (unbounded); none for an unknown
    // hero or detail.
    static StatsInfo GetCurrentDetailLevelStats(const std::string& heroId, const std::string& detailId);
    static StatsInfo GetNextDetailLevelStats(const std::string& heroId, const std::string& detailId);
    // The name key of a stat's entity value key.
    static std::string GetName(int value);
};

} // namespace Game::Meta
