#pragma once

#include <vector>

#include "Engine/Math/Random.h"
#include "Game/Utils/P.h"

namespace Game::Gameplay {

// The weighted draw of the spawn tables: r in [0, total - 0.1], the first entry whose running sum
// exceeds r; the first entry (with the log) when none does. The table must not be empty.
template <class Entry>
const Entry& DrawByWeight(const std::vector<Entry>& entries, float totalWeight) {
    const float r = Engine::Random::Range(0.0f, totalWeight - 0.1f);
    float sum = 0.0f;
    for (const auto& entry : entries) {
        sum += entry.ChanceWeight;
        if (sum > r) return entry;
    }
    P::Log("Cant choose random enemy by weight!");
    return entries.at(0);
}

} // namespace Game::Gameplay
