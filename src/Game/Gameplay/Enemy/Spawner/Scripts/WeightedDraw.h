#pragma once

#include <vector>

#include <fmt/format.h>

#include "Engine/Math/Random.h"
#include "Game/Utils/P.h"

namespace Game::Gameplay {

// The weighted draw of the spawn tables: r uniform in [0, total), the first entry whose running
// sum exceeds r, so each entry comes up with its weight's share. A total of 0 or less (an empty
// table, or weights that are all 0) draws nothing: null, with an error. When no entry is found
// (negative weights), the first one is used, with the log.
template <class Entry>
const Entry* DrawByWeight(const std::vector<Entry>& entries, float totalWeight) {
    if (!(totalWeight > 0.0f)) {
        P::LogError(fmt::format("Can't choose random entry by weight: the total weight {0} is not above 0", totalWeight));
        return nullptr;
    }
    // A fraction in [0, 1) from 23 random bits; its product with the total stays below the total.
    constexpr int STEPS = 1 << 23;
    const float r = static_cast<float>(Engine::Random::Range(0, STEPS)) / static_cast<float>(STEPS) * totalWeight;
    float sum = 0.0f;
    for (const auto& entry : entries) {
        sum += entry.ChanceWeight;
        if (sum > r) return &entry;
    }
    P::Log("Cant choose random enemy by weight!");
    return &entries.front();
}

} // namespace Game::Gameplay
