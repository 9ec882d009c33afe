#pragma once

#include <vector>

#include "Engine/Animation/LimbChain2D.h"
#include "Engine/Core/Component.h"
#include "Engine/Data/TypeBuilderFwd.h"

namespace Engine::Animation {

// Bends a two-bone limb towards its target. Headless it is the data a window build solves
// with: the blend weight (0 leaves the animated pose, 1 reaches the target fully) and the chains.
class LimbSolver2D : public Engine::Component {
public:
    float Weight() const noexcept { return _weight; }
    // Kept within 0..1.
    void SetWeight(float weight) noexcept;

    int ChainCount() const noexcept { return static_cast<int>(_chains.size()); }
    // Throws ArgumentOutOfRangeException for an index outside 0..ChainCount()-1.
    LimbChain2D& GetChain(int index);
    const LimbChain2D& GetChain(int index) const;
    void AddChain(LimbChain2D chain) { _chains.push_back(std::move(chain)); }

    static void Register(Engine::TypeBuilder<LimbSolver2D> type);

private:
    float _weight = 1.0f;
    std::vector<LimbChain2D> _chains{LimbChain2D{}};
};

} // namespace Engine::Animation
