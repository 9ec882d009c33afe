/*
 * Implements the checked access to a limb solver's data and registers both the solver and its
 * chain type. Weight changes are clamped and chain lookups are bounds-checked, with the mutable
 * lookup going through the const one.
 */
#include "Engine/Animation/LimbSolver2D.h"

#include <cmath>
#include <string>

#include "Engine/Core/Exceptions.h"
#include "Engine/Data/TypeRegistration.h"

namespace Engine::Animation {

void LimbSolver2D::SetWeight(float weight) noexcept
{
    // NaN fails both comparisons below and would pass through the clamp, so it is dropped and the
    // old weight stays.
    if (std::isnan(weight)) return;
    _weight = weight < 0.0f ? 0.0f : (weight > 1.0f ? 1.0f : weight);
}

LimbChain2D& LimbSolver2D::GetChain(int index)
{
    // Casting const away is sound because this overload runs only on a non-const solver.
    return const_cast<LimbChain2D&>(static_cast<const LimbSolver2D&>(*this).GetChain(index));
}

const LimbChain2D& LimbSolver2D::GetChain(int index) const
{
    if (index < 0 || index >= ChainCount())
        throw Engine::ArgumentOutOfRangeException("Chain index " + std::to_string(index) + " is out of range (" +
                                                  std::to_string(ChainCount()) + " chains)");
    return _chains[static_cast<std::size_t>(index)];
}

void LimbSolver2D::Register(Engine::TypeBuilder<LimbSolver2D> type)
{
    type.Field("weight", &LimbSolver2D::_weight).Field("chains", &LimbSolver2D::_chains);
}

static const Engine::TypeRegistration<LimbChain2D> s_chainType{"Engine::Animation::LimbChain2D"};
static const Engine::TypeRegistration<LimbSolver2D> s_solverType{"Engine::Animation::LimbSolver2D"};

} // namespace Engine::Animation
